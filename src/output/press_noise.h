#pragma once
// The pressed look's noise: value noise on square lattices, from a seed alone and in integer
// arithmetic, so a seed gives the same pattern on every machine and in every later version.
// Every formula here is pinned by the patterns users keep; a faster form must give the same
// numbers.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orvan {

// SplitMix64's finaliser: every bit of the input reaches every bit of the output. The
// standard library's engines are portable but its distributions are not, so the numbers
// are derived here.
std::uint64_t PressMix(std::uint64_t z);

// A layer's cell, cellPixels wide, in 256ths of a pixel and at least a pixel.
std::int64_t NoiseCellQ(double cellPixels);

// Layers' weighted sum (weights summing to 16) spread about the middle by a contrast in
// sixteenths, so that both ends of the range occur: 0 to 65535.
inline std::int32_t SpreadNoise(std::int32_t weighted, std::int32_t contrast16) {
    const std::int32_t v = 32768 + ((((weighted >> 4) - 32768) * contrast16) >> 4);
    return v < 0 ? 0 : v > 65535 ? 65535 : v;
}

// One layer: random values 0 to 65535 on a lattice whose cells are cellQ/256 pixels wide,
// with its origin at the image's centre (the pattern stays on the seal whatever margin the
// image has), blended smoothly between the lattice points.
class TNoiseLayer {
public:
    // Read at every pixel of the width × height image; or, with a step of 1 or more, at
    // every step-th pixel, on a grid reaching one point past the last pixel: point (i, j)
    // is pixel (i·step, j·step).
    TNoiseLayer(std::uint32_t seed, std::uint32_t layer, std::int64_t cellQ, int width, int height,
                int step = 0);

    // Blends the lattice's columns down to row y, for the pixels from to to of it; the
    // reads below are along that row and within those pixels.
    void StartRow(int y, int from, int to);

    // The layer's value at x on the row last started.
    std::int32_t At(int x) const;

    // Adds weight times the layer's value at each x of [from, to) to sum[x].
    void AddRun(int from, int to, std::int32_t weight, std::int32_t* sum) const;

private:
    struct TAxis {
        std::vector<std::int32_t> Cell;      // a pixel's cell, counted from the first
        std::vector<std::int32_t> Fraction;  // its faded place in the cell, 0 to 65536
        std::vector<std::int32_t> CellEnd;   // the first pixel after each cell
        std::int32_t First = 0;
        std::int32_t Count = 0;
    };
    static TAxis AxisOf(int length, std::int64_t cellQ, int step);

    TAxis x_;
    TAxis y_;
    std::vector<std::int32_t> values_;
    std::vector<std::int32_t> column_;
};

// Layers of one field with their weights (summing to 16), spread around the middle by a
// contrast in sixteenths so that both ends of the range occur. Read a row at a time, and
// only at the pixels asked for: most of a seal's pixels hold no ink.
class TNoiseField {
public:
    struct TLayer {
        double CellPixels;
        int Weight;
    };
    TNoiseField(std::uint32_t seed, std::uint32_t firstLayer, std::initializer_list<TLayer> layers,
                int contrast16, int width, int height);

    void StartRow(int y, int from, int to);

    // The field at x on the row last started, 0 to 65535.
    std::int32_t At(int x) const;

    // The field at each x of [from, to) on the row last started, into out[x]; out is the
    // caller's row of at least to values.
    void Run(int from, int to, std::int32_t* out) const;

private:
    std::vector<TNoiseLayer> layers_;
    std::vector<std::int32_t> weights_;
    std::int32_t contrast16_;
};

}  // namespace orvan
