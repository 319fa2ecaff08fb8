#include "output/press_noise.h"

#include <algorithm>
#include <cmath>

namespace orvan {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// 3t² − 2t³ on 16-bit fractions: the lattice's cells join without creases.
std::int64_t Fade(std::int64_t t) {
    const std::int64_t t2 = (t * t) >> 16;
    return (t2 * (3 * 65536 - 2 * t)) >> 16;
}

// from + ⌊(to − from)·fraction / 65536⌋ in 32 bits: the fraction split into its high and
// low bytes keeps every product within an int (|to − from| < 2¹⁶), and the floor of the
// two parts' sum is the floor of the whole, so the loops that use it vectorise.
inline std::int32_t NoiseBlend(std::int32_t from, std::int32_t to, std::int32_t fraction) {
    const std::int32_t d = to - from;
    return from + ((d * (fraction >> 8) + ((d * (fraction & 255)) >> 8)) >> 8);
}

}  // namespace

std::uint64_t PressMix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::int64_t NoiseCellQ(double cellPixels) {
    return std::max<std::int64_t>(256, std::llround(cellPixels * 256));
}

TNoiseLayer::TAxis TNoiseLayer::AxisOf(int pixels, std::int64_t cellQ, int step) {
    TAxis axis;
    const int length = step <= 0 || pixels <= 0 ? pixels : (pixels - 1) / step + 2;
    axis.Cell.resize(std::size_t(length));
    axis.Fraction.resize(std::size_t(length));
    for (int i = 0; i < length; ++i) {
        const std::int64_t at = (2 * std::int64_t(i) * std::max(1, step) + 1 - pixels) * 128;
        const std::int64_t cell = FloorDiv(at, cellQ);
        const std::int64_t fraction = ((at - cell * cellQ) << 16) / cellQ;
        axis.Cell[std::size_t(i)] = std::int32_t(cell);
        axis.Fraction[std::size_t(i)] = std::int32_t(Fade(fraction));
    }
    axis.First = length > 0 ? axis.Cell.front() : 0;
    axis.Count = length > 0 ? axis.Cell.back() - axis.First + 2 : 0;
    for (std::int32_t& cell : axis.Cell) cell -= axis.First;
    // Read at every pixel, a cell is at least a pixel wide (cellQ ≥ 256), so no cell is
    // skipped; on a coarser grid a skipped cell's end is never asked for.
    axis.CellEnd.assign(std::size_t(axis.Count), length);
    for (int i = 0; i < length; ++i) axis.CellEnd[std::size_t(axis.Cell[std::size_t(i)])] = i + 1;
    return axis;
}

TNoiseLayer::TNoiseLayer(std::uint32_t seed, std::uint32_t layer, std::int64_t cellQ, int width,
                         int height, int step)
    : x_(AxisOf(width, cellQ, step)), y_(AxisOf(height, cellQ, step)) {
    // A lattice point's value is the top 16 bits of Mix(Mix(Mix(seed·2³² | layer) ^ ix) ^
    // iy·2³²): the first two steps are shared by a layer and by a column.
    const std::uint64_t ofLayer = PressMix((std::uint64_t(seed) << 32) | layer);
    std::vector<std::uint64_t> ofColumn(std::size_t(x_.Count));
    for (std::int32_t i = 0; i < x_.Count; ++i)
        ofColumn[std::size_t(i)] = PressMix(ofLayer ^ std::uint32_t(x_.First + i));
    values_.resize(std::size_t(x_.Count) * std::size_t(y_.Count));
    for (std::int32_t j = 0; j < y_.Count; ++j) {
        const std::uint64_t iy = std::uint64_t(std::uint32_t(y_.First + j)) << 32;
        std::int32_t* row = values_.data() + std::size_t(j) * std::size_t(x_.Count);
        for (std::int32_t i = 0; i < x_.Count; ++i)
            row[i] = std::int32_t(PressMix(ofColumn[std::size_t(i)] ^ iy) >> 48);
    }
    column_.resize(std::size_t(x_.Count));
}

void TNoiseLayer::StartRow(int y, int from, int to) {
    if (from >= to) return;
    const std::size_t j = std::size_t(y_.Cell[std::size_t(y)]);
    const std::int32_t fy = y_.Fraction[std::size_t(y)];
    const std::int32_t* top = values_.data() + j * std::size_t(x_.Count);
    const std::int32_t* bottom = top + x_.Count;
    const std::size_t last = std::size_t(x_.Cell[std::size_t(to - 1)]) + 1;
    for (std::size_t i = std::size_t(x_.Cell[std::size_t(from)]); i <= last; ++i)
        column_[i] = NoiseBlend(top[i], bottom[i], fy);
}

std::int32_t TNoiseLayer::At(int x) const {
    const std::int32_t* at = column_.data() + x_.Cell[std::size_t(x)];
    return NoiseBlend(at[0], at[1], x_.Fraction[std::size_t(x)]);
}

void TNoiseLayer::AddRun(int from, int to, std::int32_t weight, std::int32_t* sum) const {
    const std::int32_t* fraction = x_.Fraction.data();
    if (x_.Count * 4 > std::int32_t(x_.Cell.size())) {
        // Cells of a few places each: a place at a time, without a loop for each cell whose
        // few turns the processor cannot foresee.
        const std::int32_t* cells = x_.Cell.data();
        const std::int32_t* column = column_.data();
        for (int x = from; x < to; ++x) {
            const std::int32_t* at = column + cells[x];
            sum[x] += weight * NoiseBlend(at[0], at[1], fraction[x]);
        }
        return;
    }
    for (int x = from; x < to;) {
        const std::int32_t cell = x_.Cell[std::size_t(x)];
        const int end = std::min(to, x_.CellEnd[std::size_t(cell)]);
        const std::int32_t left = column_[std::size_t(cell)], right = column_[std::size_t(cell) + 1];
        for (; x < end; ++x) sum[x] += weight * NoiseBlend(left, right, fraction[x]);
    }
}

TNoiseField::TNoiseField(std::uint32_t seed, std::uint32_t firstLayer,
                         std::initializer_list<TLayer> layers, int contrast16, int width, int height)
    : contrast16_(contrast16) {
    std::uint32_t id = firstLayer;
    for (const TLayer& l : layers) {
        layers_.emplace_back(seed, id++, NoiseCellQ(l.CellPixels), width, height);
        weights_.push_back(l.Weight);
    }
}

void TNoiseField::StartRow(int y, int from, int to) {
    for (TNoiseLayer& layer : layers_) layer.StartRow(y, from, to);
}

std::int32_t TNoiseField::At(int x) const {
    std::int32_t v = 0;
    for (std::size_t i = 0; i < layers_.size(); ++i) v += layers_[i].At(x) * weights_[i];
    return SpreadNoise(v, contrast16_);
}

void TNoiseField::Run(int from, int to, std::int32_t* out) const {
    std::fill(out + from, out + to, 0);
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].AddRun(from, to, weights_[i], out);
    for (int x = from; x < to; ++x) out[x] = SpreadNoise(out[x], contrast16_);
}

}  // namespace orvan
