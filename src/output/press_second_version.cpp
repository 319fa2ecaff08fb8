// The pressed look's second version: the first's voids, density and rough edges at a
// fraction of its cost. The voids and the density are smooth at the scale of a grid of about 0.2 mm, so
// they are read there and blended along the rows; the edges take one fine layer; and the
// core that keeps strokes whole is peeled only through the ink the effects take.
#include "output/press_parts.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "output/box_blur.h"
#include "output/byte_scan.h"
#include "output/ink_core.h"
#include "output/press_noise.h"

namespace orvan {
namespace {

// The grid the voids and the density are read on: the largest power of two pixels within
// kGridMm, at most 32.
constexpr double kGridMm = 0.2;

int GridShift(double pixelsPerMm) {
    int shift = 0;
    while (shift < 5 && double(2 << shift) <= pixelsPerMm * kGridMm) ++shift;
    return shift;
}

// How much of the ink a void takes, 0 to 65536, as in the first version (a thin patch as
// the field nears the threshold, a void beyond it, rising with the strength), with widths
// of powers of two and no branches.
std::int32_t VoidShare(std::int32_t field, std::int32_t threshold) {
    const std::int32_t d = field - threshold;
    const std::int32_t thin = std::clamp(d + 8192, 0, 8192);
    const std::int32_t edge = std::clamp(d, 0, 2048);
    return ((thin * 30000) >> 13) + ((edge * 35536) >> 11);
}

// What the voids and the density leave of the ink, 0 to 32768, on the grid, blended
// linearly down to a row and along it.
class TKeepGrid {
public:
    TKeepGrid(const TPressedLook& look, double sealPixels, int width, int height, int shift)
        : shift_(shift), columns_(std::size_t((width - 1) >> shift) + 2) {
        const std::size_t rows = std::size_t((height - 1) >> shift) + 2;
        keep_.assign(columns_ * rows, 32768);
        std::vector<std::int32_t> field(columns_);
        auto apply = [&](TNoiseField& noise, auto&& keepOf) {
            for (std::size_t j = 0; j < rows; ++j) {
                noise.StartRow(int(j), 0, int(columns_));
                noise.Run(0, int(columns_), field.data());
                std::int32_t* keep = keep_.data() + j * columns_;
                for (std::size_t i = 0; i < columns_; ++i) keep[i] = (keep[i] * keepOf(field[i])) >> 15;
            }
        };
        const int step = 1 << shift;
        if (look.Nijimi > 0) {
            TNoiseField density(look.Seed, kDensityLayers,
                                {{sealPixels * kDensityCluster, 11}, {sealPixels * kDensityCluster / 2.7, 5}},
                                40, width, height, step);
            const std::int32_t fading = look.Nijimi * 26214 / 100;  // 0.4 at 100
            apply(density, [&](std::int32_t v) { return 32768 - ((v * fading) >> 17); });
        }
        if (look.Kasure > 0) {
            TNoiseField voids(look.Seed, kVoidLayers,
                              {{sealPixels * kVoidCluster, 8},
                               {sealPixels * kVoidCluster / 2.1, 5},
                               {sealPixels * kVoidCluster / 4.3, 3}},
                              44, width, height, step);
            const std::int32_t threshold = 75366 - look.Kasure * 49152 / 100;
            apply(voids, [&](std::int32_t v) { return 32768 - (VoidShare(v, threshold) >> 1); });
        }
        row_.resize(columns_);
    }

    // Blends the grid's rows around pixel row y, for the pixels from to to of it.
    void StartRow(int y, int from, int to) {
        const std::int32_t* top = keep_.data() + std::size_t(y >> shift_) * columns_;
        const std::int32_t* bottom = top + columns_;
        const std::int32_t fy = y & ((1 << shift_) - 1);
        const std::size_t last = std::size_t((to - 1) >> shift_) + 1;
        for (std::size_t i = std::size_t(from >> shift_); i <= last; ++i)
            row_[i] = top[i] + (((bottom[i] - top[i]) * fy) >> shift_);
    }

    // Scales the alpha of pixels from to to of the row last started by what is kept there.
    void Apply(int from, int to, std::uint8_t* alpha) const {
        const int mask = (1 << shift_) - 1;
        for (int x = from; x < to;) {
            const std::size_t i = std::size_t(x >> shift_);
            const std::int32_t left = row_[i], d = row_[i + 1] - left;
            const int end = std::min(to, int(i + 1) << shift_);
            for (; x < end; ++x) {
                const std::int32_t keep = left + ((d * (x & mask)) >> shift_);
                alpha[x] = std::uint8_t((alpha[x] * keep + 16384) >> 15);
            }
        }
    }

private:
    int shift_;
    std::size_t columns_;
    std::vector<std::int32_t> keep_;
    std::vector<std::int32_t> row_;
};

}  // namespace

void PressSecondVersion(QImage& ink, const TPressedLook& look, const TPressScale& scale) {
    const int width = ink.width();
    const int height = ink.height();
    const std::size_t w = std::size_t(width);
    const TInkAlpha read = ReadInkAlpha(ink);
    const std::vector<std::uint8_t>& original = read.Alpha;
    std::vector<std::uint8_t> alpha = original;
    const double sealPixels = std::max(1.0, scale.SealMm * scale.PixelsPerMm);
    const int shift = GridShift(scale.PixelsPerMm);


    // にじみ: the ink bleeds, and the bled edge is moved in and out by a fine noise.
    std::optional<TNoiseLayer> edge;
    std::int32_t roughness = 0;
    if (look.Nijimi > 0) {
        BoxBlur(alpha, width, height, BleedRadius(look.Nijimi, scale));
        const std::int64_t cellQ = std::max<std::int64_t>(256, std::llround(sealPixels * kEdgeCluster * 256));
        edge.emplace(look.Seed, kEdgeLayers, cellQ, width, height);
        roughness = look.Nijimi * 120 / 100;
    }
    // The density and the voids, then the core through what they take.
    TKeepGrid keep(look, sealPixels, width, height, shift);
    const int floor = CoreFloor(look.Kasure);
    std::vector<std::uint32_t> taken;
    taken.reserve(alpha.size() / 4);
    std::vector<std::uint8_t> marks(w);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = alpha.data() + std::size_t(y) * w;
        const std::uint8_t* before = original.data() + std::size_t(y) * w;
        const int first = NextByteWith(row, 0, width, 0xFF);
        if (first == width) continue;
        int end = width;
        while (!row[end - 1]) --end;
        if (edge) edge->StartRow(y, first, end);
        keep.StartRow(y, first, end);
        for (int from = first; from < width; from = NextByteWith(row, from, width, 0xFF)) {
            const int to = NextZeroByte(row, from, width);
            if (edge) {
                // The edge: the pixels below full ink, mostly a few at each end of the run.
                // Contrast 40/16 about the middle, as the first version's edge field.
                for (int x = NextByteBelow(row, from, to, 255); x < to; x = NextByteBelow(row, x + 1, to, 255)) {
                    const std::int32_t e = std::clamp(32768 + (((edge->At(x) - 32768) * 40) >> 4), 0, 65535);
                    row[x] = std::uint8_t(std::clamp(row[x] + (((e - 32768) * roughness) >> 15), 0, 255));
                }
            }
            keep.Apply(from, to, row);
            if (floor > 0) {
                // Marked a byte a pixel first, which vectorises; the taken ink comes in
                // patches, found eight bytes at a time.
                const std::uint8_t low = std::uint8_t(floor);
                for (int x = from; x < to; ++x)
                    marks[std::size_t(x)] = std::uint8_t(
                        (before[x] >= 128) & (row[x] < std::min(before[x], low)));
                const std::uint32_t start = std::uint32_t(std::size_t(y) * w);
                for (int x = NextByteWith(marks.data(), from, to, 1); x < to;
                     x = NextByteWith(marks.data(), x + 1, to, 1))
                    taken.push_back(start + std::uint32_t(x));
            }
            from = to;
        }
    }
    // What must stay of the taken ink keeps the floor, as in the first version's core.
    for (const std::size_t i : InkCoreWithin(original, width, height, taken))
        alpha[i] = std::uint8_t(std::min<int>(original[i], floor));
    WriteInkAlpha(ink, alpha, read.Colour);
}

}  // namespace orvan
