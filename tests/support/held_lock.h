#pragma once
// Another program's lock on a file, as TFileLock takes it: flock() on "<file>.lock".
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class THeldLock {
public:
    explicit THeldLock(const QString& file)
        : fd_(::open(QFile::encodeName(file + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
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
