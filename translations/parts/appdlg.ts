<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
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
        <translation>Name</translation>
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
        <translation>Pressed Look</translation>
    </message>
    <message>
        <source>°</source>
        <extracomment>The unit after the tilt, in degrees.</extracomment>
        <translation>°</translation>
    </message>
    <message>
        <source>別の模様</source>
        <translation>New Pattern</translation>
    </message>
    <message>
        <source>かすれ</source>
        <extracomment>Kasure: the ink voids of a seal pressed with too little ink; the strength of them.</extracomment>
        <translation>Kasure (ink voids)</translation>
    </message>
    <message>
        <source>にじみ</source>
        <extracomment>Nijimi: the ink bleeding into the paper; the strength of it.</extracomment>
        <translation>Nijimi (bleeding)</translation>
    </message>
    <message>
        <source>傾き</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>模様</source>
        <extracomment>The seed number that picks the random pattern of the voids and the bleeding.</extracomment>
        <translation>Pattern</translation>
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
        <translation>Height (mm)</translation>
    </message>
    <message>
        <source>印刷位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>用紙の左上</source>
        <translation>Top left of the paper</translation>
    </message>
    <message>
        <source>用紙の中央</source>
        <translation>Centre of the paper</translation>
    </message>
    <message>
        <source>背景色を透過</source>
        <translation>Transparent background</translation>
    </message>
    <message>
        <source>高精細で印刷</source>
        <translation>Print in high definition</translation>
    </message>
    <message>
        <source>印刷開始</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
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
    <message>
        <source>印刷設定</source>
        <comment>button</comment>
        <extracomment>The narrow button that opens the printer setup.</extracomment>
        <translation>Setup...</translation>
    </message>
    <message>
        <source>印刷設定</source>
        <comment>the title of the printer setup dialog</comment>
        <translation>Print Setup</translation>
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
</TS>
