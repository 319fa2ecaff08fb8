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

// The entry of the list whose name equals name without regard to letter case (the first
// one from the top), as the list spells it; empty when there is none (no selection).
std::string FindFace(const std::vector<std::string>& list, const std::string& name);

// Entry 0 of a list, or empty (no selection) when the list is empty.
std::string FirstFace(const std::vector<std::string>& list);

}  // namespace orvan
