/*
 * Reads and writes the pressed look in the settings file's "Press" section, and turns it into the
 * look the outputs use. The tilt is stored as an integer in tenths of a degree, and the seed as a
 * decimal string so that all 32 bits survive. Every look passes through ClampedLook on both read
 * and write, so out-of-range values reach neither the outputs nor the file.
 */
#include "output/pressed_settings.h"

#include "model/char_box_options.h"
#include "model/ini_file.h"

#include <cmath>
#include <string>

namespace orvan {
namespace {

constexpr char kSection[] = "Press";

}  // namespace

TPressedSettings ReadPressedSettings(const QString& folder) {
    const QString path = SettingsPath(folder);
    TPressedSettings s;
    s.On = IniReadBool(path, kSection, "on", false);
    s.Look.Kasure = IniReadInteger(path, kSection, "kasure", 0);
    s.Look.Nijimi = IniReadInteger(path, kSection, "nijimi", 0);
    // A stored 25 reads as 2.5 degrees; writing rounds back with lround, so 2.54 is kept as 25.
    s.Look.Tilt = IniReadInteger(path, kSection, "katamuki", 0) / 10.0;
    // A seed takes all 32 bits, beyond what the ini integers hold.
    const std::optional<std::string> seed = IniReadString(path, kSection, "seed");
    if (seed) {
        bool ok = false;
        const qulonglong value = QString::fromStdString(*seed).toULongLong(&ok);
        // A seed that fails to parse or exceeds 32 bits is ignored, leaving the look's default
        // seed.
        if (ok && value <= 0xFFFFFFFFull) s.Look.Seed = std::uint32_t(value);
    }
    // A seed kept before versions were written down was made in the first.
    s.Look.Version = IniReadInteger(path, kSection, "version", seed ? kFirstPressVersion : kPressVersion);
    s.Look = ClampedLook(s.Look);
    return s;
}

void WritePressedSettings(const QString& folder, const TPressedSettings& settings) {
    const TPressedLook look = ClampedLook(settings.Look);
    // All keys go in a single IniWriteStrings call, and the values come from the clamped look, not
    // the one passed in.
    IniWriteStrings(SettingsPath(folder), kSection,
                    {{"on", settings.On ? "1" : "0"},
                     {"kasure", std::to_string(look.Kasure)},
                     {"katamuki", std::to_string(std::lround(look.Tilt * 10))},
                     {"nijimi", std::to_string(look.Nijimi)},
                     {"seed", std::to_string(look.Seed)},
                     {"version", std::to_string(look.Version)}});
}

TPressedLook EffectiveLook(const TPressedSettings& settings) {
    // When off, the result is a default-constructed look, whatever look is kept.
    return settings.On ? ClampedLook(settings.Look) : TPressedLook{};
}

}  // namespace orvan
