<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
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
        <translation>Line width</translation>
    </message>
    <message>
        <source>縦径</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>横径</source>
        <translation>Width</translation>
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
        <translation>Corner height</translation>
    </message>
    <message>
        <source>角丸長・横</source>
        <translation>Corner width</translation>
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
        <translation>Width</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>終了時の状態を記憶する</source>
        <translation>Remember the state on quitting</translation>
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
        <translation>Text to print</translation>
    </message>
    <message>
        <source>日付</source>
        <translation>Date</translation>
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
        <translation>Full-width font</translation>
    </message>
    <message>
        <source>フォント（半角文字）</source>
        <translation>Half-width font</translation>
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
