/*
 * Places the frame on the raster and tests text against ellipses in integer arithmetic: ChordRect
 * and InsideEllipse work in 64 bits on doubled coordinates, so the centres and half-sizes of
 * odd-sized ellipses stay whole.
 */
#include "render/frame_geometry.h"

#include "render/seal_arithmetic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace orvan {
namespace {

using i64 = std::int64_t;

int Narrow(i64 v) { return int(std::clamp<i64>(v, INT_MIN, INT_MAX)); }

// Floor of v/2 for either sign: -3 gives -2, where v/2 would give -1.
i64 FloorDiv2(i64 v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

i64 ISqrt(i64 v) {
    if (v <= 0) return 0;
    i64 r = i64(std::sqrt(double(v)));
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

}  // namespace

TRect FrameRectOn(const TSealDesign& design, int rasterWidth, int rasterHeight) {
    using namespace seal_math;
    const int pen2 = Mul(2, design.FrameWidth);
    return {Div(Sub(Sub(rasterWidth, design.DiameterH), pen2), 2),
            Div(Sub(Sub(rasterHeight, design.DiameterV), pen2), 2),
            Div(Add(Add(rasterWidth, design.DiameterH), pen2), 2),
            Div(Add(Add(rasterHeight, design.DiameterV), pen2), 2)};
}

TRect InsideRing(const TSealDesign& design, int rasterWidth, int rasterHeight) {
    using namespace seal_math;
    const TRect frame = FrameRectOn(design, rasterWidth, rasterHeight);
    const int pw = design.FrameWidth;
    return {Add(frame.Left, pw), Add(frame.Top, pw), Sub(frame.Right, pw), Sub(frame.Bottom, pw)};
}

TRect ChordRect(const TRect& ellipseRect, int top, int height) {
    const i64 dx = i64(ellipseRect.Right) - ellipseRect.Left;
    const i64 dy = i64(ellipseRect.Bottom) - ellipseRect.Top;
    const i64 cx2 = i64(ellipseRect.Left) + ellipseRect.Right;
    // Twice the offset of the rows' middle from the ellipse's centre; with |d2| >= dy the middle
    // lies on or outside the ellipse, and the chord collapses to the centre column.
    const i64 d2 = 2 * i64(top) + height - (i64(ellipseRect.Top) + ellipseRect.Bottom);
    const int bottom = Narrow(i64(top) + height);
    if (dx <= 0 || dy <= 0 || dx > kMaxEllipse || dy > kMaxEllipse || std::llabs(d2) >= dy) {
        const int middle = Narrow(FloorDiv2(cx2));
        return {middle, top, middle, bottom};
    }
    // Full chord width from (X/dx)² + (Y/dy)² = 1 in doubled coordinates; left floors and right
    // rounds up. Ellipse (0,0,100,100), top 0, height 20: d2 = -80, chord = √3600 = 60, giving
    // 20..80.
    const i64 chord = ISqrt(dx * dx * (dy * dy - d2 * d2) / (dy * dy));
    return {Narrow(FloorDiv2(cx2 - chord)), top, Narrow(FloorDiv2(cx2 + chord + 1)), bottom};
}

bool InsideEllipse(const TRect& box, const TRect& ellipseRect) {
    const i64 dx = i64(ellipseRect.Right) - ellipseRect.Left;
    const i64 dy = i64(ellipseRect.Bottom) - ellipseRect.Top;
    if (dx <= 0 || dy <= 0 || dx > kMaxEllipse || dy > kMaxEllipse) return false;
    const i64 cx2 = i64(ellipseRect.Left) + ellipseRect.Right;
    const i64 cy2 = i64(ellipseRect.Top) + ellipseRect.Bottom;
    // The corner farthest from the centre, in doubled coordinates.
    const i64 x = std::max(std::llabs(2 * i64(box.Left) - cx2), std::llabs(2 * i64(box.Right) - cx2));
    const i64 y = std::max(std::llabs(2 * i64(box.Top) - cy2), std::llabs(2 * i64(box.Bottom) - cy2));
    // This check bounds x and y by dx and dy before squaring, keeping each product within 2^60;
    // box (20,20,80,80) in (0,0,100,100) has x = y = 60 and passes, since 72e6 <= 1e8.
    if (x > dx || y > dy) return false;
    return (x * dy) * (x * dy) + (y * dx) * (y * dx) <= (dx * dy) * (dx * dy);
}

}  // namespace orvan
