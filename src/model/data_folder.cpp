#include "model/data_folder.h"

#include "model/orvan_error.h"
#include "model/system_reason.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace orvan {
namespace {

// The generic locations with our own name appended, not the application's locations: the
// test programs and both executables then agree whatever their application names are.
QString Below(QStandardPaths::StandardLocation location) {
    return QDir::cleanPath(QStandardPaths::writableLocation(location) + QStringLiteral("/Orvan"));
}

QString Absolute(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

void CreateFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        throw OrvanError(WithReason(QStringLiteral("フォルダー %1 を作成できません").arg(folder),
                                    SystemReason(error.value())));
}

}  // namespace

QString UserDataFolder() { return Below(QStandardPaths::GenericDataLocation); }

QString UserConfigFolder() { return Below(QStandardPaths::GenericConfigLocation); }

bool IsPortableFolder(const QString& executableFolder) {
    const QDir dir(executableFolder);
    for (const char* name : {"orvan.ini", "orvan.dat", "portable"})
        if (QFileInfo::exists(dir.filePath(QLatin1String(name)))) return true;
    return false;
}

QString ChooseDataFolder(const QString& executableFolder, const QString& given) {
    if (!given.isEmpty()) return given;
    if (IsPortableFolder(executableFolder)) return executableFolder;
    return UserDataFolder();
}

QString SettingsFolder(const QString& dataFolder) {
    if (!dataFolder.isEmpty() && Absolute(dataFolder) == UserDataFolder()) return UserConfigFolder();
    return dataFolder;
}

void CreateDataFolders(const QString& dataFolder) {
    CreateFolder(dataFolder);
    CreateFolder(SettingsFolder(dataFolder));
}

}  // namespace orvan
