#include "render/frame_drawing.h"
#include "render/grid_layout.h"
#include "render/seal_arithmetic.h"

// The company's square seal (FrameShape 4, 角印): the rectangle frame with every character in
// a cell of a grid read in columns from right to left (grid_layout.h), stretched to fill its
// cell. The text area is the rectangle's, moved and resized by the sliders as there.
namespace orvan {
namespace {

using namespace seal_math;

TAreaPercent RectanglePercent(const TGlyphUnits&, const TCharBoxOptions& options) {
    return {options.RectWidth, options.RectHeight};
}

TShapeLayout LayoutSquareGrid(const TGlyphUnits& units, const TSealDesign& design,
                              const TCharBoxOptions& options, int rasterWidth, int rasterHeight) {
    const TTextArea area = TextArea(units, design, options);
    const int left = Add(Div(Sub(rasterWidth, area.Width), 2), design.ShiftX);
    const int top = Add(Div(Sub(rasterHeight, area.Height), 2), design.ShiftY);
    std::vector<int> lengths;
    for (const auto& line : units) lengths.push_back(int(line.size()));
    TGridLayout grid = LayoutGrid(lengths, {left, top, Add(left, area.Width), Add(top, area.Height)});
    return {std::move(grid.Boxes), {}, {}, {}};
}

}  // namespace

const TFrameDrawing kSquareGridFrame{
    FrameSquareGrid,
    [](TCanvas& canvas, const TSealDesign& design, const TRect& frame) {
        canvas.RoundRect(frame, design.CornerV, design.CornerH);
    },
    RectanglePercent,
    LayoutSquareGrid,
    nullptr,
    [](const TSealDesign&) { return true; },
};

}  // namespace orvan
