#include "app/main_window.h"
#include "app/preview_area.h"
#include "app/seal_preview.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

// Every control's place within its parent's client area: left, top, and (for controls of a
// fixed size, 0 for labels that size to their text) width by height.
struct Place {
    const char* name;
    const char* parent;
    int left, top, width, height;
};

const Place kPlaces[] = {
    {"PageControl1", "ClientArea", 0, 0, 265, 620},
    // TabSheet1, "文字列"
    {"Label3", "TabSheet1", 8, 16, 0, 0},
    {"Memo1", "TabSheet1", 8, 32, 241, 97},
    {"Label2", "TabSheet1", 8, 144, 0, 0},
    {"ListBox1", "TabSheet1", 8, 160, 241, 165},
    {"FontCB1", "TabSheet1", 8, 328, 57, 17},
    {"FontCB2", "TabSheet1", 69, 328, 57, 17},
    {"FontCB3", "TabSheet1", 130, 328, 57, 17},
    {"FontCB4", "TabSheet1", 192, 328, 57, 17},
    {"Label10", "TabSheet1", 8, 368, 0, 0},
    {"CheckBox1", "TabSheet1", 120, 366, 89, 17},
    {"ListBox2", "TabSheet1", 8, 384, 241, 165},
    {"FontCB5", "TabSheet1", 8, 552, 57, 17},
    {"FontCB6", "TabSheet1", 69, 552, 57, 17},
    {"FontCB7", "TabSheet1", 130, 552, 57, 17},
    {"FontCB8", "TabSheet1", 192, 552, 57, 17},
    // TabSheet2, "レイアウト"
    {"GroupBox1", "TabSheet2", 8, 24, 241, 121},
    {"HokoBtn1", "GroupBox1", 14, 19, 53, 53},
    {"HokoBtn2", "GroupBox1", 67, 19, 53, 53},
    {"HokoBtn3", "GroupBox1", 120, 19, 53, 53},
    {"HokoBtn4", "GroupBox1", 173, 19, 53, 53},
    {"CheckBox5", "GroupBox1", 16, 88, 201, 17},
    {"GroupBox2", "TabSheet2", 8, 168, 241, 201},
    {"Label1", "GroupBox2", 16, 22, 0, 0},
    {"ComboBox1", "GroupBox2", 16, 37, 97, 20},
    {"LabeledEdit4", "GroupBox2", 129, 37, 81, 20},
    {"LabeledEdit1", "GroupBox2", 17, 82, 81, 20},
    {"LabeledEdit5", "GroupBox2", 129, 82, 81, 20},
    {"CheckBox2", "GroupBox2", 129, 107, 98, 17},
    {"Panel2", "GroupBox2", 2, 134, 237, 65},
    {"LabeledEdit8", "Panel2", 15, 15, 81, 20},
    {"LabeledEdit9", "Panel2", 127, 15, 81, 20},
    {"CheckBox3", "Panel2", 127, 40, 106, 17},
    {"GroupBox3", "TabSheet2", 8, 392, 241, 137},
    {"Label11", "GroupBox3", 16, 24, 0, 0},
    {"ClPanel1", "GroupBox3", 72, 18, 153, 25},
    {"Label12", "GroupBox3", 16, 56, 0, 0},
    {"ClPanel2", "GroupBox3", 72, 50, 153, 25},
    {"CheckBox6", "GroupBox3", 16, 88, 201, 17},
    {"CheckBox4", "GroupBox3", 16, 112, 209, 17},
    // The preview area
    {"Panel1", "ClientArea", 325, 53, 430, 430},
    {"TrackBar1", "ClientArea", 320, 21, 440, 30},
    {"TrackBar2", "ClientArea", 292, 48, 30, 440},
    {"TrackBar3", "ClientArea", 320, 485, 440, 24},
    {"TrackBar4", "ClientArea", 757, 48, 28, 440},
    {"Label4", "ClientArea", 280, 547, 0, 0},
    {"Label6", "ClientArea", 320, 547, 0, 0},
    {"TrackBar5", "ClientArea", 359, 543, 410, 24},
    {"Label7", "ClientArea", 776, 547, 0, 0},
    {"Label5", "ClientArea", 280, 579, 0, 0},
    {"Label8", "ClientArea", 320, 579, 0, 0},
    {"TrackBar6", "ClientArea", 359, 575, 410, 24},
    {"Label9", "ClientArea", 776, 579, 0, 0},
    {"Image2", "ClientArea", 328, 1, 20, 20},
    {"Image3", "ClientArea", 529, 1, 20, 20},
    {"Image4", "ClientArea", 731, 1, 20, 20},
    {"Image9", "ClientArea", 272, 57, 20, 20},
    {"Image10", "ClientArea", 272, 258, 20, 20},
    {"Image8", "ClientArea", 272, 459, 20, 20},
    {"Image5", "ClientArea", 328, 509, 20, 20},
    {"Image6", "ClientArea", 529, 509, 20, 20},
    {"Image7", "ClientArea", 731, 509, 20, 20},
    {"Image12", "ClientArea", 785, 57, 20, 20},
    {"Image13", "ClientArea", 785, 258, 20, 20},
    {"Image11", "ClientArea", 785, 459, 20, 20},
};

// The captions, exactly as the window shows them.
struct Caption {
    const char* name;
    const char16_t* text;
};
const Caption kCaptions[] = {
    {"Label3", u"印字する文字列"},
    {"Label2", u"フォント（全角文字）"},
    {"Label10", u"フォント（半角文字）"},
    {"CheckBox1", u"全角と同一"},
    {"FontCB1", u"太字"},
    {"FontCB2", u"斜体"},
    {"FontCB3", u"下線"},
    {"FontCB4", u"中線"},
    {"FontCB5", u"太字"},
    {"FontCB6", u"斜体"},
    {"FontCB7", u"下線"},
    {"FontCB8", u"中線"},
    {"CheckBox5", u"半角英数は単語単位で処理する"},
    {"Label1", u"形状"},
    {"CheckBox2", u"縦径に合わせる"},
    {"CheckBox3", u"縦長に合わせる"},
    {"Label11", u"インク色"},
    {"Label12", u"背景色"},
    {"CheckBox6", u"背景色は枠内のみ"},
    {"CheckBox4", u"凹凸を反転"},
    {"Label4", u"行間"},
    {"Label6", u"詰める"},
    {"Label7", u"開く"},
    {"Label5", u"列間"},
    {"Label8", u"詰める"},
    {"Label9", u"開く"},
    {"LabeledEdit4Label", u"枠線の太さ"},
    {"LabeledEdit1Label", u"縦径"},
    {"LabeledEdit5Label", u"横径"},
    {"LabeledEdit8Label", u"角丸長・縦"},
    {"LabeledEdit9Label", u"角丸長・横"},
};

QString CaptionOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
    return {};
}

class ControlPlacesTest : public ::testing::Test {
protected:
    ControlPlacesTest() : window(folder.path()) { window.show(); }
    TempFolder folder;
    TOrvanMainform window;
};

TEST_F(ControlPlacesTest, EveryControlStandsAtItsPlace) {
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.name);
        const auto* w = window.findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
        if (p.width > 0) {
            EXPECT_EQ(w->size(), QSize(p.width, p.height));
        }
    }
    // Image1 fills the panel inside its one-pixel border.
    EXPECT_EQ(window.Preview->Panel1->contentsRect(), QRect(1, 1, 428, 428));
    // The labels of the number boxes stand right above them.
    for (const char* name :
         {"LabeledEdit4", "LabeledEdit1", "LabeledEdit5", "LabeledEdit8", "LabeledEdit9"}) {
        const auto* box = window.findChild<QWidget*>(QString::fromLatin1(name));
        const auto* label = window.findChild<QLabel*>(QString::fromLatin1(name) + "Label");
        ASSERT_TRUE(box && label) << name;
        EXPECT_EQ(label->x(), box->x()) << name;
        EXPECT_LE(label->geometry().bottom(), box->y()) << name;
        EXPECT_GE(label->geometry().bottom(), box->y() - 6) << name;
    }
}

TEST_F(ControlPlacesTest, CaptionsAreExactlyTheWindowsTexts) {
    for (const Caption& c : kCaptions) {
        const auto* w = window.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(CaptionOf(w), QString::fromUtf16(c.text)) << c.name;
    }
    const auto* groups = window.findChild<QWidget*>(QStringLiteral("GroupBox1"));
    EXPECT_EQ(CaptionOf(groups), QStringLiteral("文字配置方向"));
    EXPECT_EQ(CaptionOf(window.findChild<QWidget*>(QStringLiteral("GroupBox2"))),
              QStringLiteral("外枠"));
    EXPECT_EQ(CaptionOf(window.findChild<QWidget*>(QStringLiteral("GroupBox3"))),
              QStringLiteral("色調"));
    EXPECT_EQ(window.PageControl1->tabText(0), QStringLiteral("文字列"));
    EXPECT_EQ(window.PageControl1->tabText(1), QStringLiteral("レイアウト"));
    const QStringList menu = {window.N6->text(), window.N2->text(),   window.N3->text(),
                              window.N4->text(), window.BMP1->text(), window.P1->text(),
                              window.X1->text(), window.O1->text(),   window.V1->text()};
    EXPECT_EQ(menu, (QStringList{"新規作成(&N)", "名前を付けて保存(&A)", "上書き保存(&S)",
                                 "開く(&O)", "画像ファイルの出力(&B)", "画像の印刷(&P)", "終了(&X)",
                                 "オプション設定(&O)", "バージョン情報(&V)"}));
}

TEST_F(ControlPlacesTest, TheWindowHasAFixedClientAreaOf819By620) {
    EXPECT_EQ(window.centralWidget()->size(), QSize(819, 620));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size().width(), 819);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
