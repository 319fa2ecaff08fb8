#include "model/print_settings.h"

#include "model/char_box_options.h"
#include "model/ini_file.h"

namespace orvan {

bool ReadHighDefinitionPrint(const QString& folder) {
    return IniReadBool(SettingsPath(folder), "Print", "kouseisai", true);
}

void WriteHighDefinitionPrint(const QString& folder, bool on) {
    IniWriteBool(SettingsPath(folder), "Print", "kouseisai", on);
}

}  // namespace orvan
