#pragma once
#include <vector>

#include "model/char_box_options.h"
#include "model/rect.h"
#include "model/seal_design.h"
#include "render/box_layout.h"
#include "render/canvas.h"
#include "render/glyph_units.h"
#include "render/glyph_turn.h"

// One frame shape: its outline, its text area, where its glyphs go and how they stand. Each
// shape lives in a file of its own (circle_frame.cpp, rectangle_frame.cpp,
// date_stamp_frame.cpp, company_ring_frame.cpp, square_grid_frame.cpp) and is listed once in frame_drawings.cpp; the drawing asks the
// design's shape and never tests its number. A new shape is a new file and a line in that
// list.
namespace orvan {

// What a shape's layout gives: the glyph boxes, parallel to the units, and the lines the
// shape draws between its text (the date stamp's; none for the others); for a shape that
// turns glyphs, their turns, and how its text had to be fitted.
struct TShapeLayout {
    TGlyphBoxes Boxes;
    std::vector<TRect> Lines;
    TGlyphTurns Turns;
    TTextFit Fit;
};

struct TFrameDrawing {
    int Shape;  // the FrameShape value of the designs it draws
    // The outline on the frame rectangle with the canvas's pen, its inside filled with the
    // canvas's brush (or not, when the brush is clear).
    void (*PaintOutline)(TCanvas& canvas, const TSealDesign& design, const TRect& frame);
    // The proportions of the diameters that the text area takes.
    TAreaPercent (*AreaPercent)(const TGlyphUnits& units, const TCharBoxOptions& options);
    // The units' boxes on a raster of the given size.
    TShapeLayout (*Layout)(const TGlyphUnits& units, const TSealDesign& design,
                           const TCharBoxOptions& options, int rasterWidth, int rasterHeight);
    // The layout's lines, in the canvas's font colour; nullptr for a shape without lines.
    void (*PaintLines)(TCanvas& canvas, const TSealDesign& design, const std::vector<TRect>& lines,
                       int rasterWidth, int rasterHeight);
    // Whether the glyphs stand in rows, each stretched to its box's width, rather than
    // upright in columns at half the box's width.
    bool (*WritesRows)(const TSealDesign& design);
    // The circles the shape draws inside its frame whatever its text, each in the text
    // colour with its own pen (the company seal's inner circle); nullptr for none.
    std::vector<TInnerCircle> (*InnerCircles)(const TSealDesign& design,
                                              const TCharBoxOptions& options, int rasterWidth,
                                              int rasterHeight) = nullptr;
};

// The design's shape; a number no shape has (a record from elsewhere) draws the circle.
const TFrameDrawing& FrameDrawingOf(const TSealDesign& design);

// The shapes, each defined in its own file.
extern const TFrameDrawing kCircleFrame;
extern const TFrameDrawing kRectangleFrame;
extern const TFrameDrawing kDateStampFrame;
extern const TFrameDrawing kCompanyRingFrame;
extern const TFrameDrawing kSquareGridFrame;

// The round and square frames' rule: rows in the horizontal directions, columns otherwise.
bool WritesRowsInHorizontalDirections(const TSealDesign& design);
// The round and square frames' layout: LayoutBoxes, without lines.
TShapeLayout LayoutInBoxes(const TGlyphUnits& units, const TSealDesign& design,
                           const TCharBoxOptions& options, int rasterWidth, int rasterHeight);

}  // namespace orvan
