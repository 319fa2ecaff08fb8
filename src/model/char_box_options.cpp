#include "model/char_box_options.h"

#include <atomic>

#include "model/data_folder.h"
#include "model/file_lock.h"
#include "model/ini_file.h"

#include <QDir>

#include <array>
#include <utility>

namespace orvan {
namespace {

constexpr const char* kSection = "CharBoxSize";

// The keys in the order they are written, with the field each one holds.
using Field = std::int16_t TCharBoxOptions::*;
constexpr std::array<std::pair<const char*, Field>, 10> kKeys{{
    {"1sei_wd", &TCharBoxOptions::OneCharWidth},
    {"1sei_ht", &TCharBoxOptions::OneCharHeight},
    {"2sei_wd", &TCharBoxOptions::TwoCharWidth},
    {"2sei_ht", &TCharBoxOptions::TwoCharHeight},
    {"3sei_wd", &TCharBoxOptions::ThreeCharWidth},
    {"3sei_ht", &TCharBoxOptions::ThreeCharHeight},
    {"seimei_wd", &TCharBoxOptions::MultiLineWidth},
    {"seimei_ht", &TCharBoxOptions::MultiLineHeight},
    {"rect_wd", &TCharBoxOptions::RectWidth},
    {"rect_ht", &TCharBoxOptions::RectHeight},
}};
// Read but never written: the options dialog does not offer it, and the ten keys stay the
// file the dialog has always written. A value put in by hand is kept by every writer.
constexpr std::pair<const char*, Field> kRingInnerKey{"ring_in", &TCharBoxOptions::RingInner};

}  // namespace

QString SettingsPath(const QString& folder) {
    return QDir(SettingsFolder(folder)).filePath(QStringLiteral("orvan.ini"));
}

TCharBoxOptions LoadCharBoxOptions(const QString& folder) {
    const IniText ini = IniText::Load(SettingsPath(folder));
    const TCharBoxOptions defaults;
    TCharBoxOptions result;
    for (const auto& [key, field] : kKeys)
        result.*field = static_cast<std::int16_t>(ini.ReadInteger(kSection, key, defaults.*field));
    result.*kRingInnerKey.second = static_cast<std::int16_t>(
        ini.ReadInteger(kSection, kRingInnerKey.first, defaults.*kRingInnerKey.second));
    return result;
}

namespace {
std::atomic<int> saves{0};
}  // namespace

void SaveCharBoxOptions(const QString& folder, const TCharBoxOptions& options, bool init) {
    const QString path = SettingsPath(folder);
    // One writer at a time for all eleven keys: another program's keys never interleave.
    // The ten proportions go in one write of the file, so that none goes without the others.
    const TFileLock lock(path);
    std::vector<std::pair<std::string, std::string>> proportions;
    for (const auto& [key, field] : kKeys) proportions.emplace_back(key, std::to_string(options.*field));
    IniWriteStrings(path, kSection, proportions);
    IniWriteBool(path, "Init", "Init", init);
    ++saves;
}

int CharBoxOptionsSaves() { return saves.load(); }

}  // namespace orvan
