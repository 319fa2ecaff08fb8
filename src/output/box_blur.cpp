#include "output/box_blur.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "output/byte_scan.h"
#include "output/wide_vectors.h"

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
    // The means of n sums into out. The factors are copied out first: out's bytes may alias
    // anything, so members would be read again at every store and the loop not vectorised.
    void operator()(const Sum* sums, std::uint8_t* out, std::size_t n) const {
        const Sum half = Half, factor = Factor;
        std::size_t x = 0;
#if defined(__SSE2__)
        // GCC does not find the high-half multiply in the loop below; eight at a time here.
        if constexpr (sizeof(Sum) == 2 && Shift == 16) {
            const __m128i h = _mm_set1_epi16(std::int16_t(half)), f = _mm_set1_epi16(std::int16_t(factor));
            for (; x + 8 <= n; x += 8) {
                const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + x));
                const __m128i m = _mm_mulhi_epu16(_mm_add_epi16(s, h), f);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(m, m));
            }
        }
#endif
        // Below 2³² in both widths: the sum is under 256·span and the factor about 2^k / span.
        for (; x < n; ++x)
            out[x] = std::uint8_t(((std::uint32_t(sums[x]) + half) * std::uint32_t(factor)) >> Shift);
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
    void operator()(const std::uint32_t* sums, std::uint8_t* out, std::size_t n) const {
        for (std::size_t x = 0; x < n; ++x) out[x] = Means[sums[x]];
    }
};

bool Blank(const std::uint8_t* row, int width) { return NextByteWith(row, 0, width, 0xFF) == width; }

// The sums of span bytes from line[x] on, for each x below n: in one pass for the spans the
// usual bleeds take (Span known), else as span shifted copies added in turn.
template <int Span, typename Sum>
void SpanSums(const std::uint8_t* __restrict line, Sum* __restrict sum, std::size_t n, int span) {
    if constexpr (Span > 0) {
        for (std::size_t x = 0; x < n; ++x) {
            Sum s = 0;
            for (int k = 0; k < Span; ++k) s = Sum(s + line[x + std::size_t(k)]);
            sum[x] = s;
        }
    } else {
        std::fill(sum, sum + n, Sum(0));
        for (int k = 0; k < span; ++k)
            for (std::size_t x = 0; x < n; ++x) sum[x] = Sum(sum[x] + line[x + std::size_t(k)]);
    }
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
        using TSum = typename Mean::TSum;
        switch (span) {
            case 3: SpanSums<3, TSum>(line.data(), sums.data(), w, span); break;
            case 5: SpanSums<5, TSum>(line.data(), sums.data(), w, span); break;
            case 7: SpanSums<7, TSum>(line.data(), sums.data(), w, span); break;
            case 9: SpanSums<9, TSum>(line.data(), sums.data(), w, span); break;
            default: SpanSums<0, TSum>(line.data(), sums.data(), w, span); break;
        }
        mean(sums.data(), row, w);
    }
    if (lastInk < 0) return;
    // Down the columns all at once, a row at a time: the same sums as one column after
    // another, read along the rows the memory holds. Rows farther than the radius from
    // any ink stay blank.
    // Each row is overwritten once the sums have passed it; the rows still to be taken off
    // the sums are kept across in a ring of radius + 1 rows (a copy of the whole plane
    // would cost more than the blur).
    const int from = std::max(0, firstInk - radius), to = std::min(height, lastInk + radius + 1);
    const std::size_t ringRows = std::size_t(radius) + 1;
    std::vector<std::uint8_t> ring(ringRows * w);
    typename Mean::TSum* __restrict sum = sums.data();
    auto add = [&](const std::uint8_t* __restrict row) {
        for (std::size_t x = 0; x < w; ++x) sum[x] += row[x];
    };
    auto take = [&](const std::uint8_t* __restrict row) {
        for (std::size_t x = 0; x < w; ++x) sum[x] -= row[x];
    };
    std::fill(sums.begin(), sums.end(), 0);
    for (int y = std::max(0, from - radius); y < std::min(height, from + radius); ++y)
        add(plane.data() + std::size_t(y) * w);
    for (int y = from; y < to; ++y) {
        const int leaving = y - radius - 1;
        const std::uint8_t* gone = leaving >= from ? ring.data() + std::size_t(leaving - from) % ringRows * w
                                   : leaving >= 0  ? plane.data() + std::size_t(leaving) * w
                                                   : nullptr;
        if (y + radius < height && gone) {
            // Both in one pass; the sums wrap in between but end in range.
            const std::uint8_t* __restrict coming = plane.data() + std::size_t(y + radius) * w;
            for (std::size_t x = 0; x < w; ++x) sum[x] = typename Mean::TSum(sum[x] + coming[x] - gone[x]);
        } else {
            if (y + radius < height) add(plane.data() + std::size_t(y + radius) * w);
            if (gone) take(gone);
        }
        std::uint8_t* row = plane.data() + std::size_t(y) * w;
        std::copy(row, row + width, ring.begin() + std::ptrdiff_t(std::size_t(y - from) % ringRows * w));
        mean(sums.data(), row, w);
    }
}

}  // namespace

ORVAN_WIDE_VECTORS_INLINING void BoxBlur(std::vector<std::uint8_t>& plane, int width, int height,
                                         int radius) {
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
