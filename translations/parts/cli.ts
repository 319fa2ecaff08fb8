<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>CliCall</name>
    <message>
        <source>%1 には値が必要です</source>
        <extracomment>%1 is an option of the command line, e.g. --out.</extracomment>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>コマンドがありません</source>
        <translation>No command given</translation>
    </message>
    <message>
        <source>不明なコマンドです: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>%1 には名前が必要です</source>
        <extracomment>%1 is the command: save or delete.</extracomment>
        <translation>%1 needs a name</translation>
    </message>
    <message>
        <source>名前が空です</source>
        <translation>The name is empty</translation>
    </message>
    <message>
        <source>%1 に SOURCE は指定できません</source>
        <extracomment>%1 is a command of the command line; SOURCE stands for --record, --name or --last.</extracomment>
        <translation>%1 takes no SOURCE</translation>
    </message>
    <message>
        <source>SOURCE は一つだけ指定してください</source>
        <translation>Give only one SOURCE</translation>
    </message>
    <message>
        <source>レコード番号が正しくありません: %1</source>
        <translation>Invalid record number: %1</translation>
    </message>
    <message>
        <source>--set は FIELD=VALUE の形です: %1</source>
        <translation>--set takes the form FIELD=VALUE: %1</translation>
    </message>
    <message>
        <source>--type は %1 のどれかです</source>
        <extracomment>%1 lists the output types the option takes (bmp, png, ...).</extracomment>
        <translation>--type must be one of %1</translation>
    </message>
    <message>
        <source>--dpi は 1 から %1 の整数です: %2</source>
        <extracomment>%1 is the largest value taken, %2 the value given.</extracomment>
        <translation>--dpi must be a whole number from 1 to %1: %2</translation>
    </message>
    <message>
        <source>--pattern は one か each です: %1</source>
        <translation>--pattern must be one or each: %1</translation>
    </message>
    <message>
        <source>--size-mm は V か VxH（mm）です: %1</source>
        <translation>--size-mm must be V or VxH (mm): %1</translation>
    </message>
    <message>
        <source>--date は YYYY-MM-DD の形の日付です: %1</source>
        <translation>--date must be a date in the form YYYY-MM-DD: %1</translation>
    </message>
    <message>
        <source>--page は N, first, last, all か 1,3-5 の形です: %1</source>
        <translation>--page must be N, first, last, all or a list such as 1,3-5: %1</translation>
    </message>
    <message>
        <source>--at は X,Y（mm、0 以上の数）です: %1</source>
        <translation>--at must be X,Y (mm, numbers of 0 or more): %1</translation>
    </message>
    <message>
        <source>--from は %1 のどれかです: %2</source>
        <extracomment>%1 lists the corners the option takes, %2 is the value given.</extracomment>
        <translation>--from must be one of %1: %2</translation>
    </message>
    <message>
        <source>--opacity は 0 から 1（または 0% から 100%）です: %1</source>
        <translation>--opacity must be from 0 to 1 (or 0% to 100%): %1</translation>
    </message>
    <message>
        <source>不明な引数です: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>render には --out FILE が必要です</source>
        <translation>render needs --out FILE</translation>
    </message>
    <message>
        <source>stamp には IN.pdf か --batch FILES のどちらか一つが必要です</source>
        <translation>stamp needs exactly one of IN.pdf and --batch FILES</translation>
    </message>
    <message>
        <source>stamp には --out OUT.pdf が必要です</source>
        <translation>stamp needs --out OUT.pdf</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>使い方:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>show, layout, render, save, stamp は --size-mm V[xH] も受け付けます。</source>
        <translation>show, layout, render, save and stamp also take --size-mm V[xH].</translation>
    </message>
    <message>
        <source>show, layout, render, save, stamp は --date YYYY-MM-DD も受け付けます。</source>
        <translation>show, layout, render, save and stamp also take --date YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>例: %1</source>
        <extracomment>%1 is a command line given as an example of an option.</extracomment>
        <translation>Example: %1</translation>
    </message>
    <message>
        <source>オプション:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>orvan.ini, orvan.dat, last.dat のフォルダー（既定: where が示すフォルダー）</source>
        <translation>Folder of orvan.ini, orvan.dat and last.dat (default: the folder
where shows)</translation>
    </message>
    <message>
        <source>ライブラリの N 番目（0 から）の印影を使う</source>
        <translation>Use seal number N of the library (counting from 0)</translation>
    </message>
    <message>
        <source>登録名 NAME の印影を使う</source>
        <translation>Use the seal saved under the name NAME</translation>
    </message>
    <message>
        <source>前回終了時の印影（last.dat）を使う</source>
        <translation>Use the seal as the program last closed with it (last.dat)</translation>
    </message>
    <message>
        <source>項目を設定する（項目名は show で一覧）</source>
        <translation>Set a field (show lists the field names)</translation>
    </message>
    <message>
        <source>印影の大きさ（枠線の外側まで）: 標準の大きさ（%1。角印は四角形の枠）
か mm（12, 15x12）。その時点の枠線の太さで直径を決める</source>
        <extracomment>%1 lists the standard sizes by their names (認印12 …), which the option takes as they are.</extracomment>
        <translation>Seal size (to the outside of the frame line): millimetres (12, 15x12)
or a standard size: %1
(角印 sizes are for the rectangular frame). The diameters follow
from the frame width set so far</translation>
    </message>
    <message>
        <source>印影の大きさ（枠線の外側まで）を実寸（mm）で設定する（--set の後、
枠線の太さに合わせて直径を決める。画面の dpi で換算、H を省くと円）</source>
        <translation>Set the seal size (to the outside of the frame line) in millimetres
(after --set; the diameters follow from the frame width, converted at
the screen dpi; without H, a circle)</translation>
    </message>
    <message>
        <source>文字列の日付欄（{日付} {日付:yy.mm.dd} {日付:和暦} など）に使う日（既定: 今日）</source>
        <translation>Day for the date fields of the text ({日付} {日付:yy.mm.dd} {日付:和暦}
and so on; default: today)</translation>
    </message>
    <message>
        <source>出力ファイル（--batch では {n} か {text} を含める）</source>
        <translation>Output file (with --batch, it contains {n} or {text})</translation>
    </message>
    <message>
        <source>bmp | png | png-transparent | png-alpha | svg | pdf
（省略時は拡張子 .bmp .png .svg .pdf から）</source>
        <translation>bmp | png | png-transparent | png-alpha | svg | pdf
(if omitted, taken from the extension .bmp .png .svg .pdf)</translation>
    </message>
    <message>
        <source>D dpi で出力する（実寸のまま、1 から %1）。PNG と BMP は解像度を記録</source>
        <extracomment>%1 is the largest dots per inch the option takes.</extracomment>
        <translation>Write at D dpi (at actual size, 1 to %1). PNG and BMP files record
the resolution</translation>
    </message>
    <message>
        <source>縁を滑らかにする（透過 PNG はアルファ付きになる）</source>
        <translation>Smooth the edges (a transparent PNG gets an alpha channel)</translation>
    </message>
    <message>
        <source>押印風にする: kasure（かすれ 0-100）, tilt（傾き -5 から 5 度）,
nijimi（にじみ・ムラ 0-100）, seed（模様の番号 0-4294967295）。同じ seed は同じ模様
（PDF と SVG の傾きはベクター、かすれ・にじみは 600 dpi の透過画像）</source>
        <translation>Give it a pressed look: kasure (ink voids, 0-100), tilt (-5 to 5 degrees),
nijimi (ink bleed and unevenness, 0-100), seed (pattern number
0-4294967295). The same seed gives the same pattern (in PDF and SVG
the tilt is vector, ink voids and bleed a transparent 600 dpi image)</translation>
    </message>
    <message>
        <source>NAMES の各行（UTF-8）の文字で一つずつ出力する
（行末にタブと YYYY-MM-DD を置くと、その行の日付欄はその日）</source>
        <translation>Write one output for the text of each line of NAMES (UTF-8)
(a line ending in a tab and YYYY-MM-DD uses that day for its date fields)</translation>
    </message>
    <message>
        <source>stamp（PDF に押印。印影は render と同じく SOURCE, --set, --size-mm, --date から）:</source>
        <translation>stamp (stamps a PDF; the seal comes from SOURCE, --set, --size-mm and --date as with render):</translation>
    </message>
    <message>
        <source>押印する文書（そのものは変えず、--out に書き出す）</source>
        <translation>Document to stamp (left unchanged; the result is written to --out)</translation>
    </message>
    <message>
        <source>押す頁: N, first, last, all, 一覧 1,3-5（既定: first）</source>
        <translation>Pages to stamp: N, first, last, all or a list such as 1,3-5
(default: first)</translation>
    </message>
    <message>
        <source>印影の中心の位置（mm）: --from の角の縦の辺から X、横の辺から Y（既定: 20,15）</source>
        <translation>Position of the seal centre (mm): X from the vertical edge and Y from
the horizontal edge at the --from corner (default: 20,15)</translation>
    </message>
    <message>
        <source>top-right | top-left | bottom-right | bottom-left（既定: top-right）</source>
        <translation>top-right | top-left | bottom-right | bottom-left (default: top-right)</translation>
    </message>
    <message>
        <source>不透明度 0 から 1（または 0% から 100%、既定: 1）</source>
        <translation>Opacity from 0 to 1 (or 0% to 100%; default: 1)</translation>
    </message>
    <message>
        <source>乗算で重ねない（既定では下の文字が印影から透けて見える）</source>
        <translation>Do not blend by multiplying (by default the text underneath shows
through the seal)</translation>
    </message>
    <message>
        <source>文書を開くパスワード（ユーザーパスワード）</source>
        <translation>Password that opens the document (the user password)</translation>
    </message>
    <message>
        <source>電子署名のある文書にも押す（署名は無効になる）</source>
        <translation>Stamp digitally signed documents too (the signature becomes invalid)</translation>
    </message>
    <message>
        <source>--out が IN.pdf と同じファイルでも書き込む</source>
        <translation>Write even when --out is the same file as IN.pdf</translation>
    </message>
    <message>
        <source>押印風にする（render と同じ）</source>
        <translation>Give it a pressed look (as with render)</translation>
    </message>
    <message>
        <source>押印風の模様: one は全頁で同じ、each は頁ごとに新しい模様（既定: one）</source>
        <translation>Pattern of the pressed look: one is the same on every page, each a new
pattern on each page (default: one)</translation>
    </message>
    <message>
        <source>FILES の各行の PDF（相対パスは FILES のフォルダーから）か、フォルダー FILES の
*.pdf すべてに押す。--out に {n}（番号）か {name}（元の名前）を含める</source>
        <translation>Stamp the PDF on each line of FILES (relative paths from the folder of
FILES) or every *.pdf in the folder FILES. --out contains {n} (the
number) or {name} (the original name)</translation>
    </message>
    <message>
        <source>位置が頁からはみ出す押印はせず、終了状態 1 で理由を示します。</source>
        <translation>A seal that would reach beyond the page is not stamped; the reason is shown with exit status 1.</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>レコード %1 はありません</source>
        <translation>There is no record %1</translation>
    </message>
    <message>
        <source>「%1」という登録名はありません</source>
        <translation>No seal is saved under the name “%1”</translation>
    </message>
    <message>
        <source>%1 がありません</source>
        <extracomment>%1 is the path of the library or last-state file.</extracomment>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>--size-mm が正しくありません: %1</source>
        <translation>Invalid --size-mm: %1</translation>
    </message>
    <message>
        <source>--type を指定するか、拡張子を .bmp, .png, .svg, .pdf のどれかにしてください: %1</source>
        <translation>Give --type, or use one of the extensions .bmp, .png, .svg, .pdf: %1</translation>
    </message>
    <message>
        <source>--batch では --out に {n} か {text} を含めてください</source>
        <translation>With --batch, --out must contain {n} or {text}</translation>
    </message>
    <message>
        <source>%1 を読み込めません</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>%1 の %2 行目が長すぎます（%3 文字まで）</source>
        <extracomment>%1 is the batch file, %2 a line number, %3 the most characters a line may have.</extracomment>
        <translation>Line %2 of %1 is too long (at most %3 characters)</translation>
    </message>
    <message>
        <source>%1 の %2 行目の日付が正しくありません（YYYY-MM-DD）: %3</source>
        <extracomment>%1 is the batch file, %2 a line number, %3 the date text of that line.</extracomment>
        <translation>Line %2 of %1 has an invalid date (YYYY-MM-DD): %3</translation>
    </message>
    <message>
        <source>%1 行目の出力ファイル名が長すぎます（%2 バイト）: %3</source>
        <extracomment>%1 is a line number of the batch file, %2 the length of the file name in bytes, %3 the output path.</extracomment>
        <translation>The output file name of line %1 is too long (%2 bytes): %3</translation>
    </message>
    <message>
        <source>出力ファイル名が重なります（%1 行目と %2 行目）: %3</source>
        <extracomment>%1 and %2 are line numbers of the batch file, %3 the output path both would write.</extracomment>
        <translation>Lines %1 and %2 give the same output file name: %3</translation>
    </message>
    <message>
        <source>フォルダー %1 を開けません</source>
        <translation>Cannot open the folder %1</translation>
    </message>
    <message>
        <source>フォルダーではありません。</source>
        <translation>It is not a folder.</translation>
    </message>
    <message>
        <source>%1 を開けません</source>
        <translation>Cannot open %1</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>%1（既定の値を使います）</source>
        <extracomment>%1 is why the settings file cannot be read (its name and the reason).</extracomment>
        <translation>%1 (using the default values)</translation>
    </message>
</context>
<context>
    <name>CliStamp</name>
    <message>
        <source>--batch では --out に {n} か {name} を含めてください</source>
        <translation>With --batch, --out must contain {n} or {name}</translation>
    </message>
    <message>
        <source>%1 を読み込めません</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>File not found.</translation>
    </message>
    <message>
        <source>%1 に PDF がありません</source>
        <translation>There is no PDF in %1</translation>
    </message>
    <message>
        <source>出力ファイル名が重なります（%1 と %2）: %3</source>
        <extracomment>%1 and %2 are the input documents, %3 the output path both would write.</extracomment>
        <translation>%1 and %2 give the same output file name: %3</translation>
    </message>
    <message>
        <source>%1（--allow-breaking-signature で押印できます）</source>
        <extracomment>%1 is why the document was not stamped.</extracomment>
        <translation>%1 (--allow-breaking-signature stamps it anyway)</translation>
    </message>
    <message>
        <source>%1（--overwrite で上書きできます）</source>
        <extracomment>%1 is why the document was not stamped.</extracomment>
        <translation>%1 (--overwrite writes over it)</translation>
    </message>
</context>
<context>
    <name>DesignFields</name>
    <message>
        <source>不明な項目です: %1</source>
        <translation>Unknown field: %1</translation>
    </message>
    <message>
        <source>%1 の値が正しくありません: %2</source>
        <extracomment>%1 is a field name such as FrameWidth, %2 the value given.</extracomment>
        <translation>Invalid value for %1: %2</translation>
    </message>
    <message>
        <source>%1 mm は四角形の枠（FrameShape=1）か角印（FrameShape=4）の大きさです: %2</source>
        <extracomment>%1 is a standard seal size, its kind and millimetres (角印 24); %2 is the value given.</extracomment>
        <translation>%1 mm is a size for the rectangular frame (FrameShape=1) or the square company seal (FrameShape=4): %2</translation>
    </message>
    <message>
        <source>フォントが見つかりません: %1</source>
        <translation>Font not found: %1</translation>
    </message>
    <message>
        <source>%1 は %2 から %3 の範囲で指定してください: %4</source>
        <extracomment>%1 is a field name such as FrameWidth, %2 and %3 the bounds, %4 the value given.</extracomment>
        <translation>%1 must be from %2 to %3: %4</translation>
    </message>
</context>
</TS>
