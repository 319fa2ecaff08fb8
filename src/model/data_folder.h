#pragma once
#include <QString>

// Where the programs keep orvan.ini, orvan.dat and last.dat. The window and orvan-cli both
// ask here, so they always work on the same files.
namespace orvan {

// The user's own folders (QStandardPaths, XDG_DATA_HOME and XDG_CONFIG_HOME honoured):
QString UserDataFolder();    // e.g. ~/.local/share/Orvan: orvan.dat, last.dat
QString UserConfigFolder();  // e.g. ~/.config/Orvan: orvan.ini

// Portable mode: the executable's folder already holds orvan.ini or orvan.dat, or a file
// named "portable" (the build folder has one, so the built programs keep their files there).
bool IsPortableFolder(const QString& executableFolder);

// The folder of the library and last state: `given` when not empty (orvan-cli --dir), else
// the executable's folder in portable mode, else the user's data folder.
QString ChooseDataFolder(const QString& executableFolder, const QString& given = {});

// The folder whose orvan.ini goes with a data folder: the user's configuration folder for
// the user's data folder, the data folder itself for any other (portable, --dir).
QString SettingsFolder(const QString& dataFolder);

// Creates the data folder and its settings folder where they are missing. Throws OrvanError
// naming the folder and the reason when that fails.
void CreateDataFolders(const QString& dataFolder);

}  // namespace orvan
