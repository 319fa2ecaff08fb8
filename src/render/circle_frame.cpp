#include "render/frame_drawing.h"

// The round seal (FrameShape 0): an ellipse on the frame rectangle, the text area sized by
// the number of lines or characters.
namespace orvan {

const TFrameDrawing kCircleFrame{
    FrameCircle,
    [](TCanvas& canvas, const TSealDesign&, const TRect& frame) { canvas.Ellipse(frame); },
    AreaPercentByCount,
    LayoutInBoxes,
    nullptr,
    WritesRowsInHorizontalDirections,
};

}  // namespace orvan
