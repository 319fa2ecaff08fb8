#pragma once
#include <vector>

#include "model/char_box_options.h"
#include "model/rect.h"
#include "model/seal_design.h"
#include "render/box_layout.h"
#include "render/frame_geometry.h"
#include "render/glyph_units.h"

namespace orvan {

// The date stamp (FrameShape 2): the frame's ellipse cut into one band per text line by
// horizontal lines, each line's text written left to right in its band.
//
// With F the frame rectangle, pw the frame width and E the ellipse inscribed in F less pw on
// every side (the inside of the ring):
// - the rows' heights r[i] are shared out of the text area's height as in the horizontal
//   directions (in proportion to each line's tallest unit, less (n - 1) x GapV);
// - each band between two lines is r[i] + GapV high; these bands with their n - 1 lines
//   (pw high each) form a block centred on the raster and moved by ShiftY; the first and
//   the last band take the rest of E above and below it;
// - each line's text gets the largest height h (at most r[i] and its band's height less
//   GapV) at which its units side by side, each MeasuredWidth x h div (the line's tallest
//   MeasuredHeight) wide with GapH between them, are no wider than the text area and lie
//   inside E: centred on the raster, the first band's text against its line, the last
//   band's hanging from its line (GapV div 2 away), any other centred in its band. ShiftX
//   then moves it. A line whose text fits at no height gets no boxes.
// All integer arithmetic; "div" truncates toward zero, positions round down.
struct TBandLayout {
    // The separating lines, top to bottom: pw rows high, reaching across the ellipse
    // through the middle of the ring's pen (F's ellipse) at the line's middle row.
    std::vector<TRect> Lines;
    TGlyphBoxes Boxes;  // parallel to the units, as LayoutBoxes gives them
};

TBandLayout LayoutBands(const TGlyphUnits& units, const TSealDesign& design,
                        const TCharBoxOptions& options, int rasterWidth, int rasterHeight);

}  // namespace orvan
