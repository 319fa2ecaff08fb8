/*
 * Turns a seal's ink coverage into a hand-pressed look. PressInk takes the alpha out of an ARGB32
 * image and passes it to PressAlpha, which clamps the look, checks the plane and sends version 1
 * looks to PressFirstVersion and all others to PressSecondVersion. PressFirstVersion first applies
 * にじみ: it blurs the ink, then roughens and thins it with seeded noise. It then cuts かすれ voids
 * through VoidShare, scaling each byte with Scaled. Last, it lifts a core of the untouched ink
 * back to a floor.
 */
#include "output/pressed_look.h"

#include <QDateTime>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <unistd.h>

#include "output/box_blur.h"
#include "output/byte_scan.h"
#include "output/ink_core.h"
#include "output/press_noise.h"
#include "output/press_parts.h"

namespace orvan {
namespace {

// The share of the seal's side an edge's roughness takes (the second version's is a pixel).
constexpr double kEdgeCluster = 0.012;

// Multiplies an alpha byte by keep65536/65536, rounded to nearest, and clamps to 0..255 whatever
// keep is: alpha 200 with keep 32768 gives (6553600 + 32768) >> 16 = 100.
std::int32_t Scaled(std::int32_t alpha, std::int64_t keep65536) {
    return std::int32_t(std::clamp<std::int64_t>((alpha * keep65536 + 32768) >> 16, 0, 255));
}

// How much of the ink a void takes, 0 to 65536, for a void field value and a strength: a
// thin patch where the field nears the threshold, a void beyond it. Rises with the
// strength at every field value, so the ink only ever falls as かすれ rises.
std::int64_t VoidShare(std::int64_t field, int strength) {
    if (strength <= 0) return 0;
    // The threshold falls from 75366 at strength 0 to 26214 at 100, so a stronger かすれ reaches each
    // share at a lower field value.
    const std::int64_t threshold = 75366 - std::int64_t(strength) * 49152 / 100;
    constexpr std::int64_t kThin = 8000;   // the thin patch before a void
    constexpr std::int64_t kEdge = 2000;   // a void's soft border
    constexpr std::int64_t kThinShare = 30000;
    const std::int64_t d = field - threshold;
    if (d <= -kThin) return 0;
    if (d <= 0) return (d + kThin) * kThinShare / kThin;
    if (d >= kEdge) return 65536;
    // At strength 50 the threshold is 50790: a field of 46790 (d = -4000) gives 15000, one of
    // 51790 (d = 1000) gives 30000 + 17768 = 47768, and from 52790 on the share is the full 65536.
    return kThinShare + d * (65536 - kThinShare) / kEdge;
}

}  // namespace

TPressedLook ClampedLook(TPressedLook look) {
    look.Kasure = std::clamp(look.Kasure, 0, kMaxPressStrength);
    look.Nijimi = std::clamp(look.Nijimi, 0, kMaxPressStrength);
    look.Tilt = std::isfinite(look.Tilt) ? std::clamp(look.Tilt, -kMaxTiltDegrees, kMaxTiltDegrees)
                                         : 0.0;
    look.Version = std::clamp(look.Version, kFirstPressVersion, kPressVersion);
    return look;
}

std::uint32_t NewPressSeed() {
    static std::uint64_t counter = 0;
    const std::uint64_t now = std::uint64_t(QDateTime::currentMSecsSinceEpoch());
    // The incremented counter keeps two calls in one millisecond apart; the pid is shifted clear
    // of the clock's low bits, and the seed is the mixed value's high 32 bits.
    return std::uint32_t(PressMix(now ^ (std::uint64_t(getpid()) << 40) ^ PressMix(++counter)) >> 32);
}

std::uint32_t NthPressSeed(std::uint32_t seed, int n) {
    if (n == 0) return seed;
    // The seed fills the high half and n the low half before mixing, so each n gives its own seed;
    // a negative n wraps to its unsigned value.
    return std::uint32_t(PressMix((std::uint64_t(seed) << 32) ^ std::uint32_t(n)) >> 32);
}

void PressInk(QImage& ink, const TPressedLook& wanted, const TPressScale& scale) {
    const TPressedLook look = ClampedLook(wanted);
    // Null images, formats other than ARGB32 and looks with neither かすれ nor にじみ are left
    // untouched.
    if (!look.ChangesInk() || ink.format() != QImage::Format_ARGB32 || ink.isNull()) return;
    TInkAlpha read = ReadInkAlpha(ink);
    PressAlpha(read.Alpha, ink.width(), ink.height(), look, scale);
    WriteInkAlpha(ink, read.Alpha, read.Colour);
}

void PressAlpha(std::vector<std::uint8_t>& alpha, int width, int height, const TPressedLook& wanted,
                const TPressScale& scale) {
    const TPressedLook look = ClampedLook(wanted);
    if (!look.ChangesInk() || width <= 0 || height <= 0 ||
        alpha.size() != std::size_t(width) * std::size_t(height))
        return;
    if (look.Version == 1)
        PressFirstVersion(alpha, width, height, look, scale);
    else
        PressSecondVersion(alpha, width, height, look, scale);
}

void PressFirstVersion(std::vector<std::uint8_t>& alpha, int width, int height, const TPressedLook& look,
                       const TPressScale& scale) {
    const std::size_t w = std::size_t(width);
    // A copy taken before the blur, so the core step at the end works from the ink as it was
    // drawn.
    const std::vector<std::uint8_t> original = alpha;
    const double sealPixels = std::max(1.0, scale.SealMm * scale.PixelsPerMm);

    // にじみ: soft, rough edges (the ink bleeds a little, and the bled edge is moved in and
    // out by a fine noise) and uneven density. かすれ: voids. Both in one pass over the ink,
    // にじみ first.
    std::optional<TNoiseField> edge, density, voids;
    std::int32_t roughness = 0, fading = 0;
    if (look.Nijimi > 0) {
        BoxBlur(alpha, width, height, BleedRadius(look.Nijimi, scale));
        edge.emplace(look.Seed, kEdgeLayers,
                     std::initializer_list<TNoiseField::TLayer>{{sealPixels * kEdgeCluster, 10},
                                                                {sealPixels * kEdgeCluster / 2.3, 6}},
                     40, width, height);
        density.emplace(look.Seed, kDensityLayers,
                        std::initializer_list<TNoiseField::TLayer>{{sealPixels * kDensityCluster, 11},
                                                                   {sealPixels * kDensityCluster / 2.7, 5}},
                        40, width, height);
        roughness = look.Nijimi * 120 / 100;
        fading = look.Nijimi * 26214 / 100;  // 0.4 at 100
    }
    if (look.Kasure > 0) {
        voids.emplace(look.Seed, kVoidLayers,
                      std::initializer_list<TNoiseField::TLayer>{{sealPixels * kVoidCluster, 8},
                                                                 {sealPixels * kVoidCluster / 2.1, 5},
                                                                 {sealPixels * kVoidCluster / 4.3, 3}},
                      44, width, height);
    }
    std::vector<std::int32_t> densityRow(w), voidRow(w);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = alpha.data() + std::size_t(y) * w;
        const int first = NextByteWith(row, 0, width, 0xFF);
        // Rows with no ink are skipped, and end is trimmed past trailing zeros so the fields start
        // only over the inked span.
        if (first == width) continue;
        int end = width;
        while (!row[end - 1]) --end;
        // edge and density are both set whenever にじみ is on, so testing density stands for both.
        if (density) {
            edge->StartRow(y, first, end);
            density->StartRow(y, first, end);
        }
        if (voids) voids->StartRow(y, first, end);
        for (int from = first; from < width; from = NextByteWith(row, from, width, 0xFF)) {
            const int to = NextZeroByte(row, from, width);
            if (density) density->Run(from, to, densityRow.data());
            if (voids) voids->Run(from, to, voidRow.data());
            for (int x = from; x < to; ++x) {
                std::int32_t v = row[x];
                if (density) {
                    // Only partly covered pixels move: the edge value minus 32768, times
                    // roughness, shifted by 15; 49152 at roughness 120 adds (16384 × 120) >> 15 =
                    // 60.
                    if (v < 255) v = std::clamp(v + (((edge->At(x) - 32768) * roughness) >> 15), 0, 255);
                    v = Scaled(v, 65536 - ((densityRow[std::size_t(x)] * fading) >> 16));
                }
                // Transparent pixels stay transparent, so voids never add ink.
                if (voids && v) v = Scaled(v, 65536 - VoidShare(voidRow[std::size_t(x)], look.Kasure));
                row[x] = std::uint8_t(v);
            }
            from = to;
        }
    }

    const int floor = CoreFloor(look.Kasure);
    if (floor > 0) {
        // Each core pixel is raised to the smaller of its original alpha and the floor, never
        // above what it held before any effect.
        for (const std::size_t i : InkCore(original, width, height))
            alpha[i] = std::max(alpha[i], std::min(original[i], std::uint8_t(floor)));
    }
}

}  // namespace orvan
