#pragma once
#include "model/font_lists.h"

namespace orvan {

// The longest family name the lists hold, in bytes.
constexpr std::size_t kFontListNameBytes = 64;

// Fills the two font lists from the installed families: a family supporting the Japanese
// writing system goes into both lists (it stands for the Shift-JIS charset), any other into
// the half-width list only. Names are Shift-JIS, cut at kFontListNameBytes; a name that
// Shift-JIS cannot hold is left out. Each list is sorted without regard to letter case,
// keeps the first of names that differ only in case, and drops "@" vertical variants.
TFontLists BuildFontLists();

// The rules every list is put through after filling: sorted by bytes with ASCII letters
// folded to lower case (stable, so of names equal but for case the one added first stays),
// later duplicates and names beginning with "@" removed.
void SortFontList(std::vector<std::string>& list);

}  // namespace orvan
