<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>AtomicFile</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write to %1</translation>
    </message>
</context>
<context>
    <name>BmpFile</name>
    <message>
        <source>画像の幅か高さが 0 のため、BMP ファイルにできません。</source>
        <translation>The image has zero width or height, so it cannot be saved as a BMP file.</translation>
    </message>
    <message>
        <source>画像が大きすぎるため、BMP ファイルにできません。</source>
        <translation>The image is too large to be saved as a BMP file.</translation>
    </message>
</context>
<context>
    <name>BoundedRead</name>
    <message>
        <source>%1 を読み込めません</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（上限 %1 バイト）。</source>
        <translation>The file is too large (the limit is %1 bytes).</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
</context>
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
    <name>Crop</name>
    <message>
        <source>出力する内容がありません。インク色と背景色が同じです。</source>
        <translation>There is nothing to output. The ink colour and the background colour are the same.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>フォルダー %1 を作成できません</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>ホームフォルダーが分からないため、保存先のフォルダーを決められません。HOME を設定してください。</source>
        <translation>The home folder is unknown, so the folder to save in cannot be chosen. Please set HOME.</translation>
    </message>
</context>
<context>
    <name>DateFields</name>
    <message>
        <source>日付の欄を読めないため、そのまま表示します: %1
（使える書式: {日付} {日付:yyyy.mm.dd} {日付:yy.mm.dd} {日付:和暦} {日付:和暦略}、末尾に :全角 で全角数字）</source>
        <extracomment>%1 lists the date fields as typed; the {日付...} formats and :全角 are keywords the program reads and stay as they are</extracomment>
        <translation>Date fields that cannot be read are shown as typed: %1
(Formats: {日付} {日付:yyyy.mm.dd} {日付:yy.mm.dd} {日付:和暦} (Japanese era) {日付:和暦略} (era letter); add :全角 at the end for full-width digits)</translation>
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
<context>
    <name>ExportScaled</name>
    <message>
        <source>解像度が高すぎるため、画像を作れません。</source>
        <translation>The resolution is too high to make the image.</translation>
    </message>
</context>
<context>
    <name>ExportSeal</name>
    <message>
        <source>ファイル名がありません。</source>
        <translation>No file name given.</translation>
    </message>
    <message>
        <source>%1（%2）を出力しました。</source>
        <extracomment>%1 is the file written, %2 the seal&apos;s size</extracomment>
        <translation>Saved %1 (%2).</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>%1 をロックできません（%2）</source>
        <extracomment>%1 is the file to write, %2 the folder whose lock failed</extracomment>
        <translation>Cannot lock %1 (%2)</translation>
    </message>
    <message>
        <source>%1 は他のプログラムが使用中です。しばらくしてからやり直してください。</source>
        <translation>%1 is in use by another program. Please try again in a moment.</translation>
    </message>
</context>
<context>
    <name>GlyphUnits</name>
    <message>
        <source>全角文字のフォントが選択されていません。</source>
        <translation>No font is selected for full-width characters.</translation>
    </message>
    <message>
        <source>半角文字のフォントが選択されていません。</source>
        <translation>No font is selected for half-width characters.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>設定ファイルが上限 %1 バイトを超えます。</source>
        <translation>The settings file would exceed its limit of %1 bytes.</translation>
    </message>
</context>
<context>
    <name>LibraryBrowserDialog</name>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存した印影の一覧</source>
        <translation>Saved seals</translation>
    </message>
    <message>
        <source>決&#x3000;定</source>
        <extracomment>The button that takes the name: the Japanese is spaced out with a wide space.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>中&#x3000;止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>登録名</source>
        <extracomment>The name the design is saved under in the library.</extracomment>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>%1を削除してもよろしいですか？</source>
        <extracomment>%1 is the name of a design in the library.</extracomment>
        <translation>Are you sure you want to delete %1?</translation>
    </message>
    <message>
        <source>%1は他のプログラムが変更したため削除しませんでした。一覧を読み直しました。</source>
        <extracomment>%1 is the name of a design in the library.</extracomment>
        <translation>%1 was not deleted because another program changed the library. The list has been reloaded.</translation>
    </message>
</context>
<context>
    <name>LibraryCommands</name>
    <message>
        <source>名前は %1 バイトまでのため「%2」として保存しました。</source>
        <translation>Names are limited to %1 bytes, so it was saved as &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>変更を保存しますか？</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>保存しました</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Orvanデータの保存</source>
        <translation>Save Orvan Data</translation>
    </message>
    <message>
        <source>「%1」は既に存在します。上書きしますか？</source>
        <translation>&quot;%1&quot; already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>「%1」は他のプログラムの変更で %2 番から %3 番に移っていたため、移った先に保存しました。</source>
        <translation>&quot;%1&quot; had been moved from entry %2 to entry %3 by another program, so it was saved at its new place.</translation>
    </message>
    <message>
        <source>「%1」は他のプログラムが削除しました。新しいデータとして保存しますか？</source>
        <translation>&quot;%1&quot; has been deleted by another program. Save it as a new entry?</translation>
    </message>
    <message>
        <source>Orvanデータの読み込み</source>
        <translation>Open Orvan Data</translation>
    </message>
    <message>
        <source>「%1」という名前のデータはありません。</source>
        <translation>There is no entry named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>前回の状態 %1 は正しい記録ではないため読み込まず、新しいデザインで始めます。
%2
%3</source>
        <extracomment>%1 is the last-state file, %2 the fault found in it, %3 why it could not be kept aside</extracomment>
        <translation>The last state %1 is not a valid record, so it was not loaded; starting with a new design.
%2
%3</translation>
    </message>
    <message>
        <source>前回の状態 %1 は正しい記録ではないため読み込まず、%2 として残し、新しいデザインで始めます。
%3</source>
        <extracomment>%1 is the last-state file, %2 where it was kept aside, %3 the fault found in it</extracomment>
        <translation>The last state %1 is not a valid record, so it was not loaded but kept as %2; starting with a new design.
%3</translation>
    </message>
</context>
<context>
    <name>LibraryFile</name>
    <message>
        <source>%1 を削除できません</source>
        <translation>Cannot delete %1</translation>
    </message>
    <message>
        <source>%1 を %2 として残せません</source>
        <extracomment>%1 is a file, %2 the name it was to be kept aside as</extracomment>
        <translation>Cannot keep %1 as %2</translation>
    </message>
</context>
<context>
    <name>LibraryUi</name>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>MissingFace</name>
    <message>
        <source>日本語のフォントがインストールされていないため、全角文字を描けません。fonts-ipaexfont-mincho または fonts-noto-cjk をインストールしてください。</source>
        <translation>No Japanese font is installed, so full-width characters cannot be drawn. Please install fonts-ipaexfont-mincho or fonts-noto-cjk.</translation>
    </message>
</context>
<context>
    <name>PageSelection</name>
    <message>
        <source>ページ %1 はありません（この文書は %2 ページです）。</source>
        <translation>There is no page %1 (the document has %2 pages).</translation>
    </message>
</context>
<context>
    <name>PdfDocument</name>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source>PDF ファイルではありません。</source>
        <translation>Not a PDF file.</translation>
    </message>
    <message>
        <source>ページ %1 の大きさ（MediaBox）が正しくありません。</source>
        <translation>The size (MediaBox) of page %1 is invalid.</translation>
    </message>
    <message>
        <source>ページ %1 の回転（/Rotate %2）が 90 度の倍数ではありません。</source>
        <translation>The rotation of page %1 (/Rotate %2) is not a multiple of 90 degrees.</translation>
    </message>
    <message>
        <source>%1 を開けません</source>
        <translation>Cannot open %1</translation>
    </message>
    <message>
        <source>パスワードで保護されています。パスワードが必要です。</source>
        <translation>It is protected by a password. A password is required.</translation>
    </message>
    <message>
        <source>パスワードが違います。</source>
        <translation>The password is wrong.</translation>
    </message>
    <message>
        <source>壊れていて修復できません（%1）。</source>
        <translation>It is damaged and cannot be repaired (%1).</translation>
    </message>
    <message>
        <source>ページを読めません（%1）。</source>
        <translation>Cannot read the pages (%1).</translation>
    </message>
    <message>
        <source>ページ %1 を読めません（%2）。</source>
        <extracomment>%1 is a page number, %2 the PDF library&apos;s own message</extracomment>
        <translation>Cannot read page %1 (%2).</translation>
    </message>
    <message>
        <source>壊れていて読めません（%1）。</source>
        <translation>It is damaged and cannot be read (%1).</translation>
    </message>
</context>
<context>
    <name>PdfStamp</name>
    <message>
        <source>%1 に押印できません</source>
        <translation>Cannot stamp %1</translation>
    </message>
    <message>
        <source>印影の PDF を読めません。</source>
        <translation>Cannot read the PDF of the seal.</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <extracomment>%1 is the width, %2 the height, in millimetres</extracomment>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>ページ %1 では印影（%2）がページ（%3）からはみ出します。位置を変えてください。</source>
        <extracomment>%1 is the page number, %2 the seal&apos;s size, %3 the page&apos;s size</extracomment>
        <translation>On page %1 the seal (%2) extends beyond the page (%3). Please change its position.</translation>
    </message>
    <message>
        <source>壊れていて押印できません（%1）。</source>
        <translation>It is damaged and cannot be stamped (%1).</translation>
    </message>
    <message>
        <source>壊れていて書き出せません（%1）。</source>
        <translation>It is damaged and cannot be written (%1).</translation>
    </message>
    <message>
        <source>出力先 %1 は元の文書と同じファイルです。元の文書は上書きしません。</source>
        <translation>The output %1 is the same file as the original document. The original document is not overwritten.</translation>
    </message>
    <message>
        <source>電子署名があります。押印すると署名は無効になります。</source>
        <translation>The document has a digital signature. Stamping it makes the signature invalid.</translation>
    </message>
    <message>
        <source>%1 に押印しました（%2 ページ）。</source>
        <extracomment>%1 is the stamped PDF written, %2 the number of pages stamped</extracomment>
        <translation>Stamped %1 (%2 pages).</translation>
    </message>
    <message>
        <source>%1 は壊れていたため、修復してから押印しました（%2）。</source>
        <extracomment>%1 is the input PDF, %2 what was repaired</extracomment>
        <translation>%1 was damaged, so it was repaired before stamping (%2).</translation>
    </message>
</context>
<context>
    <name>PngFile</name>
    <message>
        <source>メモリが足りません。</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>zlib がエラー %1 を返しました。</source>
        <translation>zlib returned error %1.</translation>
    </message>
    <message>
        <source>画像データを圧縮できないため、PNG ファイルにできません。</source>
        <translation>The image data cannot be compressed, so it cannot be saved as a PNG file.</translation>
    </message>
    <message>
        <source>画像の幅か高さが 0 のため、PNG ファイルにできません。</source>
        <translation>The image has zero width or height, so it cannot be saved as a PNG file.</translation>
    </message>
</context>
<context>
    <name>PressedLookText</name>
    <message>
        <source>押印風は KEY=VALUE をコンマで区切って書きます: %1</source>
        <translation>Write the pressed look as KEY=VALUE items separated by commas: %1</translation>
    </message>
    <message>
        <source>押印風の %1 が二度あります</source>
        <translation>The pressed look gives %1 twice</translation>
    </message>
    <message>
        <source>%1 は 0 から 100 の整数です: %2</source>
        <translation>%1 is a whole number from 0 to 100: %2</translation>
    </message>
    <message>
        <source>tilt は -5 から 5 の角度（度）です: %1</source>
        <translation>tilt is an angle from -5 to 5 degrees: %1</translation>
    </message>
    <message>
        <source>seed は 0 から 4294967295 の整数です: %1</source>
        <translation>seed is a whole number from 0 to 4294967295: %1</translation>
    </message>
    <message>
        <source>version は %1 から %2 の整数です: %3</source>
        <translation>version is a whole number from %1 to %2: %3</translation>
    </message>
    <message>
        <source>押印風の項目は kasure, tilt, nijimi, seed, version です: %1</source>
        <extracomment>押印風 is the pressed look; kasure, tilt, nijimi, seed and version are option keys and stay as they are</extracomment>
        <translation>The items of the pressed look are kasure, tilt, nijimi, seed and version: %1</translation>
    </message>
</context>
<context>
    <name>PressedOutput</name>
    <message>
        <source>解像度が高すぎるため、画像を作れません。</source>
        <translation>The resolution is too high to make the image.</translation>
    </message>
    <message>
        <source>PDF・SVG では傾きはベクターのまま、かすれ・にじみのインクは %1 dpi の透過画像になります。</source>
        <translation>In PDF and SVG the tilt stays vector, while the ink with kasure (ink voids) and nijimi (bleeding) becomes a transparent image at %1 dpi.</translation>
    </message>
    <message>
        <source>PDF・SVG では傾きもベクターのまま出力します。</source>
        <translation>In PDF and SVG the tilt is written as vector too.</translation>
    </message>
</context>
<context>
    <name>PrintSize</name>
    <message>
        <source>印影の大きさ %1 × %2 mm</source>
        <extracomment>%1 is the width, %2 the height, in millimetres</extracomment>
        <translation>Seal size %1 × %2 mm</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>%1 を開けません</source>
        <translation>Cannot open %1</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source>レコードのファイルとしては大きすぎます（上限 %1 バイト）。</source>
        <translation>It is too large for a record file (the limit is %1 bytes).</translation>
    </message>
    <message>
        <source>%1 を作成できません</source>
        <translation>Cannot create %1</translation>
    </message>
    <message>
        <source>%1 の大きさを調べられません</source>
        <translation>Cannot find out the size of %1</translation>
    </message>
    <message>
        <source>%1 のレコード %2 に移動できません</source>
        <extracomment>%1 is the library file, %2 a record number</extracomment>
        <translation>Cannot go to record %2 of %1</translation>
    </message>
    <message>
        <source>レコード番号が範囲外です。</source>
        <translation>The record number is out of range.</translation>
    </message>
    <message>
        <source>%1 のレコード %2 を読み込めません</source>
        <extracomment>%1 is the library file, %2 a record number</extracomment>
        <translation>Cannot read record %2 of %1</translation>
    </message>
    <message>
        <source>ファイルの終わりを越えて読み込もうとしました。</source>
        <translation>Tried to read past the end of the file.</translation>
    </message>
    <message>
        <source>%1 に書き込めません</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>%1 を切り詰められません</source>
        <translation>Cannot truncate %1</translation>
    </message>
    <message>
        <source>%1 を閉じられません</source>
        <translation>Cannot close %1</translation>
    </message>
</context>
<context>
    <name>RecordSoundness</name>
    <message>
        <source>全角の太字</source>
        <translation>Full-width bold</translation>
    </message>
    <message>
        <source>全角の斜体</source>
        <translation>Full-width italic</translation>
    </message>
    <message>
        <source>全角の下線</source>
        <translation>Full-width underline</translation>
    </message>
    <message>
        <source>全角の中線</source>
        <translation>Full-width strikeout</translation>
    </message>
    <message>
        <source>半角の太字</source>
        <translation>Half-width bold</translation>
    </message>
    <message>
        <source>半角の斜体</source>
        <translation>Half-width italic</translation>
    </message>
    <message>
        <source>半角の下線</source>
        <translation>Half-width underline</translation>
    </message>
    <message>
        <source>半角の中線</source>
        <translation>Half-width strikeout</translation>
    </message>
    <message>
        <source>全角と同一</source>
        <translation>Same as full-width</translation>
    </message>
    <message>
        <source>縦径に合わせる</source>
        <translation>Match the vertical diameter</translation>
    </message>
    <message>
        <source>縦長に合わせる</source>
        <translation>Match the vertical corner</translation>
    </message>
    <message>
        <source>凹凸を反転</source>
        <translation>Invert relief</translation>
    </message>
    <message>
        <source>単語単位</source>
        <translation>By words</translation>
    </message>
    <message>
        <source>背景色は枠内のみ</source>
        <translation>Background inside the frame only</translation>
    </message>
    <message>
        <source>「%1」の値 %2 が範囲 %3〜%4 の外にあります。</source>
        <translation>The value %2 of &quot;%1&quot; is outside the range %3 to %4.</translation>
    </message>
    <message>
        <source>「%1」の長さ %2 バイトが上限の %3 バイトを超えています。</source>
        <translation>The length of &quot;%1&quot;, %2 bytes, exceeds the limit of %3 bytes.</translation>
    </message>
    <message>
        <source>「%1」が Shift-JIS の文字列ではありません。</source>
        <translation>&quot;%1&quot; is not a Shift-JIS string.</translation>
    </message>
    <message>
        <source>「%1」に制御文字 (0x%2) があります。</source>
        <translation>&quot;%1&quot; contains a control character (0x%2).</translation>
    </message>
    <message>
        <source>大きさが %1 バイトで、1 件分の %2 バイトではありません。</source>
        <translation>The size is %1 bytes, not the %2 bytes of one record.</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>全角のフォント</source>
        <translation>Full-width font</translation>
    </message>
    <message>
        <source>半角のフォント</source>
        <translation>Half-width font</translation>
    </message>
    <message>
        <source>フォント名がありません。</source>
        <translation>No font name.</translation>
    </message>
    <message>
        <source>「%1」の値 %2 が 0 でも 1 でもありません。</source>
        <translation>The value %2 of &quot;%1&quot; is neither 0 nor 1.</translation>
    </message>
    <message>
        <source>文字配置方向</source>
        <translation>Text direction</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Frame shape</translation>
    </message>
    <message>
        <source>枠線の太さ</source>
        <translation>Frame width</translation>
    </message>
    <message>
        <source>縦径</source>
        <translation>Vertical diameter</translation>
    </message>
    <message>
        <source>横径</source>
        <translation>Horizontal diameter</translation>
    </message>
    <message>
        <source>角丸長・縦</source>
        <translation>Corner radius (vertical)</translation>
    </message>
    <message>
        <source>角丸長・横</source>
        <translation>Corner radius (horizontal)</translation>
    </message>
    <message>
        <source>インク色</source>
        <translation>Ink colour</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>「%1」の値 0x%2 は色ではありません。</source>
        <translation>The value 0x%2 of &quot;%1&quot; is not a colour.</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>左右位置</source>
        <translation>Horizontal position</translation>
    </message>
    <message>
        <source>上下位置</source>
        <translation>Vertical position</translation>
    </message>
    <message>
        <source>行間</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>列間</source>
        <translation>Column spacing</translation>
    </message>
</context>
<context>
    <name>ResolvedPath</name>
    <message>
        <source>誰でも書き込めるフォルダーにある他のユーザーのシンボリックリンク（%1）のため、たどりません。</source>
        <translation>It is another user&apos;s symbolic link (%1) in a folder anyone can write to, so it is not followed.</translation>
    </message>
</context>
<context>
    <name>SealDesign</name>
    <message>
        <source>全角文字のフォントが選択されていません。</source>
        <translation>No font is selected for full-width characters.</translation>
    </message>
    <message>
        <source>代表者印</source>
        <translation>Representative Seal</translation>
    </message>
    <message>
        <source>銀行印</source>
        <translation>Bank Seal</translation>
    </message>
    <message>
        <source>角印</source>
        <translation>Square Company Seal</translation>
    </message>
</context>
<context>
    <name>SealRecordIo</name>
    <message>
        <source>ライブラリーが上限の %1 バイトに達するため、これ以上追加できません。</source>
        <translation>The library would exceed its limit of %1 bytes, so nothing more can be added.</translation>
    </message>
    <message>
        <source>%1 は正しい記録ではありません。</source>
        <translation>%1 is not a valid record.</translation>
    </message>
</context>
<context>
    <name>SealSize</name>
    <message>
        <source>≈ %1 mm</source>
        <extracomment>%1 is a size in millimetres</extracomment>
        <translation>≈ %1 mm</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>%1 is a size in millimetres</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <extracomment>%1 is the vertical size, %2 the horizontal one, in millimetres</extracomment>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>認印</source>
        <translation>Personal seal (mitome-in)</translation>
    </message>
    <message>
        <source>銀行印</source>
        <translation>Bank seal</translation>
    </message>
    <message>
        <source>実印</source>
        <translation>Registered seal</translation>
    </message>
    <message>
        <source>角印</source>
        <translation>Square company seal</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the kind of seal, %2 its size in millimetres, as a short item of a list</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>大きさ %1 は大きすぎます。
枠線の太さ %2 の印影は %3 mm までです。</source>
        <extracomment>%1 is the size asked for, %2 the frame&apos;s line width in pixels, %3 the largest size in mm</extracomment>
        <translation>The size %1 is too large.
With a frame width of %2 a seal can be at most %3 mm.</translation>
    </message>
    <message>
        <source>大きさ %1 は小さすぎます。
枠線の太さ %2 の印影は %3 mm 以上です。</source>
        <extracomment>%1 is the size asked for, %2 the frame&apos;s line width in pixels, %3 the smallest size in mm</extracomment>
        <translation>The size %1 is too small.
With a frame width of %2 a seal must be at least %3 mm.</translation>
    </message>
</context>
<context>
    <name>Sjis</name>
    <message>
        <source>「%1」はShift-JISで表せない文字のため使えません。</source>
        <translation>&quot;%1&quot; cannot be used because Shift-JIS cannot represent it.</translation>
    </message>
</context>
<context>
    <name>StampOpen</name>
    <message>
        <source>パスワード</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>%1
パスワードを入力してください。</source>
        <extracomment>%1 says why the document did not open (no password, or a wrong one).</extracomment>
        <translation>%1
Please enter the password.</translation>
    </message>
    <message>
        <source>%1 には電子署名があります。
押印すると署名は無効になります。続けますか？</source>
        <extracomment>%1 is the path of the PDF file.</extracomment>
        <translation>%1 has a digital signature.
Stamping the document makes the signature invalid. Continue?</translation>
    </message>
    <message>
        <source>PDFに押印</source>
        <translation>Stamp PDF</translation>
    </message>
    <message>
        <source>PDF ( *.pdf )</source>
        <extracomment>A file type of the file dialog; the pattern in brackets must stay.</extracomment>
        <translation>PDF files ( *.pdf )</translation>
    </message>
    <message>
        <source>すべてのファイル ( * )</source>
        <extracomment>A file type of the file dialog; the pattern in brackets must stay.</extracomment>
        <translation>All files ( * )</translation>
    </message>
</context>
<context>
    <name>StampPlacement</name>
    <message>
        <source>右上</source>
        <extracomment>The corners of a page a seal&apos;s position is measured from</extracomment>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Bottom left</translation>
    </message>
</context>
<context>
    <name>StampingModule</name>
    <message>
        <source>PDF への押印が予期しない理由で止まりました。%1</source>
        <translation>Stamping the PDF stopped for an unexpected reason. %1</translation>
    </message>
    <message>
        <source>PDF に押印する部品が見つかりません：
%1</source>
        <translation>The part that stamps PDF documents was not found:
%1</translation>
    </message>
    <message>
        <source>PDF に押印する部品 %1 を読み込めません：%2</source>
        <translation>The part that stamps PDF documents, %1, cannot be loaded: %2</translation>
    </message>
    <message>
        <source>PDF に押印する部品 %1 は Orvan のものではありません。</source>
        <translation>The part that stamps PDF documents, %1, is not Orvan&apos;s.</translation>
    </message>
    <message>
        <source>PDF に押印する部品 %1 はこの Orvan とは別の版のものです（%2、この Orvan は %3）。</source>
        <extracomment>%2 and %3 are versions with the size of a design, &quot;1.4.0/1234&quot;.</extracomment>
        <translation>The part that stamps PDF documents, %1, belongs to another version of Orvan (%2; this Orvan is %3).</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>ファイルまたはフォルダーが見つかりません。</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>アクセスが拒否されました。</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>ディスクの空き領域が不足しています。</source>
        <translation>There is not enough free disk space.</translation>
    </message>
    <message>
        <source>ディスクの使用量が上限に達しました。</source>
        <translation>The disk quota has been reached.</translation>
    </message>
    <message>
        <source>読み取り専用の場所には書き込めません。</source>
        <translation>Cannot write to a read-only location.</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダーです。</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>パスの途中にフォルダーではないものがあります。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>ファイル名が長すぎます。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます。</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>入出力エラーが発生しました。</source>
        <translation>An input/output error occurred.</translation>
    </message>
    <message>
        <source>ファイルが使用中です。</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎます。</source>
        <translation>Too many levels of symbolic links.</translation>
    </message>
    <message>
        <source>システムエラー %1（%2）</source>
        <translation>System error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TextFitNotice</name>
    <message>
        <source>社名が輪に収まらないため、文字の幅を %1% に狭め、さらに小さくしています</source>
        <extracomment>%1 is a percentage; the % after it is a literal percent sign</extracomment>
        <translation>The company name does not fit in the ring, so its characters are narrowed to %1% and made smaller</translation>
    </message>
    <message>
        <source>社名が輪に収まらないため、文字の幅を %1% に狭めています</source>
        <extracomment>%1 is a percentage; the % after it is a literal percent sign</extracomment>
        <translation>The company name does not fit in the ring, so its characters are narrowed to %1%</translation>
    </message>
</context>
<context>
    <name>TextLimit</name>
    <message>
        <source>文字列は Shift-JIS で %1 バイトまでです（%2 バイトあります）。</source>
        <translation>The text is limited to %1 bytes in Shift-JIS (it has %2 bytes).</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>印影（はんこ）の画像を作成します。保存先は orvan-cli where で確認できます。
-platform、-style など Qt のオプションも使えます。</source>
        <translation>Creates images of seals (hanko). Run orvan-cli where to see where the files are kept.
Qt options such as -platform and -style can be used too.</translation>
    </message>
    <message>
        <source>この説明を表示します。</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>版番号を表示します。</source>
        <translation>Show the version number.</translation>
    </message>
    <message>
        <source>（未設定）</source>
        <extracomment>Shown in place of a variable&apos;s value when it is not set.</extracomment>
        <translation>(not set)</translation>
    </message>
    <message>
        <source>orvan: 画面（ディスプレイ）に接続できないため、ウィンドウを開けません（QT_QPA_PLATFORM=%1、DISPLAY=%2、WAYLAND_DISPLAY=%3）。
デスクトップの中で起動してください。ウィンドウなしで印影を作るには orvan-cli を使えます。
</source>
        <translation>orvan: Cannot open a window because no display can be reached (QT_QPA_PLATFORM=%1, DISPLAY=%2, WAYLAND_DISPLAY=%3).
Start it from within a desktop session. To make seal images without a window, use orvan-cli.
</translation>
    </message>
</context>
<context>
    <name>orvan::AboutDialog</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Orvan</translation>
    </message>
    <message>
        <source>Ver. %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>作成日：2026.11.01</source>
        <translation>Created: 2026-11-01</translation>
    </message>
    <message>
        <source>更新日：2026.12.14</source>
        <translation>Updated: 2026-12-14</translation>
    </message>
    <message>
        <source>Orvan は MIT ライセンスの
フリーソフトウェアです（無保証）。
印影の画像は書類用で、
実印の登録には使えません。</source>
        <extracomment>Each line must fit a box about 200 pixels wide; break the lines by hand.</extracomment>
        <translation>Orvan is free software under
the MIT License (no warranty).
Seal images are for documents
and not for seal registration.</translation>
    </message>
    <message>
        <source>保存先：%1</source>
        <translation>Files in: %1</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>orvan::ImageExport</name>
    <message>
        <source>ビットマップ ( *.bmp )</source>
        <translation>Bitmap ( *.bmp )</translation>
    </message>
    <message>
        <source>透過なしｐｎｇ ( *.png )</source>
        <translation>PNG, opaque ( *.png )</translation>
    </message>
    <message>
        <source>背景色透過ｐｎｇ ( *.png )</source>
        <translation>PNG, transparent background ( *.png )</translation>
    </message>
    <message>
        <source>高解像度ｐｎｇ (600dpi, 透過) ( *.png )</source>
        <translation>High-resolution PNG (600 dpi, transparent) ( *.png )</translation>
    </message>
    <message>
        <source>PDF ( *.pdf )</source>
        <translation>PDF ( *.pdf )</translation>
    </message>
    <message>
        <source>SVG ( *.svg )</source>
        <translation>SVG ( *.svg )</translation>
    </message>
    <message>
        <source>BMPファイルの出力</source>
        <translation>Export Image</translation>
    </message>
    <message>
        <source>フォルダー %1 がありません。
別のフォルダーを選んでください。</source>
        <extracomment>%1 is the path of the folder typed in the file dialog.</extracomment>
        <translation>The folder %1 does not exist.
Please choose another folder.</translation>
    </message>
    <message>
        <source>%1は既に存在します。
置き換えますか？</source>
        <extracomment>%1 is the path of the file to be written.</extracomment>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>orvan::LayoutPage</name>
    <message>
        <source>縦書き、左の列から</source>
        <translation>Vertical, left column first</translation>
    </message>
    <message>
        <source>縦書き、右の列から</source>
        <translation>Vertical, right column first</translation>
    </message>
    <message>
        <source>横書き、左から</source>
        <translation>Horizontal, left to right</translation>
    </message>
    <message>
        <source>横書き、右から</source>
        <translation>Horizontal, right to left</translation>
    </message>
    <message>
        <source>文字配置方向</source>
        <translation>Text Direction</translation>
    </message>
    <message>
        <source>半角英数は単語単位で処理する</source>
        <translation>Keep Latin words together</translation>
    </message>
    <message>
        <source>外枠</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>円形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>四角形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>日付印</source>
        <translation>Date stamp</translation>
    </message>
    <message>
        <source>会社印</source>
        <translation>Company seal</translation>
    </message>
    <message>
        <source>角印</source>
        <translation>Square company seal</translation>
    </message>
    <message>
        <source>枠線の太さ</source>
        <translation>Line &amp;width</translation>
    </message>
    <message>
        <source>縦径</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>横径</source>
        <translation>Wi&amp;dth</translation>
    </message>
    <message>
        <source>標準の大きさ</source>
        <translation>Standard size</translation>
    </message>
    <message>
        <source>印鑑の標準の大きさ（mm）を選ぶか、「その他…」で mm を入力します</source>
        <translation>Choose a standard seal size (mm), or enter one in mm with “Other…”</translation>
    </message>
    <message>
        <source>縦径に合わせる</source>
        <translation>Match height</translation>
    </message>
    <message>
        <source>角丸長・縦</source>
        <translation>&amp;Corner height</translation>
    </message>
    <message>
        <source>角丸長・横</source>
        <translation>Co&amp;rner width</translation>
    </message>
    <message>
        <source>縦長に合わせる</source>
        <translation>Match height</translation>
    </message>
    <message>
        <source>色調</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>インク色</source>
        <translation>Ink</translation>
    </message>
    <message>
        <source>クリックで変更</source>
        <translation>Click to change</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>背景色は枠内のみ</source>
        <translation>Paper inside frame only</translation>
    </message>
    <message>
        <source>凹凸を反転</source>
        <translation>Invert (white letters)</translation>
    </message>
    <message>
        <source>100 % で印刷したときの印影の外径（枠線の外側まで）</source>
        <translation>The seal’s outer size when printed at 100 % (to the outside of the frame line)</translation>
    </message>
    <message>
        <source>その他の大きさ</source>
        <translation>Other Size</translation>
    </message>
    <message>
        <source>印影の大きさ（枠線の外側まで）を mm で入力してください。
円・正方形は 1 つ（例: 12）、楕円・長方形は 縦x横（例: 15x12）。</source>
        <translation>Enter the seal’s size (to the outside of the frame line) in mm.
One number for a circle or square (e.g. 12), height x width for an ellipse or rectangle (e.g. 15x12).</translation>
    </message>
    <message>
        <source>大きさ「%1」を読み取れません。
12 や 15x12 のように mm で入力してください。</source>
        <extracomment>%1 is the size the user typed.</extracomment>
        <translation>Cannot read the size “%1”.
Enter it in mm, such as 12 or 15x12.</translation>
    </message>
    <message>
        <source>その他…</source>
        <translation>Other…</translation>
    </message>
</context>
<context>
    <name>orvan::MainWindow</name>
    <message>
        <source>文字列とレイアウトの設定</source>
        <translation>Text and layout settings</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>レイアウト</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>日付印を新規作成(&amp;D)</source>
        <translation>New &amp;Date Stamp</translation>
    </message>
    <message>
        <source>会社印を新規作成(&amp;C)</source>
        <translation>New &amp;Company Seal</translation>
    </message>
    <message>
        <source>%1（%2 mm）(&amp;%3)</source>
        <extracomment>A company seal template in the New menu: %1 its kind, %2 its size in mm, %3 its access key (R, B or K).</extracomment>
        <translation>%1 (%2 mm) (&amp;%3)</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>画像ファイルの出力(&amp;B)</source>
        <translation>&amp;Export Image…</translation>
    </message>
    <message>
        <source>画像の印刷(&amp;P)</source>
        <translation>&amp;Print Image…</translation>
    </message>
    <message>
        <source>PD&amp;Fに押印…</source>
        <translation>Stamp onto PD&amp;F…</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>オプション設定(&amp;O)</source>
        <translation>&amp;Preferences…</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>&amp;About Orvan</translation>
    </message>
    <message>
        <source>押印風を表示</source>
        <translation>Show Pressed Look</translation>
    </message>
</context>
<context>
    <name>orvan::OptionsDialog</name>
    <message>
        <source>１文字の場合</source>
        <translation>One character</translation>
    </message>
    <message>
        <source>１文字の場合の横幅（％）</source>
        <translation>Width for one character (%)</translation>
    </message>
    <message>
        <source>１文字の場合の高さ（％）</source>
        <translation>Height for one character (%)</translation>
    </message>
    <message>
        <source>２文字の場合</source>
        <translation>Two characters</translation>
    </message>
    <message>
        <source>２文字の場合の横幅（％）</source>
        <translation>Width for two characters (%)</translation>
    </message>
    <message>
        <source>２文字の場合の高さ（％）</source>
        <translation>Height for two characters (%)</translation>
    </message>
    <message>
        <source>３文字の場合</source>
        <translation>Three characters</translation>
    </message>
    <message>
        <source>３文字の場合の横幅（％）</source>
        <translation>Width for three characters (%)</translation>
    </message>
    <message>
        <source>３文字の場合の高さ（％）</source>
        <translation>Height for three characters (%)</translation>
    </message>
    <message>
        <source>２行以上の場合</source>
        <translation>Two or more lines</translation>
    </message>
    <message>
        <source>２行以上の場合の横幅（％）</source>
        <translation>Width for two or more lines (%)</translation>
    </message>
    <message>
        <source>２行以上の場合の高さ（％）</source>
        <translation>Height for two or more lines (%)</translation>
    </message>
    <message>
        <source>枠が四角形の場合</source>
        <translation>Rectangular frame</translation>
    </message>
    <message>
        <source>枠が四角形の場合の横幅（％）</source>
        <translation>Width for a rectangular frame (%)</translation>
    </message>
    <message>
        <source>枠が四角形の場合の高さ（％）</source>
        <translation>Height for a rectangular frame (%)</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>文字ボックスの大きさ（円に対して何％か）</source>
        <translation>Character box size (% of the circle)</translation>
    </message>
    <message>
        <source>１行の場合</source>
        <translation>One line</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>&amp;Width</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>&amp;Height</translation>
    </message>
    <message>
        <source>終了時の状態を記憶する</source>
        <translation>&amp;Remember the state on quitting</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>orvan::PdfPageRenderer::Worker</name>
    <message>
        <source>%1 を表示できません</source>
        <extracomment>%1 is the path of the PDF file whose pages are shown.</extracomment>
        <translation>Cannot show %1</translation>
    </message>
    <message>
        <source>パスワードが違います。</source>
        <translation>The password is wrong.</translation>
    </message>
    <message>
        <source>ページを描けません。</source>
        <translation>The pages cannot be drawn.</translation>
    </message>
</context>
<context>
    <name>orvan::PressedLookBox</name>
    <message>
        <source>押印風</source>
        <translation>Pressed &amp;Look</translation>
    </message>
    <message>
        <source>°</source>
        <extracomment>The unit after the tilt, in degrees.</extracomment>
        <translation>°</translation>
    </message>
    <message>
        <source>別の模様</source>
        <translation>New Patte&amp;rn</translation>
    </message>
    <message>
        <source>かすれ</source>
        <extracomment>Kasure: the ink voids of a seal pressed with too little ink; the strength of them.</extracomment>
        <translation>&amp;Kasure (ink voids)</translation>
    </message>
    <message>
        <source>にじみ</source>
        <extracomment>Nijimi: the ink bleeding into the paper; the strength of it.</extracomment>
        <translation>Ni&amp;jimi (bleeding)</translation>
    </message>
    <message>
        <source>傾き</source>
        <translation>T&amp;ilt</translation>
    </message>
    <message>
        <source>模様</source>
        <extracomment>The seed number that picks the random pattern of the voids and the bleeding.</extracomment>
        <translation>Pattern</translation>
    </message>
</context>
<context>
    <name>orvan::PreviewArea</name>
    <message>
        <source>行間</source>
        <comment>slider caption</comment>
        <translation>Lines</translation>
    </message>
    <message>
        <source>詰める</source>
        <comment>slider caption</comment>
        <translation>Tight</translation>
    </message>
    <message>
        <source>開く</source>
        <comment>slider caption</comment>
        <translation>Wide</translation>
    </message>
    <message>
        <source>列間</source>
        <comment>slider caption</comment>
        <translation>Cols</translation>
    </message>
    <message>
        <source>上の余白</source>
        <translation>Top margin</translation>
    </message>
    <message>
        <source>左の余白</source>
        <translation>Left margin</translation>
    </message>
    <message>
        <source>下の余白</source>
        <translation>Bottom margin</translation>
    </message>
    <message>
        <source>右の余白</source>
        <translation>Right margin</translation>
    </message>
    <message>
        <source>行間</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>列間</source>
        <translation>Column spacing</translation>
    </message>
    <message>
        <source>印影の上端と文字の間</source>
        <translation>Between the seal’s top edge and the text</translation>
    </message>
    <message>
        <source>印影の左端と文字の間</source>
        <translation>Between the seal’s left edge and the text</translation>
    </message>
    <message>
        <source>印影の下端と文字の間</source>
        <translation>Between the seal’s bottom edge and the text</translation>
    </message>
    <message>
        <source>印影の右端と文字の間</source>
        <translation>Between the seal’s right edge and the text</translation>
    </message>
    <message>
        <source>左で詰め、右で開く</source>
        <translation>Tighter to the left, wider to the right</translation>
    </message>
    <message>
        <source>文字なし</source>
        <translation>No text</translation>
    </message>
    <message>
        <source>「%1」、%2</source>
        <extracomment>What a screen reader says of the seal: %1 its text, %2 its size on paper.</extracomment>
        <translation>“%1”, %2</translation>
    </message>
    <message>
        <source>印影のプレビュー</source>
        <translation>Seal preview</translation>
    </message>
</context>
<context>
    <name>orvan::PrintDialog</name>
    <message>
        <source>%1 (PDF)</source>
        <extracomment>The printer that writes a PDF file: %1 is the file&apos;s name.</extracomment>
        <translation>%1 (PDF)</translation>
    </message>
    <message>
        <source>画像の印刷</source>
        <translation>Print Image</translation>
    </message>
    <message>
        <source>プリンター</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Printer名</source>
        <extracomment>Stands in for the printer&apos;s name until it is known.</extracomment>
        <translation>Printer name</translation>
    </message>
    <message>
        <source>印刷設定</source>
        <comment>button</comment>
        <extracomment>The narrow button that opens the printer setup.</extracomment>
        <translation>&amp;Setup...</translation>
    </message>
    <message>
        <source>印刷部数</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>拡大率(%)</source>
        <translation>Scale (%)</translation>
    </message>
    <message>
        <source>縦 × 横</source>
        <extracomment>The order of the two sizes in the label: height × width.</extracomment>
        <translation>Height × width</translation>
    </message>
    <message>
        <source>縦の大きさ(mm)</source>
        <translation>Hei&amp;ght (mm)</translation>
    </message>
    <message>
        <source>印刷位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>用紙の左上</source>
        <translation>&amp;Top left of the paper</translation>
    </message>
    <message>
        <source>用紙の中央</source>
        <translation>C&amp;entre of the paper</translation>
    </message>
    <message>
        <source>背景色を透過</source>
        <translation>Transparent &amp;background</translation>
    </message>
    <message>
        <source>高精細で印刷</source>
        <translation>Print in &amp;high definition</translation>
    </message>
    <message>
        <source>印刷開始</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>印刷設定</source>
        <comment>the title of the printer setup dialog</comment>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The printer setup&apos;s button that only confirms the choice (it prints nothing).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>印刷する画像が大きすぎてメモリを確保できませんでした。拡大率を下げてください。</source>
        <translation>The image to print is too large for the memory. Please lower the scale.</translation>
    </message>
    <message>
        <source>印刷を開始できませんでした。</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。
プリンターを追加してから、もう一度印刷してください。</source>
        <translation>No printer was found.
Please add a printer, then print again.</translation>
    </message>
</context>
<context>
    <name>orvan::StampDialog</name>
    <message>
        <source>この頁(&amp;T)</source>
        <translation>&amp;This page</translation>
    </message>
    <message>
        <source>全頁(&amp;A)</source>
        <translation>&amp;All pages</translation>
    </message>
    <message>
        <source>最初の頁(&amp;F)</source>
        <translation>&amp;First page</translation>
    </message>
    <message>
        <source>最後の頁(&amp;L)</source>
        <translation>&amp;Last page</translation>
    </message>
    <message>
        <source>指定(&amp;I):</source>
        <translation>Spec&amp;ific pages:</translation>
    </message>
    <message>
        <source>この頁</source>
        <translation>This page</translation>
    </message>
    <message>
        <source>全頁</source>
        <translation>All pages</translation>
    </message>
    <message>
        <source>最初の頁</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>最後の頁</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>指定した頁</source>
        <translation>Specific pages</translation>
    </message>
    <message>
        <source>PDFに押印 - %1</source>
        <extracomment>%1 is the name of the PDF file being stamped.</extracomment>
        <translation>Stamp PDF - %1</translation>
    </message>
    <message>
        <source>ページ</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>ページと印影（矢印キーで移動）</source>
        <translation>Page and seal (move the seal with the arrow keys)</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>前の頁</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>表示する頁</source>
        <translation>Page shown</translation>
    </message>
    <message>
        <source>/ %1</source>
        <extracomment>After the page box: %1 is the number of pages of the document.</extracomment>
        <translation>of %1</translation>
    </message>
    <message>
        <source>次の頁</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>頁(&amp;G):</source>
        <translation>Pa&amp;ge:</translation>
    </message>
    <message>
        <source>表示倍率（100 % で実寸）</source>
        <translation>Zoom (100% is real size)</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>The unit after the zoom, in percent.
----------
The unit after the opacity, in percent.</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>100 % で画面上の実寸（%1 dpi）</source>
        <extracomment>%1 is the screen&apos;s resolution in dots per inch.</extracomment>
        <translation>100% is the real size on the screen (%1 dpi)</translation>
    </message>
    <message>
        <source>全体(&amp;W)</source>
        <translation>&amp;Whole Page</translation>
    </message>
    <message>
        <source>頁全体を表示</source>
        <translation>Show the whole page</translation>
    </message>
    <message>
        <source>倍率(&amp;Z):</source>
        <translation>&amp;Zoom:</translation>
    </message>
    <message>
        <source>印影の位置（中心）</source>
        <translation>Seal Position (Centre)</translation>
    </message>
    <message>
        <source>位置を測る頁の角</source>
        <translation>Corner of the page the position is measured from</translation>
    </message>
    <message>
        <source>基準の角(&amp;C):</source>
        <translation>&amp;Corner:</translation>
    </message>
    <message>
        <source> mm</source>
        <extracomment>The unit after a distance, in millimetres.</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source>印影の大きさ: %1</source>
        <extracomment>%1 is the seal&apos;s size on paper, as &quot;12.0 × 12.0 mm&quot; (height × width).</extracomment>
        <translation>Seal size: %1</translation>
    </message>
    <message>
        <source>印影の大きさ</source>
        <translation>Seal size</translation>
    </message>
    <message>
        <source>押印する頁</source>
        <translation>Pages to Stamp</translation>
    </message>
    <message>
        <source>押印する頁の指定（例 1,3-5）</source>
        <translation>Pages to stamp (e.g. 1,3-5)</translation>
    </message>
    <message>
        <source>重ね方</source>
        <translation>Blending</translation>
    </message>
    <message>
        <source>乗算で重ねる（下の文字が透ける）(&amp;M)</source>
        <translation>&amp;Multiply (the text beneath shows through)</translation>
    </message>
    <message>
        <source>乗算で重ねる</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>不透明度(&amp;O):</source>
        <translation>&amp;Opacity:</translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>書き出しの進み具合</source>
        <translation>Progress of the writing</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>右端から(&amp;X):</source>
        <translation>&amp;X from right:</translation>
    </message>
    <message>
        <source>左端から(&amp;X):</source>
        <translation>&amp;X from left:</translation>
    </message>
    <message>
        <source>下端から(&amp;Y):</source>
        <translation>&amp;Y from bottom:</translation>
    </message>
    <message>
        <source>上端から(&amp;Y):</source>
        <translation>&amp;Y from top:</translation>
    </message>
    <message>
        <source>印影の中心の位置、右端から（mm）</source>
        <translation>Seal centre, distance from the right edge (mm)</translation>
    </message>
    <message>
        <source>印影の中心の位置、左端から（mm）</source>
        <translation>Seal centre, distance from the left edge (mm)</translation>
    </message>
    <message>
        <source>印影の中心の位置、下端から（mm）</source>
        <translation>Seal centre, distance from the bottom edge (mm)</translation>
    </message>
    <message>
        <source>印影の中心の位置、上端から（mm）</source>
        <translation>Seal centre, distance from the top edge (mm)</translation>
    </message>
    <message>
        <source>押印する頁の指定「%1」を読めません。「1,3-5」のように書いてください。</source>
        <extracomment>%1 is the page list the user typed; 1,3-5 is its syntax (keep it).</extracomment>
        <translation>Cannot read the page list &quot;%1&quot;. Please write it like &quot;1,3-5&quot;.</translation>
    </message>
    <message>
        <source>押印した PDF の保存</source>
        <translation>Save Stamped PDF</translation>
    </message>
    <message>
        <source>PDF ( *.pdf )</source>
        <extracomment>A file type of the file dialog; the pattern in brackets must stay.</extracomment>
        <translation>PDF files ( *.pdf )</translation>
    </message>
    <message>
        <source>%1 は元の文書です。
押印した文書で上書きしますか？（元の文書には戻せません）</source>
        <extracomment>%1 is the path of the PDF file chosen to be written.</extracomment>
        <translation>%1 is the original document.
Overwrite it with the stamped document? (The original cannot be restored.)</translation>
    </message>
    <message>
        <source>%1は既に存在します。
置き換えますか？</source>
        <extracomment>%1 is the path of the file chosen to be written.</extracomment>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>orvan::TextPage</name>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下線</source>
        <translation>Under</translation>
    </message>
    <message>
        <source>中線</source>
        <translation>Strike</translation>
    </message>
    <message>
        <source>印字する文字列</source>
        <translation>&amp;Text to print</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>&amp;Date</translation>
    </message>
    <message>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>文字列の {日付} などに使う日（YYYY-MM-DD）。空欄は今日</source>
        <extracomment>{日付} is the date field typed into the seal&apos;s text: keep it as it is.</extracomment>
        <translation>The day that {日付} and the other date fields of the text show (YYYY-MM-DD). Empty for today</translation>
    </message>
    <message>
        <source>フォント（全角文字）</source>
        <translation>F&amp;ull-width font</translation>
    </message>
    <message>
        <source>フォント（半角文字）</source>
        <translation>H&amp;alf-width font</translation>
    </message>
    <message>
        <source>全角と同一</source>
        <translation>Same as full</translation>
    </message>
    <message>
        <source>日付「%1」を読めないため、今日の日付を使います</source>
        <extracomment>%1 is what the user typed into the date box.</extracomment>
        <translation>Cannot read the date “%1”; today’s date is used</translation>
    </message>
    <message>
        <source>日付は YYYY-MM-DD の形で入力してください（例: 2026-12-14）。</source>
        <translation>Enter the date as YYYY-MM-DD (e.g. 2026-12-14).</translation>
    </message>
    <message>
        <source>日付の欄を読めません: %1</source>
        <extracomment>%1 lists the date fields of the seal&apos;s text (in braces, such as {日付}) that cannot be read.</extracomment>
        <translation>Cannot read the date fields: %1</translation>
    </message>
</context>
</TS>
