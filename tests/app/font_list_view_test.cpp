#include "app/font_list_view.h"
#include "model/font_lists.h"
#include "model/sjis.h"
#include "render/screen_dpi.h"

#include <QFontDatabase>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

const std::string kMincho = ToSjis(QStringLiteral("ＭＳ 明朝"));

std::vector<std::string> SampleFaces() {
    return {"Alpha", "IPAGothic", "ipagothic", kMincho, "Zeta"};
}

QPoint CentreOf(const FontListView& list, int row) {
    return list.visualItemRect(list.item(row)).center();
}

}  // namespace

TEST(FontListView, FilledListHasTheNamesAndNoSelection) {
    FontListView list;
    list.SetFaces(SampleFaces());
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.item(3)->text(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(list.SelectedFace(), "");

    // Refilling a list that had a selection leaves none either.
    list.SelectFace("Zeta");
    list.SetFaces({"B", "A"});
    EXPECT_TRUE(list.selectedItems().isEmpty());
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("B"));  // the order given is kept
}

TEST(FontListView, SelectByNameIgnoresCaseTakesTheFirstMatchAndEmitsNothing) {
    struct Case {
        std::string asked;
        int row;
        std::string selected;
    };
    const Case cases[] = {
        {"ipaGOTHIC", 1, "IPAGothic"},
        {"ipagothic", 1, "IPAGothic"},
        {kMincho, 3, kMincho},
        {"zeta", 4, "Zeta"},
        {"Missing", -1, ""},
        {"", -1, ""},
        {"IPAGothi", -1, ""},
    };
    FontListView list;
    list.SetFaces(SampleFaces());
    QSignalSpy clicked(&list, &FontListView::faceClicked);
    QSignalSpy selection(&list, &QListWidget::itemSelectionChanged);
    for (const Case& c : cases) {
        list.SelectFace("Alpha");  // start from another selection each time
        list.SelectFace(c.asked);
        EXPECT_EQ(list.currentRow(), c.row) << c.asked;
        EXPECT_EQ(list.SelectedFace(), c.selected) << c.asked;
        EXPECT_EQ(list.selectedItems().size(), c.row < 0 ? 0 : 1) << c.asked;
    }
    // Nor through QListWidget's own calls.
    list.setCurrentRow(2);
    list.setCurrentItem(list.item(4));
    EXPECT_EQ(list.SelectedFace(), "Zeta");
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_GT(selection.count(), 0);  // the selection did change, only not by the user
}

TEST(FontListView, EmptyListStaysWithoutSelection) {
    FontListView list;
    list.SetFaces({});
    list.SelectFace("IPAGothic");
    list.setCurrentRow(0);
    EXPECT_EQ(list.SelectedFace(), "");
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST(FontListView, UserPicksByMouseAndKeyboardAreReported) {
    FontListView list;
    list.resize(241, 165);
    list.SetFaces(SampleFaces());
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicked(&list, &FontListView::faceClicked);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(list, 2));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(list.SelectedFace(), "ipagothic");

    // Clicking the selected item again is a pick too, reported once.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(list, 2));
    EXPECT_EQ(clicked.count(), 2);

    // Ctrl+click never takes the selection away, nor does a click below the last item.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, CentreOf(list, 2));
    EXPECT_EQ(list.SelectedFace(), "ipagothic");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, list.viewport()->height() - 2));
    EXPECT_EQ(list.SelectedFace(), "ipagothic");

    const auto before = clicked.count();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.SelectedFace(), kMincho);
    EXPECT_EQ(clicked.count(), before + 1);
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.SelectedFace(), "Alpha");
    EXPECT_EQ(clicked.count(), before + 2);

    // A handler that sets the selection from code while the user's pick is being reported
    // starts no second report.
    QObject::connect(&list, &FontListView::faceClicked, &list, [&] { list.SelectFace("Zeta"); });
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, CentreOf(list, 1));
    EXPECT_EQ(clicked.count(), before + 3);
    EXPECT_EQ(list.SelectedFace(), "Zeta");
}

TEST(FontListView, EveryItemHasTheMeasuredHeight) {
    ASSERT_EQ(ScreenLogicalDpi(), 96);  // the offscreen screen
    FontListView list;
    list.resize(241, 165);
    EXPECT_EQ(list.font().pointSize(), 12);
    EXPECT_EQ(list.ItemHeight(), 22);
    EXPECT_EQ(list.ItemHeight(), FontListItemHeight(12, ScreenLogicalDpi()));

    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) names.push_back(ToSjis(family));
    names.push_back(kMincho);
    list.SetFaces(names);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    for (int row = 0; row < list.count(); ++row) {
        list.scrollToItem(list.item(row));
        const QRect r = list.visualItemRect(list.item(row));
        EXPECT_EQ(r.height(), 22) << row;
        EXPECT_EQ(r.width(), list.viewport()->width()) << row;
    }
    EXPECT_EQ(list.verticalScrollMode(), QAbstractItemView::ScrollPerItem);
}

// The selected item shows its name in the highlight colours, drawn in its own face at the
// list's size, one line, vertically centred, from the left edge; the focused item is framed.
TEST(FontListView, SelectedItemIsPaintedInItsOwnFaceInHighlightColours) {
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("IPAMincho")) || !families.contains(QStringLiteral("IPAGothic")))
        GTEST_SKIP() << "needs the IPA fonts";
    FontListView list;
    list.resize(241, 165);
    list.SetFaces({"IPAGothic", "IPAMincho"});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.SelectFace("IPAMincho");
    list.clearFocus();

    const QRect rect = list.visualItemRect(list.item(1));
    const QImage shown = list.viewport()->grab().toImage().copy(rect).convertToFormat(QImage::Format_RGB32);

    auto drawn = [&](const QString& family) {
        QImage expected(rect.size(), QImage::Format_RGB32);
        expected.fill(list.palette().color(QPalette::Highlight));
        QPainter p(&expected);
        QFont font;
        font.setFamilies({family});
        font.setPointSize(12);
        p.setFont(font);
        p.setPen(list.palette().color(QPalette::HighlightedText));
        p.drawText(QRect(QPoint(0, 0), rect.size()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QStringLiteral("IPAMincho"));
        return expected;
    };
    EXPECT_TRUE(shown == drawn(QStringLiteral("IPAMincho")));
    EXPECT_FALSE(shown == drawn(QStringLiteral("IPAGothic")));  // the check can tell faces apart

    // With the keyboard focus in the list, the current item gets a dotted frame in the text
    // colour along its edges.
    list.activateWindow();
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    ASSERT_TRUE(list.hasFocus());
    const QImage focused = list.viewport()->grab().toImage().copy(rect).convertToFormat(QImage::Format_RGB32);
    const QRgb frame = list.palette().color(QPalette::HighlightedText).rgb();
    int framePixels = 0;
    for (int x = 0; x < rect.width(); ++x) framePixels += focused.pixel(x, 0) == frame;
    EXPECT_GT(framePixels, rect.width() / 4);
    EXPECT_LT(framePixels, rect.width());  // dotted, not solid
    for (int x = 0; x < rect.width(); ++x) ASSERT_NE(shown.pixel(x, 0), frame);
}

// A face that cannot show its own name (here a family that is not installed, whose
// stand-in face has no kanji) shows the name in the list's own font instead.
TEST(FontListView, AFaceThatCannotShowItsNameShowsItInTheListsFont) {
    const QString missing = QStringLiteral("存在しない書体");
    FontListView list;
    list.resize(241, 165);
    list.SetFaces({"IPAGothic", ToSjis(missing)});
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.clearFocus();
    const QRect rect = list.visualItemRect(list.item(1));
    const QImage shown = list.viewport()->grab().toImage().copy(rect).convertToFormat(QImage::Format_RGB32);

    auto drawn = [&](const QFont& font) {
        QImage expected(rect.size(), QImage::Format_RGB32);
        expected.fill(list.palette().color(QPalette::Base));
        QPainter p(&expected);
        p.setFont(font);
        p.setPen(list.palette().color(QPalette::Text));
        p.drawText(QRect(QPoint(0, 0), rect.size()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   missing);
        return expected;
    };
    QFont own;
    own.setFamilies({missing});
    own.setPointSize(12);
    EXPECT_TRUE(shown == drawn(list.font()));
    EXPECT_FALSE(shown == drawn(own));  // the check can tell the two apart
}
