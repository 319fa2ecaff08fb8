#include <cmath>

#include "render/frame_drawing.h"
#include "render/ring_layout.h"

// The company's round seal (FrameShape 3, 会社印): the frame's circle and a thinner inner
// circle, the first line round the ring between them and the other lines in columns inside
// (ring_layout.h has the geometry). The text is laid out so whatever the direction.
namespace orvan {
namespace {

// A glyph's natural shape: its measured advance over its cell height.
double AspectOf(const TGlyphUnit& unit) {
    return unit.MeasuredHeight > 0 ? double(unit.MeasuredWidth) / unit.MeasuredHeight : 0.0;
}

TGlyphBox BoxOf(const TPlacedGlyph& g) {
    const int left = int(std::lround(g.CentreX - g.Width / 2.0));
    const int top = int(std::lround(g.CentreY - g.Height / 2.0));
    return {left, top, left + g.Width, top + g.Height};
}

TShapeLayout LayoutCompanyRing(const TGlyphUnits& units, const TSealDesign& design,
                               const TCharBoxOptions& options, int rasterWidth,
                               int rasterHeight) {
    TRingText text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::vector<double> aspects;
        for (const TGlyphUnit& u : units[i]) aspects.push_back(AspectOf(u));
        if (i == 0)
            text.Ring = std::move(aspects);
        else
            text.Inner.push_back(std::move(aspects));
    }
    const TRingLayout ring = LayoutRing(
        RingCircles(design, options.RingInner, rasterWidth, rasterHeight), text);
    TShapeLayout shaped;
    shaped.Boxes.resize(units.size());
    shaped.Turns.resize(units.size());
    if (!units.empty()) {
        for (const TPlacedGlyph& g : ring.Ring) {
            shaped.Boxes[0].push_back(BoxOf(g));
            shaped.Turns[0].push_back({g.CentreX, g.CentreY, g.Turn});
        }
    }
    for (std::size_t j = 0; j < ring.Inner.size() && j + 1 < units.size(); ++j)
        for (const TPlacedGlyph& g : ring.Inner[j]) shaped.Boxes[j + 1].push_back(BoxOf(g));
    shaped.Fit = {ring.Narrowing, ring.Shrunk};
    return shaped;
}

std::vector<TInnerCircle> InnerCircle(const TSealDesign& design, const TCharBoxOptions& options,
                                      int rasterWidth, int rasterHeight) {
    const TRingCircles circles = RingCircles(design, options.RingInner, rasterWidth, rasterHeight);
    return {{circles.InnerRect, circles.InnerPen}};
}

}  // namespace

const TFrameDrawing kCompanyRingFrame{
    FrameCompanyRing,
    [](TCanvas& canvas, const TSealDesign&, const TRect& frame) { canvas.Ellipse(frame); },
    AreaPercentByCount,
    LayoutCompanyRing,
    nullptr,
    // Each glyph fills its box, whose width the layout made from the glyph's own advance.
    [](const TSealDesign&) { return true; },
    InnerCircle,
};

}  // namespace orvan
