#include "output/box_blur.h"

#include <algorithm>

namespace orvan {
namespace {

// The rounded mean of span bytes from their sum, by a multiplication: floor(n·m / 2^k) is
// floor(n / span) for every n below 256·span when m = ⌈2^k / span⌉ and 256·span² ≤ 2^k. In
// 16 bits (spans up to 15, every bleed up to 1200 dpi) it is the processor's high-half
// multiply on eight sums at once; in 32 bits it covers spans up to 181. A division per
// pixel would cost more than all the rest.
template <typename Sum, int Shift>
struct TMultipliedMean {
    using TSum = Sum;
    Sum Half, Factor;
    explicit TMultipliedMean(int span)
        : Half(Sum(span / 2)), Factor(Sum(((1u << Shift) + unsigned(span) - 1) / unsigned(span))) {}
    static bool Fits(int span) { return 256ll * span * span <= (1ll << Shift); }
    std::uint8_t operator()(Sum sum) const {
        // Below 2³² in both widths: the sum is under 256·span and the factor about 2^k / span.
        return std::uint8_t((std::uint32_t(Sum(sum + Half)) * Factor) >> Shift);
    }
};
using TMean16 = TMultipliedMean<std::uint16_t, 16>;
using TMean32 = TMultipliedMean<std::uint32_t, 23>;

// The same by a table, for wider spans still.
struct TTabledMean {
    using TSum = std::uint32_t;
    std::vector<std::uint8_t> Means;
    explicit TTabledMean(int span) : Means(std::size_t(255 * span + 1)) {
        for (int sum = 0; sum <= 255 * span; ++sum) Means[std::size_t(sum)] = std::uint8_t((sum + span / 2) / span);
    }
    std::uint8_t operator()(std::uint32_t sum) const { return Means[sum]; }
};

bool Blank(const std::uint8_t* row, int width) {
    return std::all_of(row, row + width, [](std::uint8_t a) { return a == 0; });
}

template <typename Mean>
void Blur(std::vector<std::uint8_t>& plane, int width, int height, int radius, const Mean& mean) {
    const int span = 2 * radius + 1;
    const std::size_t w = std::size_t(width);
    std::vector<typename Mean::TSum> sums(w);
    // Along the rows: each row between zeros, summed as span shifted copies so that the
    // loops run along the memory without a carried dependency. A row without ink stays
    // without.
    std::vector<std::uint8_t> line(w + 2 * std::size_t(radius), 0);
    int firstInk = height, lastInk = -1;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = plane.data() + std::size_t(y) * w;
        if (Blank(row, width)) continue;
        firstInk = std::min(firstInk, y);
        lastInk = y;
        std::copy(row, row + width, line.begin() + radius);
        std::fill(sums.begin(), sums.end(), 0);
        for (int k = 0; k < span; ++k) {
            const std::uint8_t* shifted = line.data() + k;
            for (std::size_t x = 0; x < w; ++x) sums[x] += shifted[x];
        }
        for (std::size_t x = 0; x < w; ++x) row[x] = mean(sums[x]);
    }
    if (lastInk < 0) return;
    // Down the columns all at once, a row at a time: the same sums as one column after
    // another, read along the rows the memory holds. Rows farther than the radius from
    // any ink stay blank.
    const std::vector<std::uint8_t> across = plane;
    auto add = [&](int y, bool adding) {
        const std::uint8_t* row = across.data() + std::size_t(y) * w;
        if (adding)
            for (std::size_t x = 0; x < w; ++x) sums[x] += row[x];
        else
            for (std::size_t x = 0; x < w; ++x) sums[x] -= row[x];
    };
    const int from = std::max(0, firstInk - radius), to = std::min(height, lastInk + radius + 1);
    std::fill(sums.begin(), sums.end(), 0);
    for (int y = std::max(0, from - radius); y < std::min(height, from + radius); ++y) add(y, true);
    for (int y = from; y < to; ++y) {
        if (y + radius < height) add(y + radius, true);
        if (y - radius - 1 >= 0) add(y - radius - 1, false);
        std::uint8_t* row = plane.data() + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x) row[x] = mean(sums[x]);
    }
}

}  // namespace

void BoxBlur(std::vector<std::uint8_t>& plane, int width, int height, int radius) {
    if (radius <= 0 || width <= 0 || height <= 0) return;
    const int span = 2 * radius + 1;
    if (TMean16::Fits(span))
        Blur(plane, width, height, radius, TMean16(span));
    else if (TMean32::Fits(span))
        Blur(plane, width, height, radius, TMean32(span));
    else
        Blur(plane, width, height, radius, TTabledMean(span));
}

}  // namespace orvan
