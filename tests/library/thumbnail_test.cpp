#include "library/thumbnail.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <set>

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
    // Drawn rows 17..45 span the crop from its first row; all 64 columns are drawn. The
    // last pixel comes from column 63 * 428 div 64 and row 28 * 200 div 29.
    EXPECT_EQ(SourceOf(At(t, 0, 17)), std::make_pair(0, 0));
    EXPECT_EQ(SourceOf(At(t, 63, 45)), std::make_pair(421, 193));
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

// Halving drops every other row and column; doubling repeats each twice; nothing is
// ever averaged.
TEST(Thumbnail, ScalingPicksWholePixels) {
    const TThumbnail half = ThumbnailFromCrop(CoordinateImage(128, 128));
    const TThumbnail twice = ThumbnailFromCrop(CoordinateImage(32, 32));
    const TThumbnail same = ThumbnailFromCrop(CoordinateImage(64, 64));
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y) {
            EXPECT_EQ(SourceOf(At(half, x, y)), std::make_pair(2 * x, 2 * y));
            EXPECT_EQ(SourceOf(At(twice, x, y)), std::make_pair(x / 2, y / 2));
            EXPECT_EQ(SourceOf(At(same, x, y)), std::make_pair(x, y));
        }

    // A two-colour stripe pattern keeps exactly its two colours after a 428 to 64 cut.
    QImage stripes(428, 428, QImage::Format_RGB32);
    for (int x = 0; x < 428; ++x)
        for (int y = 0; y < 428; ++y) stripes.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    const TThumbnail t = ThumbnailFromCrop(stripes);
    const std::set<TColor> colours(t.begin(), t.end());
    EXPECT_EQ(colours, (std::set<TColor>{0x000000FF, 0x00FF0000}));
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
