#include "output/crop.h"

#include "seal_fixture.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

QImage Filled(TColor c, int w = 428, int h = 428) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(ToQRgb(c));
    return image;
}

constexpr TColor kYellow = 0x0000FFFF;
constexpr TColor kBlue = 0x00FF0000;

}  // namespace

TEST(ReferenceColor, WhiteWhenBackgroundInsideOnlyElseBackColor) {
    EXPECT_EQ(ReferenceColor(ColourDesign(clRed, kYellow, true)), clWhite);
    EXPECT_EQ(ReferenceColor(ColourDesign(clRed, kYellow, false)), kYellow);
}

// One differing pixel anywhere, corners included, gives a 1 by 1 raster of that pixel.
TEST(CropToContent, SinglePixelGivesOneByOne) {
    const TSealDesign d = ColourDesign(clRed, clWhite, true);
    for (const QPoint at : {QPoint(0, 0), QPoint(427, 0), QPoint(0, 427), QPoint(427, 427),
                            QPoint(200, 13)}) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        QImage seal = Filled(clWhite);
        seal.setPixel(at, 0xFF123456);
        const std::optional<QImage> crop = CropToContent(seal, d);
        ASSERT_TRUE(crop);
        EXPECT_EQ(crop->size(), QSize(1, 1));
        EXPECT_EQ(crop->pixel(0, 0), 0xFF123456u);
        EXPECT_EQ(crop->format(), QImage::Format_RGB32);
    }
}

// Content spread so that each bound comes from a different pixel.
TEST(CropToContent, BoundsComeFromFourDifferentPixels) {
    QImage seal = Filled(kYellow);
    seal.setPixel(300, 10, ToQRgb(clRed));   // top, right
    seal.setPixel(5, 50, ToQRgb(clRed));     // left, bottom
    seal.setPixel(100, 30, ToQRgb(clBlack));
    const auto b = FindContentBounds(seal, kYellow);
    ASSERT_TRUE(b);
    EXPECT_EQ(*b, (TContentBounds{5, 10, 301, 51}));
    const std::optional<QImage> crop = CropToContent(seal, ColourDesign(clRed, kYellow, false));
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->size(), QSize(296, 41));
    EXPECT_EQ(*crop, seal.copy(5, 10, 296, 41));
}

// No tolerance: a colour one step away from the reference is content.
TEST(CropToContent, OneStepAwayFromReferenceCounts) {
    for (const TColor near : {TColor(0x00FFFFFE), TColor(0x00FFFEFF), TColor(0x00FEFFFF)}) {
        QImage seal = Filled(clWhite, 20, 20);
        seal.setPixel(7, 9, ToQRgb(near));
        EXPECT_EQ(FindContentBounds(seal, clWhite), (TContentBounds{7, 9, 8, 10}));
    }
}

// BackInsideOnly on with a coloured background: the frame's inside is content, the crop
// is the outer extent of the frame, pen included.
TEST(CropToContent, FrameWithColouredInsideIsTheExtent) {
    const TSealDesign d = ColourDesign(clRed, kYellow, true);
    const QRect frame(150, 160, 120, 90);
    const QImage seal = PaintSealLike(d, frame, 3);
    const std::optional<QImage> crop = CropToContent(seal, d);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->size(), frame.size());
    EXPECT_EQ(*crop, seal.copy(frame));
    EXPECT_EQ(crop->pixel(0, 0), ToQRgb(clRed));
    EXPECT_EQ(crop->pixel(5, 5), ToQRgb(kYellow));
}

// BackInsideOnly off: the reference is BackColor, so only the ink counts, and ink beyond
// the frame (text shifted out of it) widens the crop.
TEST(CropToContent, InkOutsideTheFrameWidensTheCrop) {
    const TSealDesign d = ColourDesign(kBlue, kYellow, false);
    QImage seal = PaintSealLike(d, QRect(150, 160, 120, 90));
    seal.setPixel(400, 200, ToQRgb(kBlue));
    EXPECT_EQ(FindContentBounds(seal, ReferenceColor(d)), (TContentBounds{150, 160, 401, 250}));
}

// Ink equal to the reference colour leaves nothing to output: no raster at all rather
// than a 0 by 0 one.
TEST(CropToContent, NothingDiffersGivesNoRaster) {
    struct Case { TColor ink, back; bool insideOnly; };
    for (const Case c : {Case{kYellow, kYellow, false}, Case{clWhite, clWhite, true}}) {
        const TSealDesign d = ColourDesign(c.ink, c.back, c.insideOnly);
        EXPECT_FALSE(CropToContent(PaintSealLike(d, QRect(150, 160, 120, 90)), d));
    }
    EXPECT_FALSE(CropToContent(QImage(), ColourDesign(clRed, clWhite, true)));
    EXPECT_FALSE(NothingToOutputMessage().isEmpty());
}

// The crop is the caller's own: repainting the preview afterwards leaves it alone.
TEST(CropToContent, CropIsDetachedFromThePreview) {
    const TSealDesign d = ColourDesign(clRed, clWhite, true);
    QImage seal = Filled(clWhite);
    seal.fill(ToQRgb(clRed));
    const std::optional<QImage> crop = CropToContent(seal, d);
    ASSERT_TRUE(crop);
    seal.fill(ToQRgb(clWhite));
    EXPECT_EQ(crop->size(), QSize(428, 428));
    EXPECT_EQ(crop->pixel(200, 200), ToQRgb(clRed));
}

// Another pixel format in: the crop still comes out as Format_RGB32.
TEST(CropToContent, OtherFormatsAreCroppedAsRgb32) {
    QImage seal(30, 20, QImage::Format_ARGB32);
    seal.fill(0xFFFFFFFF);
    seal.setPixel(3, 4, 0xFF00FF00);
    const std::optional<QImage> crop = CropToContent(seal, ColourDesign(clRed, clWhite, true));
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->format(), QImage::Format_RGB32);
    EXPECT_EQ(crop->pixel(0, 0), 0xFF00FF00u);
}

// Rows are compared many pixels at a time: a lone pixel is found wherever it falls against
// those blocks (first, last, either side of a block's edge, in the part after the last
// whole block), on rasters of widths around the block's, and two pixels in different rows
// give the box between them. The top byte of a pixel is no part of its colour.
TEST(FindContentBounds, PixelsAreFoundWhereverTheyFallInARow) {
    for (const int w : {1, 2, 17, 63, 64, 65, 127, 128, 129, 428}) {
        for (const int x : {0, 1, 62, 63, 64, 65, 127, 128, w - 2, w - 1}) {
            if (x < 0 || x >= w) continue;
            QImage image = Filled(clWhite, w, 5);
            image.setPixel(x, 2, ToQRgb(kBlue));
            EXPECT_EQ(FindContentBounds(image, clWhite), (TContentBounds{x, 2, x + 1, 3})) << w << ' ' << x;
            const int other = w - 1 - x;
            image.setPixel(other, 4, ToQRgb(kBlue));
            EXPECT_EQ(FindContentBounds(image, clWhite),
                      (TContentBounds{std::min(x, other), 2, std::max(x, other) + 1, 5}))
                << w << ' ' << x;
        }
        QImage topByteOnly = Filled(clWhite, w, 3);
        reinterpret_cast<QRgb*>(topByteOnly.scanLine(1))[w - 1] = 0x00FFFFFF;  // white, top byte 0
        EXPECT_EQ(FindContentBounds(topByteOnly, clWhite), std::nullopt) << w;
    }
}
