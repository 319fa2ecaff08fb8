#pragma once
#include "model/rect.h"
#include "model/seal_design.h"

// Where a frame lies on a raster, and the ellipse arithmetic the shapes place text with.
namespace orvan {

// The frame rectangle on a raster of any size: the diameters plus the pen width twice,
// centred; each division truncates toward zero after the subtraction:
// left = ((W − DiameterH) − 2·pw) div 2, right = (W + DiameterH + 2·pw) div 2, likewise
// vertically. (189, 189, 238, 238) for the defaults on the 428-pixel seal raster.
TRect FrameRectOn(const TSealDesign& design, int rasterWidth, int rasterHeight);

// The inside of the ring: the frame rectangle less the frame width on every side.
TRect InsideRing(const TSealDesign& design, int rasterWidth, int rasterHeight);

// Far beyond any frame in range; keeps the ellipse arithmetic within 64 bits.
constexpr int kMaxEllipse = 1 << 15;

// The chord of the ellipse inscribed in ellipseRect across rows [top, top + height): the
// rectangle of those rows from where the ellipse crosses their middle on the left to where
// it does on the right; empty (Left = Right) when the middle misses the ellipse, or the
// ellipse is wider or taller than kMaxEllipse (no design in range comes near).
TRect ChordRect(const TRect& ellipseRect, int top, int height);

// True when the rectangle (pixel edges) lies inside the ellipse inscribed in ellipseRect;
// false for an ellipse beyond kMaxEllipse.
bool InsideEllipse(const TRect& box, const TRect& ellipseRect);

}  // namespace orvan
