#pragma once
#include <string>
#include <vector>

#include "model/seal_design.h"

namespace orvan {

// One drawable piece of a text line: a double-byte character, a single-byte character, or
// (horizontal directions with HalfWordUnits) single-byte characters merged into one word.
struct TGlyphUnit {
    std::string Text;         // Shift-JIS bytes
    bool DoubleByte = false;  // a lead byte and its trail byte
    int MeasuredWidth = 0;    // advance width in the measuring font, pixels
    int MeasuredHeight = 0;   // cell height (ascent plus descent) of the measuring font

    bool operator==(const TGlyphUnit&) const = default;
};

// One list of units per text line, in text order.
using TGlyphUnits = std::vector<std::vector<TGlyphUnit>>;

// Directions 1 and 2 write in columns; 3 and 4 in rows. A value outside 1..4 (only a design
// that skipped ClampToRanges has one) is taken as vertical.
constexpr bool IsHorizontal(int direction) {
    return direction == HorizontalLeftToRight || direction == HorizontalRightToLeft;
}

// Digits, and 0x41-0x7A: the letters together with the six characters between them.
constexpr bool IsWordChar(unsigned char b) {
    return (b >= 0x30 && b <= 0x39) || (b >= 0x41 && b <= 0x7A);
}

// The em height of the measuring font: 100 points at the primary screen's logical
// resolution, rounded (133 at 96 dpi).
int MeasuringFontHeight();

// Cuts every line into units and measures each in its face (FullFont for double-byte
// characters, HalfFont for the rest) at MeasuringFontHeight, regular style. Throws
// OrvanError at the first unit whose face is not selected (an empty name).
TGlyphUnits BuildGlyphUnits(const std::vector<std::string>& lines, const TSealDesign& design);

}  // namespace orvan
