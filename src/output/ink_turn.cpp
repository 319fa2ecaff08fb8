#include "output/ink_turn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvan {
namespace {

constexpr std::int64_t kOne = 65536;  // a pixel, in the fixed point of the samples

// Paper around upright in the framed copy: a sample reads its four neighbours, and eight
// samples at once read a row above or below and sixteen bytes along.
constexpr int kTop = 2, kBottom = 2, kLeft = 1, kRight = 16;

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

#if defined(__SSE2__)
__m128i Sixteen(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// A row's sixteen bytes blended along x for eight samples: (a (256 - fx) + b fx + 128) >> 8
// with a the byte under each sample and b the next.
inline __m128i AlongRow(__m128i bytes, __m128i fx, __m128i restX) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_unpacklo_epi8(bytes, zero), b = _mm_unpacklo_epi8(_mm_srli_si128(bytes, 1), zero);
    const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, restX), _mm_mullo_epi16(b, fx)),
                                      _mm_set1_epi16(128));
    return _mm_srli_epi16(sum, 8);
}

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// count eights of a row's samples from x0 on, each sample x's neighbours at column x + shift
// of framed; x and y are the first sample's place, dx and dy its steps. Eight samples span at
// most two rows of framed (|dy| * 8 < a pixel).
void SampleEights(const std::uint8_t* framed, std::size_t stride, std::uint8_t* out, int x0, int count,
                  std::int64_t shift, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) {
    const __m128i lanes = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    const __m128i sign = _mm_set1_epi16(-32768), whole = _mm_set1_epi16(256);
    const __m128i nine = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0);  // the bytes read
    // The fractions of the eight samples' places, which wrap as a 16-bit number does.
    __m128i fracX = _mm_add_epi16(_mm_set1_epi16(std::int16_t(std::uint16_t(x))),
                                  _mm_mullo_epi16(lanes, _mm_set1_epi16(std::int16_t(std::uint16_t(dx)))));
    __m128i fracY = _mm_add_epi16(_mm_set1_epi16(std::int16_t(std::uint16_t(y))),
                                  _mm_mullo_epi16(lanes, _mm_set1_epi16(std::int16_t(std::uint16_t(dy)))));
    const __m128i stepX = _mm_set1_epi16(std::int16_t(std::uint16_t(dx * 8)));
    const __m128i stepY = _mm_set1_epi16(std::int16_t(std::uint16_t(dy * 8)));
    for (int at = x0; at < x0 + 8 * count; at += 8, y += 8 * dy) {
        const std::uint8_t* top = framed + std::size_t(y >> 16) * stride + std::size_t(at + shift);
        // The samples whose row is not the first's: their fraction wrapped past the first's.
        const __m128i first = _mm_xor_si128(_mm_shuffle_epi32(_mm_shufflelo_epi16(fracY, 0), 0), sign);
        const __m128i mine = _mm_xor_si128(fracY, sign);
        const __m128i moved = dy > 0 ? _mm_cmplt_epi16(mine, first) : _mm_cmpgt_epi16(mine, first);
        const bool twoRows = _mm_movemask_epi8(moved) != 0;
        // The row further on (down or up) that the moved samples take.
        const std::uint8_t* further = dy > 0 ? top + 2 * stride : top - stride;
        const __m128i upperBytes = Sixteen(top), lowerBytes = Sixteen(top + stride);
        const __m128i furtherBytes = twoRows ? Sixteen(further) : _mm_setzero_si128();
        __m128i result = _mm_setzero_si128();
        // Most of a seal is paper: eights over paper alone stay paper.
        const __m128i read = _mm_and_si128(_mm_or_si128(_mm_or_si128(upperBytes, lowerBytes), furtherBytes), nine);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(read, _mm_setzero_si128())) != 0xFFFF) {
            const __m128i fx = _mm_srli_epi16(fracX, 8), fy = _mm_srli_epi16(fracY, 8);
            const __m128i restX = _mm_sub_epi16(whole, fx), restY = _mm_sub_epi16(whole, fy);
            __m128i upper = AlongRow(upperBytes, fx, restX), lower = AlongRow(lowerBytes, fx, restX);
            if (twoRows) {
                const __m128i next = AlongRow(furtherBytes, fx, restX);
                if (dy > 0) {
                    upper = Select(moved, lower, upper);
                    lower = Select(moved, next, lower);
                } else {
                    lower = Select(moved, upper, lower);
                    upper = Select(moved, next, upper);
                }
            }
            const __m128i sum = _mm_add_epi16(
                _mm_add_epi16(_mm_mullo_epi16(upper, restY), _mm_mullo_epi16(lower, fy)), _mm_set1_epi16(128));
            result = _mm_packus_epi16(_mm_srli_epi16(sum, 8), _mm_setzero_si128());
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), result);
        fracX = _mm_add_epi16(fracX, stepX);
        fracY = _mm_add_epi16(fracY, stepY);
    }
}
#endif

}  // namespace

TAlphaPlane TurnedAlpha(const TAlphaPlane& upright, int width, int height, double tilt) {
    TAlphaPlane turned;
    turned.Width = std::max(width, 0);
    turned.Height = std::max(height, 0);
    turned.Alpha.assign(std::size_t(turned.Width) * std::size_t(turned.Height), 0);
    const int w = upright.Width, h = upright.Height;
    if (turned.Alpha.empty() || w <= 0 || h <= 0 ||
        upright.Alpha.size() < std::size_t(w) * std::size_t(h))
        return turned;
    const std::size_t stride = std::size_t(w) + kLeft + kRight;
    std::vector<std::uint8_t> framed(stride * std::size_t(h + kTop + kBottom), 0);
    for (int y = 0; y < h; ++y)
        std::memcpy(framed.data() + std::size_t(y + kTop) * stride + kLeft,
                    upright.Alpha.data() + std::size_t(y) * std::size_t(w), std::size_t(w));

    // Turning back by the tilt takes a pixel of the turned plane to its sample in framed:
    // x' = cx' + (x - cx) cos + (y - cy) sin, y' = cy' - (x - cx) sin + (y - cy) cos, from
    // the pixels' centres. Offsets from the centres are whole in half pixels.
    const double turn = tilt * M_PI / 180.0;
    const std::int64_t c = std::llround(std::cos(turn) * double(kOne));
    const std::int64_t s = std::llround(std::sin(turn) * double(kOne));
    // Eight samples at once span two rows at most, over one column shift.
    [[maybe_unused]] const bool eights = c > 0 && std::abs(s) * 8 < kOne;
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
#if defined(__SSE2__)
        // Stretches of one column shift, eight samples at a time; eights that run past a
        // stretch's end are written again by the next stretch, and none runs past the row.
        while (eights && x < to) {
            const std::int64_t lead = sx0 + x * (c - kOne);  // the place less x
            const std::int64_t shift = lead >> 16;
            const std::int64_t end =
                c == kOne ? to : std::min<std::int64_t>(to, x + (lead - shift * kOne) / (kOne - c) + 1);
            const int count = int(std::min<std::int64_t>((end - x + 7) / 8, (turned.Width - x) / 8));
            if (count == 0) break;
            SampleEights(framed.data(), stride, out, x, count, shift, sx0 + x * c, sy0 - x * s, c, -s);
            if (x + 8 * count < end) {
                x += 8 * count;
                break;
            }
            x = int(end);
        }
#endif
        for (; x < to; ++x) out[x] = Sample(framed.data(), stride, sx0 + x * c, sy0 - x * s);
    }
    return turned;
}

}  // namespace orvan
