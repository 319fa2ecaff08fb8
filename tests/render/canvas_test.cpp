/*
 * Checks the raster helpers and TCanvas, a painter over a referenced QImage, pixel by pixel: white
 * RGB32 rasters and their resizing, filled and outlined shapes, pixel access, unscaled and
 * nearest-neighbour copies, and aliased text measured and drawn through TFontDesc. InkOf gives the
 * bounding box of one colour with the right and bottom edges excluded, and ColoursOf gives the set
 * of colours present. Together they show where each shape landed and that no blended colours
 * appeared. Font tests rely on the IPA faces being installed. The last tests feed the canvas
 * extreme coordinates, odd font requests and a null image, and check only that drawing goes on.
 */
#include "render/canvas.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <limits>

#include "render/raster.h"
#include "render_test_support.h"

using namespace orvan;
using namespace render_test;

namespace {

// These colours differ from white, red and black, so a fill and an outline painted in one test can
// be told apart.
constexpr TColor kBlue = MakeColor(0, 0, 255);
constexpr TColor kGreen = MakeColor(0, 255, 0);

// A negative size gives a null image rather than an empty white one.
TEST(RasterTest, NewRasterIsWhiteRgb32) {
    const QImage raster = NewRaster(7, 5);
    EXPECT_EQ(raster.format(), QImage::Format_RGB32);
    EXPECT_EQ(raster.size(), QSize(7, 5));
    EXPECT_EQ(ColoursOf(raster), std::set<TColor>{clWhite});
    EXPECT_TRUE(NewRaster(-3, 4).isNull());
}

// The 4 by 4 red block keeps columns 0-3 and rows 0-2 of the new 6 by 3 raster. InkOf's exclusive
// Right of 4 and Bottom of 3 show this, and the added columns 4 and 5 are white.
TEST(RasterTest, ResizeKeepsTheOverlapAndWhitensTheRest) {
    QImage raster = NewRaster(4, 4);
    raster.fill(QColor(Qt::red));
    SetRasterSize(raster, 6, 3);
    ASSERT_EQ(raster.size(), QSize(6, 3));
    EXPECT_EQ(InkOf(raster, clRed).Left, 0);
    EXPECT_EQ(InkOf(raster, clRed).Right, 4);
    EXPECT_EQ(InkOf(raster, clRed).Bottom, 3);
    EXPECT_EQ(PixelOf(raster, 5, 0), clWhite);
    EXPECT_EQ(PixelOf(raster, 4, 2), clWhite);
}

// A box whose Left equals its Right has no pixels, so the second fill must leave no blue.
TEST(CanvasTest, FillRectExcludesRightAndBottom) {
    QImage raster = NewRaster(10, 10);
    {
        TCanvas canvas(raster);
        canvas.Brush = {kBlue, false};
        canvas.FillRect({2, 3, 5, 7});
        canvas.FillRect({8, 8, 8, 9});  // empty: nothing
    }
    const TInk ink = InkOf(raster, kBlue);
    EXPECT_EQ((std::array{ink.Left, ink.Top, ink.Right, ink.Bottom}), (std::array{2, 3, 5, 7}));
    EXPECT_EQ(ColoursOf(raster), (std::set<TColor>{clWhite, kBlue}));
}

// With a one-pixel pen the outline takes the box's own outermost pixels (columns 3 and 12, rows 4
// and 9) and the brush fills only the pixels between them.
TEST(CanvasTest, OnePixelRectangleOutlinesTheOutermostPixelsOfTheBox) {
    QImage raster = NewRaster(20, 20);
    {
        TCanvas canvas(raster);
        canvas.Pen = {clRed, 1};
        canvas.Brush = {kBlue, false};
        canvas.Rectangle({3, 4, 13, 10});
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 3 && x < 13 && y >= 4 && y < 10;
            const bool edge = inside && (x == 3 || x == 12 || y == 4 || y == 9);
            const TColor want = edge ? clRed : inside ? kBlue : clWhite;
            ASSERT_EQ(PixelOf(raster, x, y), want) << x << "," << y;
        }
}

// The raster starts green, so a set of just green and red proves that the clear brush painted
// nothing inside the ring.
TEST(CanvasTest, ClearBrushKeepsTheInside) {
    QImage raster = NewRaster(20, 20);
    raster.fill(QColor(Qt::green));
    {
        TCanvas canvas(raster);
        canvas.Pen = {clRed, 1};
        canvas.Brush.Clear = true;
        canvas.Ellipse({2, 2, 18, 18});
    }
    EXPECT_EQ(PixelOf(raster, 10, 10), kGreen);
    EXPECT_EQ(PixelOf(raster, 2, 10), clRed);
    EXPECT_EQ(ColoursOf(raster), (std::set<TColor>{kGreen, clRed}));
}

// The outline is centred on the edge of the box and lies evenly on both sides of it, for odd
// and even pens alike.
TEST(CanvasTest, EllipseOutlineIsCentredOnTheBoxEdge) {
    // The outer edge grows by pen div 2 on each side of the box's outermost pixels. A pen of 2 or
    // 3 gives 189 - 1 = 188, a pen of 4 gives 187 and a pen of 20 gives 179; the exclusive right
    // edges go the same way from 238.
    struct Case {
        int pen, outerLeft, outerRight;
    };
    // Box (189, 189, 238, 238): its outermost pixels are 189 and 237.
    for (const Case c : {Case{1, 189, 238}, Case{2, 188, 239}, Case{3, 188, 239}, Case{4, 187, 240},
                         Case{20, 179, 248}}) {
        QImage raster = NewRaster(428, 428);
        {
            TCanvas canvas(raster);
            canvas.Pen = {clRed, c.pen};
            canvas.Brush = {kBlue, false};
            canvas.Ellipse({189, 189, 238, 238});
        }
        const TInk ring = InkOf(raster, clRed);
        EXPECT_EQ(ring.Left, c.outerLeft) << "pen " << c.pen;
        EXPECT_EQ(ring.Right, c.outerRight) << "pen " << c.pen;
        EXPECT_EQ(ring.Top, c.outerLeft) << "pen " << c.pen;
        EXPECT_EQ(ring.Bottom, c.outerRight) << "pen " << c.pen;
        EXPECT_EQ(PixelOf(raster, 213, 213), kBlue);
        if (c.pen < 8) {
            EXPECT_EQ(PixelOf(raster, 189, 189), clWhite) << "the corner is outside";
        }
        EXPECT_EQ(ColoursOf(raster), (std::set<TColor>{clWhite, clRed, kBlue}));
    }
}

// Corner sizes of 0 must give the very same image as Rectangle. With 10 by 10 corners the corner
// pixel (5, 5) stays white, while the middles of the left edge (x 5) and the bottom edge (row 24,
// as 25 is excluded) are still red.
TEST(CanvasTest, RoundRectWithoutCornersIsARectangleAndCornersCutTheEdges) {
    QImage square = NewRaster(30, 30);
    QImage rectangle = NewRaster(30, 30);
    QImage rounded = NewRaster(30, 30);
    for (QImage* raster : {&square, &rectangle, &rounded}) {
        TCanvas canvas(*raster);
        canvas.Pen = {clRed, 1};
        canvas.Brush = {kBlue, false};
        if (raster == &square) canvas.RoundRect({5, 5, 25, 25}, 0, 0);
        if (raster == &rectangle) canvas.Rectangle({5, 5, 25, 25});
        if (raster == &rounded) canvas.RoundRect({5, 5, 25, 25}, 10, 10);
    }
    EXPECT_EQ(square, rectangle);
    EXPECT_EQ(PixelOf(rounded, 5, 5), clWhite);
    EXPECT_EQ(PixelOf(rounded, 5, 15), clRed);
    EXPECT_EQ(PixelOf(rounded, 15, 24), clRed);
}

// The canvas itself is read here. Writes outside the raster are dropped, and reads there give
// kNoPixel instead of a colour.
TEST(CanvasTest, PixelsReadBackAndOutsideIsNoPixel) {
    QImage raster = NewRaster(3, 3);
    TCanvas canvas(raster);
    canvas.SetPixel(1, 2, 0x00123456);
    canvas.SetPixel(3, 0, clRed);   // outside: ignored
    canvas.SetPixel(-1, 0, clRed);  // outside: ignored
    EXPECT_EQ(canvas.Pixel(1, 2), 0x00123456u);
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
    EXPECT_EQ(canvas.Pixel(3, 0), TCanvas::kNoPixel);
    EXPECT_EQ(canvas.Pixel(0, -1), TCanvas::kNoPixel);
}

// A source whose every pixel has its own colour, so a copy shows where each pixel came from.
QImage Numbered(int width, int height) {
    QImage image = NewRaster(width, height);
    // Red holds x and green holds y, so the copy tests can read the source position of each pixel
    // straight from its colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, ToQRgb(MakeColor(x, y, 7)));
    return image;
}

// Destination (1, 1) takes source (2, 1), and the exclusive right and bottom edges keep column 4
// and row 3 white. Draw at (5, 6) puts source (0, 0) at (5, 6), and only a 3 by 2 corner lands, so
// (7, 7) shows source (2, 1).
TEST(CanvasTest, CopyRectAndDrawCopyUnscaledAndClip) {
    const QImage source = Numbered(6, 5);
    QImage raster = NewRaster(8, 8);
    {
        TCanvas canvas(raster);
        canvas.CopyRect({1, 1, 4, 3}, source, {2, 1, 5, 3});
        canvas.Draw(5, 6, source);  // mostly off the raster
    }
    EXPECT_EQ(PixelOf(raster, 1, 1), MakeColor(2, 1, 7));
    EXPECT_EQ(PixelOf(raster, 3, 2), MakeColor(4, 2, 7));
    EXPECT_EQ(PixelOf(raster, 4, 1), clWhite);
    EXPECT_EQ(PixelOf(raster, 1, 3), clWhite);
    EXPECT_EQ(PixelOf(raster, 5, 6), MakeColor(0, 0, 7));
    EXPECT_EQ(PixelOf(raster, 7, 7), MakeColor(2, 1, 7));
}

// Doubling maps destination x to source (x - 1) div 2, so every source pixel fills a 2 by 2 block
// from (1, 1).
TEST(CanvasTest, StretchDrawIsNearestNeighbour) {
    const QImage source = Numbered(2, 2);
    QImage raster = NewRaster(6, 6);
    {
        TCanvas canvas(raster);
        canvas.StretchDraw({1, 1, 5, 5}, source);
    }
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x)
            EXPECT_EQ(PixelOf(raster, x, y), MakeColor((x - 1) / 2, (y - 1) / 2, 7))
                << x << "," << y;
    EXPECT_EQ(PixelOf(raster, 0, 0), clWhite);
    EXPECT_EQ(PixelOf(raster, 5, 5), clWhite);

    // Shrinking picks the source pixel under each destination pixel's centre.
    const QImage big = Numbered(8, 8);
    QImage small = NewRaster(2, 2);
    {
        TCanvas canvas(small);
        canvas.StretchDraw({0, 0, 2, 2}, big);
    }
    // Each destination pixel's centre, 0.5 or 1.5, times the scale of 4 lands on source pixel 2 or
    // 6.
    EXPECT_EQ(PixelOf(small, 0, 0), MakeColor(2, 2, 7));
    EXPECT_EQ(PixelOf(small, 1, 1), MakeColor(6, 6, 7));
}

// Source pixel 0 covers columns 0-1 and pixel 1 covers columns 2-3 of the 4 by 2 target. Only the
// red pixel is written, so green shows through where the source is white.
TEST(CanvasTest, StretchDrawLeavesTransparentPixelsUntouched) {
    QImage source = NewRaster(2, 1);
    source.setPixel(1, 0, ToQRgb(clRed));  // pixel 0 stays white: the transparent colour
    QImage raster = NewRaster(4, 2);
    raster.fill(QColor(Qt::green));
    {
        TCanvas canvas(raster);
        canvas.StretchDraw({0, 0, 4, 2}, source, clWhite);
    }
    EXPECT_EQ(PixelOf(raster, 0, 0), kGreen);
    EXPECT_EQ(PixelOf(raster, 1, 1), kGreen);
    EXPECT_EQ(PixelOf(raster, 2, 0), clRed);
    EXPECT_EQ(PixelOf(raster, 3, 1), clRed);
}

// Tests reuse this for other faces by overwriting FaceName afterwards.
TFontDesc Gothic(int em, int width = 0) {
    TFontDesc font;
    font.Height = -em;
    font.Width = width;
    font.FaceName = "IPAGothic";
    return font;
}

// The layout's arithmetic relies on this: the average character width of the IPA monospace
// fonts is half the em, so a full-width glyph fills a box of twice the average width.
TEST(CanvasTest, IpaMonospaceFontsReportHalfTheEmAsAverageWidth) {
    // The odd em of 21 must report exactly 10.5, so the half-em average is compared without any
    // rounding.
    for (const char* face : {"IPAGothic", "IPAMincho"})
        for (int em : {21, 40, 133}) {
            TFontDesc desc = Gothic(em);
            desc.FaceName = face;
            const TRealFont font(desc);
            EXPECT_EQ(QFontMetricsF(font.Font()).averageCharWidth(), em / 2.0) << face << " " << em;
            EXPECT_EQ(font.TextWidth(QStringLiteral("山")), em) << face << " " << em;
        }
}

// With an em of 40, a Width of 10 makes 山 2 x 10 = 20 wide and a Width of 35 makes it 70. The two
// half-width digits of "12" take 35 each, also 70 in all.
TEST(CanvasTest, AverageWidthStretchesTheTextToThatWidth) {
    QImage raster = NewRaster(10, 10);
    TCanvas canvas(raster);
    const std::string kanji = Sjis(QStringLiteral("山"));
    canvas.SetFont(Gothic(40));
    EXPECT_EQ(canvas.TextWidth(kanji), 40);
    canvas.SetFont(Gothic(40, 10));
    EXPECT_EQ(canvas.TextWidth(kanji), 20);
    canvas.SetFont(Gothic(40, 35));
    EXPECT_EQ(canvas.TextWidth(kanji), 70);
    EXPECT_EQ(canvas.TextWidth("12"), 70);

    // Every Japanese face, whatever average it reports (IPAPGothic a little under half an
    // em, Droid Sans Fallback a whole one), makes a full-width glyph twice the width asked;
    // a face without ideographs keeps its own average.
    for (const char* face : {"IPAPGothic", "IPAPMincho", "Droid Sans Fallback"}) {
        TFontDesc japanese = Gothic(40, 30);
        japanese.FaceName = face;
        canvas.SetFont(japanese);
        EXPECT_EQ(canvas.TextWidth(kanji), 60) << face;
    }
    // A face without ideographs is scaled by Width over its own average instead: the advance of H
    // times 30 divided by DejaVu Sans's natural average, rounded.
    TFontDesc latin = Gothic(40, 30);
    latin.FaceName = "DejaVu Sans";
    const TRealFont natural(TFontDesc{-40, 0, 400, false, false, false, "DejaVu Sans"});
    canvas.SetFont(latin);
    const double average = QFontMetricsF(natural.Font()).averageCharWidth();
    EXPECT_EQ(canvas.TextWidth("H"), qRound(QFontMetricsF(natural.Font()).horizontalAdvance("H") * 30 / average));
}

// Only the bounds of the ink are checked: the glyph lies inside the cell from (30, 20) to
// TextWidth and TextHeight beyond it, and covers more than half its width.
TEST(CanvasTest, TextOutPutsTheCellCornerAtThePointInTheFontColour) {
    QImage raster = NewRaster(120, 120);
    const std::string text = Sjis(QStringLiteral("田"));  // a box-shaped glyph
    int width = 0;
    int height = 0;
    {
        TCanvas canvas(raster);
        canvas.SetFont(Gothic(60));
        canvas.FontColor = clRed;
        canvas.Brush.Clear = true;
        width = canvas.TextWidth(text);
        height = canvas.TextHeight(text);
        canvas.TextOut(30, 20, text);
    }
    const TInk ink = InkOf(raster, clRed);
    ASSERT_TRUE(ink.Found());
    EXPECT_GE(ink.Left, 30);
    EXPECT_LE(ink.Right, 30 + width);
    EXPECT_GE(ink.Top, 20);
    EXPECT_LE(ink.Bottom, 20 + height);
    EXPECT_GT(ink.Width(), width / 2) << "a 田 fills most of its cell";
    EXPECT_EQ(ColoursOf(raster), (std::set<TColor>{clWhite, clRed})) << "text is aliased";
}

// The blue cell must match the text's measured width and height exactly, from the point given to
// TextOut.
TEST(CanvasTest, SolidBrushFillsTheTextCell) {
    QImage raster = NewRaster(100, 100);
    TCanvas canvas(raster);
    canvas.SetFont(Gothic(30));
    canvas.Brush = {kBlue, false};
    canvas.FontColor = clRed;
    canvas.TextOut(10, 10, "A");
    const TInk cell = InkOf(raster, kBlue);
    EXPECT_EQ(cell.Left, 10);
    EXPECT_EQ(cell.Top, 10);
    EXPECT_EQ(cell.Right, 10 + canvas.TextWidth("A"));
    EXPECT_EQ(cell.Bottom, 10 + canvas.TextHeight("A"));
}

// Stretched, bold, italic and decorated text stays aliased: only painted colours.
TEST(CanvasTest, StyledAndStretchedTextHasOnlyPaintedColours) {
    // Width 17 narrows the 90 em, and Width 40 widens the 30 em. Neither the stretching nor the
    // styles may add any blended colour.
    QImage raster = NewRaster(400, 120);
    {
        TCanvas canvas(raster);
        canvas.FontColor = clRed;
        canvas.Brush.Clear = true;
        TFontDesc font = Gothic(90, 17);
        font.Weight = 700;
        font.Italic = true;
        font.Underline = true;
        font.StrikeOut = true;
        canvas.SetFont(font);
        canvas.TextOut(5, 5, Sjis(QStringLiteral("山A")));
        canvas.SetFont(Gothic(30, 40));
        canvas.TextOut(200, 5, "Wg");
    }
    EXPECT_EQ(ColoursOf(raster), (std::set<TColor>{clWhite, clRed}));
}

// Each style must change at least one pixel of 山 compared with the regular glyph.
TEST(CanvasTest, StylesChangeTheGlyph) {
    auto draw = [](const TFontDesc& font) {
        QImage raster = NewRaster(80, 80);
        TCanvas canvas(raster);
        canvas.SetFont(font);
        canvas.TextOut(5, 5, Sjis(QStringLiteral("山")));
        return raster;
    };
    const QImage regular = draw(Gothic(60));
    TFontDesc bold = Gothic(60);
    bold.Weight = 700;
    TFontDesc italic = Gothic(60);
    italic.Italic = true;
    TFontDesc underline = Gothic(60);
    underline.Underline = true;
    TFontDesc strike = Gothic(60);
    strike.StrikeOut = true;
    for (const TFontDesc& styled : {bold, italic, underline, strike})
        EXPECT_NE(draw(styled), regular);
    // An underline spans the advance width below the glyph.
    const QImage underlined = draw(underline);
    // The ink is read in black, the text colour a fresh canvas paints with here. At an em of 60
    // the advance of 山 is 60, so the underline must span exactly that.
    EXPECT_EQ(InkOf(underlined, clBlack).Width(), 60);
}

// The selection changes the canvas's font only while it lives. Afterwards A measures 10 again,
// half the em of 20.
TEST(CanvasTest, FontSelectionPutsThePreviousFontBack) {
    QImage raster = NewRaster(10, 10);
    TCanvas canvas(raster);
    canvas.SetFont(Gothic(20));
    {
        const TFontSelection selection(canvas, Gothic(50, 7));
        EXPECT_EQ(canvas.Font(), Gothic(50, 7));
    }
    EXPECT_EQ(canvas.Font(), Gothic(20));
    EXPECT_EQ(canvas.TextWidth("A"), 10);
}

TEST(FontDescTest, FaceNamesAreCutTo31Bytes) {
    EXPECT_EQ(FamilyForFace("IPAGothic"), QStringLiteral("IPAGothic"));
    // 40 single-byte letters keep their first 31.
    EXPECT_EQ(FamilyForFace(std::string(40, 'Q')), QString(31, QLatin1Char('Q')));
    // 15 double-byte characters and a letter: byte 31 would split the 16th character.
    const std::string name = "A" + Sjis(QString(16, QChar(0x3042)));
    EXPECT_EQ(FamilyForFace(name), QStringLiteral("A") + QString(15, QChar(0x3042)));
}

// Zero and huge ems, a negative Width, weight 5000 and empty or unknown faces are only required to
// draw and to give a width of 0 or more.
TEST(FontDescTest, AbsurdRequestsDoNotFail) {
    QImage raster = NewRaster(50, 50);
    TCanvas canvas(raster);
    for (const TFontDesc& font :
         {TFontDesc{0, 0, 0, false, false, false, ""},
          TFontDesc{-1, -5, 5000, true, true, true, "?"},
          TFontDesc{2000000000, 2000000000, 400, false, false, false, "IPAGothic"}}) {
        canvas.SetFont(font);
        canvas.TextOut(0, 0, "A");
        EXPECT_GE(canvas.TextWidth("A"), 0);
    }
}

// A fill over the whole int range must cover every pixel, and a white stretch over it must whiten
// them all. The ellipse, round rectangle and copy with limit values have no pixel checks after
// them.
TEST(CanvasTest, ExtremeRectanglesAreClippedToTheRaster) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    QImage raster = NewRaster(8, 8);
    TCanvas canvas(raster);
    canvas.Brush = {kBlue, false};
    canvas.FillRect({kMin, kMin, kMax, kMax});
    EXPECT_EQ(ColoursOf(raster), std::set<TColor>{kBlue});
    canvas.StretchDraw({kMin, kMin, kMax, kMax}, NewRaster(3, 3));
    EXPECT_EQ(ColoursOf(raster), std::set<TColor>{clWhite});
    canvas.Pen = {clRed, kMax};
    canvas.Ellipse({kMin, 0, kMax, 4});
    canvas.RoundRect({0, kMin, 4, kMax}, kMax, kMin);
    canvas.CopyRect({kMax - 1, 0, kMax, 1}, NewRaster(3, 3), {0, 0, 1, 1});
}

// A default QImage is null: every drawing call leaves it alone, and a pixel read gives kNoPixel.
TEST(CanvasTest, NullRasterIsIgnored) {
    QImage raster;
    TCanvas canvas(raster);
    canvas.FillRect({0, 0, 5, 5});
    canvas.Ellipse({0, 0, 5, 5});
    canvas.TextOut(0, 0, "A");
    canvas.StretchDraw({0, 0, 5, 5}, NewRaster(2, 2));
    EXPECT_EQ(canvas.Pixel(0, 0), TCanvas::kNoPixel);
}

}  // namespace
