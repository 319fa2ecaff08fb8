#pragma once
#include <vector>

#include "model/char_box_options.h"
#include "model/rect.h"
#include "model/seal_design.h"

// The company seal's geometry (会社印, FrameShape 3): the frame's circle, a thinner inner
// circle, the first text line round the ring between them and the other lines in columns
// inside the inner circle. Pure arithmetic on the glyphs' shapes: no fonts here.
namespace orvan {

// The circles a design's ring is drawn with, on a raster of the given size.
struct TRingCircles {
    double CentreX = 0;
    double CentreY = 0;
    // The inner edge of the frame's line: nothing of the ring's text reaches beyond it. An
    // ellipse (diameters that differ) takes the circle of its shorter diameter.
    double OuterEdge = 0;
    TRect InnerRect;      // the inner circle as the canvas's Ellipse draws it
    int InnerPen = 1;     // its line: half the frame's, at least one pixel
    double InnerOuterEdge = 0;  // the inner line's outer and inner edges, from the centre
    double InnerInnerEdge = 0;
};
// innerPercent is the inner circle's radius (its line's middle) in percent of the frame's
// radius, brought into kRingInnerRange.
TRingCircles RingCircles(const TSealDesign& design, int innerPercent, int rasterWidth,
                         int rasterHeight);

// One glyph of the layout: a box Width by Height (the em) centred on (CentreX, CentreY), its
// top turned Turn degrees clockwise from upright.
struct TPlacedGlyph {
    double CentreX = 0;
    double CentreY = 0;
    int Width = 0;
    int Height = 0;
    double Turn = 0;
};

// Glyphs are given by their aspect: natural advance width over cell height.
struct TRingText {
    std::vector<double> Ring;                 // the first line, in reading order
    std::vector<std::vector<double>> Inner;   // the other lines, each a column
};

// The narrowest a ring glyph is made (of its natural width) before it is made smaller.
constexpr double kMinRingNarrowing = 0.6;

struct TRingLayout {
    // The band the ring's glyphs lie in: from the inner circle's line to the frame's, less a
    // margin on each side so that no glyph touches either line.
    double BandInner = 0;
    double BandOuter = 0;
    // The ring's glyphs, clockwise from the seam at the bottom, each upright with its top
    // toward the outside, all the same height. The angular gaps between neighbours (between
    // their inner corners, where they come closest) are equal, so neighbours never overlap.
    std::vector<TPlacedGlyph> Ring;
    double Narrowing = 1;   // of the natural width; below 1 when the name was too long
    bool Shrunk = false;    // smaller than the band's width allows, as narrowing was not enough
    // The inside's text: columns from right to left, each centred, all one em, the whole
    // as large as fits in the circle of radius InnerTextRadius.
    double InnerTextRadius = 0;
    std::vector<std::vector<TPlacedGlyph>> Inner;
};

TRingLayout LayoutRing(const TRingCircles& circles, const TRingText& text);

}  // namespace orvan
