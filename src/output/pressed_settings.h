#pragma once
#include "output/pressed_look.h"

#include <QString>

namespace orvan {

// The pressed look the export and print dialogs last used, and whether it is on: section
// "Press" of the settings file, keys "on", "kasure", "katamuki" (the tilt in tenths of a
// degree), "nijimi", "seed" and "version" (how the seed makes its pattern). Missing or
// unreadable values are off (seed 0); a seed without a version was kept before there were
// versions, so it is of the first; values out of range are brought into it.
struct TPressedSettings {
    bool On = false;
    TPressedLook Look;
    bool operator==(const TPressedSettings&) const = default;
};

TPressedSettings ReadPressedSettings(const QString& folder);
// All keys in one write. Throws OrvanError when the settings file cannot be written.
void WritePressedSettings(const QString& folder, const TPressedSettings& settings);

// The look the outputs take: the kept one when on, else none.
TPressedLook EffectiveLook(const TPressedSettings& settings);

}  // namespace orvan
