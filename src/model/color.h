#pragma once
#include <cstdint>

namespace orvan {

// A colour as the design and the stored records hold it: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

constexpr TColor clRed = 0x000000FF;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clBlack = 0x00000000;

constexpr int RedOf(TColor c) { return int(c & 0xFF); }
constexpr int GreenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return int((c >> 16) & 0xFF); }
constexpr TColor MakeColor(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

// Qt's QRgb is 0xAARRGGBB; these convert without pulling Qt Gui into the model.
constexpr std::uint32_t ToQRgb(TColor c) {
    return 0xFF000000u | (std::uint32_t(RedOf(c)) << 16) | (std::uint32_t(GreenOf(c)) << 8) |
           std::uint32_t(BlueOf(c));
}
constexpr TColor FromQRgb(std::uint32_t rgb) {
    return MakeColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

}  // namespace orvan
