#pragma once
// The ink's alpha turned by a few degrees about its centre, resampled bilinearly. Qt's
// rasterizer spends about two and a half times as long on slanted edges as on upright ones,
// so at fine resolutions drawing the seal upright and turning its pixels is the faster way
// to a tilted seal, and at 600 dpi the resample's softening is below what paper shows.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvan {

// A byte a pixel, row after row.
struct TAlphaPlane {
    std::vector<std::uint8_t> Alpha;
    int Width = 0, Height = 0;
};

// upright turned by tilt degrees (positive turns clockwise, as QTransform::rotate does) into
// a plane of width × height whose centre is upright's centre; what falls outside upright is
// paper. The angle's sine and cosine are rounded to 1/65536 and everything after them is
// integer arithmetic, so every machine gives the same bytes. For tilts of less than 45°.
TAlphaPlane TurnedAlpha(const TAlphaPlane& upright, int width, int height, double tilt);

// The same for upright ink as the alpha of w × h 32-bit pixels (alpha in the top byte, as
// QRgb holds it), stride bytes a row: the painted image, read once.
TAlphaPlane TurnedPixelsAlpha(const std::uint8_t* pixels, std::size_t stride, int w, int h, int width,
                              int height, double tilt);

}  // namespace orvan
