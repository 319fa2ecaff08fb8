#pragma once
// Another program's lock on a file, as TFileLock takes it: flock() on the file's folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class THeldLock {
public:
    explicit THeldLock(const QString& file)
        : fd_(::open(QFile::encodeName(QDir(QFileInfo(file).absolutePath()).canonicalPath()).constData(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~THeldLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    THeldLock(const THeldLock&) = delete;
    THeldLock& operator=(const THeldLock&) = delete;
    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};
