#pragma once
// Refused file access for the window's error paths, also when the tests run as root.
#include "support/temp_folder.h"

#include <QFile>

#include <sys/fsuid.h>
#include <unistd.h>

// File access is checked as an ordinary user for the scope. Root passes every permission
// check; switching the file-system ids drops that for this thread only.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : root_(geteuid() == 0) {
        if (!root_) return;
        setfsgid(65534);  // else the group bits of root's files would apply
        setfsuid(65534);
    }
    ~AsOrdinaryUser() {
        if (!root_) return;
        setfsuid(0);
        setfsgid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool root_;
};

// The folder readable by everyone and its file name readable only: an ordinary user can
// list and read it but not change it.
inline void MakeReadOnlyForOthers(const TempFolder& dir, const QString& name) {
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(dir.file(name), QFile::ReadOwner | QFile::ReadOther);
}
