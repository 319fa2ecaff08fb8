// The dialog's arithmetic without a window: a centre on the displayed page to a placement
// from each corner and back, the arrow keys' moves, the drag kept on the page, the zoom that
// fits, and the settings kept in section [Stamp], against values worked out by hand.
#include "model/char_box_options.h"
#include "stamp/stamp_position.h"
#include "stamp/stamp_settings.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

constexpr TSizeMm kA4{297, 210};

TEST(StampPosition, CentreToEachCornerAndBack) {
    // The centre 30 mm from the left and 40 mm from the top of A4 portrait.
    const TPointMm centre{30, 40};
    const struct {
        TStampCorner Corner;
        double X, Y;
    } cases[] = {
        {TStampCorner::TopLeft, 30, 40},
        {TStampCorner::TopRight, 180, 40},
        {TStampCorner::BottomLeft, 30, 257},
        {TStampCorner::BottomRight, 180, 257},
    };
    for (const auto& c : cases) {
        TStampPlacement base;
        base.Corner = c.Corner;
        base.Opacity = 0.4;
        const TStampPlacement p = PlacementAt(kA4, centre, base);
        EXPECT_EQ(p.Corner, c.Corner);
        EXPECT_DOUBLE_EQ(p.XMm, c.X);
        EXPECT_DOUBLE_EQ(p.YMm, c.Y);
        EXPECT_EQ(p.Opacity, 0.4);  // only the offsets change
        const TPointMm back = CentreOnPage(kA4, p);
        EXPECT_DOUBLE_EQ(back.X, 30);
        EXPECT_DOUBLE_EQ(back.Y, 40);
    }
}

TEST(StampPosition, OffsetsAreTenthsOfAMillimetreAndNeverNegative) {
    TStampPlacement base;
    base.Corner = TStampCorner::TopLeft;
    EXPECT_DOUBLE_EQ(PlacementAt(kA4, {12.349, 7.051}, base).XMm, 12.3);
    EXPECT_DOUBLE_EQ(PlacementAt(kA4, {12.349, 7.051}, base).YMm, 7.1);
    const TStampPlacement outside = PlacementAt(kA4, {-3, -0.04}, base);
    EXPECT_EQ(outside.XMm, 0.0);
    EXPECT_EQ(outside.YMm, 0.0);
    EXPECT_FALSE(std::signbit(outside.YMm));  // no "-0.0" in the box
}

TEST(StampPosition, NudgesFollowTheScreenWhateverTheCorner) {
    const struct {
        TStampCorner Corner;
        double Dx, Dy;          // on the screen, right and down
        double ExpectX, ExpectY;  // from 20, 15
    } cases[] = {
        {TStampCorner::TopRight, 0.5, 0, 19.5, 15},
        {TStampCorner::TopRight, 0, 5, 20, 20},
        {TStampCorner::TopLeft, -0.5, -0.5, 19.5, 14.5},
        {TStampCorner::BottomRight, -5, 5, 25, 10},
        {TStampCorner::BottomLeft, 5, -5, 25, 20},
        {TStampCorner::TopLeft, -25, 0, 0, 15},  // stops at the corner's edge
    };
    for (const auto& c : cases) {
        const TStampPlacement p =
            Nudged(kA4, TStampPlacement{c.Corner, 20, 15, 1, true}, c.Dx, c.Dy);
        EXPECT_DOUBLE_EQ(p.XMm, c.ExpectX) << int(c.Corner) << " " << c.Dx;
        EXPECT_DOUBLE_EQ(p.YMm, c.ExpectY) << int(c.Corner) << " " << c.Dy;
    }
}

TEST(StampPosition, DraggedSealStaysWhollyOnThePage) {
    const TSizeMm seal{12, 20};  // 20 wide, 12 high
    const struct {
        TPointMm In, Out;
    } cases[] = {
        {{100, 100}, {100, 100}},
        {{2, 3}, {10, 6}},
        {{209, 296}, {200, 291}},
    };
    for (const auto& c : cases) {
        const TPointMm out = ClampedCentre(kA4, seal, c.In);
        EXPECT_DOUBLE_EQ(out.X, c.Out.X);
        EXPECT_DOUBLE_EQ(out.Y, c.Out.Y);
    }
    // A seal wider than the page sits in its middle.
    EXPECT_DOUBLE_EQ(ClampedCentre({10, 8}, seal, {0, 0}).X, 4);
}

TEST(StampPosition, ZoomFitsThePageAndHundredIsRealSize) {
    // 96 dpi: 210 mm is 793.7 pixels at 100 %.
    EXPECT_NEAR(PixelsPerMm(100, 96) * 210, 793.70, 0.01);
    EXPECT_DOUBLE_EQ(PixelsPerMm(50, 96), PixelsPerMm(100, 96) / 2);
    // 297 mm is 1122.5 pixels: 600 of height fits 53 %, the width is not the limit.
    EXPECT_EQ(FitZoomPercent(kA4, 2000, 600, 96), 53);
    EXPECT_EQ(FitZoomPercent({210, 297}, 600, 2000, 96), 53);  // landscape: by the width
    EXPECT_EQ(FitZoomPercent(kA4, 100000, 100000, 96), kMaxZoom);
    EXPECT_EQ(FitZoomPercent(kA4, 1, 1, 96), kMinZoom);
    EXPECT_EQ(FitZoomPercent({0, 0}, 600, 600, 96), 100);
}

TEST(StampSettings, WrittenValuesComeBackAndBadOnesGiveDefaults) {
    TempFolder folder;
    const TStampSettings defaults = ReadStampSettings(folder.path());
    EXPECT_EQ(defaults.Placement.Corner, TStampCorner::TopRight);
    EXPECT_EQ(defaults.Placement.XMm, 20);
    EXPECT_EQ(defaults.Placement.YMm, 15);
    EXPECT_TRUE(defaults.Placement.Multiply);
    EXPECT_EQ(defaults.Placement.Opacity, 1.0);
    EXPECT_EQ(defaults.Pages, TPageChoice::Current);

    TStampSettings s;
    s.Placement = {TStampCorner::BottomLeft, 30.5, 12.26, 0.8, false};
    s.Pages = TPageChoice::List;
    s.PageList = QStringLiteral("1,3-5");
    WriteStampSettings(folder.path(), s);
    EXPECT_TRUE(folder.read(QStringLiteral("orvan.ini"))
                    .contains("[Stamp]\r\ncorner=bottom-left\r\nx=30.5\r\ny=12.3\r\npages=list\r\n"
                              "list=1,3-5\r\nmultiply=0\r\nopacity=80") ||
                folder.read(QStringLiteral("orvan.ini"))
                    .contains("[Stamp]\ncorner=bottom-left\nx=30.5\ny=12.3\npages=list\n"
                              "list=1,3-5\nmultiply=0\nopacity=80"))
        << folder.read(QStringLiteral("orvan.ini")).toStdString();
    const TStampSettings back = ReadStampSettings(folder.path());
    EXPECT_EQ(back.Placement.Corner, TStampCorner::BottomLeft);
    EXPECT_DOUBLE_EQ(back.Placement.XMm, 30.5);
    EXPECT_DOUBLE_EQ(back.Placement.YMm, 12.3);
    EXPECT_FALSE(back.Placement.Multiply);
    EXPECT_DOUBLE_EQ(back.Placement.Opacity, 0.8);
    EXPECT_EQ(back.Pages, TPageChoice::List);
    EXPECT_EQ(back.PageList, QStringLiteral("1,3-5"));

    folder.write(QStringLiteral("orvan.ini"),
                 "[Stamp]\ncorner=middle\nx=-4\ny=nan\npages=some\nopacity=250\n");
    const TStampSettings bad = ReadStampSettings(folder.path());
    EXPECT_EQ(bad.Placement.Corner, TStampCorner::TopRight);
    EXPECT_EQ(bad.Placement.XMm, 20);
    EXPECT_EQ(bad.Placement.YMm, 15);
    EXPECT_EQ(bad.Pages, TPageChoice::Current);
    EXPECT_EQ(bad.Placement.Opacity, 1.0);
}

}  // namespace
