#pragma once
#include <cstddef>
#include <cstdint>

namespace orvan {

// The CRC-32 of the PNG standard: reflected polynomial 0xEDB88320, register starting at
// 0xFFFFFFFF, complemented at the end. Feed pieces with UpdatePngCrc on a register that
// starts at kPngCrcStart and finish with FinishPngCrc.
constexpr std::uint32_t kPngCrcStart = 0xFFFFFFFFu;
std::uint32_t UpdatePngCrc(std::uint32_t crc, const std::uint8_t* data, std::size_t size);
constexpr std::uint32_t FinishPngCrc(std::uint32_t crc) { return crc ^ 0xFFFFFFFFu; }

}  // namespace orvan
