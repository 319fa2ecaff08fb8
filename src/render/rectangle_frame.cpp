#include "render/frame_drawing.h"

// The square seal (FrameShape 1): a rectangle on the frame rectangle, its corners rounded by
// an ellipse CornerV wide and CornerH high (0 and 0: square corners), the text area sized by
// the rectangle's own proportions.
namespace orvan {

const TFrameDrawing kRectangleFrame{
    FrameRectangle,
    [](TCanvas& canvas, const TSealDesign& design, const TRect& frame) {
        canvas.RoundRect(frame, design.CornerV, design.CornerH);
    },
    [](const TGlyphUnits&, const TCharBoxOptions& options) {
        return TAreaPercent{options.RectWidth, options.RectHeight};
    },
    LayoutInBoxes,
    nullptr,
    WritesRowsInHorizontalDirections,
};

}  // namespace orvan
