#pragma once
#include <QString>

#include <cstdint>

namespace orvan {

// Ten percentages that size the text area inside the frame, kept in the settings file.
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

    bool operator==(const TCharBoxOptions&) const = default;
};

// The settings file of a folder: <folder>/orvan.ini, or orvan.ini in the user's configuration
// folder for the user's data folder (model/data_folder.h).
QString SettingsPath(const QString& folder);

// Reads the ten keys of section CharBoxSize afresh; missing or unreadable values give the
// defaults. Each value is kept as its low 16 bits read as a signed number; no range check.
TCharBoxOptions LoadCharBoxOptions(const QString& folder);

// Writes the ten keys (1sei_wd ... rect_ht, in that order) and then Init in section Init,
// each at once. Throws OrvanError on a refused write; keys not yet written stay unwritten.
void SaveCharBoxOptions(const QString& folder, const TCharBoxOptions& options, bool init);

// How many times this program called SaveCharBoxOptions, for holders of the proportions
// that must see its own writes at once, before the system's word of the change arrives.
int CharBoxOptionsSaves();

}  // namespace orvan
