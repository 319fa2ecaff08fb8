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
        <source>押印風の項目は kasure, tilt, nijimi, seed です: %1</source>
        <extracomment>押印風 is the pressed look; kasure, tilt, nijimi and seed are option keys and stay as they are</extracomment>
        <translation>The items of the pressed look are kasure, tilt, nijimi and seed: %1</translation>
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
</TS>
