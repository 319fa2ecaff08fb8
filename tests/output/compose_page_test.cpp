#include "output/compose_page.h"

#include "output/crop.h"
#include "render/settings_cache.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace orvan;

namespace orvan {
void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}
}  // namespace orvan

namespace {

constexpr TColor kFace = 0x00D4D0C8;  // a typical button face
constexpr TColor kBack = 0x0000FFFF;  // yellow background of the seal

TPageSetup PageOf(int pw, int ph, int dpi = 600) {
    TPageSetup s;
    s.PX = s.PY = dpi;
    s.PW = pw;
    s.PH = ph;
    return s;
}

// Every pixel its own colour (from x and y), with a yellow background block, so that a
// pixel taken from the wrong place or painted where it should not be shows.
QImage PatternSeal(int w, int h) {
    QImage seal(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            seal.setPixel(x, y, 0xFF000000u | QRgb((x * 7) & 0xFF) << 16 | QRgb((y * 5) & 0xFF) << 8 |
                                    QRgb((x + y) & 0x7F));
    for (int y = h / 4; y < h / 2; ++y)
        for (int x = w / 3; x < w; ++x) seal.setPixel(x, y, ToQRgb(kBack));
    return seal;
}

QRgb Face() { return ToQRgb(kFace); }

// The number of pieces of the pixels of image that pass `take`, 4- or 8-connected.
int Pieces(const QImage& image, const std::function<bool(QRgb)>& take, bool eightWay) {
    const int w = image.width(), h = image.height();
    std::vector<char> seen(std::size_t(w) * std::size_t(h), 0);
    int pieces = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[std::size_t(y0 * w + x0)] || !take(image.pixel(x0, y0))) continue;
            ++pieces;
            std::vector<QPoint> todo{QPoint(x0, y0)};
            seen[std::size_t(y0 * w + x0)] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!eightWay && dx != 0 && dy != 0)) continue;
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h || seen[std::size_t(y * w + x)] ||
                            !take(image.pixel(x, y)))
                            continue;
                        seen[std::size_t(y * w + x)] = 1;
                        todo.push_back(QPoint(x, y));
                    }
            }
        }
    return pieces;
}
QRgb Black() { return ToQRgb(clBlack); }
QRgb White() { return ToQRgb(clWhite); }

}  // namespace

// 200 pixels at 100 % from a 96 dpi screen to a 600 dpi printer: 1250 printer pixels, with
// the top-left corner at the printable area's corner; centred on a 4960-pixel page: 1855
// to 3105.
TEST(SealRect, WorkedFigures) {
    TPageSetup s = PageOf(4960, 7016);
    s.OX = 100;
    s.OY = 120;
    EXPECT_EQ(SealRect(s, 200, 200), (TRect{100, 120, 1350, 1370}));
    s.Position = TPrintPosition::Centre;
    const TRect centred = SealRect(s, 200, 200);
    EXPECT_EQ(centred.Left, 1855);
    EXPECT_EQ(centred.Right, 3105);
    EXPECT_EQ(centred.Top, (7016 - 1250) / 2);
    EXPECT_EQ(centred.Bottom, (7016 + 1250) / 2);
}

struct SealRectCase {
    const char* Name;
    TPageSetup Setup;
    int W, H;
    TRect Expected;
};

TEST(SealRect, ScalesResolutionsAndCentring) {
    TPageSetup wide = PageOf(100, 60);
    wide.Position = TPrintPosition::Centre;
    wide.SX = wide.SY = 600;  // one seal pixel is one page pixel
    TPageSetup huge = PageOf(4960, 7016, 2400);
    huge.Scale = 10000;
    TPageSetup uneven = PageOf(5000, 5000);
    uneven.PY = 300;
    uneven.SX = 120;
    uneven.Scale = 37;
    TPageSetup tiny = PageOf(5000, 5000);
    tiny.Scale = 1;
    const SealRectCase cases[] = {
        // A seal wider than the page when centred: negative Left, and the divisions
        // truncate toward zero ((100 - 301) / 2 is -100, not -101).
        {"wider than the page", wide, 301, 61, {-100, 0, 200, 60}},
        // 428 * 10000 * 2400 does not fit in 32 bits.
        {"64-bit products", huge, 428, 428, {0, 0, 1070000, 1070000}},
        // (150 * 37 * 600) div 100 div 120 = 277; (90 * 37 * 300) div 100 div 96 = 104.
        {"uneven resolutions", uneven, 150, 90, {0, 0, 277, 104}},
        // (3 * 1 * 600) div 100 div 96 = 0: nothing to draw.
        {"scaled to nothing", tiny, 3, 3, {0, 0, 0, 0}},
    };
    for (const SealRectCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SealRect(c.Setup, c.W, c.H), c.Expected);
    }
}

TEST(PreviewRect, PortraitLandscapeAndSquare) {
    // A4 portrait at 600 dpi: m = (247 - (255 * 4960) div 7016) div 2 = 33.
    EXPECT_EQ(PreviewRect(4960, 7016), (TRect{33, 1, 215, 256}));
    // Landscape fills the width: m = (255 - (247 * 4960) div 7016) div 2 = 40.
    EXPECT_EQ(PreviewRect(7016, 4960), (TRect{1, 40, 248, 216}));
    // A square page takes the portrait branch: m = (247 - 255) div 2 = -4.
    EXPECT_EQ(PreviewRect(3000, 3000), (TRect{-4, 1, 252, 256}));
    EXPECT_FALSE(PreviewRect(0, 7016));
    EXPECT_FALSE(PreviewRect(4960, -1));
}

// The outline runs one pixel around the preview rectangle: for A4 portrait from (32, 0) to
// (216, 257), right and bottom exclusive; for a square page its sides fall off the image.
TEST(ComposePreview, OutlineAroundThePage) {
    const QImage seal = PatternSeal(20, 20);
    const QImage a4 = ComposePreview(seal, PageOf(4960, 7016), kFace);
    ASSERT_EQ(a4.size(), QSize(249, 257));
    for (const int y : {0, 100, 256}) {
        EXPECT_EQ(a4.pixel(31, y), Face()) << y;
        EXPECT_EQ(a4.pixel(32, y), Black()) << y;
        EXPECT_EQ(a4.pixel(215, y), Black()) << y;
        EXPECT_EQ(a4.pixel(216, y), Face()) << y;
    }
    for (const int x : {32, 120, 215}) {
        EXPECT_EQ(a4.pixel(x, 0), Black()) << x;
        EXPECT_EQ(a4.pixel(x, 256), Black()) << x;
    }
    EXPECT_EQ(a4.pixel(214, 255), White());  // bottom-right corner of the page

    // At a device pixel ratio of 2 everything doubles: the outline is two pixels thick.
    const QImage a4Twice = ComposePreview(seal, PageOf(4960, 7016), kFace, 2.0);
    ASSERT_EQ(a4Twice.size(), QSize(498, 514));
    for (const int y : {0, 200, 513}) {
        EXPECT_EQ(a4Twice.pixel(63, y), Face()) << y;
        EXPECT_EQ(a4Twice.pixel(64, y), Black()) << y;
        EXPECT_EQ(a4Twice.pixel(65, y), Black()) << y;
        EXPECT_EQ(a4Twice.pixel(431, y), Black()) << y;
        EXPECT_EQ(a4Twice.pixel(432, y), Face()) << y;
    }
    EXPECT_EQ(a4Twice.pixel(200, 1), Black());
    EXPECT_EQ(a4Twice.pixel(200, 2), White());

    const QImage square = ComposePreview(seal, PageOf(3000, 3000), kFace);
    for (const int x : {0, 248}) {
        EXPECT_EQ(square.pixel(x, 0), Black());
        EXPECT_EQ(square.pixel(x, 256), Black());
        EXPECT_EQ(square.pixel(x, 128), White()) << "page up to both sides, clipped";
    }
}

// At 100 % a 200 by 200 seal becomes 1250 by 1250 printer pixels at (OX, OY); every seal
// pixel is a run of 6 or 7 page pixels, in order, and white is all around.
TEST(ComposePage, SealScaledNearestNeighbourAtTheOffsets) {
    const QImage seal = PatternSeal(200, 200);
    TPageSetup s = PageOf(1400, 1500);
    s.OX = 30;
    s.OY = 40;
    const QImage page = ComposePage(seal, s);
    ASSERT_EQ(page.size(), QSize(1400, 1500));
    EXPECT_EQ(page.pixel(30, 40), seal.pixel(0, 0));
    EXPECT_EQ(page.pixel(1279, 1289), seal.pixel(199, 199));
    for (const QPoint p : {QPoint(29, 40), QPoint(30, 39), QPoint(1280, 1289), QPoint(1279, 1290)})
        EXPECT_EQ(page.pixel(p), White()) << p.x() << "," << p.y();

    // Row 41 of the page shows seal row 0: walk its 1250 pixels.
    int column = 0;
    int run = 0;
    std::vector<int> runs;
    for (int x = 30; x < 1280; ++x) {
        if (page.pixel(x, 41) != seal.pixel(column, 0)) {
            runs.push_back(run);
            ++column;
            run = 0;
            ASSERT_LT(column, 200);
            ASSERT_EQ(page.pixel(x, 41), seal.pixel(column, 0)) << x;
        }
        ++run;
    }
    runs.push_back(run);
    EXPECT_EQ(runs.size(), 200u);
    for (const int r : runs) EXPECT_TRUE(r == 6 || r == 7) << r;
}

// With a transparent colour, seal pixels of exactly that colour leave the page white;
// without, they are painted.
TEST(ComposePage, TransparentColourLeavesThePageWhite) {
    const QImage seal = PatternSeal(40, 40);  // yellow block at x 13..39, y 10..19
    TPageSetup s = PageOf(300, 300);
    s.SX = s.SY = 600;
    EXPECT_EQ(ComposePage(seal, s).pixel(20, 15), ToQRgb(kBack));
    s.Transparent = kBack;
    const QImage page = ComposePage(seal, s);
    EXPECT_EQ(page.pixel(20, 15), White());
    EXPECT_EQ(page.pixel(5, 15), seal.pixel(5, 15));
    s.Transparent = 0x00FFFF00;  // a colour near no pixel
    EXPECT_EQ(ComposePage(seal, s).pixel(20, 15), ToQRgb(kBack));
}

// What is printed: the part of the page raster under the seal, at its place relative to
// the printable area. Drawn on white paper it gives the whole page raster.
TEST(ComposePrintPatch, EqualsThePageOnWhitePaper) {
    const QImage seal = PatternSeal(90, 70);
    TPageSetup topLeft = PageOf(900, 700);
    topLeft.OX = 25;
    topLeft.OY = 35;
    TPageSetup centred = topLeft;
    centred.Position = TPrintPosition::Centre;
    centred.Scale = 300;  // wider than the page: cut off at both sides
    centred.Transparent = kBack;
    for (const TPageSetup& s : {topLeft, centred}) {
        const TPrintPatch patch = ComposePrintPatch(seal, s);
        ASSERT_TRUE(patch.OnPage);
        ASSERT_FALSE(patch.Pixels.isNull());
        QImage paper(s.PW, s.PH, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter(&paper).drawImage(patch.X + s.OX, patch.Y + s.OY, patch.Pixels);
        EXPECT_EQ(paper, ComposePage(seal, s));
    }
    EXPECT_EQ(ComposePrintPatch(seal, topLeft).X, 0);
    EXPECT_EQ(ComposePrintPatch(seal, centred).X, -25);

    TPageSetup off = topLeft;
    off.OX = 2000;  // the seal starts beyond the page
    EXPECT_FALSE(ComposePrintPatch(seal, off).OnPage);
    EXPECT_TRUE(ComposePrintPatch(seal, off).Pixels.isNull());
}

// The fast preview is held to the one drawn from the full page raster, over pages of both
// orientations, square and smaller than the preview, scales from tiny to beyond the page,
// both positions, both background choices and three device pixel ratios.
TEST(ComposePreview, EqualsThePreviewThroughTheFullPage) {
    struct Page {
        const char* Name;
        int PW, PH, PX, PY, OX, OY;
    };
    const Page pages[] = {
        {"A4 portrait 300 dpi", 2480, 3508, 300, 300, 50, 61},
        {"A4 landscape 300 dpi", 3508, 2480, 300, 300, 61, 50},
        {"square", 1500, 1500, 200, 200, 0, 0},
        {"letter 300 by 150 dpi", 2550, 1650, 300, 150, 75, 37},
        {"smaller than the preview", 301, 97, 72, 72, 3, 2},
    };
    const QImage seal = PatternSeal(183, 141);
    for (const Page& p : pages) {
        for (const int scale : {1, 37, 100, 333, 2000}) {
            for (const TPrintPosition position : {TPrintPosition::TopLeft, TPrintPosition::Centre}) {
                for (const bool transparent : {false, true}) {
                    SCOPED_TRACE(testing::Message() << p.Name << " scale " << scale << " centred "
                                                    << (position == TPrintPosition::Centre)
                                                    << " transparent " << transparent);
                    TPageSetup s;
                    s.PW = p.PW, s.PH = p.PH, s.PX = p.PX, s.PY = p.PY, s.OX = p.OX, s.OY = p.OY;
                    s.SX = 96, s.SY = 120;
                    s.Scale = scale;
                    s.Position = position;
                    if (transparent) s.Transparent = kBack;
                    const QImage fast = ComposePreview(seal, s, kFace);
                    const QImage reference = PreviewFromPage(ComposePage(seal, s), kFace);
                    ASSERT_EQ(fast, reference);
                }
            }
        }
        // On screens of a higher device pixel ratio, with their finer preview.
        for (const double ratio : {1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << p.Name << " ratio " << ratio);
            TPageSetup s;
            s.PW = p.PW, s.PH = p.PH, s.PX = p.PX, s.PY = p.PY, s.OX = p.OX, s.OY = p.OY;
            s.Scale = 333;
            s.Transparent = kBack;
            const QImage fast = ComposePreview(seal, s, kFace, ratio);
            ASSERT_EQ(fast.size(), QSize(qRound(249 * ratio), qRound(257 * ratio)));
            EXPECT_EQ(fast.devicePixelRatio(), ratio);
            ASSERT_EQ(fast, PreviewFromPage(ComposePage(seal, s), kFace, ratio));
        }
    }
}

// One case at a real printer's resolution: an A4 page at 600 dpi.
TEST(ComposePreview, EqualsThePreviewThroughAnA4PageAt600Dpi) {
    const QImage seal = PatternSeal(200, 200);
    TPageSetup s = PageOf(4960, 7016);
    s.OX = s.OY = 100;
    s.Transparent = kBack;
    EXPECT_EQ(ComposePreview(seal, s, kFace), PreviewFromPage(ComposePage(seal, s), kFace));
    // The seal is there: 1250 of 4960 page pixels is some 45 of 182 preview columns.
    const QImage preview = ComposePreview(seal, s, kFace);
    EXPECT_NE(preview.pixel(40, 10), White());
    EXPECT_EQ(preview.pixel(100, 150), White());
}

// The default seal's ring (diameter 45, pen 2, red) at 100 % on an A4 page at 600 dpi
// covers under half a preview pixel across; averaged, it still shows as one closed loop:
// its tinted pixels are one piece, and the paper around them falls into exactly two pieces,
// outside and inside. At a device pixel ratio of 2 as well.
TEST(ComposePreview, ShowsTheRingAsOneClosedLoopAt100PercentOnA4) {
    const TempFolder settings;
    TSealDesign design;
    design.Lines.clear();  // the ring alone
    QImage raster = NewRaster(kSealWidth, kSealHeight);
    RenderSeal(raster, design, CurrentCharBoxOptions(settings.path()));
    const QImage seal = *CropToContent(raster, design);
    TPageSetup s = PageOf(4960, 7016);
    s.OX = s.OY = 600;
    s.Transparent = design.BackColor;
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage preview = ComposePreview(seal, s, kFace, ratio);
        EXPECT_EQ(preview, PreviewFromPage(ComposePage(seal, s), kFace, ratio));
        // The seal's place in the preview, three pixels more all round.
        const TRect page = *PreviewRect(s.PW, s.PH);
        const TRect onPage = SealRect(s, seal.width(), seal.height());
        const int r = int(ratio);
        const QRect place(QPoint(page.Left + onPage.Left * page.Width() / s.PW - 3,
                                 page.Top + onPage.Top * page.Height() / s.PH - 3),
                          QPoint(page.Left + onPage.Right * page.Width() / s.PW + 3,
                                 page.Top + onPage.Bottom * page.Height() / s.PH + 3));
        const QImage around = preview.copy(QRect(place.topLeft() * r, place.size() * r));
        auto tinted = [](QRgb p) { return qGreen(p) < 235; };
        auto paper = [](QRgb p) { return qGreen(p) >= 235; };
        EXPECT_EQ(Pieces(around, tinted, true), 1);
        EXPECT_EQ(Pieces(around, paper, false), 2);
    }
}
