#pragma once
#include <QString>
#include <vector>

#include "model/char_box_options.h"
#include "model/rect.h"
#include "model/seal_design.h"
#include "render/glyph_units.h"

namespace orvan {

// The rectangle a glyph is scaled into, in seal raster pixels. Not clipped: it may lie off
// the raster or have zero or negative extents.
using TGlyphBox = TRect;
// One list per text line, parallel to TGlyphUnits: entry j of list i is the box of unit j
// of line i whatever the direction. A line that gets no boxes (no units, or nothing to
// share the space by) has an empty list.
using TGlyphBoxes = std::vector<std::vector<TGlyphBox>>;

// The percentages (width, height) of the frame's diameters that the text area takes: the
// design's frame shape decides which of the proportions apply.
struct TAreaPercent {
    int Width;
    int Height;
};
TAreaPercent AreaPercent(const TGlyphUnits& units, const TSealDesign& design,
                         const TCharBoxOptions& options);
// The round frames' rule: by the number of lines, or of units in the only line (one, two,
// three or more).
TAreaPercent AreaPercentByCount(const TGlyphUnits& units, const TCharBoxOptions& options);

// The text area: the diameters times the percentages, widened and lowered by the sliders.
struct TTextArea {
    int Width;
    int Height;
};
TTextArea TextArea(const TGlyphUnits& units, const TSealDesign& design,
                   const TCharBoxOptions& options);

// Lays the units out in the text area of the design's frame on a rasterWidth by
// rasterHeight raster. Integer arithmetic on 32 bits as the seal's geometry is defined:
// every scaling multiplies first, every division truncates toward zero.
TGlyphBoxes LayoutBoxes(const TGlyphUnits& units, const TSealDesign& design,
                        const TCharBoxOptions& options, int rasterWidth, int rasterHeight);

}  // namespace orvan
