#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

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
// none): eight bytes at a time, where a seal's rows spend most of their length. A mask of
// 0xFF finds any ink; 0x80 finds alpha of at least a half.
inline int NextByteWith(const std::uint8_t* row, int x, int width, std::uint8_t mask) {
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
// end of a run of ink, eight bytes at a time.
inline int NextZeroByte(const std::uint8_t* row, int x, int width) {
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
