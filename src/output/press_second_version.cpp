// The pressed look's second version: the first's voids, density and rough edges at a
// fraction of its cost. The voids and the density are smooth at the scale of a grid of
// about 0.2 mm, so they are read there (their coarser layers on a grid four times as coarse)
// and blended along the rows; the edge's roughness is a noise of one pixel, a hash; and the
// core that keeps strokes whole is peeled only through the ink the effects take below a
// half.
#include "output/press_parts.h"
#include "output/wide_vectors.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>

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
    // The grid's columns and rows for an image.
    static std::size_t Columns(int width, int shift) { return std::size_t((width - 1) >> shift) + 2; }
    static std::size_t Rows(int height, int shift) { return std::size_t((height - 1) >> shift) + 2; }

    // Only the points set in needed (Columns × Rows, a byte a point) are read: those the
    // ink's runs will blend, for most of a seal is paper.
    TKeepGrid(const TPressedLook& look, double sealPixels, int width, int height, int shift,
              const std::vector<std::uint8_t>& needed)
        : shift_(shift), columns_(Columns(width, shift)) {
        Fill(look, sealPixels, width, height, needed);
    }

private:
    // The grid's points, in the processor's widest vectors where it has them: the noise
    // and the shares are a few multiplies a point.
    ORVAN_WIDE_VECTORS void Fill(const TPressedLook& look, double sealPixels, int width, int height,
                                 const std::vector<std::uint8_t>& needed) {
        const int shift = shift_;
        const std::size_t rows = Rows(height, shift);
        keep_.assign(columns_ * rows, 32768);
        // The layers with cells of more than some four points of this grid are read on one
        // four times as coarse and blended to this one: the density's, and the voids' but
        // their finest.
        const int coarse = shift + 2;
        const std::size_t coarseColumns = Columns(width, coarse), coarseRows = Rows(height, coarse);
        auto coarseSums = [&](std::uint32_t firstLayer, std::initializer_list<TNoiseField::TLayer> layers) {
            std::vector<std::int32_t> sums(coarseColumns * coarseRows, 0);
            std::uint32_t id = firstLayer;
            for (const TNoiseField::TLayer& l : layers) {
                TNoiseLayer layer(look.Seed, id++, NoiseCellQ(l.CellPixels), width, height, 1 << coarse);
                for (std::size_t r = 0; r < coarseRows; ++r) {
                    layer.StartRow(int(r), 0, int(coarseColumns));
                    layer.AddRun(0, int(coarseColumns), l.Weight, sums.data() + r * coarseColumns);
                }
            }
            return sums;
        };
        // The coarse sums at every point of this grid, blended along the rows, then down.
        // This grid's points reach a point past the image; the coarse one's last row and
        // column stand for what lies beyond them.
        const int mask = (1 << coarse) - 1;
        std::vector<std::size_t> left(columns_);
        std::vector<std::int32_t> fx(columns_);
        for (std::size_t i = 0; i < columns_; ++i) {
            const int x = int(i) << shift;
            left[i] = std::min(std::size_t(x >> coarse), coarseColumns - 2);
            fx[i] = std::min(x - (int(left[i]) << coarse), mask);
        }
        auto finer = [&](const std::vector<std::int32_t>& sums) {
            std::vector<std::int32_t> across(coarseRows * columns_), out(rows * columns_);
            for (std::size_t r = 0; r < coarseRows; ++r) {
                const std::int32_t* from = sums.data() + r * coarseColumns;
                std::int32_t* to = across.data() + r * columns_;
                for (std::size_t i = 0; i < columns_; ++i) {
                    const std::int32_t a = from[left[i]], b = from[left[i] + 1];
                    to[i] = a + (((b - a) * fx[i]) >> coarse);
                }
            }
            for (std::size_t j = 0; j < rows; ++j) {
                const int y = int(j) << shift;
                const std::size_t top = std::min(std::size_t(y >> coarse), coarseRows - 2);
                const std::int32_t fy = std::min(y - (int(top) << coarse), mask);
                const std::int32_t* __restrict a = across.data() + top * columns_;
                const std::int32_t* __restrict b = a + columns_;
                std::int32_t* __restrict to = out.data() + j * columns_;
                for (std::size_t i = 0; i < columns_; ++i) to[i] = a[i] + (((b[i] - a[i]) * fy) >> coarse);
            }
            return out;
        };
        std::int32_t* __restrict keep = keep_.data();
        const std::size_t points = keep_.size();
        if (look.Nijimi > 0) {
            const std::vector<std::int32_t> density = finer(
                coarseSums(kDensityLayers, {{sealPixels * kDensityCluster, 11},
                                            {sealPixels * kDensityCluster / 2.7, 5}}));
            const std::int32_t fading = look.Nijimi * 26214 / 100;  // 0.4 at 100
            for (std::size_t k = 0; k < points; ++k)
                keep[k] = (keep[k] * (32768 - ((SpreadNoise(density[k], 40) * fading) >> 17))) >> 15;
        }
        if (look.Kasure > 0) {
            std::vector<std::int32_t> voids =
                finer(coarseSums(kVoidLayers, {{sealPixels * kVoidCluster, 8},
                                               {sealPixels * kVoidCluster / 2.1, 5}}));
            // The finest layer at the points the ink needs alone: it is most of the cost.
            TNoiseLayer finest(look.Seed, kVoidLayers + 2, NoiseCellQ(sealPixels * kVoidCluster / 4.3),
                               width, height, 1 << shift);
            const int n = int(columns_);
            for (std::size_t j = 0; j < rows; ++j) {
                const std::uint8_t* row = needed.data() + j * columns_;
                const int first = NextByteWith(row, 0, n, 1);
                if (first == n) continue;
                int last = n;
                while (!row[last - 1]) --last;
                finest.StartRow(int(j), first, last);
                for (int from = first; from < n; from = NextByteWith(row, from, n, 1)) {
                    const int to = NextZeroByte(row, from, n);
                    finest.AddRun(from, to, 3, voids.data() + j * columns_);
                    from = to;
                }
            }
            const std::int32_t threshold = 75366 - look.Kasure * 49152 / 100;
            for (std::size_t k = 0; k < points; ++k)
                keep[k] = (keep[k] * (32768 - (VoidShare(SpreadNoise(voids[k], 44), threshold) >> 1))) >> 15;
        }
    }


public:
    // Takes pixel row y, whose runs lie within from to to: the grid's rows around it are
    // blended down to it.
    void StartRow(int y, int from, int to) {
        const std::int32_t* __restrict top = keep_.data() + std::size_t(y >> shift_) * columns_;
        const std::int32_t* __restrict bottom = top + columns_;
        std::int32_t* __restrict row = row_.data();
        const int shift = shift_;
        const std::int32_t fy = y & ((1 << shift) - 1);
        const std::size_t last = std::size_t((to - 1) >> shift) + 1;
        for (std::size_t i = std::size_t(from >> shift); i <= last; ++i)
            row[i] = top[i] + (((bottom[i] - top[i]) * fy) >> shift);
    }

    // What is kept at pixels from to to of the row last started, 0 to 32768, into keep[x]:
    // left + ⌊d·f / 2^shift⌋ for the pixel's place f in its cell.
    void Expand(int from, int to, std::int32_t* __restrict keep) const {
        switch (shift_) {
            case 1: ExpandCells<1>(from, to, keep); break;
            case 2: ExpandCells<2>(from, to, keep); break;
            case 3: ExpandCells<3>(from, to, keep); break;
            case 4: ExpandCells<4>(from, to, keep); break;
            default: ExpandPixels(from, to, keep);
        }
    }

private:
    void ExpandPixels(int from, int to, std::int32_t* __restrict keep) const {
        const std::int32_t* __restrict row = row_.data();
        const int shift = shift_, mask = (1 << shift_) - 1;
        for (int x = from; x < to; ++x) {
            const std::int32_t left = row[x >> shift], right = row[(x >> shift) + 1];
            keep[x] = left + (((right - left) * (x & mask)) >> shift);
        }
    }

    // The same a whole cell at a time where the grid's step is known: a cell's pixels are
    // one vector of its left value and slope.
    template <int kShift>
    void ExpandCells(int from, int to, std::int32_t* __restrict keep) const {
        constexpr int kStep = 1 << kShift;
        const std::int32_t* __restrict row = row_.data();
        const int whole = std::max(from, std::min(to, (from + kStep - 1) & ~(kStep - 1)));
        ExpandPixels(from, whole, keep);
        int x = whole;
        for (; x + kStep <= to; x += kStep) {
            const std::int32_t left = row[x >> kShift], slope = row[(x >> kShift) + 1] - left;
            for (int k = 0; k < kStep; ++k) keep[x + k] = left + ((slope * k) >> kShift);
        }
        ExpandPixels(x, to, keep);
    }

    int shift_;
    std::size_t columns_;
    std::vector<std::int32_t> keep_;
    std::vector<std::int32_t> row_ = std::vector<std::int32_t>(columns_);
};

// The edge's noise at a pixel, 0 to 65535: a 32-bit hash of the row's key and the pixel's
// place from the centre (a mix of multiplies and shifts, vectorised across a run).
inline std::uint32_t EdgeNoise(std::uint32_t rowKey, std::uint32_t x) {
    std::uint32_t h = rowKey ^ (x * 0x9E3779B1u);
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    return h >> 16;
}

}  // namespace

ORVAN_WIDE_VECTORS void PressSecondVersion(std::vector<std::uint8_t>& alpha, int width, int height,
                                           const TPressedLook& look, const TPressScale& scale) {
    const std::size_t w = std::size_t(width);
    const std::vector<std::uint8_t> original = alpha;
    const double sealPixels = std::max(1.0, scale.SealMm * scale.PixelsPerMm);
    const int shift = GridShift(scale.PixelsPerMm);

    // にじみ: the ink bleeds, and the bled edge is moved in and out by a noise of one pixel.
    std::int32_t roughness = 0;
    if (look.Nijimi > 0) {
        BoxBlur(alpha, width, height, BleedRadius(look.Nijimi, scale));
        roughness = look.Nijimi * 120 / 100;
    }
    const std::uint64_t edgeKey = PressMix((std::uint64_t(look.Seed) << 32) | kEdgeLayers);
    // The runs of ink, row by row, and the grid's points they blend.
    struct TRun {
        int Y, From, To;
    };
    std::vector<TRun> runs;
    runs.reserve(std::size_t(height) * 4);
    const std::size_t gridColumns = TKeepGrid::Columns(width, shift);
    std::vector<std::uint8_t> needed(gridColumns * TKeepGrid::Rows(height, shift), 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = alpha.data() + std::size_t(y) * w;
        for (int from = NextByteWith(row, 0, width, 0xFF); from < width;
             from = NextByteWith(row, from, width, 0xFF)) {
            const int to = NextZeroByte(row, from, width);
            runs.push_back({y, from, to});
            std::uint8_t* points = needed.data() + std::size_t(y >> shift) * gridColumns;
            for (int i = from >> shift; i <= ((to - 1) >> shift) + 1; ++i)
                points[i] = points[std::size_t(i) + gridColumns] = 1;
            from = to;
        }
    }
    // The density and the voids, then the core through what they take.
    TKeepGrid keep(look, sealPixels, width, height, shift, needed);
    const int floor = CoreFloor(look.Kasure);
    std::vector<std::uint32_t> taken;
    taken.reserve(alpha.size() / 4);
    std::vector<std::uint8_t> marks(w);
    std::vector<std::int32_t> keepRow(w);
    // Ink is taken where it falls below a half (or the floor, if lower): what stays above
    // joins up as the drawing's ink did, so only the taken ink needs a core, and the core
    // raised to the floor joins it all again.
    const std::int32_t low = std::min(std::max(floor, 0), 128);
    std::uint32_t rowKey = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const int y = runs[r].Y, from = runs[r].From, to = runs[r].To;
        std::uint8_t* row = alpha.data() + std::size_t(y) * w;
        const std::uint8_t* before = original.data() + std::size_t(y) * w;
        if (r == 0 || runs[r - 1].Y != y) {
            std::size_t last = r;
            while (last + 1 < runs.size() && runs[last + 1].Y == y) ++last;
            keep.StartRow(y, from, runs[last].To);
            rowKey = std::uint32_t(PressMix(edgeKey ^ std::uint32_t(2 * y + 1 - height)));
        }
        keep.Expand(from, to, keepRow.data());
        // One pass a pixel, without branches: the edge (ink below full) moved by the noise,
        // the density and the voids, and whether the ink is taken.
        const std::int32_t* k = keepRow.data();
        std::uint8_t* m = marks.data();
        auto press = [&](auto withEdge) {
            for (int x = from; x < to; ++x) {
                std::int32_t v = row[x];
                if constexpr (withEdge) {
                    const std::int32_t noise = std::int32_t(EdgeNoise(rowKey, std::uint32_t(2 * x + 1 - width)));
                    const std::int32_t moved = std::clamp(v + (((noise - 32768) * roughness) >> 15), 0, 255);
                    v = v < 255 ? moved : v;
                }
                const std::int32_t kept = (v * k[x] + 16384) >> 15;
                row[x] = std::uint8_t(kept);
                m[x] = std::uint8_t((before[x] >= 128) & (kept < low));
            }
        };
        if (roughness > 0)
            press(std::true_type{});
        else
            press(std::false_type{});
        if (floor > 0) {
            // Eight marks at a time, and their pixels in order.
            const std::uint32_t start = std::uint32_t(std::size_t(y) * w);
            ForEachMarked(m, from, to, [&](int x) { taken.push_back(start + std::uint32_t(x)); });
        }
    }
    // What must stay of the taken ink keeps the floor, as in the first version's core.
    for (const std::size_t i : InkCoreWithin(original, width, height, taken))
        alpha[i] = std::uint8_t(std::min<int>(original[i], floor));
}

}  // namespace orvan
