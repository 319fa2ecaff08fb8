/*
 * Builds the command-line help. UsageText gives a fixed synopsis followed by translated notes.
 * HelpText appends one aligned block per option through OptionHelp: first the design and render
 * options, then those of stamp. Descriptions pass through QCoreApplication::translate under the
 * CliHelp context, while option names and example command lines stay untranslated. kMaxDpi and the
 * standard size table fill in the values they name.
 */
#include "cli/cli_help.h"

#include "cli/cli_call.h"
#include "model/seal_size.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace orvan::cli {

// Only the heading and the two notes after the synopsis are translated; each piece ends in its own
// newline.
QString UsageText() {
    // The synopsis is the command line's own syntax (commands, options, their metavariables),
    // the same in every language.
    return QCoreApplication::translate("CliHelp", "使い方:") + QLatin1Char('\n') +
           QStringLiteral(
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
               "SOURCE: --record N | --name NAME | --last\n") +
           QCoreApplication::translate(
               "CliHelp", "show, layout, render, save, stamp は --size-mm V[xH] も受け付けます。") +
           QLatin1Char('\n') +
           QCoreApplication::translate(
               "CliHelp",
               "show, layout, render, save, stamp は --date YYYY-MM-DD も受け付けます。") +
           QLatin1Char('\n');
}

namespace {

// "認印10.5 認印12 …": the standard sizes as SealSize takes them.
QString StandardSizeKeys() {
    // QString::number drops a zero fraction, so a size of 12 prints as '12' and 10.5 as '10.5'.
    QStringList keys;
    for (const TStandardSize& size : StandardSizes())
        keys << QString::fromUtf8(size.Kind) + QString::number(size.Millimetres);
    return keys.join(QLatin1Char(' '));
}

// One option of the help: its name in a column of 21 characters, its description (lines
// separated by \n, each further line under the first) and its example command lines.
QString OptionHelp(const char* name, const QString& description,
                   std::initializer_list<const char*> examples = {}) {
    const QString option = QString::fromUtf8(name);
    // Pads the name to column 21 with at least two spaces: '--dir DIR' (9 characters) gets 12, so
    // its text begins at column 23 after the two-space indent. '--allow-breaking-signature' (26)
    // gets only two and pushes its first line right.
    QString text = QStringLiteral("  ") + option +
                   QString(std::max<qsizetype>(21 - option.size(), 2), QLatin1Char(' '));
    const QStringList lines = description.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += (i == 0 ? QString() : QString(23, QLatin1Char(' '))) + lines[i] + QLatin1Char('\n');
    for (const char* example : examples)
        //: %1 is a command line given as an example of an option.
        text += QString(25, QLatin1Char(' ')) +
                QCoreApplication::translate("CliHelp", "例: %1").arg(QString::fromUtf8(example)) +
                QLatin1Char('\n');
    return text;
}

}  // namespace

QString HelpText() {
    // The usage synopsis leads, then a blank line before the option list.
    QString text = UsageText() + QLatin1Char('\n');
    text += QCoreApplication::translate("CliHelp", "オプション:") + QLatin1Char('\n');
    text += OptionHelp(
        "--dir DIR",
        QCoreApplication::translate(
            "CliHelp",
            "orvan.ini, orvan.dat, last.dat のフォルダー（既定: where が示すフォルダー）"));
    // Record numbers count from 0 here as in ParseCliCall, which refuses negative ones.
    text += OptionHelp(
        "--record N",
        QCoreApplication::translate("CliHelp", "ライブラリの N 番目（0 から）の印影を使う"),
        {"orvan-cli render --record 0 --out seal.png"});
    text += OptionHelp("--name NAME",
                       QCoreApplication::translate("CliHelp", "登録名 NAME の印影を使う"),
                       {"orvan-cli show --name 山田"});
    text += OptionHelp("--last",
                       QCoreApplication::translate("CliHelp", "前回終了時の印影（last.dat）を使う"),
                       {"orvan-cli render --last --out last.png"});
    // The generic --set entry comes first; SealSize, a --set field with its own rules, gets a
    // separate entry whose %1 is filled from StandardSizeKeys.
    text +=
        OptionHelp("--set FIELD=VALUE",
                   QCoreApplication::translate("CliHelp", "項目を設定する（項目名は show で一覧）"),
                   {"orvan-cli render --set Lines=山田 --set InkColor=#C00000 --out seal.png"});
    //: %1 lists the standard sizes by their names (認印12 …), which the option takes as they are.
    text +=
        OptionHelp("--set SealSize=SIZE",
                   QCoreApplication::translate(
                       "CliHelp",
                       "印影の大きさ（枠線の外側まで）: 標準の大きさ（%1。角印は四角形の枠）\n"
                       "か mm（12, 15x12）。その時点の枠線の太さで直径を決める")
                       .arg(StandardSizeKeys()),
                   {"orvan-cli render --set Lines=山田 --set SealSize=銀行印13.5 --out seal.png"});
    text += OptionHelp("--size-mm V[xH]",
                       QCoreApplication::translate(
                           "CliHelp",
                           "印影の大きさ（枠線の外側まで）を実寸（mm）で設定する（--set の後、\n"
                           "枠線の太さに合わせて直径を決める。画面の dpi で換算、H を省くと円）"),
                       {"orvan-cli render --set Lines=山田 --size-mm 12 --out seal.png"});
    text += OptionHelp(
        "--date YYYY-MM-DD",
        QCoreApplication::translate(
            "CliHelp",
            "文字列の日付欄（{日付} {日付:yy.mm.dd} {日付:和暦} など）に使う日（既定: 今日）"),
        {"orvan-cli render --name 日付印 --date 2026-12-14 --out stamp.png"});
    // In render's batch mode BatchOutputPath replaces {n} and {text} only in the file-name part of
    // this path.
    text += OptionHelp("--out FILE",
                       QCoreApplication::translate(
                           "CliHelp", "出力ファイル（--batch では {n} か {text} を含める）"));
    // The type names here are written out by hand, as in UsageText, so a new output kind needs
    // both texts updated.
    text += OptionHelp(
        "--type TYPE",
        QCoreApplication::translate("CliHelp",
                                    "bmp | png | png-transparent | png-alpha | svg | pdf\n"
                                    "（省略時は拡張子 .bmp .png .svg .pdf から）"),
        {"orvan-cli render --set Lines=山田 --type pdf --out seal.pdf"});
    //: %1 is the largest dots per inch the option takes.
    text += OptionHelp(
        "--dpi D",
        QCoreApplication::translate(
            "CliHelp", "D dpi で出力する（実寸のまま、1 から %1）。PNG と BMP は解像度を記録")
            .arg(kMaxDpi),
        {"orvan-cli render --set Lines=山田 --dpi 600 --out seal.png"});
    text += OptionHelp(
        "--antialias",
        QCoreApplication::translate("CliHelp", "縁を滑らかにする（透過 PNG はアルファ付きになる）"),
        {"orvan-cli render --set Lines=山田 --dpi 600 --antialias --type png-alpha --out seal.png"});
    // The LOOK keys and ranges are text only; ParsePressedLook does the checking when --effect is
    // parsed.
    text += OptionHelp(
        "--effect LOOK",
        QCoreApplication::translate(
            "CliHelp",
            "押印風にする: kasure（かすれ 0-100）, tilt（傾き -5 から 5 度）,\n"
            "nijimi（にじみ・ムラ 0-100）, seed（模様の番号 0-4294967295）。同じ seed は同じ模様\n"
            "（PDF と SVG の傾きはベクター、かすれ・にじみは 600 dpi の透過画像）"),
        {"orvan-cli render --set Lines=山田 --dpi 600 --effect kasure=40,tilt=-2,nijimi=20,seed=7 --out seal.png"});
    // The tab-and-date suffix described here is the part SplitBatchLine separates from a line.
    text += OptionHelp(
        "--batch NAMES",
        QCoreApplication::translate("CliHelp",
                                    "NAMES の各行（UTF-8）の文字で一つずつ出力する\n"
                                    "（行末にタブと YYYY-MM-DD を置くと、その行の日付欄はその日）"),
        {"orvan-cli render --batch names.txt --out 'seals/{n}_{text}.png' --dpi 600"});
    // A blank line separates the stamp options from the design and render ones.
    text += QLatin1Char('\n');
    text +=
        QCoreApplication::translate(
            "CliHelp",
            "stamp（PDF に押印。印影は render と同じく SOURCE, --set, --size-mm, --date から）:") +
        QLatin1Char('\n');
    // Options shared with render (SOURCE, --set, --size-mm, --date) are not repeated; the heading
    // above points back to them.
    text += OptionHelp("IN.pdf",
                       QCoreApplication::translate(
                           "CliHelp", "押印する文書（そのものは変えず、--out に書き出す）"),
                       {"orvan-cli stamp invoice.pdf --out invoice_押印.pdf --name 角印"});
    // The default 'first' named here matches CliCall's Pages default of TPageChoice::First.
    text += OptionHelp("--page P",
                       QCoreApplication::translate(
                           "CliHelp", "押す頁: N, first, last, all, 一覧 1,3-5（既定: first）"),
                       {"orvan-cli stamp a.pdf --out b.pdf --page all"});
    text += OptionHelp(
        "--at X,Y",
        QCoreApplication::translate(
            "CliHelp",
            "印影の中心の位置（mm）: --from の角の縦の辺から X、横の辺から Y（既定: 20,15）"));
    text += OptionHelp(
        "--from CORNER",
        QCoreApplication::translate(
            "CliHelp", "top-right | top-left | bottom-right | bottom-left（既定: top-right）"),
        {"orvan-cli stamp a.pdf --out b.pdf --at 30,25 --from bottom-right"});
    text += OptionHelp("--opacity P",
                       QCoreApplication::translate(
                           "CliHelp", "不透明度 0 から 1（または 0% から 100%、既定: 1）"));
    text += OptionHelp("--no-multiply",
                       QCoreApplication::translate(
                           "CliHelp", "乗算で重ねない（既定では下の文字が印影から透けて見える）"));
    text += OptionHelp(
        "--password P",
        QCoreApplication::translate("CliHelp", "文書を開くパスワード（ユーザーパスワード）"));
    text += OptionHelp(
        "--allow-breaking-signature",
        QCoreApplication::translate("CliHelp", "電子署名のある文書にも押す（署名は無効になる）"));
    text += OptionHelp("--overwrite", QCoreApplication::translate(
                                          "CliHelp", "--out が IN.pdf と同じファイルでも書き込む"));
    // stamp's --effect gets a short entry that refers to render's rather than a second full
    // description.
    text += OptionHelp("--effect LOOK",
                       QCoreApplication::translate("CliHelp", "押印風にする（render と同じ）"));
    // 'each' sets CliCall::PatternPerPage; 'one' leaves it false, the default this text names.
    text += OptionHelp(
        "--pattern one|each",
        QCoreApplication::translate(
            "CliHelp", "押印風の模様: one は全頁で同じ、each は頁ごとに新しい模様（既定: one）"),
        {"orvan-cli stamp a.pdf --out b.pdf --page all --effect kasure=30,tilt=1,seed=3 --pattern each"});
    // BatchOutputPath replaces only {n} and {text}; the {name} placeholder named for stamp is not
    // among them.
    text += OptionHelp(
        "--batch FILES",
        QCoreApplication::translate(
            "CliHelp",
            "FILES の各行の PDF（相対パスは FILES のフォルダーから）か、フォルダー FILES の\n"
            "*.pdf すべてに押す。--out に {n}（番号）か {name}（元の名前）を含める"),
        {"orvan-cli stamp --batch invoices/ --out 'stamped/{name}_押印.pdf' --name 角印"});
    // The closing note tells users that a position off the page is refused with exit status 1.
    text += QCoreApplication::translate(
                "CliHelp", "位置が頁からはみ出す押印はせず、終了状態 1 で理由を示します。") +
            QLatin1Char('\n');
    return text;
}

}  // namespace orvan::cli
