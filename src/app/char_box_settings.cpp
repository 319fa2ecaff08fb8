/*
 * Keeps the settings file's proportions, reading them again when the watcher reports a change to
 * the file or its folder, or when this program's save counter has moved since the last read.
 */
#include "app/char_box_settings.h"

#include <QFileInfo>

namespace orvan {

CharBoxSettings::CharBoxSettings(const QString& folder) : folder_(folder) {
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, [this] { Refresh(); });
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, [this] { Refresh(); });
    Refresh();
}

const TCharBoxOptions& CharBoxSettings::Proportions() {
    if (saves_ != CharBoxOptionsSaves()) Refresh();
    return proportions_;
}

void CharBoxSettings::Refresh() {
    saves_ = CharBoxOptionsSaves();
    // A file renamed over the old one is another file: it is watched anew each time.
    const QString path = SettingsPath(folder_);
    const QString settingsFolder = QFileInfo(path).absolutePath();
    // The folder is watched once it exists, so a settings file created later still sets off a
    // Refresh that starts watching it.
    if (watcher_.directories().isEmpty() && QFileInfo(settingsFolder).isDir())
        watcher_.addPath(settingsFolder);
    if (!watcher_.files().contains(path) && QFileInfo(path).isFile()) watcher_.addPath(path);
    proportions_ = LoadCharBoxOptions(folder_);
}

}  // namespace orvan
