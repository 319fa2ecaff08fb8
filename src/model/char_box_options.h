#pragma once
#include <QString>

#include <cstdint>

namespace orvan {

// Ten percentages that size the text area inside the frame, kept in the settings file, and
// the company seal's inner circle.
struct TCharBoxOptions {
    std::int16_t OneCharWidth = 95;
    std::int16_t OneCharHeight = 95;
    std::int16_t TwoCharWidth = 95;
    std::int16_t TwoCharHeight = 95;
    std::int16_t ThreeCharWidth = 95;
    std::int16_t ThreeCharHeight = 95;
    std::int16_t MultiLineWidth = 95;
    std::int16_t MultiLineHeight = 95;
    std::int16_t RectWidth = 98;
    std::int16_t RectHeight = 98;
    // The company seal's inner circle, in percent of the outer circle's radius (read within
    // kRingInnerRange): key ring_in, set by hand in the file. 58: carved 18 mm 代表者印 put the inner circle at 10 to 11 mm, which
    // leaves the ring about 3.5 mm for the name and the inner circle room for 代表取締役印
    // in two columns of three at about 3 mm a character.
    std::int16_t RingInner = 58;

    bool operator==(const TCharBoxOptions&) const = default;
};

// The inner circle's proportions that the drawing takes; a value outside is brought to the
// nearest end (the settings file is editable).
struct TPercentRange {
    int Min;
    int Max;
};
constexpr TPercentRange kRingInnerRange{40, 75};

// The settings file of a folder: <folder>/orvan.ini, or orvan.ini in the user's configuration
// folder for the user's data folder (model/data_folder.h).
QString SettingsPath(const QString& folder);

// Reads the keys of section CharBoxSize afresh; missing or unreadable values give the
// defaults. Each value is kept as its low 16 bits read as a signed number; no range check.
TCharBoxOptions LoadCharBoxOptions(const QString& folder);

// Writes the ten keys (1sei_wd ... rect_ht, in that order; ring_in is left as it is) and then Init in section Init,
// each at once. Throws OrvanError on a refused write; keys not yet written stay unwritten.
void SaveCharBoxOptions(const QString& folder, const TCharBoxOptions& options, bool init);

// How many times this program called SaveCharBoxOptions, for holders of the proportions
// that must see its own writes at once, before the system's word of the change arrives.
int CharBoxOptionsSaves();

}  // namespace orvan
