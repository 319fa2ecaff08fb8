#include "render/band_layout.h"
#include "render/frame_drawing.h"

// The date stamp (FrameShape 2): the ellipse cut into bands by lines, each line's text in
// its band, written left to right whatever the direction (band_layout.h has the geometry).
namespace orvan {
namespace {

TShapeLayout LayoutDateStamp(const TGlyphUnits& units, const TSealDesign& design,
                             const TCharBoxOptions& options, int rasterWidth, int rasterHeight) {
    TBandLayout bands = LayoutBands(units, design, options, rasterWidth, rasterHeight);
    return {std::move(bands.Boxes), std::move(bands.Lines), {}, {}};
}

// The lines in the text colour: in ink across the ring, or, inverted, in the background
// colour across the inked inside only.
void PaintBandLines(TCanvas& canvas, const TSealDesign& design, const std::vector<TRect>& lines,
                    int rasterWidth, int rasterHeight) {
    const TColor brush = canvas.Brush.Color;
    canvas.Brush.Color = canvas.FontColor;
    const TRect inside = InsideRing(design, rasterWidth, rasterHeight);
    for (const TRect& line : lines)
        canvas.FillRect(design.Inverted ? ChordRect(inside, line.Top, line.Bottom - line.Top)
                                        : line);
    canvas.Brush.Color = brush;
}

}  // namespace

const TFrameDrawing kDateStampFrame{
    FrameDateStamp,
    [](TCanvas& canvas, const TSealDesign&, const TRect& frame) { canvas.Ellipse(frame); },
    AreaPercentByCount,
    LayoutDateStamp,
    PaintBandLines,
    [](const TSealDesign&) { return true; },
};

}  // namespace orvan
