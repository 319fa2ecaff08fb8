#include "output/ink_core.h"
#include "output/wide_vectors.h"

#include "output/byte_scan.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace orvan {
namespace {

// A plane of one byte a pixel with a border of zeros one pixel wide, so neighbours need no
// bounds checks. Made cleared, or (Uncleared) with every byte to be written before it is read.
struct TPlane {
    enum TUncleared { Uncleared };
    int Width = 0;
    int Height = 0;
    std::size_t Size;
    std::unique_ptr<std::uint8_t[]> Owner;
    std::uint8_t* Bytes;
    TPlane(int width, int height, TUncleared)
        : Width(width), Height(height), Size(std::size_t(width + 2) * std::size_t(height + 2)),
          Owner(std::make_unique_for_overwrite<std::uint8_t[]>(Size)), Bytes(Owner.get()) {}
    TPlane(int width, int height) : TPlane(width, height, Uncleared) { std::fill(Bytes, Bytes + Size, 0); }
    std::size_t Index(int x, int y) const {
        return std::size_t(y + 1) * std::size_t(Width + 2) + std::size_t(x + 1);
    }
    std::ptrdiff_t Stride() const { return Width + 2; }
};

// The eight neighbours of a pixel as bits, east first and counter-clockwise (y upwards).
// The plane holds only 0 and 1.
inline unsigned NeighbourBits(const std::uint8_t* p, std::ptrdiff_t stride) {
    return unsigned(p[1]) | unsigned(p[1 - stride]) << 1 | unsigned(p[-stride]) << 2 |
           unsigned(p[-1 - stride]) << 3 | unsigned(p[-1]) << 4 | unsigned(p[-1 + stride]) << 5 |
           unsigned(p[stride]) << 6 | unsigned(p[1 + stride]) << 7;
}

// Whether a pixel with these neighbours can go without changing how the ink hangs
// together (a simple point: Yokoi's 8-connectivity number is 1) and without shortening a
// line (an end keeps its one neighbour). With inner, a pixel inside the ink can go too: it
// opens a hole but cuts nothing.
std::array<bool, 256> RemovableTable(bool inner) {
    std::array<bool, 256> table{};
    for (unsigned bits = 0; bits < 256; ++bits) {
        auto empty = [&](int k) { return ((bits >> (k % 8)) & 1u) == 0 ? 1 : 0; };
        int connectivity = 0;
        for (int k = 0; k < 8; k += 2)
            connectivity += empty(k) - empty(k) * empty(k + 1) * empty(k + 2);
        int neighbours = 0;
        for (int k = 0; k < 8; ++k) neighbours += 1 - empty(k);
        table[bits] = (connectivity == 1 && neighbours >= 2) || (inner && neighbours == 8);
    }
    return table;
}

// Peels the pixels ink (plane indices in raster order, with their distances) in the order
// of their distance, in raster order within one distance (a counting sort), one removable
// pixel at a time; returns the pixels of ink that stay, as indices into the image.
template <typename Distance>
std::vector<std::size_t> Peeled(TPlane& core, const std::vector<std::uint32_t>& ink,
                                const std::vector<Distance>& settled, std::int32_t farthest,
                                const std::array<bool, 256>& removable) {
    const std::ptrdiff_t stride = core.Stride();
    std::uint8_t* bytes = core.Bytes;
    std::vector<std::uint32_t> start(std::size_t(farthest) + 2, 0);
    for (const Distance e : settled) ++start[std::size_t(e) + 1];
    for (std::size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
    std::vector<std::uint32_t> order(ink.size());
    for (std::size_t k = 0; k < ink.size(); ++k) order[start[std::size_t(settled[k])]++] = ink[k];
    // Without a branch a pixel: whether one goes is as good as a coin toss.
    std::vector<std::uint32_t> left(order.size());
    std::size_t kept = 0;
    for (const std::uint32_t i : order) {
        const bool goes = removable[NeighbourBits(bytes + i, stride)];
        bytes[i] = std::uint8_t(!goes);
        left[kept] = i;
        kept += !goes;
    }
    left.resize(kept);
    // What one peeling left two pixels thick; a few sweeps over what is left settle it.
    for (int sweep = 0; sweep < 4; ++sweep) {
        const std::size_t before = left.size();
        std::erase_if(left, [&](std::uint32_t i) {
            if (!removable[NeighbourBits(bytes + i, stride)]) return false;
            bytes[i] = 0;
            return true;
        });
        if (left.size() == before) break;
    }
    // What is left stays: every pixel of ink was either peeled or kept here.
    std::vector<std::size_t> pixels(left.size());
    const std::size_t planeWidth = std::size_t(stride);
    std::transform(left.begin(), left.end(), pixels.begin(), [&](std::uint32_t i) {
        return (i / planeWidth - 1) * std::size_t(core.Width) + (i % planeWidth - 1);
    });
    return pixels;
}

// The core with distances of type Distance, which must hold three times the width: a
// distance grows by at most 3 a pixel along a row from the paper before the row's ink.
template <typename Distance>
std::vector<std::size_t> CoreWith(const std::vector<std::uint8_t>& alpha, int width, int height) {
    TPlane core(width, height);
    const std::ptrdiff_t stride = core.Stride();
    std::uint8_t* bytes = core.Bytes;
    std::vector<Distance> distance(core.Size, 0);
    // The ink's pixels as plane indices in raster order, found by the first sweep; the
    // later passes visit these alone.
    std::vector<std::uint32_t> ink;
    ink.reserve(alpha.size() / 4);
    // The plane and the first sweep of the distance together: a row's pixels need only the
    // rows above, already swept, and the pixel before, carried along its run.
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* source = alpha.data() + std::size_t(y) * std::size_t(width);
        const std::size_t first = core.Index(0, y);
        std::uint8_t* c = bytes + first;
        Distance* d = distance.data() + first;
        const Distance* up = d - stride;
        for (int x = NextByteWith(source, 0, width, 0x80); x < width;
             x = NextByteWith(source, x, width, 0x80)) {
            std::int32_t before = 0;  // paper
            for (; x < width && source[x] >= 128; ++x) {
                c[x] = 1;
                before = std::min(std::min<std::int32_t>(before, up[x]) + 3,
                                  std::min<std::int32_t>(up[x - 1], up[x + 1]) + 4);
                d[x] = Distance(before);
                ink.push_back(std::uint32_t(first + std::size_t(x)));
            }
        }
    }
    if (ink.empty()) return {};
    // The second sweep, backwards, settles each distance. The pixel after is either ink,
    // settled just before, or paper (0): carried along rather than read back from memory
    // just written. The settled distances are kept beside the pixels too, for the sort.
    std::vector<Distance> settled(ink.size());
    std::int32_t farthest = 0;
    Distance* d = distance.data();
    std::uint32_t after = 0;
    std::int32_t afterDistance = 0;
    for (std::size_t k = ink.size(); k-- > 0;) {
        const std::uint32_t i = ink[k];
        const std::int32_t right = after == i + 1 ? afterDistance : 0;
        afterDistance = std::min(std::min<std::int32_t>(d[i], std::min<std::int32_t>(right, d[i + stride]) + 3),
                                 std::min<std::int32_t>(d[i + stride + 1], d[i + stride - 1]) + 4);
        d[i] = Distance(afterDistance);
        settled[k] = Distance(afterDistance);
        after = i;
        farthest = std::max(farthest, afterDistance);
    }
    static const std::array<bool, 256> removable = RemovableTable(false);
    return Peeled(core, ink, settled, farthest, removable);
}

// The same peeling of only the pixels in may, the rest of the ink staying as it is. The
// distance is through those pixels to the paper; the ink that stays is as far as can be.
template <typename Distance>
std::vector<std::size_t> CoreWithinWith(const std::vector<std::uint8_t>& alpha, int width, int height,
                                        const std::vector<std::uint32_t>& may) {
    constexpr std::int32_t kFar =
        std::int32_t(std::min<std::int64_t>(std::numeric_limits<Distance>::max(), 1 << 30));
    // The plane and the distances are written below only where they are read: not zeroed
    // first as well.
    TPlane core(width, height, TPlane::Uncleared);
    const std::ptrdiff_t stride = core.Stride();
    std::uint8_t* bytes = core.Bytes;
    const auto distanceOwner = std::make_unique_for_overwrite<Distance[]>(core.Size);
    Distance* const distance = distanceOwner.get();
    std::fill(distance, distance + stride, Distance(0));
    std::fill(distance + core.Index(-1, height), distance + core.Size, Distance(0));
    std::fill(bytes, bytes + stride, 0);
    std::fill(bytes + core.Index(-1, height), bytes + core.Size, 0);
    // Only the rows of may and those next to them are read; the rest stay paper.
    const int top = std::max(0, int(may.front() / std::uint32_t(width)) - 1);
    const int bottom = std::min(height, int(may.back() / std::uint32_t(width)) + 2);
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* __restrict source = alpha.data() + std::size_t(y) * std::size_t(width);
        const std::size_t first = core.Index(0, y);
        std::uint8_t* __restrict plane = bytes + first;
        Distance* __restrict far = distance + first;
        far[-1] = far[width] = 0;
        plane[-1] = plane[width] = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t ink = source[x] >> 7;
            plane[x] = ink;
            far[x] = Distance(Distance(0 - Distance(ink)) & Distance(kFar));
        }
    }
    std::vector<std::uint32_t> ink(may.size());
    {
        // Raster order: each pixel's row follows from the one before without a division.
        std::uint32_t rowStart = 0, row = 0;
        for (std::size_t k = 0; k < may.size(); ++k) {
            while (may[k] >= rowStart + std::uint32_t(width)) rowStart += std::uint32_t(width), ++row;
            ink[k] = std::uint32_t(core.Index(int(may[k] - rowStart), int(row)));
        }
    }
    // The two sweeps carry the pixel beside along a run, as the full core's do, rather than
    // read back what was just written.
    Distance* d = distance;
    std::uint32_t beside = 0;
    std::int32_t besideDistance = 0;
    for (const std::uint32_t i : ink) {
        const std::int32_t left = beside + 1 == i ? besideDistance : d[i - 1];
        besideDistance = std::min({std::int32_t(d[i]), std::min<std::int32_t>(left, d[i - stride]) + 3,
                                   std::min<std::int32_t>(d[i - stride - 1], d[i - stride + 1]) + 4, kFar});
        d[i] = Distance(besideDistance);
        beside = i;
    }
    std::vector<Distance> settled(ink.size());
    std::int32_t farthest = 0;
    beside = 0;
    for (std::size_t k = ink.size(); k-- > 0;) {
        const std::uint32_t i = ink[k];
        const std::int32_t right = beside == i + 1 ? besideDistance : d[i + 1];
        besideDistance = std::min({std::int32_t(d[i]), std::min<std::int32_t>(right, d[i + stride]) + 3,
                                   std::min<std::int32_t>(d[i + stride - 1], d[i + stride + 1]) + 4});
        d[i] = Distance(besideDistance);
        settled[k] = Distance(besideDistance);
        beside = i;
        if (besideDistance < kFar) farthest = std::max(farthest, besideDistance);
    }
    // Pixels with no way to the paper through the others go last.
    for (Distance& e : settled) e = Distance(std::min<std::int32_t>(e, farthest + 1));
    static const std::array<bool, 256> removable = RemovableTable(true);
    return Peeled(core, ink, settled, farthest + 1, removable);
}

}  // namespace

std::vector<std::size_t> InkCore(const std::vector<std::uint8_t>& alpha, int width, int height) {
    if (3 * (std::int64_t(width) + 1) <= 0xFFFF) return CoreWith<std::uint16_t>(alpha, width, height);
    return CoreWith<std::int32_t>(alpha, width, height);
}

ORVAN_WIDE_VECTORS_INLINING std::vector<std::size_t> InkCoreWithin(
    const std::vector<std::uint8_t>& alpha, int width, int height, const std::vector<std::uint32_t>& may) {
    if (may.empty()) return {};
    // Strictly below: the largest 16-bit distance marks a pixel with no way to the paper.
    if (3 * (std::int64_t(width) + 1) < 0xFFFF) return CoreWithinWith<std::uint16_t>(alpha, width, height, may);
    return CoreWithinWith<std::int32_t>(alpha, width, height, may);
}

}  // namespace orvan
