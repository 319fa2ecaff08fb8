#include "library/thumbnail.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace orvan;

namespace {

// Column x and row y of the source encoded in the colour, so every thumbnail pixel tells
// where it came from.
QImage CoordinateImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, x / 256 * 16 + y / 256));
    return image;
}

TColor At(const TThumbnail& t, int x, int y) { return t[std::size_t(64 * x + y)]; }

// The source column and row a thumbnail pixel came from (see CoordinateImage).
std::pair<int, int> SourceOf(TColor c) {
    return {RedOf(c) + BlueOf(c) / 16 * 256, GreenOf(c) + BlueOf(c) % 16 * 256};
}

bool RowIsWhite(const TThumbnail& t, int y) {
    for (int x = 0; x < 64; ++x)
        if (At(t, x, y) != clWhite) return false;
    return true;
}

}  // namespace

TEST(Thumbnail, WideCropIsDrawn64By29With17WhiteRowsAboveAnd18Below) {
    const TThumbnail t = ThumbnailFromCrop(CoordinateImage(428, 200));
    for (int y = 0; y < 17; ++y) EXPECT_TRUE(RowIsWhite(t, y)) << y;
    for (int y = 46; y < 64; ++y) EXPECT_TRUE(RowIsWhite(t, y)) << y;
    EXPECT_FALSE(RowIsWhite(t, 17));
    EXPECT_FALSE(RowIsWhite(t, 45));
}

TEST(Thumbnail, TallCropIsCentredBetweenWhiteColumns) {
    const TThumbnail t = ThumbnailFromCrop(CoordinateImage(200, 428));
    for (int y = 0; y < 64; ++y) {
        EXPECT_EQ(At(t, 16, y), clWhite);
        EXPECT_NE(At(t, 17, y), clWhite);
        EXPECT_NE(At(t, 45, y), clWhite);
        EXPECT_EQ(At(t, 46, y), clWhite);
    }
}

// Each thumbnail pixel is the average of the crop over its area: doubling repeats every
// pixel twice, a 3:1 cut takes the middle of each 3 by 3 block (a linear ramp averages to
// its middle), a 2:1 cut of red and blue stripes gives purple, and at 1.5:1 a black column
// covers a third of two thumbnail columns.
TEST(Thumbnail, EachPixelAveragesItsArea) {
    const TThumbnail twice = ThumbnailFromCrop(CoordinateImage(32, 32));
    const TThumbnail same = ThumbnailFromCrop(CoordinateImage(64, 64));
    const TThumbnail third = ThumbnailFromCrop(CoordinateImage(192, 192));
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y) {
            EXPECT_EQ(SourceOf(At(twice, x, y)), std::make_pair(x / 2, y / 2));
            EXPECT_EQ(SourceOf(At(same, x, y)), std::make_pair(x, y));
            EXPECT_EQ(SourceOf(At(third, x, y)), std::make_pair(3 * x + 1, 3 * y + 1));
        }

    QImage stripes(128, 128, QImage::Format_RGB32);
    for (int x = 0; x < 128; ++x)
        for (int y = 0; y < 128; ++y) stripes.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    for (TColor c : ThumbnailFromCrop(stripes)) EXPECT_EQ(c, 0x00800080u);  // 127.5 rounds up

    QImage column(96, 96, QImage::Format_RGB32);
    column.fill(Qt::white);
    for (int y = 0; y < 96; ++y) column.setPixel(1, y, qRgb(0, 0, 0));
    const TThumbnail t = ThumbnailFromCrop(column);
    for (int y = 0; y < 64; ++y) {
        EXPECT_EQ(At(t, 0, y), 0x00AAAAAAu);  // 255 * 2/3 = 170
        EXPECT_EQ(At(t, 1, y), 0x00AAAAAAu);
        EXPECT_EQ(At(t, 2, y), clWhite);
    }
}

// A one-pixel black line across a white crop stays in the thumbnail at every crop height
// where rows must go (65 to 428), square or as wide as the preview: the rows it falls in are
// darker by 255 * th / H in all (the line's share of their area, up to rounding), one of
// them by at least half that, evenly across the drawn width (all 64 columns, as w >= h),
// and every other row is white.
TEST(Thumbnail, AOnePixelLineSurvivesAtEveryCropHeight) {
    for (int h = 65; h <= 428; ++h) {
        for (const int w : {h, 428}) {
            const int th = h * 64 / w;
            const int top = (64 - th) / 2;
            for (const int line : {0, h / 3, h / 2, h - 1}) {
                SCOPED_TRACE(testing::Message() << w << " by " << h << ", line at row " << line);
                QImage crop(w, h, QImage::Format_RGB32);
                crop.fill(Qt::white);
                for (int x = 0; x < w; ++x) crop.setPixel(x, line, qRgb(0, 0, 0));
                const TThumbnail t = ThumbnailFromCrop(crop);
                std::vector<int> darkness(64, 0);
                for (int y = 0; y < 64; ++y) darkness[std::size_t(y)] = 255 - RedOf(At(t, 0, y));
                const int total = std::accumulate(darkness.begin(), darkness.end(), 0);
                const int darkest = *std::max_element(darkness.begin(), darkness.end());
                const double expected = 255.0 * th / h;
                ASSERT_NEAR(total, expected, 1.0);
                ASSERT_GE(darkest, int(expected / 2));
                // Only the rows whose area meets the line: row top + y covers crop rows
                // [y * h / th, (y + 1) * h / th).
                for (int y = 0; y < 64; ++y) {
                    const bool meets = y >= top && y < top + th &&
                                       double(y - top) * h / th < line + 1 &&
                                       double(y - top + 1) * h / th > line;
                    if (!meets) {
                        ASSERT_EQ(darkness[std::size_t(y)], 0) << y;
                    }
                    for (int x = 0; x < 64; ++x) ASSERT_EQ(At(t, x, y), At(t, 0, y)) << x << "," << y;
                }
            }
        }
    }
}

TEST(Thumbnail, ThinCropsDrawNothingButDoNotFail) {
    const TThumbnail line = ThumbnailFromCrop(CoordinateImage(428, 1));  // height 64 div 428 = 0
    for (int y = 0; y < 64; ++y) EXPECT_TRUE(RowIsWhite(line, y));
    const TThumbnail dot = ThumbnailFromCrop(CoordinateImage(1, 1));
    for (TColor c : dot) EXPECT_EQ(c, 0x00000000u);  // the one black pixel, everywhere
}

TEST(Thumbnail, MadeFromThePaintedSealCroppedToItsExtent) {
    QImage seal(428, 428, QImage::Format_RGB32);
    seal.fill(Qt::white);
    {
        QPainter p(&seal);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(100, 150, 256, 128), QColor(0, 0, 255));  // blue, 2:1
        p.fillRect(QRect(100, 150, 128, 64), QColor(255, 0, 0));   // red top-left quarter
    }
    TSealDesign design;  // BackInsideOnly: the reference colour is white
    const TThumbnail t = MakeThumbnail(seal, design);
    // 256 by 128 becomes 64 by 32 at rows 16..47.
    EXPECT_TRUE(RowIsWhite(t, 15));
    EXPECT_TRUE(RowIsWhite(t, 48));
    EXPECT_EQ(At(t, 0, 16), clRed);
    EXPECT_EQ(At(t, 31, 31), clRed);
    EXPECT_EQ(At(t, 32, 31), 0x00FF0000u);
    EXPECT_EQ(At(t, 31, 32), 0x00FF0000u);
    EXPECT_EQ(At(t, 63, 47), 0x00FF0000u);

    // Nothing differs from the reference colour: no extent, an all-white thumbnail.
    QImage blank(428, 428, QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (TColor c : MakeThumbnail(blank, design)) EXPECT_EQ(c, clWhite);
}

TEST(Thumbnail, ShownAsAPictureWithTheSamePixels) {
    TThumbnail t;
    t.fill(clWhite);
    t[64 * 1 + 0] = 0x00332211;
    t[64 * 63 + 5] = clRed;
    const QImage image = ThumbnailImage(t);
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0x11, 0x22, 0x33));
    EXPECT_EQ(image.pixel(63, 5), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 255, 255));
}
