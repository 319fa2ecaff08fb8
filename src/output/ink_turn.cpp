#include "output/ink_turn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "output/press_parts.h"
#include "output/wide_vectors.h"

namespace orvan {
namespace {

constexpr std::int64_t kOne = 65536;  // a pixel, in the fixed point of the samples

// Paper around upright in the framed copy: a sample reads its four neighbours, and sixteen
// samples at once read a row above or below and seventeen bytes along.
constexpr int kTop = 2, kBottom = 2, kLeft = 1, kRight = 17;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// The x, as an interval [first, second), for which lo <= start + x d < hi.
std::pair<std::int64_t, std::int64_t> Within(std::int64_t start, std::int64_t d, std::int64_t lo,
                                             std::int64_t hi) {
    if (d > 0) return {CeilDiv(lo - start, d), CeilDiv(hi - start, d)};
    if (d < 0) return {FloorDiv(start - hi, -d) + 1, FloorDiv(start - lo, -d) + 1};
    return lo <= start && start < hi ? std::pair<std::int64_t, std::int64_t>{INT64_MIN / 4, INT64_MAX / 4}
                                     : std::pair<std::int64_t, std::int64_t>{0, 0};
}

// The sample at x, y (1/65536 pixel, in framed) from its four neighbours: whole pixels weigh
// 256, and each line rounds to a byte. The wide form below gives the same numbers.
std::uint8_t Sample(const std::uint8_t* framed, std::size_t stride, std::int64_t x, std::int64_t y) {
    const std::uint8_t* top = framed + std::size_t(y >> 16) * stride + std::size_t(x >> 16);
    const std::uint32_t fx = std::uint32_t(x >> 8) & 255u, fy = std::uint32_t(y >> 8) & 255u;
    const std::uint32_t upper = (top[0] * (256 - fx) + top[1] * fx + 128) >> 8;
    const std::uint32_t lower = (top[stride] * (256 - fx) + top[stride + 1] * fx + 128) >> 8;
    return std::uint8_t((upper * (256 - fy) + lower * fy + 128) >> 8);
}

// The wide form: n samples at once in vectors that the compiler maps onto the processor's
// (sixteen are two SSE2 registers or one of AVX2).
typedef std::uint8_t TBytes8 __attribute__((vector_size(8)));
typedef std::uint16_t TWords8 __attribute__((vector_size(16)));
typedef std::uint8_t TBytes16 __attribute__((vector_size(16)));
typedef std::uint16_t TWords16 __attribute__((vector_size(32)));

template <class V>
bool AnySet(const V& v) {
    std::uint64_t words[sizeof(V) / 8];
    std::memcpy(words, &v, sizeof v);
    std::uint64_t any = 0;
    for (const std::uint64_t w : words) any |= w;
    return any != 0;
}

// A row blended along x: (a (256 - fx) + b fx + 128) >> 8 with a the byte under each sample
// and b the next. By reference: wide vectors passed by value would change the calling
// convention between the builds for the two processors.
template <class TBytes, class TWords>
[[gnu::always_inline]] inline void Along(const TBytes& a, const TBytes& b, const TWords& fx,
                                         const TWords& restX, TWords& blended) {
    blended = (__builtin_convertvector(a, TWords) * restX + __builtin_convertvector(b, TWords) * fx + 128) >> 8;
}

// count runs of n samples of a row from x0 on, sample x's neighbours at column x + shift of
// framed; x and y are the first sample's place, dx and dy its steps. n samples span at most
// two rows of framed (|dy| n < a pixel). The same numbers as Sample.
template <class TBytes, class TWords>
[[gnu::always_inline]] inline void SampleLanes(const std::uint8_t* framed, std::size_t stride,
                                               std::uint8_t* out, int x0, int count, std::int64_t shift,
                                               std::int64_t x, std::int64_t y, std::int64_t dx,
                                               std::int64_t dy) {
    constexpr int n = int(sizeof(TBytes));
    TWords lanes;
    for (int i = 0; i < n; ++i) lanes[i] = std::uint16_t(i);
    // The fractions of the samples' places, which wrap as 16-bit numbers do.
    TWords fracX = std::uint16_t(x) + lanes * std::uint16_t(dx);
    TWords fracY = std::uint16_t(y) + lanes * std::uint16_t(dy);
    const std::uint16_t stepX = std::uint16_t(dx * n), stepY = std::uint16_t(dy * n);
    for (int at = x0; at < x0 + n * count; at += n, y += n * dy, fracX += stepX, fracY += stepY) {
        const std::uint8_t* top = framed + std::size_t(y >> 16) * stride + std::size_t(at + shift);
        // The samples whose row is not the first's: their fraction wrapped past the first's.
        const TWords first = TWords{} + fracY[0];
        const TWords moved = TWords(dy > 0 ? fracY < first : fracY > first);
        // The row further on (down or up) that the moved samples take; read whether any does
        // or not, for a branch here would go either way.
        const std::uint8_t* further = dy > 0 ? top + 2 * stride : top - stride;
        const TBytes upperA = LoadVector<TBytes>(top), upperB = LoadVector<TBytes>(top + 1);
        const TBytes lowerA = LoadVector<TBytes>(top + stride), lowerB = LoadVector<TBytes>(top + stride + 1);
        const TBytes furtherA = LoadVector<TBytes>(further), furtherB = LoadVector<TBytes>(further + 1);
        TBytes result{};
        // Most of a seal is paper: samples over paper alone stay paper.
        if (AnySet(TBytes(upperA | upperB | lowerA | lowerB | furtherA | furtherB))) {
            const TWords fx = fracX >> 8, fy = fracY >> 8;
            const TWords restX = 256 - fx, restY = 256 - fy;
            TWords upper, lower, next;
            Along(upperA, upperB, fx, restX, upper);
            Along(lowerA, lowerB, fx, restX, lower);
            Along(furtherA, furtherB, fx, restX, next);
            if (dy > 0) {
                upper = (moved & lower) | (~moved & upper);
                lower = (moved & next) | (~moved & lower);
            } else {
                lower = (moved & upper) | (~moved & lower);
                upper = (moved & next) | (~moved & upper);
            }
            result = __builtin_convertvector(TWords((upper * restY + lower * fy + 128) >> 8), TBytes);
        }
        std::memcpy(out + at, &result, sizeof result);
    }
}

// Built for the baseline processor and for AVX2, which takes sixteen samples a step.
ORVAN_WIDE_VECTORS void SampleSixteens(const std::uint8_t* framed, std::size_t stride, std::uint8_t* out,
                                       int x0, int count, std::int64_t shift, std::int64_t x,
                                       std::int64_t y, std::int64_t dx, std::int64_t dy) {
    SampleLanes<TBytes16, TWords16>(framed, stride, out, x0, count, shift, x, y, dx, dy);
}

// For the steeper tilts, where sixteen samples may span three rows.
ORVAN_WIDE_VECTORS void SampleEights(const std::uint8_t* framed, std::size_t stride, std::uint8_t* out,
                                     int x0, int count, std::int64_t shift, std::int64_t x,
                                     std::int64_t y, std::int64_t dx, std::int64_t dy) {
    SampleLanes<TBytes8, TWords8>(framed, stride, out, x0, count, shift, x, y, dx, dy);
}

// The upright ink of w × h pixels turned into a plane of width × height, its rows read by
// readRow(y, out) into out[0, w).
template <class ReadRow>
TAlphaPlane Turned(int w, int h, const ReadRow& readRow, int width, int height, double tilt) {
    TAlphaPlane turned;
    turned.Width = std::max(width, 0);
    turned.Height = std::max(height, 0);
    turned.Alpha.assign(std::size_t(turned.Width) * std::size_t(turned.Height), 0);
    if (turned.Alpha.empty() || w <= 0 || h <= 0) return turned;
    // The upright ink with its paper around it; only the paper is cleared, for every other
    // byte is read in.
    const std::size_t stride = std::size_t(w) + kLeft + kRight;
    const std::size_t framedRows = std::size_t(h + kTop + kBottom);
    const auto framedOwner = std::make_unique_for_overwrite<std::uint8_t[]>(stride * framedRows);
    std::uint8_t* const framed = framedOwner.get();
    std::memset(framed, 0, stride * kTop + kLeft);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = framed + std::size_t(y + kTop) * stride + kLeft;
        readRow(y, row);
        // This row's right-hand paper and the next row's left-hand.
        std::memset(row + w, 0, kRight + kLeft);
    }
    std::memset(framed + std::size_t(h + kTop) * stride + kLeft, 0, stride * kBottom - kLeft);

    // Turning back by the tilt takes a pixel of the turned plane to its sample in framed:
    // x' = cx' + (x - cx) cos + (y - cy) sin, y' = cy' - (x - cx) sin + (y - cy) cos, from
    // the pixels' centres. Offsets from the centres are whole in half pixels.
    const double turn = std::isfinite(tilt) ? tilt * M_PI / 180.0 : 0.0;
    const std::int64_t c = std::llround(std::cos(turn) * double(kOne));
    const std::int64_t s = std::llround(std::sin(turn) * double(kOne));
    // Samples taken n at a time span two rows at most, over one column shift.
    const int lanes = c <= 0 ? 0 : std::abs(s) * 16 < kOne ? 16 : std::abs(s) * 8 < kOne ? 8 : 0;
    const std::int64_t firstX = 1 - std::int64_t(width);
    for (int y = 0; y < turned.Height; ++y) {
        const std::int64_t down = 2 * std::int64_t(y) + 1 - height;
        const std::int64_t sx0 = (kOne * (w - 1 + 2 * kLeft) + firstX * c + down * s) >> 1;
        const std::int64_t sy0 = (kOne * (h - 1 + 2 * kTop) - firstX * s + down * c) >> 1;
        std::uint8_t* out = turned.Alpha.data() + std::size_t(y) * std::size_t(turned.Width);
        // The samples that touch upright: columns kLeft - 1 to kLeft + w - 1 and rows kTop - 1
        // to kTop + h - 1 of framed; the rest is paper.
        const auto across = Within(sx0, c, (kLeft - 1) * kOne, (kLeft + w) * kOne);
        const auto down_ = Within(sy0, -s, (kTop - 1) * kOne, (kTop + h) * kOne);
        const int from = int(std::clamp<std::int64_t>(std::max(across.first, down_.first), 0, turned.Width));
        const int to = int(std::clamp<std::int64_t>(std::min(across.second, down_.second), from, turned.Width));
        int x = from;
        // Stretches of one column shift, n samples at a time; runs past a stretch's end are
        // written again by the next stretch, and none runs past the row.
        while (lanes > 0 && x < to) {
            const std::int64_t lead = sx0 + x * (c - kOne);  // the place less x
            const std::int64_t shift = lead >> 16;
            const std::int64_t end =
                c == kOne ? to : std::min<std::int64_t>(to, x + (lead - shift * kOne) / (kOne - c) + 1);
            const int count =
                int(std::min<std::int64_t>((end - x + lanes - 1) / lanes, (turned.Width - x) / lanes));
            if (count == 0) break;
            (lanes == 16 ? SampleSixteens : SampleEights)(framed, stride, out, x, count, shift,
                                                          sx0 + x * c, sy0 - x * s, c, -s);
            if (x + lanes * count < end) {
                x += lanes * count;
                break;
            }
            x = int(end);
        }
        for (; x < to; ++x) out[x] = Sample(framed, stride, sx0 + x * c, sy0 - x * s);
    }
    return turned;
}

}  // namespace

TAlphaPlane TurnedAlpha(const TAlphaPlane& upright, int width, int height, double tilt) {
    const int w = upright.Width, h = upright.Height;
    if (w > 0 && h > 0 && upright.Alpha.size() < std::size_t(w) * std::size_t(h))
        return Turned(0, 0, [](int, std::uint8_t*) {}, width, height, tilt);
    return Turned(
        w, h,
        [&](int y, std::uint8_t* out) {
            std::memcpy(out, upright.Alpha.data() + std::size_t(y) * std::size_t(w), std::size_t(w));
        },
        width, height, tilt);
}

TAlphaPlane TurnedPixelsAlpha(const std::uint8_t* pixels, std::size_t stride, int w, int h, int width,
                              int height, double tilt) {
    return Turned(
        w, h,
        [&](int y, std::uint8_t* out) { AlphaOfPixels(pixels + std::size_t(y) * stride, w, out); },
        width, height, tilt);
}

}  // namespace orvan
