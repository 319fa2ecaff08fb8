#pragma once
// What the pressed look's versions share: the ink's alpha as a plane, the noise layers'
// numbers and sizes, and the floor that keeps strokes whole.
#include <QImage>

#include <cstdint>
#include <vector>

#include "output/pressed_look.h"

namespace orvan {

// Noise layers, one number each, so the patterns of the effects are independent.
enum : std::uint32_t { kVoidLayers = 0x100, kDensityLayers = 0x200, kEdgeLayers = 0x300 };

// The share of the seal's side a void cluster takes.
constexpr double kVoidCluster = 0.07;
constexpr double kDensityCluster = 0.22;
// What the core of a stroke keeps at least, up to かすれ 50.
constexpr int kCoreFloor = 176;

// The least alpha the core keeps for a かすれ strength: kCoreFloor up to 50, then fading to
// nothing at 100.
int CoreFloor(int kasure);

// How far the ink bleeds, in pixels, for a にじみ strength above 0 (at least 1).
int BleedRadius(int nijimi, const TPressScale& scale);

// The ink's alpha, a byte a pixel, and the colour of its first pixel with ink (its colour
// channels: the ink is one colour).
struct TInkAlpha {
    std::vector<std::uint8_t> Alpha;
    QRgb Colour = 0;
};
TInkAlpha ReadInkAlpha(const QImage& ink);
// The alpha alone, for ink whose colour is known.
std::vector<std::uint8_t> ReadAlpha(const QImage& ink);
// The alpha of n 32-bit pixels (the top byte of each, as QRgb holds it) into out: a row of
// ReadAlpha, or of the painted ink the turn reads.
void AlphaOfPixels(const std::uint8_t* pixels, int n, std::uint8_t* out);

// Writes alpha back as the ink's, in colour where there is ink and transparent black where
// there is none (no colour left at alpha 0).
void WriteInkAlpha(QImage& ink, const std::vector<std::uint8_t>& alpha, QRgb colour);

// The versions' effects. Their numbers are the users': a seed keeps its picture in its version.
void PressFirstVersion(std::vector<std::uint8_t>& alpha, int width, int height, const TPressedLook& look,
                       const TPressScale& scale);
// Versions 2 and 3 (which differ only in how the tilt is drawn).
void PressSecondVersion(std::vector<std::uint8_t>& alpha, int width, int height, const TPressedLook& look,
                        const TPressScale& scale);

}  // namespace orvan
