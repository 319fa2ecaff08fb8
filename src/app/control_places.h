#pragma once
// The one table of the window's controls: each control's object name, its parent's object
// name and its place in the parent's client area. The widgets are built from it and the
// tests find the controls through it; no other file spells these names.
//
// The object names are those of the form the window was first laid out in ("Memo1",
// "LabeledEdit4"): tools and scripts that drive the window look controls up by them, so
// they stay, here and nowhere else. The code calls each control by what it is.

namespace orvan {

struct ControlPlace {
    const char* Name;
    const char* Parent;
    int Left, Top;
    int Width, Height;  // 0 by 0: a label sized to its text
};

namespace control {

// The window
inline constexpr char kClientArea[] = "ClientArea";
inline constexpr char kTextPage[] = "TabSheet1";    // "文字列"
inline constexpr char kLayoutPage[] = "TabSheet2";  // "レイアウト"
inline constexpr ControlPlace kPages{"PageControl1", kClientArea, 0, 0, 265, 620};

// The text page
inline constexpr ControlPlace kTextCaption{"Label3", kTextPage, 8, 16, 0, 0};
inline constexpr ControlPlace kTextBox{"Memo1", kTextPage, 8, 32, 241, 97};
inline constexpr ControlPlace kDateCaption{"Label11", kTextPage, 128, 14, 0, 0};
inline constexpr ControlPlace kDateBox{"DateEdit", kTextPage, 156, 9, 93, 21};
inline constexpr ControlPlace kDateNotice{"DateNotice", kTextPage, 8, 129, 241, 15};
inline constexpr ControlPlace kFullFontCaption{"Label2", kTextPage, 8, 144, 0, 0};
inline constexpr ControlPlace kFullFontList{"ListBox1", kTextPage, 8, 160, 241, 165};
inline constexpr ControlPlace kHalfFontCaption{"Label10", kTextPage, 8, 368, 0, 0};
inline constexpr ControlPlace kHalfSameAsFullBox{"CheckBox1", kTextPage, 120, 366, 89, 17};
inline constexpr ControlPlace kHalfFontList{"ListBox2", kTextPage, 8, 384, 241, 165};
// Bold, italic, underline, strike-out of the full-width font, then of the half-width one.
inline constexpr ControlPlace kStyleBoxes[8] = {
    {"FontCB1", kTextPage, 8, 328, 57, 17},   {"FontCB2", kTextPage, 69, 328, 57, 17},
    {"FontCB3", kTextPage, 130, 328, 57, 17}, {"FontCB4", kTextPage, 192, 328, 57, 17},
    {"FontCB5", kTextPage, 8, 552, 57, 17},   {"FontCB6", kTextPage, 69, 552, 57, 17},
    {"FontCB7", kTextPage, 130, 552, 57, 17}, {"FontCB8", kTextPage, 192, 552, 57, 17},
};

// The layout page
inline constexpr ControlPlace kDirectionGroup{"GroupBox1", kLayoutPage, 8, 24, 241, 121};
// Directions 1 to 4.
inline constexpr ControlPlace kDirectionButtons[4] = {
    {"HokoBtn1", "GroupBox1", 14, 19, 53, 53},
    {"HokoBtn2", "GroupBox1", 67, 19, 53, 53},
    {"HokoBtn3", "GroupBox1", 120, 19, 53, 53},
    {"HokoBtn4", "GroupBox1", 173, 19, 53, 53},
};
inline constexpr ControlPlace kHalfWordUnitsBox{"CheckBox5", "GroupBox1", 16, 88, 201, 17};
inline constexpr ControlPlace kFrameGroup{"GroupBox2", kLayoutPage, 8, 168, 241, 201};
inline constexpr ControlPlace kShapeCaption{"Label1", "GroupBox2", 16, 22, 0, 0};
inline constexpr ControlPlace kShapeList{"ComboBox1", "GroupBox2", 16, 37, 97, 20};
// A number box's caption stands right above it, named after it with "Label"; a diameter's
// size on paper (its readout) follows its caption.
inline constexpr ControlPlace kFrameWidthBox{"LabeledEdit4", "GroupBox2", 129, 37, 81, 20};
inline constexpr ControlPlace kDiameterVBox{"LabeledEdit1", "GroupBox2", 17, 82, 81, 20};
inline constexpr ControlPlace kDiameterHBox{"LabeledEdit5", "GroupBox2", 129, 82, 81, 20};
inline constexpr char kDiameterVReadout[] = "LabeledEdit1Mm";
inline constexpr char kDiameterHReadout[] = "LabeledEdit5Mm";
inline constexpr ControlPlace kSizeList{"SizeList", "GroupBox2", 17, 107, 104, 20};
inline constexpr ControlPlace kMatchDiameterBox{"CheckBox2", "GroupBox2", 129, 107, 98, 17};
inline constexpr ControlPlace kCornerPanel{"Panel2", "GroupBox2", 2, 134, 237, 65};
inline constexpr ControlPlace kCornerVBox{"LabeledEdit8", "Panel2", 15, 15, 81, 20};
inline constexpr ControlPlace kCornerHBox{"LabeledEdit9", "Panel2", 127, 15, 81, 20};
inline constexpr ControlPlace kMatchCornerBox{"CheckBox3", "Panel2", 127, 40, 106, 17};
inline constexpr ControlPlace kColourGroup{"GroupBox3", kLayoutPage, 8, 392, 241, 137};
inline constexpr ControlPlace kInkColorCaption{"Label11", "GroupBox3", 16, 24, 0, 0};
inline constexpr ControlPlace kInkColorPanel{"ClPanel1", "GroupBox3", 72, 18, 153, 25};
inline constexpr ControlPlace kBackColorCaption{"Label12", "GroupBox3", 16, 56, 0, 0};
inline constexpr ControlPlace kBackColorPanel{"ClPanel2", "GroupBox3", 72, 50, 153, 25};
inline constexpr ControlPlace kBackInsideOnlyBox{"CheckBox6", "GroupBox3", 16, 88, 201, 17};
inline constexpr ControlPlace kInvertedBox{"CheckBox4", "GroupBox3", 16, 112, 209, 17};

// The preview and its sliders, right of the pages
inline constexpr ControlPlace kPreview{"Panel1", kClientArea, 325, 53, 430, 430};
// Top, left, bottom and right margin of the seal, line spacing, column spacing.
inline constexpr ControlPlace kSliders[6] = {
    {"TrackBar1", kClientArea, 320, 21, 440, 30},  {"TrackBar2", kClientArea, 292, 48, 30, 440},
    {"TrackBar3", kClientArea, 320, 485, 440, 24}, {"TrackBar4", kClientArea, 757, 48, 28, 440},
    {"TrackBar5", kClientArea, 359, 543, 410, 24}, {"TrackBar6", kClientArea, 359, 575, 410, 24},
};
// Left of each spacing slider its name, then "詰める"; right of it "開く".
inline constexpr ControlPlace kSliderCaptions[6] = {
    {"Label4", kClientArea, 280, 547, 0, 0}, {"Label6", kClientArea, 320, 547, 0, 0},
    {"Label7", kClientArea, 776, 547, 0, 0}, {"Label5", kClientArea, 280, 579, 0, 0},
    {"Label8", kClientArea, 320, 579, 0, 0}, {"Label9", kClientArea, 776, 579, 0, 0},
};
// The slider pictures 2 to 13 (SliderPicture), at both ends and the middle of each margin
// slider.
inline constexpr ControlPlace kSliderPictures[12] = {
    {"Image2", kClientArea, 328, 1, 20, 20},    {"Image3", kClientArea, 529, 1, 20, 20},
    {"Image4", kClientArea, 731, 1, 20, 20},    {"Image5", kClientArea, 328, 509, 20, 20},
    {"Image6", kClientArea, 529, 509, 20, 20},  {"Image7", kClientArea, 731, 509, 20, 20},
    {"Image8", kClientArea, 272, 459, 20, 20},  {"Image9", kClientArea, 272, 57, 20, 20},
    {"Image10", kClientArea, 272, 258, 20, 20}, {"Image11", kClientArea, 785, 459, 20, 20},
    {"Image12", kClientArea, 785, 57, 20, 20},  {"Image13", kClientArea, 785, 258, 20, 20},
};

// Every control above, each parent before its children and each page's in its tab order.
inline constexpr const ControlPlace* kWindowControls[] = {
    &kPages,
    &kTextCaption, &kTextBox, &kDateCaption, &kDateBox, &kDateNotice, &kFullFontCaption,
    &kFullFontList, &kStyleBoxes[0], &kStyleBoxes[1], &kStyleBoxes[2], &kStyleBoxes[3],
    &kHalfFontCaption, &kHalfSameAsFullBox, &kHalfFontList, &kStyleBoxes[4], &kStyleBoxes[5],
    &kStyleBoxes[6], &kStyleBoxes[7],
    &kDirectionGroup, &kDirectionButtons[0], &kDirectionButtons[1], &kDirectionButtons[2],
    &kDirectionButtons[3], &kHalfWordUnitsBox, &kFrameGroup, &kShapeCaption, &kShapeList,
    &kFrameWidthBox, &kDiameterVBox, &kDiameterHBox, &kSizeList, &kMatchDiameterBox,
    &kCornerPanel, &kCornerVBox, &kCornerHBox, &kMatchCornerBox, &kColourGroup,
    &kInkColorCaption, &kInkColorPanel, &kBackColorCaption, &kBackColorPanel,
    &kBackInsideOnlyBox, &kInvertedBox,
    &kPreview, &kSliders[0], &kSliders[1], &kSliders[2], &kSliders[3], &kSliders[4],
    &kSliders[5], &kSliderCaptions[0], &kSliderCaptions[1], &kSliderCaptions[2],
    &kSliderCaptions[3], &kSliderCaptions[4], &kSliderCaptions[5],
    &kSliderPictures[0], &kSliderPictures[1], &kSliderPictures[2], &kSliderPictures[3],
    &kSliderPictures[4], &kSliderPictures[5], &kSliderPictures[6], &kSliderPictures[7],
    &kSliderPictures[8], &kSliderPictures[9], &kSliderPictures[10], &kSliderPictures[11],
};

// The menu's commands
inline constexpr char kNewAction[] = "N6";
inline constexpr char kNewDateStampAction[] = "N8";
// 会社印を新規作成 and its templates, in the order of CompanyTemplates()
inline constexpr char kNewCompanyMenu[] = "N9";
inline constexpr char kNewCompanyActions[3][4] = {"N10", "N11", "N12"};
inline constexpr char kSaveAsAction[] = "N2";
inline constexpr char kSaveAction[] = "N3";
inline constexpr char kOpenAction[] = "N4";
inline constexpr char kExportAction[] = "BMP1";
inline constexpr char kPrintAction[] = "P1";
inline constexpr char kStampAction[] = "PDF1";  // "PDFに押印…"
inline constexpr char kQuitAction[] = "X1";
inline constexpr char kCopyAction[] = "C1";
inline constexpr char kOptionsAction[] = "O1";
inline constexpr char kAboutAction[] = "V1";
inline constexpr char kFileMenu[] = "N1";
inline constexpr char kFileMenuSeparators[2][3] = {"N5", "N7"};  // after Open, after Print
inline constexpr char kEditMenu[] = "E1";
inline constexpr char kOptionsMenu[] = "H1";
inline constexpr char kPressedPreviewAction[] = "PressPreview";  // "押印風を表示"

// The print dialog "画像の印刷"
namespace print {
inline constexpr char kDialog[] = "OrvanPrintForm";
inline constexpr char kPrinterName[] = "Label1";
inline constexpr char kPrinterSetupButton[] = "SpeedButton1";
inline constexpr char kCopiesEdit[] = "Edit1";
inline constexpr char kScaleEdit[] = "Edit2";
inline constexpr char kPrintedSize[] = "SizeLabel";
inline constexpr char kHeightCaption[] = "SizeCaption";
inline constexpr char kHeightEdit[] = "EditSizeMm";
inline constexpr char kPositionGroup[] = "RadioGroup1";
inline constexpr char kTopLeftRadio[] = "RadioTopLeft";
inline constexpr char kCentreRadio[] = "RadioCentre";
inline constexpr char kTransparentBox[] = "CheckBox1";
inline constexpr char kHighDefinitionBox[] = "CheckBox2";
inline constexpr char kPrintButton[] = "BitBtn1";
inline constexpr char kCancelButton[] = "BitBtn2";
inline constexpr char kPreview[] = "Image1";
}  // namespace print

// The library browser, for Open and Save as
namespace browser {
inline constexpr char kDeleteButton[] = "SpeedButton1";
inline constexpr char kRecordList[] = "ListView1";
inline constexpr char kOkButton[] = "Button1";
inline constexpr char kCancelButton[] = "Button2";
inline constexpr char kNameEdit[] = "LabeledEdit1";
}  // namespace browser

// The options dialog: the character box percentages, width and height of each case
namespace options {
inline constexpr char kOneCharWidth[] = "LabeledEdit1";
inline constexpr char kOneCharHeight[] = "LabeledEdit2";
inline constexpr char kTwoCharWidth[] = "Edit1";
inline constexpr char kTwoCharHeight[] = "Edit3";
inline constexpr char kThreeCharWidth[] = "Edit2";
inline constexpr char kThreeCharHeight[] = "Edit4";
inline constexpr char kMultiLineWidth[] = "Edit5";
inline constexpr char kMultiLineHeight[] = "Edit6";
inline constexpr char kRectWidth[] = "Edit7";
inline constexpr char kRectHeight[] = "Edit8";
inline constexpr char kRememberBox[] = "CheckBox1";
inline constexpr char kOkButton[] = "BitBtn1";
inline constexpr char kCancelButton[] = "BitBtn2";
}  // namespace options

// "PDFに押印…": the file dialogs and the stamping dialog
namespace stamp {
inline constexpr char kOpenFileDialog[] = "StampOpenDialog";
inline constexpr char kSaveFileDialog[] = "StampSaveDialog";
inline constexpr char kDialog[] = "StampDialog";
inline constexpr char kPageView[] = "PageView";
inline constexpr char kPageArea[] = "PageArea";
inline constexpr char kPreviousButton[] = "PrevPageButton";
inline constexpr char kPageEdit[] = "PageEdit";
inline constexpr char kNextButton[] = "NextPageButton";
inline constexpr char kZoomEdit[] = "ZoomEdit";
inline constexpr char kFitButton[] = "FitButton";
inline constexpr char kCornerList[] = "CornerList";
inline constexpr char kXEdit[] = "XEdit";
inline constexpr char kYEdit[] = "YEdit";
// この頁, 全頁, 最初の頁, 最後の頁, the list, in the order of TPageChoice.
inline constexpr char kPageChoices[5][12] = {"ThisPage", "AllPages", "FirstPage", "LastPage",
                                             "ListPages"};
inline constexpr char kPageListEdit[] = "PageListEdit";
inline constexpr char kMultiplyBox[] = "MultiplyBox";
inline constexpr char kOpacityEdit[] = "OpacityEdit";
inline constexpr char kSealSize[] = "SealSizeLabel";
inline constexpr char kNotice[] = "NoticeLabel";
inline constexpr char kProgress[] = "ProgressBar";
inline constexpr char kSaveButton[] = "SaveButton";
inline constexpr char kCloseButton[] = "CloseButton";
}  // namespace stamp
// The group "押印風" of the export and print dialogs
namespace press {
inline constexpr char kGroup[] = "PressGroup";
inline constexpr char kKasureEdit[] = "PressKasure";
inline constexpr char kTiltEdit[] = "PressTilt";
inline constexpr char kNijimiEdit[] = "PressNijimi";
inline constexpr char kSeedEdit[] = "PressSeed";
inline constexpr char kNewPatternButton[] = "PressNewPattern";
inline constexpr char kNote[] = "PressNote";
}  // namespace press

// The file dialog of "画像ファイルの出力"
inline constexpr char kExportFileDialog[] = "SaveDialog1";

// The about box's raised panel, which holds all but the folder line and the button
inline constexpr char kAboutPanel[] = "Panel1";

}  // namespace control
}  // namespace orvan
