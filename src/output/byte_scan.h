#pragma once
#include <cstdint>
#include <cstring>

namespace orvan {

// The first x from x on, below width, whose byte has a bit of mask set (width when there is
// none): eight bytes at a time over the rest, where a seal's rows spend most of their
// length. A mask of 0xFF finds any ink; 0x80 finds alpha of at least a half.
inline int NextByteWith(const std::uint8_t* row, int x, int width, std::uint8_t mask) {
    const std::uint64_t masks = mask * 0x0101010101010101ull;
    for (; x + 8 <= width; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, row + x, 8);
        if (eight & masks) break;
    }
    while (x < width && !(row[x] & mask)) ++x;
    return x;
}

// The first x from x on, below width, whose byte is below full (width when there is none):
// eight bytes at a time over runs of full.
inline int NextByteBelow(const std::uint8_t* row, int x, int width, std::uint8_t full) {
    const std::uint64_t fulls = full * 0x0101010101010101ull;
    for (; x + 8 <= width; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, row + x, 8);
        if (eight != fulls) break;
    }
    while (x < width && row[x] >= full) ++x;
    return x;
}

// The first x from x on, below width, whose byte is zero (width when there is none): the
// end of a run of ink, eight bytes at a time.
inline int NextZeroByte(const std::uint8_t* row, int x, int width) {
    for (; x + 8 <= width; x += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, row + x, 8);
        // A byte of zero sets its high bit here; no other byte does before the first zero.
        if ((eight - 0x0101010101010101ull) & ~eight & 0x8080808080808080ull) break;
    }
    while (x < width && row[x]) ++x;
    return x;
}

}  // namespace orvan
