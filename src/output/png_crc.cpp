#include "output/png_crc.h"

#include <array>

namespace orvan {
namespace {

// Table 0 is the standard byte-at-a-time table; tables 1 to 7 extend it to eight bytes a
// step ("slicing by 8"), which keeps the CRC of large image data from costing more than
// a small part of the compression time. The result is the same.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

CrcTables BuildTables() {
    CrcTables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t n = 0; n < 256; ++n)
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}

const CrcTables& Tables() {
    static const CrcTables tables = BuildTables();  // built once, on the first use
    return tables;
}

}  // namespace

std::uint32_t UpdatePngCrc(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
    const CrcTables& t = Tables();
    for (; size >= 8; size -= 8, data += 8) {
        const std::uint32_t low = crc ^ (std::uint32_t(data[0]) | (std::uint32_t(data[1]) << 8) |
                                         (std::uint32_t(data[2]) << 16) |
                                         (std::uint32_t(data[3]) << 24));
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^
              t[4][low >> 24] ^ t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
    }
    for (; size > 0; --size, ++data) crc = t[0][(crc ^ *data) & 0xFF] ^ (crc >> 8);
    return crc;
}

}  // namespace orvan
