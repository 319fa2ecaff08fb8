#include "output/pressed_look.h"

#include <QDateTime>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <unistd.h>

namespace orvan {
namespace {

// SplitMix64's finaliser: every bit of the input reaches every bit of the output. The
// standard library's engines are portable but its distributions are not, so the numbers
// are derived here.
std::uint64_t Mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A value 0 to 65535 for a lattice point of one noise layer.
std::uint32_t LatticeValue(std::uint32_t seed, std::uint32_t layer, std::int32_t ix,
                           std::int32_t iy) {
    std::uint64_t h = Mix((std::uint64_t(seed) << 32) | layer);
    h = Mix(h ^ std::uint32_t(ix));
    h = Mix(h ^ (std::uint64_t(std::uint32_t(iy)) << 32));
    return std::uint32_t(h >> 48);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// 3t² − 2t³ on 16-bit fractions: the lattice's cells join without creases.
std::int64_t Fade(std::int64_t t) {
    const std::int64_t t2 = (t * t) >> 16;
    return (t2 * (3 * 65536 - 2 * t)) >> 16;
}

// Where each pixel of one axis falls on a layer's lattice: its cell (counted from the first
// cell the axis touches) and faded fraction.
struct TAxis {
    std::vector<std::int32_t> Cell;
    std::vector<std::int32_t> Fraction;  // 0 to 65536
    std::int32_t First = 0;
    std::int32_t Count = 0;
};

// cellQ is the cell's side in 1/256 pixel; the lattice's origin is the image's centre, so
// the pattern stays on the seal whatever margin the image has.
TAxis AxisOf(int length, std::int64_t cellQ) {
    TAxis axis;
    axis.Cell.resize(std::size_t(length));
    axis.Fraction.resize(std::size_t(length));
    for (int i = 0; i < length; ++i) {
        const std::int64_t at = (2 * std::int64_t(i) + 1 - length) * 128;
        const std::int64_t cell = FloorDiv(at, cellQ);
        const std::int64_t fraction = ((at - cell * cellQ) << 16) / cellQ;
        axis.Cell[std::size_t(i)] = std::int32_t(cell);
        axis.Fraction[std::size_t(i)] = std::int32_t(Fade(fraction));
    }
    axis.First = length > 0 ? axis.Cell.front() : 0;
    axis.Count = length > 0 ? axis.Cell.back() - axis.First + 2 : 0;
    for (std::int32_t& cell : axis.Cell) cell -= axis.First;
    return axis;
}

// Value noise: random values on a square lattice, blended smoothly between them.
class TNoiseLayer {
public:
    TNoiseLayer(std::uint32_t seed, std::uint32_t layer, std::int64_t cellQ, int width,
                int height)
        : x_(AxisOf(width, cellQ)), y_(AxisOf(height, cellQ)) {
        values_.resize(std::size_t(x_.Count) * std::size_t(y_.Count));
        for (std::int32_t j = 0; j < y_.Count; ++j)
            for (std::int32_t i = 0; i < x_.Count; ++i)
                values_[std::size_t(j) * std::size_t(x_.Count) + std::size_t(i)] =
                    std::int32_t(LatticeValue(seed, layer, x_.First + i, y_.First + j));
        column_.resize(std::size_t(x_.Count));
    }

    // Blends the lattice's columns down to row y; At then reads along that row.
    void StartRow(int y) {
        const std::size_t j = std::size_t(y_.Cell[std::size_t(y)]);
        const std::int64_t fy = y_.Fraction[std::size_t(y)];
        const std::int32_t* top = values_.data() + j * std::size_t(x_.Count);
        const std::int32_t* bottom = top + x_.Count;
        for (std::size_t i = 0; i < column_.size(); ++i)
            column_[i] = top[i] + std::int32_t(((bottom[i] - top[i]) * fy) >> 16);
    }

    // The layer's value (0 to 65535) at x on the row last started.
    std::int64_t At(int x) const {
        const std::int32_t* at = column_.data() + x_.Cell[std::size_t(x)];
        const std::int64_t left = at[0], right = at[1];
        return left + (((right - left) * x_.Fraction[std::size_t(x)]) >> 16);
    }

private:
    TAxis x_;
    TAxis y_;
    std::vector<std::int32_t> values_;
    std::vector<std::int32_t> column_;
};

// Layers of one field with their weights (summing to 16), spread around the middle so that
// both ends of the range occur. Read a row at a time, and only at the pixels asked for:
// most of a seal's pixels hold no ink.
class TNoiseField {
public:
    struct TLayer {
        double CellPixels;
        int Weight;
    };
    TNoiseField(std::uint32_t seed, std::uint32_t firstLayer, std::initializer_list<TLayer> layers,
                int contrast16, int width, int height)
        : contrast16_(contrast16) {
        std::uint32_t id = firstLayer;
        for (const TLayer& l : layers) {
            const std::int64_t cellQ = std::max<std::int64_t>(256, std::llround(l.CellPixels * 256));
            layers_.emplace_back(seed, id++, cellQ, width, height);
            weights_.push_back(l.Weight);
        }
    }
    void StartRow(int y) {
        for (TNoiseLayer& layer : layers_) layer.StartRow(y);
    }
    // The field at x on the row last started, 0 to 65535.
    std::int64_t At(int x) const {
        std::int64_t v = 0;
        for (std::size_t i = 0; i < layers_.size(); ++i) v += layers_[i].At(x) * weights_[i];
        return std::clamp<std::int64_t>(32768 + (((v >> 4) - 32768) * contrast16_ >> 4), 0, 65535);
    }

private:
    std::vector<TNoiseLayer> layers_;
    std::vector<int> weights_;
    int contrast16_;
};

// A plane of one byte a pixel with a border of zeros one pixel wide, so neighbours need no
// bounds checks.
struct TPlane {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;
    TPlane(int width, int height)
        : Width(width), Height(height), Bytes(std::size_t(width + 2) * std::size_t(height + 2)) {}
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
// line (an end keeps its one neighbour).
std::array<bool, 256> RemovableTable() {
    std::array<bool, 256> table{};
    for (unsigned bits = 0; bits < 256; ++bits) {
        auto empty = [&](int k) { return ((bits >> (k % 8)) & 1u) == 0 ? 1 : 0; };
        int connectivity = 0;
        for (int k = 0; k < 8; k += 2)
            connectivity += empty(k) - empty(k) * empty(k + 1) * empty(k + 2);
        int neighbours = 0;
        for (int k = 0; k < 8; ++k) neighbours += 1 - empty(k);
        table[bits] = connectivity == 1 && neighbours >= 2;
    }
    return table;
}

// A thin core of the ink (alpha of at least a half) with the connections of the ink: the
// ink is peeled from the outside inwards, in the order of its distance from the paper (a
// 3-4 chamfer), one removable pixel at a time, so every piece keeps one connected core
// reaching towards each of its ends. Returns the core's pixels as indices into alpha, in no
// particular order: the core is thin, so its few pixels are cheaper to visit than the plane.
[[gnu::noinline]] std::vector<std::size_t> InkCore(const std::vector<std::uint8_t>& alpha, int width, int height) {
    TPlane core(width, height);
    const std::ptrdiff_t stride = core.Stride();
    std::uint8_t* bytes = core.Bytes.data();
    std::vector<std::int32_t> distance(core.Bytes.size(), 0);
    // The plane and the first sweep of the distance together: a row's pixels need only the
    // rows above, already swept.
    constexpr std::int32_t kFar = 1 << 28;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* source = alpha.data() + std::size_t(y) * std::size_t(width);
        const std::size_t first = core.Index(0, y);
        std::uint8_t* c = bytes + first;
        std::int32_t* d = distance.data() + first;
        for (int x = 0; x < width; ++x) {
            if (source[x] < 128) continue;
            c[x] = 1;
            d[x] = std::min(std::min(kFar, std::min(d[x - 1], d[x - stride]) + 3),
                            std::min(d[x - stride - 1], d[x - stride + 1]) + 4);
        }
    }
    // The second sweep settles each pixel's distance, so it goes to its distance's bucket
    // there; the sweep runs backwards, so each bucket holds its pixels in reverse raster order.
    std::vector<std::vector<std::uint32_t>> buckets;
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t first = core.Index(0, y);
        std::int32_t* d = distance.data() + first;
        for (int x = width - 1; x >= 0; --x) {
            if (!d[x]) continue;
            d[x] = std::min(std::min(d[x], std::min(d[x + 1], d[x + stride]) + 3),
                            std::min(d[x + stride + 1], d[x + stride - 1]) + 4);
            if (std::size_t(d[x]) >= buckets.size()) buckets.resize(std::size_t(d[x]) + 1);
            buckets[std::size_t(d[x])].push_back(std::uint32_t(first + std::size_t(x)));
        }
    }
    if (buckets.empty()) return {};

    static const std::array<bool, 256> removable = RemovableTable();
    // Pixels in order of distance, in raster order within one distance.
    std::vector<std::uint32_t> left;
    for (const std::vector<std::uint32_t>& bucket : buckets)
        for (auto it = bucket.rbegin(); it != bucket.rend(); ++it) {
            if (removable[NeighbourBits(bytes + *it, stride)])
                bytes[*it] = 0;
            else
                left.push_back(*it);
        }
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
    // What is left is the core: every pixel of the ink was either peeled or kept here.
    std::vector<std::size_t> pixels(left.size());
    const std::size_t planeWidth = std::size_t(stride);
    std::transform(left.begin(), left.end(), pixels.begin(), [&](std::uint32_t i) {
        return (i / planeWidth - 1) * std::size_t(width) + (i % planeWidth - 1);
    });
    return pixels;
}

// A box blur of the given radius, zeros beyond the edges, rounded to the nearest.
[[gnu::noinline]] void BoxBlur(std::vector<std::uint8_t>& plane, int width, int height, int radius) {
    if (radius <= 0) return;
    const int span = 2 * radius + 1;
    // The rounded means by their sums: a division per pixel costs more than the rest.
    std::vector<std::uint8_t> mean(std::size_t(255 * span + 1));
    for (int sum = 0; sum <= 255 * span; ++sum) mean[std::size_t(sum)] = std::uint8_t((sum + span / 2) / span);
    // Along the rows: each row between zeros, so the window slides without a test at the
    // ends. A row without ink stays without.
    std::vector<std::uint8_t> line(std::size_t(width + 2 * radius), 0);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = plane.data() + std::size_t(y) * std::size_t(width);
        if (std::all_of(row, row + width, [](std::uint8_t a) { return a == 0; })) continue;
        std::copy(row, row + width, line.begin() + radius);
        const std::uint8_t* padded = line.data();
        int sum = 0;
        for (int i = 0; i < span - 1; ++i) sum += padded[i];
        for (int x = 0; x < width; ++x) {
            sum += padded[x + span - 1];
            row[x] = mean[std::size_t(sum)];
            sum -= padded[x];
        }
    }
    // Down the columns all at once, a row at a time: the same sums as one column after
    // another, read along the rows the memory holds.
    const std::vector<std::uint8_t> across = plane;
    std::vector<int> sums(std::size_t(width), 0);
    auto add = [&](int y, int sign) {
        const std::uint8_t* row = across.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) sums[std::size_t(x)] += sign * row[x];
    };
    for (int y = 0; y < std::min(radius, height); ++y) add(y, 1);
    for (int y = 0; y < height; ++y) {
        if (y + radius < height) add(y + radius, 1);
        if (y - radius - 1 >= 0) add(y - radius - 1, -1);
        std::uint8_t* row = plane.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) row[x] = mean[std::size_t(sums[std::size_t(x)])];
    }
}

// Noise layers, one number each, so the patterns of the effects are independent.
enum : std::uint32_t { kVoidLayers = 0x100, kDensityLayers = 0x200, kEdgeLayers = 0x300 };

// The share of the seal's side a void cluster takes.
constexpr double kVoidCluster = 0.07;
constexpr double kDensityCluster = 0.22;
constexpr double kEdgeCluster = 0.012;
// How far ink bleeds at full にじみ.
constexpr double kBleedMm = 0.08;
// What the core of a stroke keeps at least, up to かすれ 50.
constexpr int kCoreFloor = 176;

// How much of the ink a void takes, 0 to 65536, for a void field value and a strength: a
// thin patch where the field nears the threshold, a void beyond it. Rises with the
// strength at every field value, so the ink only ever falls as かすれ rises.
std::int64_t VoidShare(std::int64_t field, int strength) {
    if (strength <= 0) return 0;
    const std::int64_t threshold = 75366 - std::int64_t(strength) * 49152 / 100;
    constexpr std::int64_t kThin = 8000;   // the thin patch before a void
    constexpr std::int64_t kEdge = 2000;   // a void's soft border
    constexpr std::int64_t kThinShare = 30000;
    const std::int64_t d = field - threshold;
    if (d <= -kThin) return 0;
    if (d <= 0) return (d + kThin) * kThinShare / kThin;
    if (d >= kEdge) return 65536;
    return kThinShare + d * (65536 - kThinShare) / kEdge;
}

int CoreFloor(int kasure) {
    return kasure <= 50 ? kCoreFloor : kCoreFloor * (100 - kasure) / 50;
}

std::uint8_t Scaled(std::int64_t alpha, std::int64_t keep65536) {
    return std::uint8_t(std::clamp<std::int64_t>((alpha * keep65536 + 32768) >> 16, 0, 255));
}

}  // namespace

TPressedLook ClampedLook(TPressedLook look) {
    look.Kasure = std::clamp(look.Kasure, 0, kMaxPressStrength);
    look.Nijimi = std::clamp(look.Nijimi, 0, kMaxPressStrength);
    look.Tilt = std::isfinite(look.Tilt) ? std::clamp(look.Tilt, -kMaxTiltDegrees, kMaxTiltDegrees)
                                         : 0.0;
    return look;
}

std::uint32_t NewPressSeed() {
    static std::uint64_t counter = 0;
    const std::uint64_t now = std::uint64_t(QDateTime::currentMSecsSinceEpoch());
    return std::uint32_t(Mix(now ^ (std::uint64_t(getpid()) << 40) ^ Mix(++counter)) >> 32);
}

std::uint32_t NthPressSeed(std::uint32_t seed, int n) {
    if (n == 0) return seed;
    return std::uint32_t(Mix((std::uint64_t(seed) << 32) ^ std::uint32_t(n)) >> 32);
}

void PressInk(QImage& ink, const TPressedLook& wanted, const TPressScale& scale) {
    const TPressedLook look = ClampedLook(wanted);
    if (!look.ChangesInk() || ink.format() != QImage::Format_ARGB32 || ink.isNull()) return;
    const int width = ink.width();
    const int height = ink.height();

    // The ink's colour: that of its first pixel with ink whose colour is not black.
    QRgb colour = 0;
    std::vector<std::uint8_t> original(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        std::uint8_t* out = original.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) out[x] = std::uint8_t(row[x] >> 24);
        for (int x = 0; x < width && !colour; ++x)
            if (out[x]) colour = row[x] & 0xFFFFFFu;
    }
    std::vector<std::uint8_t> alpha = original;
    const double sealPixels = std::max(1.0, scale.SealMm * scale.PixelsPerMm);

    if (look.Nijimi > 0) {
        // Soft, rough edges: the ink bleeds a little, and the bled edge is moved in and out
        // by a fine noise.
        const int radius = std::max(1, int(std::lround(look.Nijimi * kBleedMm * scale.PixelsPerMm / 100)));
        BoxBlur(alpha, width, height, radius);
        TNoiseField edge(look.Seed, kEdgeLayers,
                         {{sealPixels * kEdgeCluster, 10}, {sealPixels * kEdgeCluster / 2.3, 6}}, 40,
                         width, height);
        TNoiseField density(look.Seed, kDensityLayers,
                            {{sealPixels * kDensityCluster, 11}, {sealPixels * kDensityCluster / 2.7, 5}},
                            40, width, height);
        const std::int64_t roughness = std::int64_t(look.Nijimi) * 120 / 100;
        const std::int64_t fading = std::int64_t(look.Nijimi) * 26214 / 100;  // 0.4 at 100
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = alpha.data() + std::size_t(y) * std::size_t(width);
            if (std::all_of(row, row + width, [](std::uint8_t a) { return a == 0; })) continue;
            edge.StartRow(y);
            density.StartRow(y);
            for (int x = 0; x < width; ++x) {
                std::uint8_t& a = row[x];
                if (!a) continue;
                std::int64_t v = a;
                if (v < 255) v = std::clamp<std::int64_t>(v + ((edge.At(x) - 32768) * roughness >> 15), 0, 255);
                a = Scaled(v, 65536 - (density.At(x) * fading >> 16));
            }
        }
    }

    if (look.Kasure > 0) {
        TNoiseField voids(look.Seed, kVoidLayers,
                          {{sealPixels * kVoidCluster, 8},
                           {sealPixels * kVoidCluster / 2.1, 5},
                           {sealPixels * kVoidCluster / 4.3, 3}},
                          44, width, height);
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = alpha.data() + std::size_t(y) * std::size_t(width);
            if (std::all_of(row, row + width, [](std::uint8_t a) { return a == 0; })) continue;
            voids.StartRow(y);
            for (int x = 0; x < width; ++x)
                if (row[x]) row[x] = Scaled(row[x], 65536 - VoidShare(voids.At(x), look.Kasure));
        }
    }

    const int floor = CoreFloor(look.Kasure);
    if (floor > 0) {
        for (const std::size_t i : InkCore(original, width, height))
            alpha[i] = std::max(alpha[i], std::min(original[i], std::uint8_t(floor)));
    }

    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(ink.scanLine(y));
        const std::uint8_t* a = alpha.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x)
            row[x] = (unsigned(a[x]) << 24) | (colour & (0u - unsigned(a[x] != 0)));
    }
}

}  // namespace orvan
