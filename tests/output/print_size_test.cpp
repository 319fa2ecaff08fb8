#include "output/print_size.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

// An A4 portrait page at 600 dpi with 10 mm and 15 mm margins, from a 96 dpi screen.
TPageSetup A4At600() {
    TPageSetup s;
    s.PX = s.PY = 600;
    s.PW = 4960;
    s.PH = 7016;
    s.OX = 236;
    s.OY = 354;
    return s;
}

// The extent of the ink (black) pixels of an image, as Left, Top, Right, Bottom.
TRect InkExtent(const QImage& image) {
    TRect r{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

// 15 mm asked for a 45-pixel seal: 126 %, and the composed page carries the seal 15 mm
// high and wide (45 × 126 × 600 / 100 / 96 = 354 printer pixels = 14.99 mm).
TEST(PrintSize, AHeightInMillimetresPrintsAtThatHeight) {
    QImage seal(45, 45, QImage::Format_RGB32);
    seal.fill(Qt::black);
    for (const TPrintPosition position : {TPrintPosition::TopLeft, TPrintPosition::Centre}) {
        SCOPED_TRACE(int(position));
        TPageSetup s = A4At600();
        s.Position = position;
        s.Scale = ScaleForMillimetres(15, seal.height(), s.SY);
        EXPECT_EQ(s.Scale, 126);
        // The seal's part of the page, composed as for printing, with a margin around it.
        const TRect placed = SealRect(s, seal.width(), seal.height());
        const TRect region{placed.Left - 20, placed.Top - 20, placed.Right + 20,
                           placed.Bottom + 20};
        const QImage part = ComposePage(seal, s, region);
        ASSERT_FALSE(part.isNull());
        const TRect ink = InkExtent(part);
        EXPECT_NEAR(ink.Width() * 25.4 / s.PX, 15.0, 0.3);
        EXPECT_NEAR(ink.Height() * 25.4 / s.PY, 15.0, 0.3);
        const TSizeMm printed = PrintedSize(s, seal.width(), seal.height());
        EXPECT_NEAR(printed.Vertical, ink.Height() * 25.4 / 600, 1e-9);
        EXPECT_NEAR(printed.Horizontal, ink.Width() * 25.4 / 600, 1e-9);
        EXPECT_EQ(PrintedSizeText(printed), QStringLiteral("印影の大きさ 15.0 × 15.0 mm"));
    }
}

// The label names the printed size, vertical first: a seal 90 wide and 45 high at 100 %
// is 562 by 281 printer pixels, 23.79 by 11.90 mm.
TEST(PrintSize, TextShowsVerticalThenHorizontal) {
    const TPageSetup s = A4At600();
    EXPECT_EQ(PrintedSizeText(PrintedSize(s, 90, 45)),
              QStringLiteral("印影の大きさ 11.9 × 23.8 mm"));
    TPageSetup broken = s;
    broken.PX = 0;
    const TSizeMm none = PrintedSize(broken, 90, 45);
    EXPECT_EQ(none.Vertical, 0.0);
    EXPECT_EQ(none.Horizontal, 0.0);
}

}  // namespace
