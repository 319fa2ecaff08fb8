/*
 * Checks the main window against the placement table control::kWindowControls: each control's
 * parent, position and size, its caption, that no two siblings overlap unless MeantToOverlap
 * allows it, that each lies inside its parent, that Tab follows the table's order on both pages,
 * and that the client area is fixed. The fixture builds a MainWindow over a temporary folder and
 * shows it. Parents() turns the table's parent names into widgets for the sibling checks, and
 * CaptionOf, Describe, Rect and Is supply the comparisons and the failure messages.
 */
#include "app/control_places.h"
#include "app/main_window.h"
#include "app/seal_preview.h"
#include "find_control.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace orvan;

namespace {

// The captions, exactly as the window shows them.
struct Caption {
    // A reference into the table, so each entry is looked up under its own parent by Find.
    const ControlPlace& control;
    const char16_t* text;
};
// Entries 4 to 7 repeat the captions of 0 to 3; since each is found by its own place, the repeated
// texts never stand for one another.
const Caption kCaptions[] = {
    {control::kTextCaption, u"印字する文字列"},
    {control::kDateCaption, u"日付"},
    {control::kFullFontCaption, u"フォント（全角文字）"},
    {control::kHalfFontCaption, u"フォント（半角文字）"},
    {control::kHalfSameAsFullBox, u"全角と同一"},
    {control::kStyleBoxes[0], u"太字"},
    {control::kStyleBoxes[1], u"斜体"},
    {control::kStyleBoxes[2], u"下線"},
    {control::kStyleBoxes[3], u"中線"},
    {control::kStyleBoxes[4], u"太字"},
    {control::kStyleBoxes[5], u"斜体"},
    {control::kStyleBoxes[6], u"下線"},
    {control::kStyleBoxes[7], u"中線"},
    {control::kDirectionGroup, u"文字配置方向"},
    {control::kHalfWordUnitsBox, u"半角英数は単語単位で処理する"},
    {control::kFrameGroup, u"外枠"},
    {control::kShapeCaption, u"形状"},
    {control::kMatchDiameterBox, u"縦径に合わせる"},
    {control::kMatchCornerBox, u"縦長に合わせる"},
    {control::kColourGroup, u"色調"},
    {control::kInkColorCaption, u"インク色"},
    {control::kBackColorCaption, u"背景色"},
    {control::kBackInsideOnlyBox, u"背景色は枠内のみ"},
    {control::kInvertedBox, u"凹凸を反転"},
    {control::kSliderCaptions[0], u"行間"},
    {control::kSliderCaptions[1], u"詰める"},
    {control::kSliderCaptions[2], u"開く"},
    {control::kSliderCaptions[3], u"列間"},
    {control::kSliderCaptions[4], u"詰める"},
    {control::kSliderCaptions[5], u"開く"},
};

// The number boxes, whose captions stand above them.
struct NumberBox {
    const ControlPlace& control;
    const char16_t* caption;
};
// Each box's caption label is found under the box's parent by the box's name with "Label"
// appended.
const NumberBox kNumberBoxes[] = {
    {control::kFrameWidthBox, u"枠線の太さ"}, {control::kDiameterVBox, u"縦径"},
    {control::kDiameterHBox, u"横径"},        {control::kCornerVBox, u"角丸長・縦"},
    {control::kCornerHBox, u"角丸長・横"},
};

// QLabel is tried first, then any button (check box, radio button), then a group box's title; any
// other kind yields an empty string, which matches no caption in the table.
QString CaptionOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w)) return group->title();
    return {};
}

// Gives "objectName (ClassName)" for failure messages.
QString Describe(const QWidget* w) {
    return w->objectName() +
           QStringLiteral(" (%1)").arg(QString::fromLatin1(w->metaObject()->className()));
}

// Formats geometry as "x,y widthxheight", e.g. "8,129 241x15".
std::string Rect(const QWidget* w) {
    return std::to_string(w->x()) + "," + std::to_string(w->y()) + " " +
           std::to_string(w->width()) + "x" + std::to_string(w->height());
}

// Both the name and the parent's name must match, because a name can serve on two pages; w must
// have a parent widget, as it is dereferenced.
bool Is(const QWidget* w, const ControlPlace& place) {
    return w->objectName() == QLatin1String(place.Name) &&
           w->parentWidget()->objectName() == QLatin1String(place.Parent);
}

// The four margin sliders frame the preview and meet at its corners. The half-width font's
// caption ends in a full-width parenthesis whose blank right half the "全角と同一" box
// stands on: less than one character (12 pixels) of it.
bool MeantToOverlap(const QWidget* a, const QWidget* b) {
    // Only the first four entries of kSliders count as margin sliders.
    auto isMarginSlider = [](const QWidget* w) {
        for (int i = 0; i < 4; ++i)
            if (Is(w, control::kSliders[i])) return true;
        return false;
    };
    // The caption case holds only with the caption as a and the box as b; an overlap 11 pixels
    // wide passes, one of 12 fails.
    if (isMarginSlider(a) && isMarginSlider(b)) return true;
    return Is(a, control::kHalfFontCaption) && Is(b, control::kHalfSameAsFullBox) &&
           a->geometry().intersected(b->geometry()).width() < 12;
}

class ControlPlacesTest : public ::testing::Test {
protected:
    ControlPlacesTest() : window(folder.path()) { window.show(); }

    // The parents that the table places controls in.
    std::vector<QWidget*> Parents() {
        // The set drops repeated parent names, so each parent is checked once, in name order; Find
        // throws if a parent is missing.
        std::set<std::string> names;
        for (const ControlPlace* place : control::kWindowControls) names.insert(place->Parent);
        std::vector<QWidget*> parents;
        for (const std::string& name : names)
            parents.push_back(Find<QWidget>(window, name.c_str()));
        return parents;
    }

    TempFolder folder;
    MainWindow window;
};

TEST_F(ControlPlacesTest, EveryControlStandsWhereTheTableSays) {
    // The size is checked only for entries with a positive Width; the others keep the size Qt
    // gives them.
    for (const ControlPlace* place : control::kWindowControls) {
        SCOPED_TRACE(place->Name);
        const auto* w = Find<QWidget>(window, *place);
        ASSERT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(place->Parent));
        EXPECT_EQ(w->pos(), QPoint(place->Left, place->Top));
        if (place->Width > 0) {
            EXPECT_EQ(w->size(), QSize(place->Width, place->Height));
        }
    }
    // The seal's picture fills the panel inside its one-pixel border.
    const auto* preview = Find<SealPreview>(window, control::kPreview);
    // A 100x80 panel, for instance, must have its contents at 1,1 sized 98x78.
    EXPECT_EQ(preview->contentsRect(), preview->rect().adjusted(1, 1, -1, -1));
    // The captions of the number boxes stand right above them.
    for (const NumberBox& n : kNumberBoxes) {
        SCOPED_TRACE(n.control.Name);
        const auto* box = Find<QWidget>(window, n.control);
        // FindDirectChildrenOnly keeps a same-named label on another page from matching.
        const auto* label = box->parentWidget()->findChild<QLabel*>(
            QString::fromLatin1(n.control.Name) + QStringLiteral("Label"),
            Qt::FindDirectChildrenOnly);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x(), box->x());
        // Qt's bottom() is top + height - 1, so the label ends at or above the box's top and no
        // more than 6 pixels above it.
        EXPECT_LE(label->geometry().bottom(), box->y());
        EXPECT_GE(label->geometry().bottom(), box->y() - 6);
        EXPECT_EQ(label->buddy(), box);
        EXPECT_EQ(label->text(), QString::fromUtf16(n.caption));
    }
}

// A control covering another hides part of it from the user or takes its clicks; the table
// alone cannot show that, as labels take the size of their texts in the window's font.
TEST_F(ControlPlacesTest, NoTwoControlsOfAParentOverlap) {
    for (QWidget* parent : Parents()) {
        SCOPED_TRACE(parent->objectName().toStdString());
        // Each pair of direct children is compared once, i before j: n children give n(n-1)/2
        // checks.
        const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < children.size(); ++i) {
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                if (MeantToOverlap(children[i], children[j])) continue;
                EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry()))
                    << Describe(children[i]).toStdString() << " " << Rect(children[i])
                    << " overlaps " << Describe(children[j]).toStdString() << " "
                    << Rect(children[j]);
            }
        }
    }
}

TEST_F(ControlPlacesTest, EveryControlLiesInsideItsParent) {
    // A page not shown yet has not been sized: each page is looked at while it is shown.
    auto* pages = Find<QTabWidget>(window, control::kPages);
    for (int page = 0; page < pages->count(); ++page) {
        // Making the page current gets it sized before its children are compared with it.
        pages->setCurrentIndex(page);
        for (QWidget* parent : Parents()) {
            // Parents on other pages are hidden at this point and are checked on their own turn of
            // the loop.
            if (!parent->isVisible()) continue;
            for (const QWidget* child :
                 parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // contains() needs the whole child rectangle inside the parent's, so one pixel
                // over fails.
                EXPECT_TRUE(parent->rect().contains(child->geometry()))
                    << Describe(child).toStdString() << " " << Rect(child) << " outside "
                    << Describe(parent).toStdString() << " " << Rect(parent);
            }
        }
    }
}

// Tab goes through each page's controls in the order the table lists them: the text box
// first, then the date, the full-width font, the half-width one and the style boxes; on the
// layout page from the direction to the colours.
TEST_F(ControlPlacesTest, TabGoesThroughEachPageInTheTablesOrder) {
    for (const char* pageName : {control::kTextPage, control::kLayoutPage}) {
        SCOPED_TRACE(pageName);
        const auto* page = Find<QWidget>(window, pageName);
        std::vector<QWidget*> listed;
        for (const ControlPlace* place : control::kWindowControls) {
            QWidget* w = Find<QWidget>(window, *place);
            // Only this page's controls that accept Tab focus are kept, in the table's order,
            // which is the expected order.
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) listed.push_back(w);
        }
        ASSERT_GT(listed.size(), 3u);
        std::vector<QWidget*> chain;
        QWidget* w = listed.front();
        // Walks the focus chain from the first listed control until it comes back to it, recording
        // listed controls only, so widgets in between do not disturb the comparison.
        do {
            if (std::find(listed.begin(), listed.end(), w) != listed.end()) chain.push_back(w);
            w = w->nextInFocusChain();
        } while (w != listed.front());
        std::vector<std::string> expected, actual;
        for (QWidget* x : listed) expected.push_back(x->objectName().toStdString());
        for (QWidget* x : chain) actual.push_back(x->objectName().toStdString());
        EXPECT_EQ(actual, expected);
    }
    // The text box must itself take Tab focus, or the page walk above would drop it from both
    // lists and still pass.
    EXPECT_EQ(Find<QWidget>(window, control::kTextBox)->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

TEST_F(ControlPlacesTest, CaptionsAreExactlyTheWindowsTexts) {
    for (const Caption& c : kCaptions) {
        EXPECT_EQ(CaptionOf(Find<QWidget>(window, c.control)), QString::fromUtf16(c.text))
            << c.control.Name;
    }
    const auto* pages = Find<QTabWidget>(window, control::kPages);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("文字列"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("レイアウト"));
    QStringList menu;
    // The actions are read in this fixed order, so the expected list also fixes each caption to
    // its action.
    for (const char* name : {control::kNewAction, control::kSaveAsAction, control::kSaveAction,
                             control::kOpenAction, control::kExportAction, control::kPrintAction,
                             control::kQuitAction, control::kOptionsAction, control::kAboutAction})
        menu << Find<QAction>(window, name)->text();
    EXPECT_EQ(menu, (QStringList{"新規作成(&N)", "名前を付けて保存(&A)", "上書き保存(&S)",
                                 "開く(&O)", "画像ファイルの出力(&B)", "画像の印刷(&P)", "終了(&X)",
                                 "オプション設定(&O)", "バージョン情報(&V)"}));
}

TEST_F(ControlPlacesTest, TheWindowHasAFixedClientAreaOf819By620) {
    EXPECT_EQ(window.centralWidget()->size(), QSize(819, 620));
    // Equal minimum and maximum sizes keep the user from resizing the window; only the width is
    // compared, since the window's height also holds the parts outside the central widget.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size().width(), 819);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
