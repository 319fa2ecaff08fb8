#include "cli/cli_call.h"

#include "cli/usage_error.h"
#include "model/seal_size.h"
#include "output/output_options.h"

namespace orvan::cli {
namespace {

const QStringList kCommands = {"help",   "version", "where",  "fonts", "list",
                               "show",   "layout",  "render", "save",  "delete"};

bool TakesSource(const QString& c) {
    return c == "show" || c == "layout" || c == "render" || c == "save";
}

// "認印10.5 認印12 …": the standard sizes as SealSize takes them.
QString StandardSizeKeys() {
    QStringList keys;
    for (const TStandardSize& size : StandardSizes())
        keys << QString::fromUtf8(size.Kind) + QString::number(size.Millimetres);
    return keys.join(QLatin1Char(' '));
}

}  // namespace

QString UsageText() {
    return QStringLiteral(
        "使い方:\n"
        "  orvan-cli [--dir DIR] fonts\n"
        "  orvan-cli [--dir DIR] list\n"
        "  orvan-cli [--dir DIR] show   [SOURCE] [--set FIELD=VALUE]...\n"
        "  orvan-cli [--dir DIR] layout [SOURCE] [--set FIELD=VALUE]...\n"
        "  orvan-cli [--dir DIR] render [SOURCE] [--set FIELD=VALUE]... --out FILE "
        "[--type bmp|png|png-transparent|png-alpha|svg|pdf] [--dpi D] [--antialias] "
        "[--batch NAMES]\n"
        "  orvan-cli [--dir DIR] save   NAME [SOURCE] [--set FIELD=VALUE]...\n"
        "  orvan-cli [--dir DIR] delete NAME\n"
        "  orvan-cli [--dir DIR] where\n"
        "  orvan-cli help | --help | --version\n"
        "SOURCE: --record N | --name NAME | --last\n"
        "show, layout, render, save は --size-mm V[xH] も受け付けます。\n"
        "show, layout, render, save は --date YYYY-MM-DD も受け付けます。\n");
}

QString HelpText() {
    return UsageText() + QStringLiteral(
        "\n"
        "オプション:\n"
        "  --dir DIR            orvan.ini, orvan.dat, last.dat のフォルダー（既定: where が示すフォルダー）\n"
        "  --record N           ライブラリの N 番目（0 から）の印影を使う\n"
        "                         例: orvan-cli render --record 0 --out seal.png\n"
        "  --name NAME          登録名 NAME の印影を使う\n"
        "                         例: orvan-cli show --name 山田\n"
        "  --last               前回終了時の印影（last.dat）を使う\n"
        "                         例: orvan-cli render --last --out last.png\n"
        "  --set FIELD=VALUE    項目を設定する（項目名は show で一覧）\n"
        "                         例: orvan-cli render --set Lines=山田 --set InkColor=#C00000 --out seal.png\n"
        "  --set SealSize=SIZE  印影の大きさ（枠線の外側まで）: 標準の大きさ（%2。角印は四角形の枠）\n"
        "                       か mm（12, 15x12）。その時点の枠線の太さで直径を決める\n"
        "                         例: orvan-cli render --set Lines=山田 --set SealSize=銀行印13.5 --out seal.png\n"
        "  --size-mm V[xH]      印影の大きさ（枠線の外側まで）を実寸（mm）で設定する（--set の後、\n"
        "                       枠線の太さに合わせて直径を決める。画面の dpi で換算、H を省くと円）\n"
        "                         例: orvan-cli render --set Lines=山田 --size-mm 12 --out seal.png\n"
        "  --date YYYY-MM-DD    文字列の日付欄（{日付} {日付:yy.mm.dd} {日付:和暦} など）に使う日（既定: 今日）\n"
        "                         例: orvan-cli render --name 日付印 --date 2026-12-14 --out stamp.png\n"
        "  --out FILE           出力ファイル（--batch では {n} か {text} を含める）\n"
        "  --type TYPE          bmp | png | png-transparent | png-alpha | svg | pdf\n"
        "                       （省略時は拡張子 .bmp .png .svg .pdf から）\n"
        "                         例: orvan-cli render --set Lines=山田 --type pdf --out seal.pdf\n"
        "  --dpi D              D dpi で出力する（実寸のまま、1 から %1）。PNG と BMP は解像度を記録\n"
        "                         例: orvan-cli render --set Lines=山田 --dpi 600 --out seal.png\n"
        "  --antialias          縁を滑らかにする（透過 PNG はアルファ付きになる）\n"
        "                         例: orvan-cli render --set Lines=山田 --dpi 600 --antialias --type png-alpha --out seal.png\n"
        "  --batch NAMES        NAMES の各行（UTF-8）の文字で一つずつ出力する\n"
        "                       （行末にタブと YYYY-MM-DD を置くと、その行の日付欄はその日）\n"
        "                         例: orvan-cli render --batch names.txt --out 'seals/{n}_{text}.png' --dpi 600\n")
        .arg(kMaxDpi)
        .arg(StandardSizeKeys());
}

CliCall ParseCliCall(const QStringList& args, const QString& defaultDir) {
    CliCall call;
    call.Dir = defaultDir;
    qsizetype i = 0;
    auto value = [&](const QString& option) {
        if (i + 1 >= args.size())
            throw UsageError(QStringLiteral("%1 には値が必要です").arg(option));
        return args[++i];
    };
    if (i < args.size() && args[i] == "--dir") {
        call.Dir = value("--dir");
        ++i;
    }
    if (i >= args.size()) throw UsageError(QStringLiteral("コマンドがありません"));
    call.Command = args[i++];
    // The options every command-line program answers.
    if (call.Command == "--help" || call.Command == "-h") call.Command = QStringLiteral("help");
    if (call.Command == "--version") call.Command = QStringLiteral("version");
    if (!kCommands.contains(call.Command))
        throw UsageError(QStringLiteral("不明なコマンドです: %1").arg(call.Command));

    if (call.Command == "save" || call.Command == "delete") {
        if (i >= args.size() || args[i].startsWith("--"))
            throw UsageError(QStringLiteral("%1 には名前が必要です").arg(call.Command));
        call.Name = args[i++];
        if (call.Name.isEmpty()) throw UsageError(QStringLiteral("名前が空です"));
    }

    bool sourceGiven = false;
    auto setSource = [&](SourceKind kind) {
        if (!TakesSource(call.Command))
            throw UsageError(QStringLiteral("%1 に SOURCE は指定できません").arg(call.Command));
        if (sourceGiven) throw UsageError(QStringLiteral("SOURCE は一つだけ指定してください"));
        sourceGiven = true;
        call.Source = kind;
    };
    for (; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--record") {
            setSource(SourceKind::Record);
            const QString n = value(a);
            bool ok = false;
            call.RecordNumber = n.toInt(&ok);
            if (!ok || call.RecordNumber < 0)
                throw UsageError(QStringLiteral("レコード番号が正しくありません: %1").arg(n));
        } else if (a == "--name") {
            setSource(SourceKind::Name);
            call.RecordName = value(a);
        } else if (a == "--last") {
            setSource(SourceKind::Last);
        } else if (a == "--set" && TakesSource(call.Command)) {
            const QString s = value(a);
            const qsizetype eq = s.indexOf('=');
            if (eq <= 0) throw UsageError(QStringLiteral("--set は FIELD=VALUE の形です: %1").arg(s));
            call.Sets.append({s.left(eq), s.mid(eq + 1)});
        } else if (a == "--out" && call.Command == "render") {
            call.Out = value(a);
        } else if (a == "--type" && call.Command == "render") {
            call.Type = value(a);
            if (!OutputKindByName(call.Type))
                throw UsageError(QStringLiteral("--type は %1 のどれかです")
                                     .arg(OutputKindNames().join(QStringLiteral(", "))));
        } else if (a == "--dpi" && call.Command == "render") {
            const QString d = value(a);
            bool ok = false;
            call.Dpi = d.toInt(&ok);
            if (!ok || call.Dpi < 1 || call.Dpi > kMaxDpi)
                throw UsageError(
                    QStringLiteral("--dpi は 1 から %1 の整数です: %2").arg(kMaxDpi).arg(d));
        } else if (a == "--antialias" && call.Command == "render") {
            call.Antialias = true;
        } else if (a == "--size-mm" && TakesSource(call.Command)) {
            call.SizeMm = value(a);
            if (!ParseSizeMm(call.SizeMm))
                throw UsageError(
                    QStringLiteral("--size-mm は V か VxH（mm）です: %1").arg(call.SizeMm));
        } else if (a == "--date" && TakesSource(call.Command)) {
            const QString d = value(a);
            call.Date = ParseDate(d);
            if (!call.Date)
                throw UsageError(QStringLiteral("--date は YYYY-MM-DD の形の日付です: %1").arg(d));
        } else if (a == "--batch" && call.Command == "render") {
            call.Batch = value(a);
        } else {
            throw UsageError(QStringLiteral("不明な引数です: %1").arg(a));
        }
    }
    if (call.Command == "render" && call.Out.isEmpty())
        throw UsageError(QStringLiteral("render には --out FILE が必要です"));
    return call;
}

}  // namespace orvan::cli
