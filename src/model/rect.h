#pragma once

namespace orvan {

// Left, Top, Right, Bottom in pixels, origin top-left; right and bottom exclusive. Not
// clipped to anything: it may have zero or negative extents.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

}  // namespace orvan
