/*
 * Checks RenderSeal, FrameRect and DrawGlyph by what they paint: the colours present, ink bounding
 * boxes and single pixels, each read with the render_test helpers. The fixture gives every test
 * its own settings folder, and Render passes that folder on each call, so proportions saved by one
 * test reach no other. Several tests isolate glyphs in one of two ways. Some compare a render with
 * one of the same design with its lines cleared. Others draw one unit alone with DrawGlyph on a
 * blank raster.
 */
#include "render/settings_cache.h"
#include "render/seal_render.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/char_box_options.h"
#include "model/orvan_error.h"
#include "render/raster.h"
#include "render_test_support.h"
#include "support/temp_folder.h"

using namespace orvan;
using namespace render_test;

namespace {

constexpr TColor kBlue = MakeColor(0, 0, 255);
constexpr TColor kYellow = MakeColor(255, 255, 0);

class SealRenderTest : public ::testing::Test {
protected:
    QImage Render(const TSealDesign& design, TRenderResult* result = nullptr) {
        return RenderedSeal(design, folder_.path(), result);
    }

    // The glyphs alone: pixels of the seal that the same design without text leaves alone.
    QImage GlyphsOf(const TSealDesign& design, TRenderResult* result = nullptr) {
        // Renders twice, with and without lines, and copies the differing seal pixels onto a fresh
        // raster. A glyph pixel that happens to equal the text-free render at that point is not
        // copied.
        const QImage seal = Render(design, result);
        TSealDesign frameOnly = design;
        frameOnly.Lines.clear();
        const QImage frame = Render(frameOnly);
        QImage glyphs = NewRaster(kSealWidth, kSealHeight);
        for (int y = 0; y < kSealHeight; ++y)
            for (int x = 0; x < kSealWidth; ++x)
                if (seal.pixel(x, y) != frame.pixel(x, y)) glyphs.setPixel(x, y, seal.pixel(x, y));
        return glyphs;
    }

    TempFolder folder_;
};

TEST(FrameRectTest, SubtractsBeforeDividingAndTruncatesTowardZero) {
    struct Case {
        int diameterH, diameterV, pen;
        TRect want;
    };
    // The wanted rectangles show truncation toward zero. For 399 wide with pen 20, the outer width
    // is 439. The left edge is −5 rather than the −6 flooring would give, and the right is 433,
    // one short of left plus width.
    for (const Case& c :
         {Case{45, 45, 2, {189, 189, 238, 238}}, Case{400, 400, 20, {-6, -6, 434, 434}},
          Case{399, 45, 20, {-5, 171, 433, 256}}, Case{1, 2, 1, {212, 212, 215, 216}}}) {
        TSealDesign design = IpaDesign();
        design.DiameterH = c.diameterH;
        design.DiameterV = c.diameterV;
        design.FrameWidth = c.pen;
        EXPECT_EQ(FrameRect(design), c.want)
            << c.diameterH << "x" << c.diameterV << " pen " << c.pen;
    }
}

TEST_F(SealRenderTest, DefaultsPaintARedRingOnWhite) {
    const QImage seal = Render(IpaDesign());
    EXPECT_EQ(ColoursOf(seal), (std::set<TColor>{clWhite, clRed}));
    // The 2-pixel pen lies one pixel on each side of the edge of (189, 189, 238, 238).
    const TInk ring = InkOf(seal, clRed);
    // InkOf's Right and Bottom are one past the last red pixel, so ink in columns 188 to 238 reads
    // as 188 and 239.
    EXPECT_EQ((std::array{ring.Left, ring.Top, ring.Right, ring.Bottom}),
              (std::array{188, 188, 239, 239}));
    // Row 213 crosses the middle of the ring, so only its two crossings are red and everything
    // between them is background.
    for (int x = 190; x <= 236; ++x) ASSERT_EQ(PixelOf(seal, x, 213), clWhite) << x;
    EXPECT_EQ(PixelOf(seal, 188, 213), clRed);
    EXPECT_EQ(PixelOf(seal, 238, 213), clRed);
    EXPECT_EQ(PixelOf(seal, 0, 0), clWhite);
}

TEST_F(SealRenderTest, BackgroundEverywhereWhenNotInsideOnly) {
    TSealDesign design = IpaDesign();
    design.BackColor = kYellow;
    design.BackInsideOnly = false;
    // With the background painted everywhere, the corner outside the circle and the centre share
    // the yellow, and no white remains.
    const QImage seal = Render(design);
    EXPECT_EQ(ColoursOf(seal), (std::set<TColor>{kYellow, clRed}));
    EXPECT_EQ(PixelOf(seal, 0, 0), kYellow);
    EXPECT_EQ(PixelOf(seal, 213, 213), kYellow);

    design.BackInsideOnly = true;
    const QImage insideOnly = Render(design);
    // Inside only: the corner outside the frame keeps white while the centre is still yellow.
    EXPECT_EQ(PixelOf(insideOnly, 0, 0), clWhite);
    EXPECT_EQ(PixelOf(insideOnly, 213, 213), kYellow);
}

TEST_F(SealRenderTest, InvertedFillsTheInsideWithInkAndWritesInTheBackground) {
    TSealDesign design = IpaDesign(QStringLiteral("山"));
    design.DiameterH = design.DiameterV = 200;
    design.BackColor = kBlue;
    design.Inverted = true;
    TRenderResult result;
    const QImage seal = Render(design, &result);
    // Inversion swaps the roles: inside the frame is red ink, the glyph is in the blue background
    // colour, and outside stays white.
    EXPECT_EQ(ColoursOf(seal), (std::set<TColor>{clWhite, clRed, kBlue}));
    EXPECT_EQ(PixelOf(seal, 0, 0), clWhite);
    EXPECT_EQ(PixelOf(seal, 214, 120), clRed);  // inside the frame, above the glyph
    const TGlyphBox box = result.GlyphBoxes.at(0).at(0);
    const TInk glyph = InkOf(seal, kBlue);
    EXPECT_GE(glyph.Left, box.Left);
    EXPECT_LE(glyph.Right, box.Right);
}

TEST_F(SealRenderTest, LargestFrameIsClippedToTheRaster) {
    TSealDesign design = IpaDesign(QStringLiteral("印"));
    design.DiameterH = design.DiameterV = 400;
    design.FrameWidth = 20;
    QImage seal;
    // Painting far beyond the raster must not throw.
    EXPECT_NO_THROW(seal = Render(design));
    // The 20-pixel pen spreads 10 pixels across the edge at -6 and 434.
    EXPECT_EQ(PixelOf(seal, 0, 214), clRed);
    // The left edge at −6 plus 10 gives ink up to column 3, so column 4 is the first white one.
    EXPECT_EQ(PixelOf(seal, 3, 214), clRed);
    EXPECT_EQ(PixelOf(seal, 4, 214), clWhite);
    EXPECT_EQ(PixelOf(seal, 427, 214), clRed);
    EXPECT_EQ(PixelOf(seal, 214, 0), clRed);
    EXPECT_EQ(PixelOf(seal, 0, 0), clWhite);
}

TEST_F(SealRenderTest, RectangleFrameWithAndWithoutRoundCorners) {
    TSealDesign design = IpaDesign();
    design.FrameShape = FrameRectangle;
    design.BackColor = kBlue;
    const QImage square = Render(design);
    // The square's top-left corner pixel lies on the line, and the next pixel diagonally inward is
    // blue background.
    EXPECT_EQ(PixelOf(square, 189, 189), clRed);
    EXPECT_EQ(PixelOf(square, 190, 190), kBlue);
    EXPECT_EQ(PixelOf(square, 189, 213), clRed);
    design.CornerV = design.CornerH = 30;
    const QImage rounded = Render(design);
    // With corners of 30, the same inward pixel falls outside the rounded line, where no
    // background is painted. The middle of the left side stays on the line.
    EXPECT_EQ(PixelOf(rounded, 190, 190), clWhite);
    EXPECT_EQ(PixelOf(rounded, 189, 213), clRed);
}

TEST_F(SealRenderTest, EmptyTextAndBreaksOnlyPaintBackgroundAndFrame) {
    const QImage frame = Render(IpaDesign());
    TRenderResult result;
    // Two CR LF pairs give two empty lines. The raster equals the text-free one, and the result
    // holds two empty rows of units and boxes.
    const QImage breaks = Render(IpaDesign(QStringLiteral("\r\n\r\n")), &result);
    EXPECT_EQ(breaks, frame);
    EXPECT_EQ(result.GlyphUnits, (TGlyphUnits{{}, {}}));
    EXPECT_EQ(result.GlyphBoxes, (TGlyphBoxes{{}, {}}));
}

TEST_F(SealRenderTest, SealImageIsMadeTheRightSize) {
    // A 10 by 20 ARGB image comes back resized to the seal raster and converted to RGB32.
    QImage image(10, 20, QImage::Format_ARGB32);
    RenderSeal(image, IpaDesign(), CurrentCharBoxOptions(folder_.path()));
    EXPECT_EQ(image.size(), QSize(kSealWidth, kSealHeight));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
}

TEST_F(SealRenderTest, MissingFaceFailsAfterBackgroundAndFrame) {
    TSealDesign design = IpaDesign(QStringLiteral("A山"));
    // With no full-width face, RenderSeal throws OrvanError, whose message names that face. It
    // throws after painting background and frame but before any glyph, even the half-width A ahead
    // of it.
    design.FullFont.clear();
    QImage image = NewRaster(kSealWidth, kSealHeight);
    // The green fill proves that background and frame repaint the whole raster before the error,
    // since the result must equal a text-free render.
    image.fill(QColor(Qt::green));
    try {
        RenderSeal(image, design, CurrentCharBoxOptions(folder_.path()));
        FAIL() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("全角文字のフォント")));
    }
    EXPECT_EQ(image, Render(IpaDesign())) << "frame painted, no glyph drawn";
}

TEST_F(SealRenderTest, GlyphsAreAliasedInkOnly) {
    TSealDesign design = IpaDesign(QStringLiteral("山田\r\n太郎A"));
    design.FullFont = "IPAMincho";
    design.HalfFont = "IPAPGothic";
    design.FullBold = design.HalfItalic = design.HalfUnderline = true;
    design.DiameterH = design.DiameterV = 150;
    // In all four directions, with bold, italic and underline spread over two faces, only white
    // and red appear. Glyph edges therefore carry no blended colours.
    for (int direction : {1, 2, 3, 4}) {
        design.Direction = direction;
        EXPECT_EQ(ColoursOf(Render(design)), (std::set<TColor>{clWhite, clRed})) << direction;
    }
}

// One glyph drawn alone on a blank raster, in red.
QImage GlyphAlone(const TSealDesign& design, const TGlyphUnit& unit, const TGlyphBox& box) {
    // A fresh raster makes the red bounding box that of this one unit alone.
    QImage raster = NewRaster(kSealWidth, kSealHeight);
    TCanvas canvas(raster);
    canvas.FontColor = clRed;
    canvas.Brush.Clear = true;
    DrawGlyph(canvas, unit, box, design);
    return raster;
}

// The seal is its frame with the units drawn one by one into their boxes.
TEST_F(SealRenderTest, TheSealIsItsFrameWithEachUnitDrawnIntoItsBox) {
    TSealDesign design = IpaDesign(QStringLiteral("山田\r\n1太"));
    design.DiameterH = design.DiameterV = 160;
    design.GapH = 12;
    TRenderResult result;
    const QImage seal = Render(design, &result);
    TSealDesign frameOnly = design;
    frameOnly.Lines.clear();
    QImage drawn = Render(frameOnly);
    {
        TCanvas canvas(drawn);
        canvas.FontColor = design.InkColor;
        canvas.Brush.Clear = true;
        for (std::size_t i = 0; i < result.GlyphUnits.size(); ++i)
            for (std::size_t j = 0; j < result.GlyphUnits[i].size(); ++j)
                DrawGlyph(canvas, result.GlyphUnits[i][j], result.GlyphBoxes[i][j], design);
    }
    // The units must have painted something, or equality with the seal would say nothing about
    // them.
    EXPECT_NE(drawn, Render(frameOnly));
    EXPECT_EQ(drawn, seal);
}

// Underlines span a glyph's advance, so the drawn width can be read off the pixels.
TEST_F(SealRenderTest, VerticalGlyphsFillTheColumnOrHalfOfItCentred) {
    TSealDesign design = IpaDesign(QStringLiteral("山1"));
    design.DiameterH = design.DiameterV = 120;
    design.FullUnderline = design.HalfUnderline = true;
    TRenderResult result;
    Render(design, &result);
    ASSERT_EQ(result.GlyphBoxes.at(0).size(), 2u);
    const TGlyphUnit& kanji = result.GlyphUnits[0][0];
    const TGlyphUnit& digit = result.GlyphUnits[0][1];
    const TGlyphBox kanjiBox = result.GlyphBoxes[0][0];
    const TGlyphBox digitBox = result.GlyphBoxes[0][1];
    // The kanji and the digit share one column, so both boxes have the same Left and Right.
    EXPECT_EQ(kanjiBox.Left, digitBox.Left);
    EXPECT_EQ(kanjiBox.Right, digitBox.Right);
    const int bw = kanjiBox.Right - kanjiBox.Left;

    const TInk kanjiInk = InkOf(GlyphAlone(design, kanji, kanjiBox), clRed);
    EXPECT_NEAR(kanjiInk.Width(), bw, 2);
    EXPECT_NEAR(kanjiInk.Left, kanjiBox.Left, 1);

    const TInk digitInk = InkOf(GlyphAlone(design, digit, digitBox), clRed);
    // The digit's underline covers about half the column, with equal margins on either side to
    // within two pixels.
    EXPECT_NEAR(digitInk.Width(), bw / 2, 2);
    EXPECT_NEAR(digitInk.Left - digitBox.Left, digitBox.Right - digitInk.Right, 2) << "centred";

    // Without underlines the shapes themselves: the kanji spans most of its box.
    design.FullUnderline = false;
    // Seven tenths in integer arithmetic: a box 60 wide needs more than 42 pixels of ink.
    EXPECT_GT(InkOf(GlyphAlone(design, kanji, kanjiBox), clRed).Width(), bw * 7 / 10);
}

TEST_F(SealRenderTest, HorizontalGlyphsAreStretchedToTheirBoxes) {
    TSealDesign design = IpaDesign(QStringLiteral("山ab\r\n1田"));
    design.Direction = HorizontalLeftToRight;
    design.HalfWordUnits = true;
    design.DiameterH = 300;
    design.DiameterV = 160;
    design.MatchDiameter = false;
    design.FullUnderline = design.HalfUnderline = true;
    TRenderResult result;
    Render(design, &result);
    ASSERT_EQ(result.GlyphUnits.at(0).size(), 2u);
    // HalfWordUnits merges a and b into one unit, so the first line holds two units.
    EXPECT_EQ(result.GlyphUnits[0][1].Text, "ab");
    for (std::size_t i = 0; i < result.GlyphBoxes.size(); ++i)
        for (std::size_t j = 0; j < result.GlyphBoxes[i].size(); ++j) {
            const TGlyphBox box = result.GlyphBoxes[i][j];
            // Every unit, the merged word included, is stretched: its underlined ink spans the
            // box's width within two pixels and starts at its left edge within one.
            const TInk ink = InkOf(GlyphAlone(design, result.GlyphUnits[i][j], box), clRed);
            EXPECT_NEAR(ink.Width(), box.Right - box.Left, 2) << "unit " << i << "." << j;
            EXPECT_NEAR(ink.Left, box.Left, 1) << "unit " << i << "." << j;
        }
}

// Each unit is drawn in the face and styles of its kind: a merged word of two letters
// belongs to the half-width side like any other single-byte unit.
TEST_F(SealRenderTest, EachUnitTakesItsKindsFaceAndStyles) {
    TSealDesign base = IpaDesign(QStringLiteral("川ab"));
    base.Direction = HorizontalRightToLeft;
    base.HalfWordUnits = true;
    base.DiameterH = base.DiameterV = 160;
    base.GapH = 10;
    TRenderResult result;
    const QImage before = Render(base, &result);
    ASSERT_EQ(result.GlyphBoxes.at(0).size(), 2u);
    const TGlyphBox fullBox = result.GlyphBoxes[0][0];
    const TGlyphBox wordBox = result.GlyphBoxes[0][1];
    // The box with a margin for what sticks out of it (underline, slant); less than the gap.
    auto region = [](const QImage& image, const TGlyphBox& box) {
        return image.copy(box.Left - 4, box.Top - 4, box.Right - box.Left + 8,
                          box.Bottom - box.Top + 8);
    };

    struct Change {
        const char* name;
        std::function<void(TSealDesign&)> apply;
        bool full;  // which unit it should change
    };
    const Change changes[] = {
        {"HalfFont", [](TSealDesign& d) { d.HalfFont = "IPAMincho"; }, false},
        {"HalfBold", [](TSealDesign& d) { d.HalfBold = true; }, false},
        {"HalfUnderline", [](TSealDesign& d) { d.HalfUnderline = true; }, false},
        {"FullFont", [](TSealDesign& d) { d.FullFont = "IPAMincho"; }, true},
        {"FullItalic", [](TSealDesign& d) { d.FullItalic = true; }, true},
        {"FullStrikeOut", [](TSealDesign& d) { d.FullStrikeOut = true; }, true},
    };
    for (const Change& change : changes) {
        TSealDesign design = base;
        change.apply(design);
        TRenderResult changed;
        const QImage after = Render(design, &changed);
        // Face and style changes must leave every box where it was, so the same regions can be
        // compared before and after.
        ASSERT_EQ(changed.GlyphBoxes, result.GlyphBoxes) << change.name;
        // Exactly one unit's region changes: the full-width one for Full fields, the merged word
        // for Half fields.
        EXPECT_EQ(region(after, fullBox) != region(before, fullBox), change.full) << change.name;
        EXPECT_EQ(region(after, wordBox) != region(before, wordBox), !change.full) << change.name;
    }
}

TEST_F(SealRenderTest, ProportionsAreReadAfreshOnEveryRun) {
    const TSealDesign design = IpaDesign(QStringLiteral("印"));
    TRenderResult before;
    Render(design, &before);
    TCharBoxOptions options;
    // Saved into the fixture's folder, this is read again by the next Render through
    // CurrentCharBoxOptions.
    options.OneCharWidth = 40;
    SaveCharBoxOptions(folder_.path(), options, true);
    TRenderResult after;
    Render(design, &after);
    // The glyph's box narrows from 42 to 18 pixels wide about the same centre of 214, while its
    // height of 42 stays.
    EXPECT_EQ(before.GlyphBoxes, (TGlyphBoxes{{{193, 193, 235, 235}}}));
    EXPECT_EQ(after.GlyphBoxes, (TGlyphBoxes{{{205, 193, 223, 235}}}));
}

TEST(DrawGlyphTest, PutsTheCanvasFontBackAndSkipsBoxesWithoutRoom) {
    const TGlyphUnit unit{"A", false, 67, 143};
    for (int direction : {1, 3}) {
        TSealDesign design = IpaDesign();
        design.Direction = direction;
        QImage raster = NewRaster(60, 60);
        const QImage blank = raster;
        TCanvas canvas(raster);
        TFontDesc font;
        font.Height = -17;
        font.FaceName = "IPAMincho";
        canvas.SetFont(font);
        // Each box has zero width or height, or its right edge left of its left edge, or its
        // bottom above its top; none may draw anything.
        for (const TGlyphBox& box : {TGlyphBox{10, 10, 10, 30}, TGlyphBox{10, 10, 30, 10},
                                     TGlyphBox{30, 10, 10, 30}, TGlyphBox{10, 30, 30, 10}})
            DrawGlyph(canvas, unit, box, design);
        // DrawGlyph sets its own font and must restore the canvas's font, whether or not it drew.
        EXPECT_EQ(canvas.Font(), font);
        EXPECT_EQ(raster, blank) << "direction " << direction;
        DrawGlyph(canvas, unit, {10, 10, 40, 40}, design);
        EXPECT_EQ(canvas.Font(), font);
        EXPECT_NE(raster, blank) << "direction " << direction;
    }
}

}  // namespace

// Fitted fonts are kept between redraws: a design drawn again after others (each differing
// in one thing the font request or the box depends on) comes out as it did the first time,
// and no design takes another's font.
TEST_F(SealRenderTest, RedrawsAfterOtherDesignsMatchTheFirstDrawing) {
    TSealDesign base = IpaDesign(QStringLiteral("川ab"));
    base.Direction = HorizontalRightToLeft;
    base.HalfWordUnits = true;
    base.DiameterH = base.DiameterV = 160;
    // Each change alters either the font request or the box; the first entry is the base itself.
    const std::function<void(TSealDesign&)> changes[] = {
        [](TSealDesign&) {},
        [](TSealDesign& d) { d.FullBold = d.HalfBold = true; },
        [](TSealDesign& d) { d.FullFont = d.HalfFont = "IPAMincho"; },
        [](TSealDesign& d) { d.DiameterH = 200; },
        [](TSealDesign& d) { d.Lines = Sjis(QStringLiteral("田ab")); },
    };
    std::vector<TSealDesign> designs;
    std::vector<QImage> first;
    for (const auto& change : changes) {
        designs.push_back(base);
        change(designs.back());
        first.push_back(Render(designs.back()));
    }
    // Every variant must look different from the base, or a font taken from another design could
    // go unseen.
    for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[0]) << "change " << i;
    // The designs are redrawn in reverse order, so each follows others that fitted their own fonts
    // since its first drawing. The i-- > 0 form counts down to zero without an unsigned wrap.
    for (std::size_t i = designs.size(); i-- > 0;)
        EXPECT_EQ(Render(designs[i]), first[i]) << "change " << i;
}
