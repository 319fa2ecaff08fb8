#include "model/data_folder.h"

#include "model/orvan_error.h"
#include "model/system_reason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>
#include <system_error>

namespace orvan {
namespace {

// HOME when it is an absolute path, else the home folder the system names for the user;
// never "/" for an unset HOME, which would put our files below the root.
QString HomeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home)) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && QDir::isAbsolutePath(QFile::decodeName(found->pw_dir)))
        return QFile::decodeName(found->pw_dir);
    return {};
}

// The XDG base folder of the variable, with our own name appended. The base directory rule:
// a relative path in the variable is ignored, as an unset one is. Our own reading rather
// than QStandardPaths, which takes a relative one as it is and an unset HOME as "/".
QString Below(const char* variable, const char* belowHome) {
    QString base = qEnvironmentVariable(variable);
    if (!QDir::isAbsolutePath(base)) {
        const QString home = HomeFolder();
        // No home to be found: an empty result, which CreateDataFolders refuses.
        if (home.isEmpty()) return {};
        base = home + QLatin1Char('/') + QLatin1String(belowHome);
    }
    return QDir::cleanPath(base + QStringLiteral("/Orvan"));
}

QString Absolute(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

// Refuses, before anything is made, a folder that cannot come to be: no path, or the
// nearest part of it that exists is not a folder we may make things in.
void CheckCreatable(const QString& folder) {
    auto refuse = [&](const QString& reason) {
        throw OrvanError(WithReason(
            QCoreApplication::translate("DataFolder", "フォルダー %1 を作成できません").arg(folder),
            reason));
    };
    if (folder.isEmpty())
        throw OrvanError(QCoreApplication::translate(
            "DataFolder",
            "ホームフォルダーが分からないため、保存先のフォルダーを決められません。"
            "HOME を設定してください。"));
    QString part = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (;;) {
        const QFileInfo info(part);
        if (info.exists() || info.isSymLink()) {
            if (!info.isDir()) refuse(SystemReason(part == folder ? EEXIST : ENOTDIR));
            if (part != folder && ::access(QFile::encodeName(part).constData(), W_OK | X_OK) != 0)
                refuse(SystemReason(errno));
            return;
        }
        const QString parent = QFileInfo(part).path();
        if (parent == part) return;
        part = parent;
    }
}

void CreateFolder(const QString& folder) {
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        throw OrvanError(WithReason(
            QCoreApplication::translate("DataFolder", "フォルダー %1 を作成できません").arg(folder),
            SystemReason(error.value())));
}

}  // namespace

QString UserDataFolder() { return Below("XDG_DATA_HOME", ".local/share"); }

QString UserConfigFolder() { return Below("XDG_CONFIG_HOME", ".config"); }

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
    // Both are checked before either is made: a settings folder that cannot be must not
    // leave an empty data folder behind.
    CheckCreatable(dataFolder);
    CheckCreatable(SettingsFolder(dataFolder));
    CreateFolder(dataFolder);
    CreateFolder(SettingsFolder(dataFolder));
}

}  // namespace orvan
