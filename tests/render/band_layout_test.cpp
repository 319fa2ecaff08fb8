#include "render/band_layout.h"

#include <gtest/gtest.h>

#include "render/seal_render.h"

using namespace orvan;

namespace {

// Units built by hand (the IPA fonts' figures at the 133-pixel measuring em): full-width
// characters 133 wide, half-width ones 67, so the boxes follow from the formulas alone.
TGlyphUnit Full() { return {"\x8E\x52", true, 133, 133}; }
TGlyphUnit Half() { return {"2", false, 67, 133}; }

// 営業部 / 26.12.14 / 山田.
TGlyphUnits ThreeLines() {
    return {std::vector<TGlyphUnit>(3, Full()), std::vector<TGlyphUnit>(8, Half()),
            std::vector<TGlyphUnit>(2, Full())};
}

TSealDesign Stamp(int diameter) {
    TSealDesign d = NewDesign("IPAGothic", "IPAGothic");
    d.FrameShape = FrameDateStamp;
    d.DiameterV = d.DiameterH = diameter;
    return d;
}

TBandLayout Layout(const TGlyphUnits& units, const TSealDesign& design) {
    return LayoutBands(units, design, TCharBoxOptions{}, kSealWidth, kSealHeight);
}

TRect Inside(const TSealDesign& d) {
    const TRect f = FrameRect(d);
    const int pw = d.FrameWidth;
    const TRect inside{f.Left + pw, f.Top + pw, f.Right - pw, f.Bottom - pw};
    EXPECT_EQ(InsideRing(d, kSealWidth, kSealHeight), inside);
    return inside;
}

// The union of a line's boxes.
TRect RowBox(const std::vector<TGlyphBox>& boxes) {
    return {boxes.front().Left, boxes.front().Top, boxes.back().Right, boxes.front().Bottom};
}

// Worked figures, pen 2, proportions 95. For 68: F = (178, 178, 250, 250), the inside E =
// (180, 180, 248, 248); the area is 64 by 64, each row 64 x 133 div 399 = 21; the block of
// the middle band and both lines is 21 + 2 x 2 = 25 high from (428 - 25) div 2 = 201.
// Line 0 on rows 201-202: its middle is 12 above the centre (doubled: 24), the chord
// isqrt(72^2 - 24^2) = 67, so x from (428 - 67) div 2 = 180 to (428 + 68) div 2 = 248.
// 営業部 sits on that line: at h = 13 the row is 39 wide from 194, its top corners at
// doubled offsets (40, 52) from the centre, 40^2 + 52^2 = 4304 <= 68^2 = 4624; h = 14
// gives (42, 54): 4680 > 4624. The date: 8 units of 67 x h div 133 must stay within the
// area width 64: h = 17 (8 each); 山田 hangs from line 1: h = 17 at (34, 58): 4520 <= 4624.
TEST(BandLayoutTest, WorkedFigures) {
    struct Case {
        int Diameter;
        std::vector<TRect> Lines;
        std::vector<TRect> Rows;  // each line's boxes together
        std::vector<std::size_t> Counts;
    };
    const Case cases[] = {
        {45,
         {{190, 205, 237, 207}, {191, 221, 236, 223}},
         {{200, 196, 227, 205}, {194, 208, 234, 219}, {204, 223, 224, 233}},
         {3, 8, 2}},
        {68,
         {{180, 201, 248, 203}, {180, 224, 248, 226}},
         {{194, 188, 233, 201}, {182, 205, 246, 222}, {197, 226, 231, 243}},
         {3, 8, 2}},
        {200,
         {{117, 180, 311, 182}, {117, 245, 311, 247}},
         {{151, 138, 277, 180}, {122, 190, 306, 237}, {162, 247, 266, 299}},
         {3, 8, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Diameter);
        const TSealDesign d = Stamp(c.Diameter);
        const TBandLayout layout = Layout(ThreeLines(), d);
        EXPECT_EQ(layout.Lines, c.Lines);
        ASSERT_EQ(layout.Boxes.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(layout.Boxes[i].size(), c.Counts[i]);
            EXPECT_EQ(RowBox(layout.Boxes[i]), c.Rows[i]) << "line " << i;
        }
    }
}

// Independent of the figures: the lines' ends lie on the frame's ellipse (the middle of the
// ring's pen) within a pixel, and every row lies inside the ring and between its lines.
TEST(BandLayoutTest, LinesEndOnTheEllipseAndRowsStayInTheirBands) {
    for (int diameter : {45, 68, 200, 400}) {
        for (int pen : {1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << diameter << " pen " << pen);
            TSealDesign d = Stamp(diameter);
            d.FrameWidth = pen;
            const TBandLayout layout = Layout(ThreeLines(), d);
            const TRect f = FrameRect(d);
            const double cx = (f.Left + f.Right) / 2.0, cy = (f.Top + f.Bottom) / 2.0;
            const double a = (f.Right - f.Left) / 2.0, b = (f.Bottom - f.Top) / 2.0;
            ASSERT_EQ(layout.Lines.size(), 2u);
            for (const TRect& line : layout.Lines) {
                EXPECT_EQ(line.Bottom - line.Top, pen);
                const double dy = (line.Top + line.Bottom) / 2.0 - cy;
                const double half = a * std::sqrt(1 - dy * dy / (b * b));
                EXPECT_NEAR(line.Left, cx - half, 1.0);
                EXPECT_NEAR(line.Right, cx + half, 1.0);
            }
            const TRect e = Inside(d);
            const int tops[3] = {e.Top, layout.Lines[0].Bottom, layout.Lines[1].Bottom};
            const int bottoms[3] = {layout.Lines[0].Top, layout.Lines[1].Top, e.Bottom};
            for (std::size_t i = 0; i < 3; ++i) {
                ASSERT_FALSE(layout.Boxes[i].empty()) << "line " << i;
                const TRect row = RowBox(layout.Boxes[i]);
                EXPECT_TRUE(InsideEllipse(row, e)) << "line " << i;
                EXPECT_GE(row.Top, tops[i]);
                EXPECT_LE(row.Bottom, bottoms[i]);
                // Each row is centred on the raster (within the rounding of a half pixel).
                EXPECT_LE(std::abs((row.Left + row.Right) - kSealWidth), 1);
            }
        }
    }
}

TEST(BandLayoutTest, ChordAndInsideOnSmallFigures) {
    // A 10 by 10 circle from (0, 0): its middle rows 4-5 span it all, rows 0-1 (middle 1
    // from the top, doubled 8 from the centre) isqrt(100 x 36 / 100) = 6 of it.
    EXPECT_EQ(ChordRect({0, 0, 10, 10}, 4, 2), (TRect{0, 4, 10, 6}));
    EXPECT_EQ(ChordRect({0, 0, 10, 10}, 0, 2), (TRect{2, 0, 8, 2}));
    EXPECT_EQ(ChordRect({0, 0, 10, 10}, -3, 2), (TRect{5, -3, 5, -1}));  // misses it
    EXPECT_TRUE(InsideEllipse({2, 2, 8, 8}, {0, 0, 10, 10}));   // corners at 3 of radius 5
    EXPECT_FALSE(InsideEllipse({1, 1, 9, 9}, {0, 0, 10, 10}));  // at 4: 4^2 + 4^2 > 5^2
    // The full chord's rows reach the edge at their middle only: their corners lie outside.
    EXPECT_FALSE(InsideEllipse({0, 4, 10, 6}, {0, 0, 10, 10}));
}

// Other numbers of lines: one band without lines, two bands with one, four with three; an
// empty line keeps its band but gets no boxes.
TEST(BandLayoutTest, AnyNumberOfLines) {
    const TSealDesign d = Stamp(68);
    const TRect e = Inside(d);

    const TBandLayout one = Layout({std::vector<TGlyphUnit>(2, Full())}, d);
    EXPECT_TRUE(one.Lines.empty());
    ASSERT_EQ(one.Boxes[0].size(), 2u);
    const TRect single = RowBox(one.Boxes[0]);
    EXPECT_TRUE(InsideEllipse(single, e));
    EXPECT_LE(std::abs(single.Top + single.Bottom - (e.Top + e.Bottom)), 1);  // centred

    const TBandLayout two =
        Layout({std::vector<TGlyphUnit>(2, Full()), std::vector<TGlyphUnit>(2, Full())}, d);
    ASSERT_EQ(two.Lines.size(), 1u);
    EXPECT_EQ(two.Lines[0].Top, 213);  // a block of the line alone: (428 - 2) div 2
    EXPECT_EQ(RowBox(two.Boxes[0]).Bottom, 213);
    EXPECT_EQ(RowBox(two.Boxes[1]).Top, 215);

    const TBandLayout four = Layout({std::vector<TGlyphUnit>(2, Full()), {},
                                     std::vector<TGlyphUnit>(4, Half()),
                                     std::vector<TGlyphUnit>(2, Full())},
                                    d);
    ASSERT_EQ(four.Lines.size(), 3u);
    EXPECT_TRUE(four.Boxes[1].empty());
    for (std::size_t i : {0u, 2u, 3u}) {
        ASSERT_FALSE(four.Boxes[i].empty()) << i;
        EXPECT_TRUE(InsideEllipse(RowBox(four.Boxes[i]), e)) << i;
    }
    EXPECT_TRUE(Layout({}, d).Lines.empty());
}

// ShiftY moves the lines with the text; ShiftX moves the text alone; GapV opens the middle
// band by its value.
TEST(BandLayoutTest, SlidersMoveBandsAndText) {
    const TSealDesign plain = Stamp(68);
    const TBandLayout base = Layout(ThreeLines(), plain);

    TSealDesign shifted = plain;
    shifted.ShiftY = 3;
    shifted.ShiftX = -4;
    const TBandLayout moved = Layout(ThreeLines(), shifted);
    for (std::size_t l = 0; l < 2; ++l) EXPECT_EQ(moved.Lines[l].Top, base.Lines[l].Top + 3);
    EXPECT_EQ(RowBox(moved.Boxes[1]).Left, RowBox(base.Boxes[1]).Left - 4);
    EXPECT_EQ(RowBox(moved.Boxes[1]).Top, RowBox(base.Boxes[1]).Top + 3);

    TSealDesign gap = plain;
    gap.GapV = 4;  // rows (64 - 8) x 133 div 399 = 18; the middle band 18 + 4 = 22
    const TBandLayout opened = Layout(ThreeLines(), gap);
    EXPECT_EQ(opened.Lines[1].Top - opened.Lines[0].Bottom, 22);
}

// Boxes of a design nobody could enter (pen and diameters far out of range) come out as
// computed without overflow; every line still gets a list.
TEST(BandLayoutTest, AbsurdDesignsDoNotFail) {
    TSealDesign d = Stamp(68);
    d.FrameWidth = 1 << 30;
    d.DiameterV = -(1 << 30);
    d.GapV = 1 << 30;
    d.ShiftY = -(1 << 30);
    const TBandLayout layout = Layout(ThreeLines(), d);
    EXPECT_EQ(layout.Boxes.size(), 3u);
}

}  // namespace
