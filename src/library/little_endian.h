#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// Explicit little-endian access to byte buffers, so that stored records never depend on
// the layout or byte order of a struct in memory. Offsets are checked by the caller's
// fixed-size spans; these helpers only assemble and split the bytes.
namespace orvan::le {

inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const auto b = bytes.subspan(offset, 4);
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
           (std::uint32_t(b[3]) << 24);
}

inline std::int32_t ReadI32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::int32_t>(ReadU32(bytes, offset));
}

inline void WriteU32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
    const auto b = bytes.subspan(offset, 4);
    b[0] = std::uint8_t(value & 0xFF);
    b[1] = std::uint8_t((value >> 8) & 0xFF);
    b[2] = std::uint8_t((value >> 16) & 0xFF);
    b[3] = std::uint8_t((value >> 24) & 0xFF);
}

inline void WriteI32(std::span<std::uint8_t> bytes, std::size_t offset, std::int32_t value) {
    WriteU32(bytes, offset, static_cast<std::uint32_t>(value));
}

}  // namespace orvan::le
