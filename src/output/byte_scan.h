#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvan {

namespace byte_scan {
// The place of the first byte flagged in flags, a word whose bytes are flagged by a bit each:
// in memory order, which on a little-endian machine is the lowest.
inline int FirstFlagged(std::uint64_t flags) {
    if constexpr (std::endian::native == std::endian::little) return std::countr_zero(flags) / 8;
    else return std::countl_zero(flags) / 8;
}
}  // namespace byte_scan

// The first x from x on, below width, whose byte has a bit of mask set (width when there is
// none): sixteen bytes at a time where the processor has SSE2, else eight, over the paper
// where a seal's rows spend most of their length. A mask of 0xFF finds any ink; 0x80 finds
// alpha of at least a half.
inline int NextByteWith(const std::uint8_t* row, int x, int width, std::uint8_t mask) {
#if defined(__SSE2__)
    // Sixteen at a time: a byte with none of mask's bits compares equal to zero after the and.
    const __m128i bits = _mm_set1_epi8(char(mask)), zero = _mm_setzero_si128();
    for (; x + 16 <= width; x += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const unsigned empty = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(sixteen, bits), zero)));
        if (empty != 0xFFFFu) return x + std::countr_zero(~empty & 0xFFFFu);
    }
#endif
    const std::uint64_t masks = mask * 0x0101010101010101ull;
    for (; x + 8 <= width; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, row + x, 8);
        if (const std::uint64_t hits = eight & masks) return x + byte_scan::FirstFlagged(hits);
    }
    while (x < width && !(row[x] & mask)) ++x;
    return x;
}

// The first x from x on, below width, whose byte is zero (width when there is none): the
// end of a run of ink, sixteen or eight bytes at a time as above.
inline int NextZeroByte(const std::uint8_t* row, int x, int width) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 16 <= width; x += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        if (const unsigned zeros = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, zero))))
            return x + std::countr_zero(zeros);
    }
#endif
    for (; x + 8 <= width; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, row + x, 8);
        // A byte of zero sets its high bit here. A borrow from it may set the bit of a byte
        // after it too, never of one before, so the first bit set is the first zero.
        const std::uint64_t zeros = (eight - 0x0101010101010101ull) & ~eight & 0x8080808080808080ull;
        if (zeros) {
            if constexpr (std::endian::native == std::endian::little) return x + byte_scan::FirstFlagged(zeros);
            break;  // the borrow runs the other way in the word: find it byte by byte
        }
    }
    while (x < width && row[x]) ++x;
    return x;
}

}  // namespace orvan
