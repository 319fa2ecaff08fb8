/*
 * Picks a design's frame shape by searching the five shape tables in order, the first whose Shape
 * matches winning and the circle standing in for any other number; also supplies two shared
 * helpers that shapes can point at.
 */
#include "render/frame_drawing.h"

namespace orvan {

const TFrameDrawing& FrameDrawingOf(const TSealDesign& design) {
    static const TFrameDrawing* const shapes[] = {&kCircleFrame, &kRectangleFrame, &kDateStampFrame,
                                                  &kCompanyRingFrame, &kSquareGridFrame};
    for (const TFrameDrawing* shape : shapes)
        if (shape->Shape == design.FrameShape) return *shape;
    return kCircleFrame;
}

bool WritesRowsInHorizontalDirections(const TSealDesign& design) {
    return IsHorizontal(design.Direction);
}

TShapeLayout LayoutInBoxes(const TGlyphUnits& units, const TSealDesign& design,
                           const TCharBoxOptions& options, int rasterWidth, int rasterHeight) {
    // Lines, turns and fit stay empty.
    return {LayoutBoxes(units, design, options, rasterWidth, rasterHeight), {}, {}, {}};
}

}  // namespace orvan
