#include "model/init_settings.h"

#include "model/char_box_options.h"
#include "model/file_lock.h"
#include "model/ini_file.h"

namespace orvan {

bool ReadInitFlag(const QString& folder, bool def) {
    return IniReadBool(SettingsPath(folder), "Init", "Init", def);
}

bool ReadInitFlagForClose(const QString& folder, bool def) {
    return IniReadBool(SettingsPath(folder), "init", "init", def);
}

int ReadEditingNr(const QString& folder) {
    return IniReadInteger(SettingsPath(folder), "Init", "EditingNr", -1);
}

bool ReadEditedFlag(const QString& folder) {
    return IniReadBool(SettingsPath(folder), "Init", "Edited", false);
}

void WriteEditingState(const QString& folder, int editingNr, bool edited) {
    const QString path = SettingsPath(folder);
    const TFileLock lock(path);
    IniWriteInteger(path, "init", "EditingNr", editingNr);
    IniWriteBool(path, "init", "Edited", edited);
}

}  // namespace orvan
