/*
 * Tests the seal design model: NewDesign's defaults, ApplyCouplings (which enforces the links
 * between fields and returns true only when it changed something), ControlStates (which derives
 * enabled, visible and range flags from a design), EditDesign and SetDefaults on TEditorState, and
 * ClampToRanges. A slider's range is plus or minus a third of its diameter, truncated: 45 gives
 * 15, 30 gives 10, 400 gives 133, and 2 or 1 give 0. Couplings pull slider values into that range.
 * The tests set fields directly and then call ApplyCouplings before reading values or states.
 */
#include "model/orvan_error.h"
#include "model/seal_design.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

// Both faces are the same, so copying the full face into the half face changes no face.
TSealDesign Fresh() { return NewDesign("IPAGothic", "IPAGothic"); }

// SliderValue gives an assignable slot by index, so every slider can be set without naming its
// field.
void SetAllSliders(TSealDesign& d, int v) {
    for (int i = 0; i < kSliderCount; ++i) SliderValue(d, i) = v;
}

}  // namespace

TEST(SealDesign, NewDesignHasTheDefaultsOfEveryField) {
    const TSealDesign d = NewDesign("Full", "Half");
    EXPECT_EQ(d.Lines, "");
    EXPECT_EQ(d.FullFont, "Full");
    EXPECT_EQ(d.HalfFont, "Half");
    EXPECT_FALSE(d.FullBold || d.FullItalic || d.FullUnderline || d.FullStrikeOut);
    EXPECT_FALSE(d.HalfBold || d.HalfItalic || d.HalfUnderline || d.HalfStrikeOut);
    EXPECT_FALSE(d.HalfSameAsFull);
    EXPECT_EQ(d.Direction, VerticalLeftToRight);
    EXPECT_FALSE(d.HalfWordUnits);
    EXPECT_EQ(d.FrameShape, FrameCircle);
    EXPECT_EQ(d.FrameWidth, 2);
    EXPECT_EQ(d.DiameterV, 45);
    EXPECT_EQ(d.DiameterH, 45);
    EXPECT_TRUE(d.MatchDiameter);
    EXPECT_EQ(d.CornerV, 0);
    EXPECT_EQ(d.CornerH, 0);
    EXPECT_TRUE(d.MatchCorner);
    EXPECT_EQ(d.InkColor, 0x000000FFu);
    EXPECT_EQ(d.BackColor, 0x00FFFFFFu);
    EXPECT_FALSE(d.Inverted);
    EXPECT_TRUE(d.BackInsideOnly);
    for (int i = 0; i < kSliderCount; ++i) EXPECT_EQ(SliderValue(d, i), 0);

    // With both match boxes on, the horizontal fields are disabled. The circle hides the corner
    // panel, and the vertical direction hides the half-word option.
    const TControlStates s = ControlStates(d);
    EXPECT_FALSE(s.DiameterHEnabled);
    EXPECT_FALSE(s.CornerHEnabled);
    EXPECT_FALSE(s.HalfWordUnitsVisible);
    EXPECT_FALSE(s.CornerPanelVisible);
    EXPECT_TRUE(s.HalfControlsEnabled);
    for (const auto& r : s.SliderRanges) EXPECT_EQ(r.Max, 15);
}

TEST(SealDesign, TinyDiameterClosesEverySliderToZero) {
    TSealDesign d = Fresh();
    SetAllSliders(d, 7);
    // With MatchDiameter on, 2 is copied to DiameterH. 2 / 3 truncates to 0, so every range
    // shrinks to 0..0 and each 7 is pulled to 0.
    d.DiameterV = 2;
    EXPECT_TRUE(ApplyCouplings(d));
    EXPECT_EQ(d.DiameterH, 2);
    const TControlStates s = ControlStates(d);
    for (int i = 0; i < kSliderCount; ++i) {
        EXPECT_EQ(s.SliderRanges[std::size_t(i)].Min, 0) << i;
        EXPECT_EQ(s.SliderRanges[std::size_t(i)].Max, 0) << i;
        EXPECT_EQ(SliderValue(d, i), 0) << i;
    }
}

TEST(SealDesign, SliderRangesFollowTheirOwnDiameter) {
    TSealDesign d = Fresh();
    d.MatchDiameter = false;
    d.DiameterH = 400;
    d.DiameterV = 1;
    // With matching off, each diameter stands alone: 400 gives -133..133 and 1 gives 0..0, and
    // every -500 is pulled up to its own slider's lower bound.
    SetAllSliders(d, -500);
    ApplyCouplings(d);
    // TrackBar1, 3, 6 follow DiameterH; TrackBar2, 4, 5 follow DiameterV.
    const int expectedMin[kSliderCount] = {-133, 0, -133, 0, 0, -133};
    const TControlStates s = ControlStates(d);
    for (int i = 0; i < kSliderCount; ++i) {
        EXPECT_EQ(s.SliderRanges[std::size_t(i)].Min, expectedMin[i]) << i;
        EXPECT_EQ(s.SliderRanges[std::size_t(i)].Max, -expectedMin[i]) << i;
        EXPECT_EQ(SliderValue(d, i), expectedMin[i]) << i;
    }
}

TEST(SealDesign, LoweringTheDiameterPullsASliderToTheNearestBound) {
    TSealDesign d = Fresh();
    d.ShiftY = 15;
    d.GapV = -12;
    // 30 / 3 gives 10, so 15 falls to the upper bound and -12 rises to the lower bound.
    d.DiameterV = 30;
    ApplyCouplings(d);
    EXPECT_EQ(d.ShiftY, 10);
    EXPECT_EQ(d.GapV, -10);
    EXPECT_EQ(d.DiameterH, 30);
}

TEST(SealDesign, HalfSameAsFullCopiesFaceAndStylesAndLocksTheHalfControls) {
    TSealDesign d = NewDesign("IPAMincho", "IPAGothic");
    d.FullBold = true;
    d.FullStrikeOut = true;
    d.HalfItalic = true;
    // Copying takes each style as well as the face, so HalfItalic is cleared rather than kept.
    d.HalfSameAsFull = true;
    EXPECT_TRUE(ApplyCouplings(d));
    EXPECT_EQ(d.HalfFont, "IPAMincho");
    EXPECT_TRUE(d.HalfBold);
    EXPECT_FALSE(d.HalfItalic);
    EXPECT_FALSE(d.HalfUnderline);
    EXPECT_TRUE(d.HalfStrikeOut);
    EXPECT_FALSE(ControlStates(d).HalfControlsEnabled);

    d.HalfSameAsFull = false;
    EXPECT_FALSE(ApplyCouplings(d));  // turning it off copies nothing back
    EXPECT_EQ(d.HalfFont, "IPAMincho");
    EXPECT_TRUE(d.HalfBold);
    EXPECT_TRUE(ControlStates(d).HalfControlsEnabled);
}

TEST(SealDesign, HalfSameAsFullWithoutAFullFaceFailsAndLeavesTheEditUnmarked) {
    TEditorState state;
    state.Design = NewDesign("", "IPAGothic");
    state.Design.HalfSameAsFull = true;
    // Nothing from the failed edit is kept: Edited stays false and the half face is not replaced.
    EXPECT_THROW(EditDesign(state), OrvanError);
    EXPECT_FALSE(state.Edited);
    EXPECT_EQ(state.Design.HalfFont, "IPAGothic");
}

TEST(SealDesign, MatchTogglesAreEditsOnlyWhenTheyCopyADifferentValue) {
    TSealDesign d = Fresh();
    // Turning a match box off copies nothing and reports no edit, but it does enable the
    // horizontal field.
    EXPECT_FALSE(SetMatchDiameter(d, false));
    EXPECT_TRUE(ControlStates(d).DiameterHEnabled);
    d.DiameterH = 60;
    EXPECT_TRUE(SetMatchDiameter(d, true));
    EXPECT_EQ(d.DiameterH, 45);
    EXPECT_FALSE(SetMatchDiameter(d, true));  // already equal: nothing to copy

    EXPECT_FALSE(SetMatchCorner(d, false));
    d.CornerV = 30;
    d.CornerH = 5;
    EXPECT_TRUE(SetMatchCorner(d, true));
    EXPECT_EQ(d.CornerH, 30);
    // Matching again disables CornerH as well as copying CornerV into it.
    EXPECT_FALSE(ControlStates(d).CornerHEnabled);
}

TEST(SealDesign, HiddenControlsKeepTheirValues) {
    TSealDesign d = Fresh();
    d.Direction = HorizontalRightToLeft;
    d.HalfWordUnits = true;
    EXPECT_TRUE(ControlStates(d).HalfWordUnitsVisible);
    // HalfWordUnits keeps its value while hidden, even through ApplyCouplings.
    d.Direction = VerticalRightToLeft;
    ApplyCouplings(d);
    EXPECT_FALSE(ControlStates(d).HalfWordUnitsVisible);
    EXPECT_TRUE(d.HalfWordUnits);

    d.FrameShape = FrameRectangle;
    d.MatchCorner = false;
    d.CornerV = 20;
    d.CornerH = 40;
    EXPECT_TRUE(ControlStates(d).CornerPanelVisible);
    d.FrameShape = FrameCircle;
    ApplyCouplings(d);
    EXPECT_FALSE(ControlStates(d).CornerPanelVisible);
    EXPECT_EQ(d.CornerH, 40);
}

TEST(SealDesign, CouplingRulesAreIdempotent) {
    TSealDesign d = Fresh();
    d.DiameterV = 100;
    d.HalfSameAsFull = true;
    d.ShiftX = 20;
    ApplyCouplings(d);
    const TSealDesign once = d;
    // The second call finds nothing left to change, returns false, and leaves the design equal
    // field by field.
    EXPECT_FALSE(ApplyCouplings(d));
    EXPECT_EQ(d, once);
}

TEST(SealDesign, SetDefaultsClearsTheEditedMarkAndTheRecord) {
    TEditorState state;
    state.EditingNr = 4;
    state.Edited = true;
    state.Design.Lines = "abc";
    // The design is rebuilt from the two faces given; a later EditDesign marks the edit again.
    SetDefaults(state, "IPAGothic", "IPAPGothic");
    EXPECT_EQ(state.EditingNr, -1);
    EXPECT_FALSE(state.Edited);
    EXPECT_EQ(state.Design, NewDesign("IPAGothic", "IPAPGothic"));

    EditDesign(state);
    EXPECT_TRUE(state.Edited);
}

// A shape this program does not know is drawn as the circle, as a reader that knows only
// the circle and the rectangle draws the date stamp; every other field takes its nearest bound.
TEST(SealDesign, ClampToRangesBringsOutsideValuesToTheNearestBound) {
    TSealDesign d = Fresh();
    d.Direction = 9;
    d.FrameShape = 7;
    d.FrameWidth = 0;
    d.DiameterV = 70000;
    d.DiameterH = -5;
    d.CornerV = 101;
    d.CornerH = -1;
    d.InkColor = 0xFF0000FF;
    d.ShiftX = 1000000;
    d.GapV = -1000000;
    // Diameters are clamped before sliders: ShiftX's range comes from DiameterH after it became 1,
    // and GapV's from DiameterV after it became 400. InkColor 0xFF0000FF comes back as 0x000000FF,
    // with its top byte cleared rather than set to 0x00FFFFFF.
    ClampToRanges(d);
    EXPECT_EQ(d.Direction, 4);
    EXPECT_EQ(d.FrameShape, FrameCircle);
    EXPECT_EQ(d.FrameWidth, 1);
    EXPECT_EQ(d.DiameterV, 400);
    EXPECT_EQ(d.DiameterH, 1);
    EXPECT_EQ(d.CornerV, 100);
    EXPECT_EQ(d.CornerH, 0);
    EXPECT_EQ(d.InkColor, 0x000000FFu);
    EXPECT_EQ(d.ShiftX, 0);      // DiameterH 1: range 0..0
    EXPECT_EQ(d.GapV, -133);     // DiameterV 400: range -133..133

    // Each known shape is kept as it is; only unknown values, -1 among them, become the circle.
    for (int shape : {FrameCircle, FrameRectangle, FrameDateStamp}) {
        d.FrameShape = shape;
        ClampToRanges(d);
        EXPECT_EQ(d.FrameShape, shape);
    }
    d.FrameShape = -1;
    ClampToRanges(d);
    EXPECT_EQ(d.FrameShape, FrameCircle);
}
