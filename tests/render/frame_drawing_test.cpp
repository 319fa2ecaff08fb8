// Each frame shape a design can name has its own drawing, and a number none has (a record
// written elsewhere) draws the circle rather than nothing.
#include "render/frame_drawing.h"

#include <gtest/gtest.h>

using namespace orvan;

TEST(FrameDrawing, EveryShapeHasItsOwnAndAnUnknownOneIsTheCircle) {
    const struct {
        int shape;
        const TFrameDrawing* want;
    } cases[] = {
        {FrameCircle, &kCircleFrame},       {FrameRectangle, &kRectangleFrame},
        {FrameDateStamp, &kDateStampFrame}, {FrameCompanyRing, &kCompanyRingFrame},
        {FrameSquareGrid, &kSquareGridFrame}, {-1, &kCircleFrame},
        {5, &kCircleFrame},                 {1 << 30, &kCircleFrame},
    };
    for (const auto& c : cases) {
        TSealDesign design;
        design.FrameShape = c.shape;
        EXPECT_EQ(&FrameDrawingOf(design), c.want) << c.shape;
    }
}

// The date stamp writes rows whatever the direction; the others follow it.
TEST(FrameDrawing, RowsOrColumnsFollowTheShapeAndTheDirection) {
    for (int direction = VerticalLeftToRight; direction <= HorizontalRightToLeft; ++direction) {
        TSealDesign design;
        design.Direction = direction;
        const bool horizontal = direction >= HorizontalLeftToRight;
        for (const TFrameDrawing* drawing : {&kCircleFrame, &kRectangleFrame})
            EXPECT_EQ(drawing->WritesRows(design), horizontal) << drawing->Shape << direction;
        // The date stamp, and the company seals, whose boxes carry each glyph's own width.
        for (const TFrameDrawing* drawing : {&kDateStampFrame, &kCompanyRingFrame, &kSquareGridFrame})
            EXPECT_TRUE(drawing->WritesRows(design)) << drawing->Shape << direction;
    }
}
