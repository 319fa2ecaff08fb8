#pragma once
#include <string>
#include <vector>

namespace orvan {

// The two font lists of the window: Full holds the Japanese (Shift-JIS charset) families,
// Half holds those and every other family; each sorted without regard to letter case,
// without duplicates and without "@" vertical variants. Names are Shift-JIS byte strings.
struct TFontLists {
    std::vector<std::string> Full;
    std::vector<std::string> Half;
};

// The name without the foundry tag that Qt adds to a family several foundries provide
// ("C059 [UKWN]", "C059 [urw]" -> "C059", "Standard Symbols PS [URW ]"): a trailing
// " [TAG]" whose TAG is printable ASCII without brackets. Other names come back as they are.
std::string WithoutFoundryTag(const std::string& name);

// The entry of the list whose name equals name without regard to letter case (the first
// one from the top), as the list spells it; a name with a foundry tag that no entry has finds
// the entry of its plain family (the lists hold plain names). Empty when there is none (no
// selection).
std::string FindFace(const std::vector<std::string>& list, const std::string& name);

// Entry 0 of a list, or empty (no selection) when the list is empty.
std::string FirstFace(const std::vector<std::string>& list);

// The height in pixels of every item of a font list whose font is `points` points on a
// screen of logicalDpi pixels per inch: |T| + points div 2, with T = -points * logicalDpi / 72
// truncated toward zero (not rounded: 11 points at 96 dpi give T = -14). The product is a
// 32-bit integer, the division by 72 floating point. It depends on the size and the screen
// only, so a list measures once, not per item: 22 at 96 dpi, 26 at 120, 30 at 144 for 12 points.
int FontListItemHeight(int points, int logicalDpi);

}  // namespace orvan
