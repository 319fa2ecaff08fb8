/*
 * Moves ink images to an alpha plane, a byte a pixel, and back, and derives the core floor and the
 * bleed radius from the strengths. ReadInkAlpha takes each pixel's top byte through AlphaOfPixels
 * and keeps the colour of the first inked pixel. WriteInkAlpha rebuilds pixels from the plane with
 * that colour. Pixels are read as 32-bit words.
 */
#include "output/press_parts.h"
#include "output/wide_vectors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvan {
namespace {

// How far ink bleeds at full にじみ.
constexpr double kBleedMm = 0.08;

}  // namespace

// For example, kasure 75 gives 176 · 25 / 50 = 88, and kasure 100 gives 0.
int CoreFloor(int kasure) {
    return kasure <= 50 ? kCoreFloor : kCoreFloor * (100 - kasure) / 50;
}

// For example, at 12 pixels per mm, nijimi 100 gives 0.96, rounded to 1; nijimi 50 gives 0.48,
// rounded to 0 and then raised to 1.
int BleedRadius(int nijimi, const TPressScale& scale) {
    return std::max(1, int(std::lround(nijimi * kBleedMm * scale.PixelsPerMm / 100)));
}

ORVAN_WIDE_VECTORS void AlphaOfPixels(const std::uint8_t* __restrict pixels, int n,
                                      std::uint8_t* __restrict out) {
    for (int x = 0; x < n; ++x) {
        std::uint32_t pixel;
        // Read as a native word, so the alpha is bits 24 to 31 whatever the byte order.
        std::memcpy(&pixel, pixels + 4 * std::size_t(x), sizeof pixel);
        out[x] = std::uint8_t(pixel >> 24);
    }
}

std::vector<std::uint8_t> ReadAlpha(const QImage& ink) {
    const std::size_t w = std::size_t(ink.width());
    std::vector<std::uint8_t> alpha(w * std::size_t(ink.height()));
    for (int y = 0; y < ink.height(); ++y)
        AlphaOfPixels(ink.constScanLine(y), ink.width(), alpha.data() + std::size_t(y) * w);
    return alpha;
}

TInkAlpha ReadInkAlpha(const QImage& ink) {
    const int width = ink.width(), height = ink.height();
    const std::size_t w = std::size_t(width);
    TInkAlpha read{ReadAlpha(ink)};
    // That of the first pixel with ink whose colour is not black.
    for (int y = 0; y < height && !read.Colour; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        const std::uint8_t* a = read.Alpha.data() + std::size_t(y) * w;
        for (std::size_t x = 0; x < w && !read.Colour; ++x)
            if (a[x]) read.Colour = row[x] & 0xFFFFFFu;
    }
    return read;
}

ORVAN_WIDE_VECTORS void WriteInkAlpha(QImage& ink, const std::vector<std::uint8_t>& alpha,
                                      QRgb colour) {
    const std::size_t w = std::size_t(ink.width());
    for (int y = 0; y < ink.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(ink.scanLine(y));
        const std::uint8_t* a = alpha.data() + std::size_t(y) * w;
        // 0u − (a != 0) is all ones where there is ink and zero elsewhere, so the colour is kept
        // only under ink, without a branch.
        for (std::size_t x = 0; x < w; ++x)
            row[x] = (unsigned(a[x]) << 24) | (colour & (0u - unsigned(a[x] != 0)));
    }
}

}  // namespace orvan
