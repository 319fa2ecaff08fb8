#pragma once
#include "model/font_lists.h"

#include <QList>
#include <QString>

#include <functional>

namespace orvan {

// The longest family name the lists hold, in bytes.
constexpr std::size_t kFontListNameBytes = 64;

// A family as the font database lists it, and whether it supports Japanese.
struct TFontFamily {
    QString Name;
    bool Japanese = false;
};

// Fills the two font lists from the families: a family supporting the Japanese writing
// system goes into both lists (it stands for the Shift-JIS charset), any other into the
// half-width list only. Names lose the foundry tags Qt adds ("C059 [urw]" and "C059 [UKWN]"
// are one row "C059", for which Qt picks the foundry), are Shift-JIS, cut at
// kFontListNameBytes; a name that Shift-JIS cannot hold is left out. Each list is sorted
// without regard to letter case, keeps the first of names that differ only in case, and
// drops "@" vertical variants.
TFontLists FontListsOf(const QList<TFontFamily>& families);

// Whether an installed family supports the Japanese writing system, as the font database
// says.
bool SupportsJapanese(const QString& family);

// FontListsOf the installed families.
TFontLists BuildFontLists();

// Whether a face shows its own name legibly, given which characters it has: it must have
// every character of the name, and when the name has ASCII letters also one of the
// quotation marks and dashes beyond Latin-1 ("–", "’", "“") that Latin text faces carry.
// Symbol faces fail that: they put their symbols on the 8-bit codes, letters included
// ("Standard Symbols PS" would read as Greek, "D050000L" as dingbats), and map nothing
// beyond them. Such names are shown in the list's font.
bool DrawsOwnName(const QString& name, const std::function<bool(char32_t)>& hasCharacter);
// The same for an installed family, by the characters of the face Qt picks for it.
bool FamilyDrawsOwnName(const QString& family);

// The rules every list is put through after filling: sorted by bytes with ASCII letters
// folded to lower case (stable, so of names equal but for case the one added first stays),
// later duplicates and names beginning with "@" removed.
void SortFontList(std::vector<std::string>& list);

}  // namespace orvan
