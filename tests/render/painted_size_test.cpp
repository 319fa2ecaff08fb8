// The seal's outer size as every size in the program states it (OuterPixels) is the extent
// of the ink the renderer really paints, for every frame shape, odd and even pens, and at
// the raster's edge.
#include "model/seal_size.h"
#include "render/seal_render.h"

#include <gtest/gtest.h>

#include "render_test_support.h"
#include "support/temp_folder.h"

using namespace orvan;
using namespace render_test;

namespace {

TEST(PaintedSize, TheInkSpansTheOuterSize) {
    TempFolder folder;
    struct Frame {
        int shape, corner;
    };
    const Frame frames[] = {{FrameCircle, 0}, {FrameRectangle, 0}, {FrameRectangle, 30},
                            {FrameDateStamp, 0}};
    const std::pair<int, int> diameters[] = {{1, 1},   {39, 39},   {40, 40},  {57, 45},
                                             {44, 91}, {367, 367}, {400, 400}};
    for (const Frame& frame : frames)
        for (const int pen : {1, 2, 3, 4, 7, 20})
            for (const auto& [v, h] : diameters) {
                SCOPED_TRACE(testing::Message() << "shape " << frame.shape << " corner "
                                                << frame.corner << " pen " << pen << " " << v
                                                << "x" << h);
                TSealDesign d = IpaDesign();
                d.FrameShape = frame.shape;
                d.CornerV = d.CornerH = frame.corner;
                d.FrameWidth = pen;
                d.MatchDiameter = false;
                d.DiameterV = v;
                d.DiameterH = h;
                const TInk ink = InkOf(RenderedSeal(d, folder.path()), d.InkColor);
                ASSERT_TRUE(ink.Found());
                EXPECT_EQ(ink.Width(), OuterPixels(h, pen));
                EXPECT_EQ(ink.Bottom - ink.Top, OuterPixels(v, pen));
            }
}

}  // namespace
