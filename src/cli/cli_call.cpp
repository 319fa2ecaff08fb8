#include "cli/cli_call.h"

#include "cli/usage_error.h"
#include "model/seal_size.h"
#include "output/output_options.h"
#include "output/pressed_look_text.h"

namespace orvan::cli {
namespace {

const QStringList kCommands = {"help",   "version", "where",  "fonts", "list",  "show",
                               "layout", "render",  "save",   "delete", "stamp"};

bool TakesSource(const QString& c) {
    return c == "show" || c == "layout" || c == "render" || c == "save" || c == "stamp";
}

// "0.8" or "80%".
std::optional<double> Opacity(const QString& text) {
    QString t = text.trimmed();
    const bool percent = t.endsWith(QLatin1Char('%'));
    if (percent) t.chop(1);
    bool ok = false;
    double v = t.toDouble(&ok);
    if (percent) v /= 100;
    if (!ok || !(v >= 0 && v <= 1)) return std::nullopt;
    return v;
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
        "[--effect LOOK] [--batch NAMES]\n"
        "  orvan-cli [--dir DIR] save   NAME [SOURCE] [--set FIELD=VALUE]...\n"
        "  orvan-cli [--dir DIR] delete NAME\n"
        "  orvan-cli [--dir DIR] where\n"
        "  orvan-cli [--dir DIR] stamp  IN.pdf --out OUT.pdf [SOURCE] [--set FIELD=VALUE]... "
        "[--page N|first|last|all|LIST] [--at X,Y] "
        "[--from top-right|top-left|bottom-right|bottom-left] [--opacity P] [--no-multiply] "
        "[--password P] [--allow-breaking-signature] [--overwrite] [--effect LOOK] [--pattern one|each]\n"
        "  orvan-cli [--dir DIR] stamp  --batch FILES --out PATTERN [SOURCE] ...\n"
        "  orvan-cli help | --help | --version\n"
        "SOURCE: --record N | --name NAME | --last\n"
        "show, layout, render, save, stamp は --size-mm V[xH] も受け付けます。\n"
        "show, layout, render, save, stamp は --date YYYY-MM-DD も受け付けます。\n");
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
        "  --effect LOOK        押印風にする: kasure（かすれ 0-100）, tilt（傾き -5 から 5 度）,\n"
        "                       nijimi（にじみ・ムラ 0-100）, seed（模様の番号 0-4294967295）。同じ seed は同じ模様\n"
        "                       （PDF と SVG の傾きはベクター、かすれ・にじみは 600 dpi の透過画像）\n"
        "                         例: orvan-cli render --set Lines=山田 --dpi 600 --effect kasure=40,tilt=-2,nijimi=20,seed=7 --out seal.png\n"
        "  --batch NAMES        NAMES の各行（UTF-8）の文字で一つずつ出力する\n"
        "                       （行末にタブと YYYY-MM-DD を置くと、その行の日付欄はその日）\n"
        "                         例: orvan-cli render --batch names.txt --out 'seals/{n}_{text}.png' --dpi 600\n"
        "\n"
        "stamp（PDF に押印。印影は render と同じく SOURCE, --set, --size-mm, --date から）:\n"
        "  IN.pdf               押印する文書（そのものは変えず、--out に書き出す）\n"
        "                         例: orvan-cli stamp invoice.pdf --out invoice_押印.pdf --name 角印\n"
        "  --page P             押す頁: N, first, last, all, 一覧 1,3-5（既定: first）\n"
        "                         例: orvan-cli stamp a.pdf --out b.pdf --page all\n"
        "  --at X,Y             印影の中心の位置（mm）: --from の角の縦の辺から X、横の辺から Y（既定: 20,15）\n"
        "  --from CORNER        top-right | top-left | bottom-right | bottom-left（既定: top-right）\n"
        "                         例: orvan-cli stamp a.pdf --out b.pdf --at 30,25 --from bottom-right\n"
        "  --opacity P          不透明度 0 から 1（または 0% から 100%、既定: 1）\n"
        "  --no-multiply        乗算で重ねない（既定では下の文字が印影から透けて見える）\n"
        "  --password P         文書を開くパスワード（ユーザーパスワード）\n"
        "  --allow-breaking-signature  電子署名のある文書にも押す（署名は無効になる）\n"
        "  --overwrite          --out が IN.pdf と同じファイルでも書き込む\n"
        "  --effect LOOK        押印風にする（render と同じ）\n"
        "  --pattern one|each   押印風の模様: one は全頁で同じ、each は頁ごとに新しい模様（既定: one）\n"
        "                         例: orvan-cli stamp a.pdf --out b.pdf --page all --effect kasure=30,tilt=1,seed=3 --pattern each\n"
        "  --batch FILES        FILES の各行の PDF（相対パスは FILES のフォルダーから）か、フォルダー FILES の\n"
        "                       *.pdf すべてに押す。--out に {n}（番号）か {name}（元の名前）を含める\n"
        "                         例: orvan-cli stamp --batch invoices/ --out 'stamped/{name}_押印.pdf' --name 角印\n"
        "位置が頁からはみ出す押印はせず、終了状態 1 で理由を示します。\n")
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

    if (call.Command == "stamp" && i < args.size() && !args[i].startsWith("--"))
        call.Input = args[i++];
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
        } else if (a == "--out" && (call.Command == "render" || call.Command == "stamp")) {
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
        } else if (a == "--effect" && (call.Command == "render" || call.Command == "stamp")) {
            const QString e = value(a);
            QString why;
            const std::optional<TPressedLook> look = ParsePressedLook(e, &why);
            if (!look) throw UsageError(QStringLiteral("--effect: %1").arg(why));
            call.Look = *look;
        } else if (a == "--pattern" && call.Command == "stamp") {
            const QString p = value(a);
            if (p != QLatin1String("one") && p != QLatin1String("each"))
                throw UsageError(QStringLiteral("--pattern は one か each です: %1").arg(p));
            call.PatternPerPage = p == QLatin1String("each");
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
        } else if (a == "--batch" && (call.Command == "render" || call.Command == "stamp")) {
            call.Batch = value(a);
        } else if (a == "--page" && call.Command == "stamp") {
            const QString p = value(a);
            const std::optional<TPageSelection> pages = ParsePageSelection(p);
            if (!pages)
                throw UsageError(QStringLiteral("--page は N, first, last, all か 1,3-5 の形です: %1").arg(p));
            call.Pages = *pages;
        } else if (a == "--at" && call.Command == "stamp") {
            const QString at = value(a);
            const std::optional<TStampOffset> offset = ParseStampOffset(at);
            if (!offset)
                throw UsageError(QStringLiteral("--at は X,Y（mm、0 以上の数）です: %1").arg(at));
            call.Placement.XMm = offset->XMm;
            call.Placement.YMm = offset->YMm;
        } else if (a == "--from" && call.Command == "stamp") {
            const QString from = value(a);
            const std::optional<TStampCorner> corner = StampCornerByName(from);
            if (!corner)
                throw UsageError(QStringLiteral("--from は %1 のどれかです: %2")
                                     .arg(StampCornerNames().join(QStringLiteral(", ")), from));
            call.Placement.Corner = *corner;
        } else if (a == "--opacity" && call.Command == "stamp") {
            const QString o = value(a);
            const std::optional<double> opacity = Opacity(o);
            if (!opacity)
                throw UsageError(QStringLiteral("--opacity は 0 から 1（または 0% から 100%）です: %1").arg(o));
            call.Placement.Opacity = *opacity;
        } else if (a == "--no-multiply" && call.Command == "stamp") {
            call.Placement.Multiply = false;
        } else if (a == "--password" && call.Command == "stamp") {
            call.Password = value(a);
        } else if (a == "--allow-breaking-signature" && call.Command == "stamp") {
            call.AllowBreakingSignature = true;
        } else if (a == "--overwrite" && call.Command == "stamp") {
            call.Overwrite = true;
        } else {
            throw UsageError(QStringLiteral("不明な引数です: %1").arg(a));
        }
    }
    if (call.Command == "render" && call.Out.isEmpty())
        throw UsageError(QStringLiteral("render には --out FILE が必要です"));
    if (call.Command == "stamp") {
        if (call.Input.isEmpty() == call.Batch.isEmpty())
            throw UsageError(QStringLiteral("stamp には IN.pdf か --batch FILES のどちらか一つが必要です"));
        if (call.Out.isEmpty()) throw UsageError(QStringLiteral("stamp には --out OUT.pdf が必要です"));
    }
    return call;
}

}  // namespace orvan::cli
