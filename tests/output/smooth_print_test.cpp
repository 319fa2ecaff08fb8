#include "output/smooth_print.h"

#include "output/crop.h"
#include "render/settings_cache.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

// The default seal without text: a red ring that touches its crop on all four sides.
TSealDesign Ring() {
    TSealDesign d;
    d.Lines.clear();
    return d;
}

QSize CropSize(const TSealDesign& d, const TempFolder& settings) {
    QImage raster = NewRaster(kSealWidth, kSealHeight);
    RenderSeal(raster, d, CurrentCharBoxOptions(settings.path()));
    return CropToContent(raster, d)->size();
}

// The bounding box of the pixels that are not paper: not white, or not transparent.
QRect Painted(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool paper = image.hasAlphaChannel() ? qAlpha(p) == 0 : (p & 0xFFFFFF) == 0xFFFFFF;
            if (!paper) box |= QRect(x, y, 1, 1);
        }
    return box;
}

}  // namespace

// On a printer of 600 by 300 dpi the seal fills SealRect's rectangle of its screen crop, each
// way at that way's resolution, at the printable area's corner; opaque without a transparent
// colour.
TEST(SmoothPrint, FillsTheSealRectangleAtEachWaysResolution) {
    const TempFolder settings;
    const TSealDesign ring = Ring();
    const QSize crop = CropSize(ring, settings);
    TPageSetup s;
    s.PX = 600, s.PY = 300, s.PW = 5000, s.PH = 3500, s.OX = 50, s.OY = 70;
    const TRect rect = SealRect(s, crop.width(), crop.height());
    const TPrintPatch patch = ComposeSmoothPrintPatch(ring, settings.path(), s);
    ASSERT_TRUE(patch.OnPage);
    EXPECT_EQ(QPoint(patch.X, patch.Y), QPoint(0, 0));
    ASSERT_EQ(patch.Pixels.size(), QSize(rect.Width(), rect.Height()));
    EXPECT_FALSE(patch.Pixels.hasAlphaChannel());
    const QRect ink = Painted(patch.Pixels);
    EXPECT_LE(ink.left(), 1);
    EXPECT_LE(ink.top(), 1);
    EXPECT_GE(ink.right(), rect.Width() - 2);
    EXPECT_GE(ink.bottom(), rect.Height() - 2);
    EXPECT_EQ(patch.Pixels.pixel(rect.Width() / 2, rect.Height() / 2), qRgb(255, 255, 255));
}

// With the background left out, everything but the ink is transparent, and the ink is the
// ink colour; a seal larger than the page is cut to it.
TEST(SmoothPrint, TransparentBackgroundAndCutToThePage) {
    const TempFolder settings;
    TSealDesign ring = Ring();
    ring.BackColor = 0x0000FFFF;
    ring.BackInsideOnly = false;
    TPageSetup s;
    s.PW = 3000, s.PH = 2000, s.OX = 40, s.OY = 30;
    s.Scale = 800;  // some 2550 pixels: taller than the page, not as wide
    s.Position = TPrintPosition::Centre;
    s.Transparent = ring.BackColor;
    const TRect rect = SealRect(s, CropSize(ring, settings).width(), CropSize(ring, settings).height());
    ASSERT_LT(rect.Top, 0);
    ASSERT_GT(rect.Left, 0);
    const TPrintPatch patch = ComposeSmoothPrintPatch(ring, settings.path(), s);
    ASSERT_TRUE(patch.OnPage);
    EXPECT_EQ(QPoint(patch.X, patch.Y), QPoint(rect.Left - 40, -30));
    ASSERT_EQ(patch.Pixels.size(), QSize(rect.Width(), 2000));
    ASSERT_TRUE(patch.Pixels.hasAlphaChannel());
    EXPECT_EQ(qAlpha(patch.Pixels.pixel(rect.Width() / 2, 1000)), 0);  // the middle of the ring
    int ink = 0;
    for (int x = 0; x < patch.Pixels.width(); ++x) {
        const QRgb p = patch.Pixels.pixel(x, 1000);
        if (qAlpha(p) == 255) {
            ++ink;
            EXPECT_EQ(p & 0xFFFFFF, 0xFF0000u) << x;
        }
    }
    EXPECT_GT(ink, 0);  // the ring crosses the middle row

    s.OX = 4000;  // beyond the page
    s.Position = TPrintPosition::TopLeft;
    EXPECT_FALSE(ComposeSmoothPrintPatch(ring, settings.path(), s).OnPage);
}
