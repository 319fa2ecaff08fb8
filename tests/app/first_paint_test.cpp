// The window's start leaves the font lists' own faces and its icon until the seal has been
// painted; afterwards everything is as a start that did all at once would leave it.
#include "app/font_list_view.h"
#include "app/main_window.h"
#include "app/seal_document.h"
#include "find_control.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QTabWidget>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace orvan;

namespace {

// An item of the list as the list would paint it: the name in font, in the colours of a
// selected or an unselected item.
QImage ItemDrawn(const FontListView& list, const QRect& rect, const QString& name, const QFont& font,
                 bool selected) {
    QImage expected(rect.size(), QImage::Format_RGB32);
    expected.fill(list.palette().color(selected ? QPalette::Highlight : QPalette::Base));
    QPainter p(&expected);
    p.setFont(font);
    p.setPen(list.palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    p.drawText(QRect(QPoint(0, 0), rect.size()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               name);
    return expected;
}

QImage ItemShown(FontListView& list, int row) {
    const QRect rect = list.visualItemRect(list.item(row));
    return list.viewport()->grab().toImage().copy(rect).convertToFormat(QImage::Format_RGB32);
}

QFont OwnFace(const QString& family) {
    QFont font;
    font.setFamilies({family});
    font.setPointSize(12);
    return font;
}

}  // namespace

TEST(FirstPaint, ListsShowTheirOwnFacesAndTheWindowItsIconOnceTheSealIsPainted) {
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("IPAMincho")) || !families.contains(QStringLiteral("DejaVu Serif")))
        GTEST_SKIP() << "needs IPAMincho and DejaVu Serif";
    TempFolder folder;
    // Faces unlike the lists' own font, so that the check can tell the two apart.
    MainWindow window(folder.path(), TFontLists{{"IPAMincho"}, {"DejaVu Serif", "IPAMincho"}});
    auto& full = *Find<FontListView>(window, control::kFullFontList);
    auto& half = *Find<FontListView>(window, control::kHalfFontList);
    const QString mincho = QStringLiteral("IPAMincho");
    const QString serif = QStringLiteral("DejaVu Serif");

    // Before the first paint: every name in the list's own font.
    EXPECT_TRUE(ItemShown(full, 0) == ItemDrawn(full, full.visualItemRect(full.item(0)), mincho, full.font(), true));
    EXPECT_TRUE(window.windowIcon().isNull());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(full.OwnFacesShown() && half.OwnFacesShown() && !window.windowIcon().isNull());

    // After it: the first faces selected as a start always selected them, each name in its
    // own face, in the colours of its state.
    EXPECT_EQ(full.SelectedFace(), "IPAMincho");
    EXPECT_EQ(half.SelectedFace(), "DejaVu Serif");
    EXPECT_EQ(window.Document().Design().FullFont, "IPAMincho");
    EXPECT_EQ(window.Document().Design().HalfFont, "DejaVu Serif");
    const QImage fullShown = ItemShown(full, 0);
    const QRect fullRect = full.visualItemRect(full.item(0));
    EXPECT_TRUE(fullShown == ItemDrawn(full, fullRect, mincho, OwnFace(mincho), true));
    EXPECT_FALSE(fullShown == ItemDrawn(full, fullRect, mincho, full.font(), true));
    EXPECT_TRUE(ItemShown(half, 0) == ItemDrawn(half, half.visualItemRect(half.item(0)), serif, OwnFace(serif), true));
    EXPECT_TRUE(ItemShown(half, 1) == ItemDrawn(half, half.visualItemRect(half.item(1)), mincho, OwnFace(mincho), false));
}

// The program's start makes the hidden layout page's controls after the first paint, or
// when the page is chosen first; either way they follow the design and are all there, as
// after a start that made them at once.
TEST(FirstPaint, TheLayoutPageIsMadeAfterThePaintOrWhenChosen) {
    for (const bool chosenAtOnce : {false, true}) {
        TempFolder folder;
        const std::unique_ptr<MainWindow> window = MainWindow::ForProgramStart(folder.path());
        window->show();
        if (chosenAtOnce) Find<QTabWidget>(*window, control::kPages)->setCurrentIndex(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTRY_VERIFY(!window->windowIcon().isNull());  // the start is over
        window->Document().Edit([](TSealDesign& d) { d.FrameShape = FrameRectangle; });
        auto* shapes = Find<QComboBox>(*window, control::kShapeList);
        ASSERT_NE(shapes, nullptr) << chosenAtOnce;
        EXPECT_EQ(shapes->currentIndex(), FrameRectangle) << chosenAtOnce;
        EXPECT_EQ(shapes->isVisible(), chosenAtOnce);
        // Every control a start that made the page at once has.
        MainWindow complete(folder.path());
        for (const QWidget* w : complete.findChildren<QWidget*>()) {
            if (w->objectName().isEmpty()) continue;
            EXPECT_NE(window->findChild<QWidget*>(w->objectName()), nullptr)
                << w->objectName().toStdString() << " " << chosenAtOnce;
        }
    }
}
