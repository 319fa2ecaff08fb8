/*
 * Checks how LayoutBoxes turns measured glyph units into one list of pixel boxes per line, for the
 * four writing directions. Most tests build their units by hand, so each expected box follows from
 * integer formulas given in the comments. The text area comes from the design's diameters and a
 * width and height percentage pair, and AreaPercent picks that pair from TCharBoxOptions. Gaps,
 * area adjustments and shifts then change how the area is shared out and where it sits. The last
 * two tests read the options from a settings folder and measure the units with the installed IPA
 * fonts.
 */
#include "render/settings_cache.h"
#include "render/box_layout.h"

#include <gtest/gtest.h>

#include "model/char_box_options.h"
#include "render/seal_render.h"
#include "render_test_support.h"
#include "support/temp_folder.h"

using namespace orvan;
using namespace render_test;

namespace {

// Units built by hand, so that the expected boxes follow from the formulas alone.
TGlyphUnit Unit(int width, int height = 133) { return {"\x8E\x52", true, width, height}; }

// Each line gets the given number of full-width units, each 133 by 133, so every unit on a line
// has the same share of the line's length.
TGlyphUnits Lines(std::initializer_list<int> unitsPerLine) {
    TGlyphUnits units;
    for (int count : unitsPerLine) units.emplace_back(std::size_t(count), Unit(133));
    return units;
}

// Only the direction differs from the shared IPA test design; the frame, fonts and diameters come
// from IpaDesign.
TSealDesign Design(int direction) {
    TSealDesign d = IpaDesign();
    d.Direction = direction;
    return d;
}

TGlyphBoxes Layout(const TGlyphUnits& units, const TSealDesign& design,
                   const TCharBoxOptions& options = {}) {
    return LayoutBoxes(units, design, options, kSealWidth, kSealHeight);
}

// 45 by 45, proportions 95: the text area is 42 by 42.
TEST(BoxLayoutTest, OneLineOfTwoInDirection1) {
    // In one vertical line each of the two units is 42 x 133 div 266 = 21 high, and the column
    // takes the whole 42 width.
    EXPECT_EQ(Layout(Lines({2}), Design(VerticalLeftToRight)),
              (TGlyphBoxes{{{193, 193, 235, 214}, {193, 214, 235, 235}}}));
}

TEST(BoxLayoutTest, TwoLinesInDirection2PutTheSecondLineLeft) {
    EXPECT_EQ(Layout(Lines({2, 3}), Design(VerticalRightToLeft)),
              (TGlyphBoxes{{{214, 193, 235, 214}, {214, 214, 235, 235}},
                           {{193, 193, 214, 207}, {193, 207, 214, 221}, {193, 221, 214, 235}}}));
}

TEST(BoxLayoutTest, ColumnGapShrinksAndCentresByThePlacedTotal) {
    TSealDesign design = Design(VerticalRightToLeft);
    design.GapH = 3;
    const TGlyphBoxes boxes = Layout(Lines({2, 3}), design);
    // c = 39 * 133 div 266 = 19 each, total 41, x = 193.
    for (const TGlyphBox& box : boxes[1]) {
        EXPECT_EQ(box.Left, 193);
        EXPECT_EQ(box.Right, 212);
    }
    for (const TGlyphBox& box : boxes[0]) {
        EXPECT_EQ(box.Left, 215);
        EXPECT_EQ(box.Right, 234);
    }
}

// A single column fills the area's width, so the order of the columns cannot change any box.
TEST(BoxLayoutTest, OneLineGivesTheSameBoxesInBothVerticalDirections) {
    EXPECT_EQ(Layout(Lines({3}), Design(VerticalLeftToRight)),
              Layout(Lines({3}), Design(VerticalRightToLeft)));
}

// The widths are 42 x 133 div 400 = 13, 42 x 67 div 400 = 7 and 42 x 200 div 400 = 21. They total
// 41, so the row runs from 193 to 234.
TEST(BoxLayoutTest, RowsShareTheWidthByMeasuredWidth) {
    // A double-byte character, a digit and a merged word: w = 42 * m div 400.
    const TGlyphUnits units{{Unit(133), Unit(67), Unit(200)}};
    EXPECT_EQ(Layout(units, Design(HorizontalLeftToRight)),
              (TGlyphBoxes{{{193, 193, 206, 235}, {206, 193, 213, 235}, {213, 193, 234, 235}}}));
    // Right to left: the last unit is leftmost, each box still at its unit's index.
    EXPECT_EQ(Layout(units, Design(HorizontalRightToLeft)),
              (TGlyphBoxes{{{221, 193, 234, 235}, {214, 193, 221, 235}, {193, 193, 214, 235}}}));
}

// The empty line sits between two gaps: 193 + 19 = 212, then + 2 + 0 + 2 = 216, where the third
// line starts.
TEST(BoxLayoutTest, AnEmptyLineTakesNoSpaceButOneGap) {
    TSealDesign vertical = Design(VerticalLeftToRight);
    vertical.GapH = 2;
    // c = 38 * 133 div 266 = 19 for the two lines with units, 0 for the empty one.
    EXPECT_EQ(Layout(Lines({1, 0, 1}), vertical),
              (TGlyphBoxes{{{193, 193, 212, 235}}, {}, {{216, 193, 235, 235}}}));

    TSealDesign horizontal = Design(HorizontalLeftToRight);
    horizontal.GapV = 2;
    EXPECT_EQ(Layout(Lines({1, 0, 1}), horizontal),
              (TGlyphBoxes{{{193, 193, 235, 212}}, {}, {{193, 216, 235, 235}}}));
}

// The width adjustment widens the area and the height adjustment narrows it, and both keep it
// around the old middle. The shifts then move the box by exactly +3 in x and -4 in y.
TEST(BoxLayoutTest, AdjustmentsAndShifts) {
    TSealDesign design = Design(VerticalLeftToRight);
    design.AreaWidthAdjust = 5;   // added: 47 wide
    design.AreaHeightAdjust = 5;  // subtracted: 37 high
    EXPECT_EQ(Layout(Lines({1}), design), (TGlyphBoxes{{{190, 195, 237, 232}}}));
    design.ShiftX = 3;
    design.ShiftY = -4;
    EXPECT_EQ(Layout(Lines({1}), design), (TGlyphBoxes{{{193, 191, 240, 228}}}));
}

// A negative gap adds its size to the space to share and then pulls the second box back by 4, so
// it starts at 212, inside the first box (which ends at 216).
TEST(BoxLayoutTest, NegativeGapsOverlapNeighbours) {
    TSealDesign design = Design(VerticalLeftToRight);
    design.GapV = -4;
    // h = (42 + 4) * 133 div 266 = 23 each, total 42: y = 193.
    EXPECT_EQ(Layout(Lines({2}), design),
              (TGlyphBoxes{{{193, 193, 235, 216}, {193, 212, 235, 235}}}));
}

// The cases show the order of the rules. A rectangle frame takes the Rect pair whatever its lines
// hold. Otherwise more than one line takes the MultiLine pair, even when one of the lines is
// empty. A single line of one or two units takes the One or Two pair. Three or more units, zero
// units or no lines at all take the Three pair.
TEST(BoxLayoutTest, ThePercentagePairFollowsTheFirstMatchingRule) {
    TCharBoxOptions options;
    options.OneCharWidth = 11;
    options.OneCharHeight = 12;
    options.TwoCharWidth = 21;
    options.TwoCharHeight = 22;
    options.ThreeCharWidth = 31;
    options.ThreeCharHeight = 32;
    options.MultiLineWidth = 41;
    options.MultiLineHeight = 42;
    options.RectWidth = 51;
    options.RectHeight = 52;
    struct Case {
        TGlyphUnits units;
        int shape;
        int width, height;
    };
    const Case cases[] = {
        {Lines({1}), FrameCircle, 11, 12},       {Lines({2}), FrameCircle, 21, 22},
        {Lines({3}), FrameCircle, 31, 32},       {Lines({4}), FrameCircle, 31, 32},
        {Lines({0}), FrameCircle, 31, 32},       {Lines({}), FrameCircle, 31, 32},
        {Lines({1, 0}), FrameCircle, 41, 42},    {Lines({1}), FrameRectangle, 51, 52},
        {Lines({2, 2}), FrameRectangle, 51, 52},
    };
    for (const Case& c : cases) {
        TSealDesign design = Design(VerticalLeftToRight);
        design.FrameShape = c.shape;
        const TAreaPercent percent = AreaPercent(c.units, design, options);
        EXPECT_EQ(percent.Width, c.width) << c.units.size() << " lines, shape " << c.shape;
        EXPECT_EQ(percent.Height, c.height) << c.units.size() << " lines, shape " << c.shape;
    }
}

// With nothing measured, every line still gets an empty list, and no lines give no lists at all.
TEST(BoxLayoutTest, NothingMeasuredPlacesNoBox) {
    for (int direction : {1, 2, 3, 4}) {
        EXPECT_EQ(Layout(Lines({0, 0}), Design(direction)), (TGlyphBoxes{{}, {}}));
        EXPECT_EQ(Layout(Lines({}), Design(direction)), TGlyphBoxes{});
    }
    // A line whose units measure 0 along the line gets no boxes; the others are laid out.
    TGlyphUnits vertical{{Unit(133)}, {Unit(133, 0)}};
    EXPECT_EQ(Layout(vertical, Design(VerticalLeftToRight)),
              (TGlyphBoxes{{{193, 193, 214, 235}}, {}}));
    TGlyphUnits horizontal{{Unit(133)}, {Unit(0, 133)}};
    EXPECT_EQ(Layout(horizontal, Design(HorizontalLeftToRight)),
              (TGlyphBoxes{{{193, 193, 235, 214}}, {}}));
}

// Measures near the int limit and percentages at the short limits must still give exactly one box
// per unit; only the counts are checked.
TEST(BoxLayoutTest, AbsurdProportionsStillGiveOneBoxPerUnit) {
    TCharBoxOptions options;
    options.ThreeCharWidth = options.ThreeCharHeight = 32767;
    options.MultiLineWidth = options.MultiLineHeight = -32768;
    TSealDesign design = Design(HorizontalLeftToRight);
    design.DiameterH = design.DiameterV = 400;
    const TGlyphUnits wide{{Unit(2000000000, 2000000000), Unit(2000000000), Unit(7)}};
    EXPECT_EQ(Layout(wide, design, options)[0].size(), 3u);
    design.Direction = VerticalLeftToRight;
    EXPECT_EQ(Layout(TGlyphUnits{{Unit(2000000000)}, {Unit(5)}}, design, options)[1].size(), 1u);
}

// A fresh folder gives the proportions 95 and so the full 42 by 42 box. After saving 50 and 60,
// the box becomes 45 x 50 div 100 = 22 wide and 45 x 60 div 100 = 27 high, still centred.
TEST(BoxLayoutTest, ProportionsAreReadAfreshOnEveryLayout) {
    const TempFolder folder;
    const TGlyphUnits units = Lines({1});
    const TSealDesign design = Design(VerticalLeftToRight);
    EXPECT_EQ(Layout(units, design, CurrentCharBoxOptions(folder.path())), (TGlyphBoxes{{{193, 193, 235, 235}}}));
    TCharBoxOptions options;
    options.OneCharWidth = 50;   // 22 wide
    options.OneCharHeight = 60;  // 27 high
    SaveCharBoxOptions(folder.path(), options, true);
    EXPECT_EQ(Layout(units, design, CurrentCharBoxOptions(folder.path())), (TGlyphBoxes{{{203, 200, 225, 227}}}));
}

// The worked example again, measured with the installed IPA fonts instead of by hand.
TEST(BoxLayoutTest, WorkedExampleHoldsWithRealFonts) {
    // Sjis turns each name into the byte string that BuildGlyphUnits takes. Every face, the
    // proportional IPAP ones included, must give the boxes of the hand-built Lines({2}) and
    // Lines({2, 3}) cases above.
    const TempFolder folder;
    const std::string yamada = Sjis(QStringLiteral("山田"));
    const std::string taro = Sjis(QStringLiteral("太郎丸"));
    for (const char* face : {"IPAGothic", "IPAMincho", "IPAPGothic", "IPAPMincho"}) {
        TSealDesign design = Design(VerticalLeftToRight);
        design.FullFont = face;
        EXPECT_EQ(Layout(BuildGlyphUnits({yamada}, design), design, CurrentCharBoxOptions(folder.path())),
                  (TGlyphBoxes{{{193, 193, 235, 214}, {193, 214, 235, 235}}}))
            << face;
        design.Direction = VerticalRightToLeft;
        EXPECT_EQ(Layout(BuildGlyphUnits({yamada, taro}, design), design, CurrentCharBoxOptions(folder.path())),
                  (TGlyphBoxes{{{214, 193, 235, 214}, {214, 214, 235, 235}},
                               {{193, 193, 214, 207}, {193, 207, 214, 221}, {193, 221, 214, 235}}}))
            << face;
    }
}

}  // namespace
