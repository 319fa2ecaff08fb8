// The pressed look's second version: the first's voids, density and rough edges at a
// fraction of its cost. The voids and the density are smooth at the scale of a grid of
// about 0.2 mm, so they are read there (their coarser layers on a grid four times as coarse)
// and blended along the rows; the edge's roughness is a noise of one pixel, a hash; and the
// core that keeps strokes whole is peeled only through the ink the effects take below a
// half.
#include "output/press_parts.h"
#include "output/wide_vectors.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "output/box_blur.h"
#include "output/byte_scan.h"
#include "output/ink_core.h"
#include "output/press_noise.h"

namespace orvan {
namespace {

// Eight pixels in vectors that the compiler maps onto the processor's (two SSE2 registers or
// one of AVX2): a run of ink is some thirty pixels, too short for the compiler's own loops,
// whose vectors of 32 bytes would leave most of it to the scalar rest.
typedef std::int32_t TLanes __attribute__((vector_size(32)));
typedef std::uint32_t TWords __attribute__((vector_size(32)));
typedef std::int16_t THalves __attribute__((vector_size(16)));
typedef std::uint16_t TUHalves __attribute__((vector_size(16)));
typedef std::uint8_t TBytes8 __attribute__((vector_size(8)));

// The lanes of from at the places in at (0 to 7), into picked: one instruction where the
// processor has AVX2.
[[gnu::always_inline]] inline void Pick(const TLanes& from, const TLanes& at, TLanes& picked) {
#if defined(__clang__)
    for (int i = 0; i < 8; ++i) picked[i] = from[at[i] & 7];
#else
    picked = __builtin_shuffle(from, at);
#endif
}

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
        // Each row's needed points lie from its first needed one to the one after its last
        // (none where both are 0): only those are worked out below, the rest keep 32768.
        std::vector<std::size_t> spanFirst(rows, 0), spanEnd(rows, 0);
        for (std::size_t j = 0; j < rows; ++j) {
            const std::uint8_t* row = needed.data() + j * columns_;
            const int first = NextByteWith(row, 0, int(columns_), 1);
            if (first == int(columns_)) continue;
            std::size_t end = columns_;
            while (!row[end - 1]) --end;
            spanFirst[j] = std::size_t(first);
            spanEnd[j] = end;
        }
        // Written before they are read: not cleared first.
        auto finer = [&](const std::vector<std::int32_t>& sums) {
            const auto across = std::make_unique_for_overwrite<std::int32_t[]>(coarseRows * columns_);
            auto out = std::make_unique_for_overwrite<std::int32_t[]>(rows * columns_);
            for (std::size_t r = 0; r < coarseRows; ++r) {
                const std::int32_t* from = sums.data() + r * coarseColumns;
                std::int32_t* to = across.get() + r * columns_;
                for (std::size_t i = 0; i < columns_; ++i) {
                    const std::int32_t a = from[left[i]], b = from[left[i] + 1];
                    to[i] = a + (((b - a) * fx[i]) >> coarse);
                }
            }
            for (std::size_t j = 0; j < rows; ++j) {
                const int y = int(j) << shift;
                const std::size_t top = std::min(std::size_t(y >> coarse), coarseRows - 2);
                const std::int32_t fy = std::min(y - (int(top) << coarse), mask);
                const std::int32_t* __restrict a = across.get() + top * columns_;
                const std::int32_t* __restrict b = a + columns_;
                std::int32_t* __restrict to = out.get() + j * columns_;
                for (std::size_t i = spanFirst[j]; i < spanEnd[j]; ++i)
                    to[i] = a[i] + (((b[i] - a[i]) * fy) >> coarse);
            }
            return out;
        };
        std::int32_t* __restrict keep = keep_.data();
        // f(k) at each needed point k.
        auto overSpans = [&](auto f) {
            for (std::size_t j = 0; j < rows; ++j)
                for (std::size_t k = j * columns_ + spanFirst[j]; k < j * columns_ + spanEnd[j]; ++k) f(k);
        };
        if (look.Nijimi > 0) {
            const auto density = finer(coarseSums(kDensityLayers, {{sealPixels * kDensityCluster, 11},
                                                                    {sealPixels * kDensityCluster / 2.7, 5}}));
            const std::int32_t fading = look.Nijimi * 26214 / 100;  // 0.4 at 100
            overSpans([&](std::size_t k) {
                keep[k] = (keep[k] * (32768 - ((SpreadNoise(density[k], 40) * fading) >> 17))) >> 15;
            });
        }
        if (look.Kasure > 0) {
            const auto voids = finer(coarseSums(kVoidLayers, {{sealPixels * kVoidCluster, 8},
                                                               {sealPixels * kVoidCluster / 2.1, 5}}));
            // The finest layer at the points the ink needs alone: it is most of the cost.
            TNoiseLayer finest(look.Seed, kVoidLayers + 2, NoiseCellQ(sealPixels * kVoidCluster / 4.3),
                               width, height, 1 << shift);
            const int n = int(columns_);
            for (std::size_t j = 0; j < rows; ++j) {
                if (spanFirst[j] == spanEnd[j]) continue;
                const std::uint8_t* row = needed.data() + j * columns_;
                const int first = int(spanFirst[j]);
                finest.StartRow(int(j), first, int(spanEnd[j]));
                for (int from = first; from < n; from = NextByteWith(row, from, n, 1)) {
                    const int to = NextZeroByte(row, from, n);
                    finest.AddRun(from, to, 3, voids.get() + j * columns_);
                    from = to;
                }
            }
            const std::int32_t threshold = 75366 - look.Kasure * 49152 / 100;
            overSpans([&](std::size_t k) {
                keep[k] = (keep[k] * (32768 - (VoidShare(SpreadNoise(voids[k], 44), threshold) >> 1))) >> 15;
            });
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

    // What is kept at the eight pixels from x of the row last started, 0 to 32768, into keep:
    // left + ⌊d·f / 2^shift⌋ for a pixel's place f in its cell. Only the pixels that StartRow
    // blended the cells for are blended from them; the rest are any number.
    void Eight(int x, TLanes& keep) const {
        const int mask = (1 << shift_) - 1;
        const TLanes place = TLanes{0, 1, 2, 3, 4, 5, 6, 7} + (x & mask);
        const TLanes cell = place >> shift_;  // from x's cell, 0 to 7
        const std::int32_t* at = row_.data() + (x >> shift_);
        TLanes lefts, rights, left, right;
        std::memcpy(&lefts, at, sizeof lefts);
        std::memcpy(&rights, at + 1, sizeof rights);
        Pick(lefts, cell, left);
        Pick(rights, cell, right);
        keep = left + (((right - left) * (place & mask)) >> shift_);
    }

private:
    int shift_;
    std::size_t columns_;
    std::vector<std::int32_t> keep_;
    // Past the grid's columns, what eight pixels at the row's end read beyond them.
    std::vector<std::int32_t> row_ = std::vector<std::int32_t>(columns_ + 9);
};

// What a row of the ink is pressed with: the edge's noise key and strength (none at 0), and
// the alpha below which the ink counts as taken.
struct TPressRow {
    std::uint32_t Key;
    std::int32_t Roughness;
    std::int32_t Width;
    std::uint8_t Low;
};

// Presses eight pixels (row and before point at the first; keep holds what the grid keeps
// of them), of which the first count (1 to 8) are of the run: the edge (ink below full)
// moved by a noise of a pixel (with withEdge), then the density and the voids. Returns which
// are taken (ink of at least a half before, below low now), a byte of 1 each in memory
// order. The pixels past the run keep their alpha and are not taken.
//
// The edge's noise at a pixel, 0 to 65535, is a 32-bit hash of the row's key and the pixel's
// place from the centre, 2x + 1 − width, times 0x9E3779B1: placed holds the eight products.
template <bool withEdge>
[[gnu::always_inline]] inline std::uint64_t PressEight(std::uint8_t* row, const std::uint8_t* before,
                                                       const TLanes& keep, const TWords& placed, int count,
                                                       const TPressRow& r) {
    const TBytes8 alpha = LoadVector<TBytes8>(row);
    // Through halves both ways: GCC widens and packs these, where it would move the bytes one
    // by one.
    TLanes v = __builtin_convertvector(__builtin_convertvector(alpha, TUHalves), TLanes);
    if constexpr (withEdge) {
        TWords h = r.Key ^ placed;
        h ^= h >> 15;
        h *= 0x846CA68Bu;
        const TLanes noise = TLanes(h >> 16);
        TLanes moved = v + (((noise - 32768) * r.Roughness) >> 15);
        moved = moved < 0 ? 0 : moved;
        moved = moved > 255 ? 255 : moved;
        v = v < 255 ? moved : v;
    }
    const TLanes kept = (v * keep + 16384) >> 15;
    const TBytes8 out = __builtin_convertvector(__builtin_convertvector(kept, THalves), TBytes8);
    const TBytes8 inRun = TBytes8(TBytes8{0, 1, 2, 3, 4, 5, 6, 7} < std::uint8_t(count));
    const TBytes8 taken = TBytes8(LoadVector<TBytes8>(before) >= 128) & TBytes8(out < r.Low) & inRun & 1;
    const TBytes8 pressed = inRun ? out : alpha;
    std::memcpy(row, &pressed, sizeof pressed);
    return LoadVector<std::uint64_t>(&taken);
}

// Appends x plus the place of each byte set in marks (from PressEight) to taken, in order.
inline void AppendTaken(std::uint64_t marks, std::uint32_t x, std::vector<std::uint32_t>& taken) {
    if constexpr (std::endian::native != std::endian::little) marks = __builtin_bswap64(marks);
    for (; marks; marks &= marks - 1) taken.push_back(x + std::uint32_t(std::countr_zero(marks) / 8));
}

// PressEight over the pixels from to to of a row that starts at pixel start of the image,
// with what the grid keeps of them, the pixels taken appended to taken: the last few, if the
// row ends within eight pixels of them, through copies. The places' products step by sixteen
// times the factor from one eight to the next, in place of a multiply each.
template <bool withEdge>
[[gnu::always_inline]] inline void PressRun(std::uint8_t* row, const std::uint8_t* before, const TKeepGrid& grid,
                                            int from, int to, const TPressRow& r, std::uint32_t start,
                                            std::vector<std::uint32_t>& taken) {
    int x = from;
    TWords placed = TWords(TLanes{0, 2, 4, 6, 8, 10, 12, 14} + (2 * x + 1 - r.Width)) * 0x9E3779B1u;
    TLanes keep;
    for (; x + 8 <= to; x += 8, placed += 16u * 0x9E3779B1u) {
        grid.Eight(x, keep);
        AppendTaken(PressEight<withEdge>(row + x, before + x, keep, placed, 8, r), start + std::uint32_t(x), taken);
    }
    if (x == to) return;
    grid.Eight(x, keep);
    if (x + 8 <= r.Width) {
        AppendTaken(PressEight<withEdge>(row + x, before + x, keep, placed, to - x, r), start + std::uint32_t(x),
                    taken);
        return;
    }
    const std::size_t n = std::size_t(to - x);
    std::uint8_t rowCopy[8] = {}, beforeCopy[8] = {};
    std::memcpy(rowCopy, row + x, n);
    std::memcpy(beforeCopy, before + x, n);
    AppendTaken(PressEight<withEdge>(rowCopy, beforeCopy, keep, placed, int(n), r), start + std::uint32_t(x), taken);
    std::memcpy(row + x, rowCopy, n);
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
    // A run needs the points from its first pixel's cell to the one after its last pixel's,
    // on its cell's row and the next: counted as where such spans start and end (a row of the
    // counts one longer than the grid's), then summed along each row.
    const std::size_t gridColumns = TKeepGrid::Columns(width, shift), gridRows = TKeepGrid::Rows(height, shift);
    std::vector<std::int32_t> spans((gridColumns + 1) * gridRows, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = alpha.data() + std::size_t(y) * w;
        std::int32_t* counts = spans.data() + std::size_t(y >> shift) * (gridColumns + 1);
        for (int from = NextByteWith(row, 0, width, 0xFF); from < width;
             from = NextByteWith(row, from, width, 0xFF)) {
            const int to = NextZeroByte(row, from, width);
            runs.push_back({y, from, to});
            const std::size_t first = std::size_t(from >> shift), end = std::size_t((to - 1) >> shift) + 2;
            ++counts[first], --counts[end];
            ++counts[first + gridColumns + 1], --counts[end + gridColumns + 1];
            from = to;
        }
    }
    std::vector<std::uint8_t> needed(gridColumns * gridRows);
    for (std::size_t j = 0; j < gridRows; ++j) {
        std::int32_t open = 0;
        for (std::size_t i = 0; i < gridColumns; ++i) {
            open += spans[j * (gridColumns + 1) + i];
            needed[j * gridColumns + i] = std::uint8_t(open > 0);
        }
    }
    // The density and the voids, then the core through what they take.
    TKeepGrid keep(look, sealPixels, width, height, shift, needed);
    const int floor = CoreFloor(look.Kasure);
    std::vector<std::uint32_t> taken;
    taken.reserve(alpha.size() / 4);
    // Ink is taken where it falls below a half (or the floor, if lower): what stays above
    // joins up as the drawing's ink did, so only the taken ink needs a core, and the core
    // raised to the floor joins it all again.
    const std::int32_t low = std::min(std::max(floor, 0), 128);
    TPressRow pressRow{0, roughness, width, std::uint8_t(low)};
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const int y = runs[r].Y, from = runs[r].From, to = runs[r].To;
        std::uint8_t* row = alpha.data() + std::size_t(y) * w;
        const std::uint8_t* before = original.data() + std::size_t(y) * w;
        if (r == 0 || runs[r - 1].Y != y) {
            std::size_t last = r;
            while (last + 1 < runs.size() && runs[last + 1].Y == y) ++last;
            keep.StartRow(y, from, runs[last].To);
            pressRow.Key = std::uint32_t(PressMix(edgeKey ^ std::uint32_t(2 * y + 1 - height)));
        }
        const std::uint32_t start = std::uint32_t(std::size_t(y) * w);
        if (roughness > 0)
            PressRun<true>(row, before, keep, from, to, pressRow, start, taken);
        else
            PressRun<false>(row, before, keep, from, to, pressRow, start, taken);
    }
    // What must stay of the taken ink keeps the floor, as in the first version's core.
    for (const std::size_t i : InkCoreWithin(original, width, height, taken))
        alpha[i] = std::uint8_t(std::min<int>(original[i], floor));
}

}  // namespace orvan
