#include "model/file_lock.h"

#include "model/orvan_error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>

namespace orvan {
namespace {

// The locks this thread holds, by absolute file path, with their nesting depth.
std::map<QString, int>& HeldLocks() {
    thread_local std::map<QString, int> held;
    return held;
}

bool SameFile(int fd, const QByteArray& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

// The lock is flock() on the lock file: the system releases it when its process ends,
// however it ends, so a dead owner's lock file is simply locked anew by the next writer.
// The owner removes the file before it lets go; a writer that got the lock on a file
// removed meanwhile sees that the name no longer leads to it and tries again.
TFileLock::TFileLock(const QString& path, std::chrono::milliseconds timeout)
    : key_(QFileInfo(path).absoluteFilePath()) {
    auto& held = HeldLocks();
    if (auto it = held.find(key_); it != held.end()) {
        ++it->second;
        return;
    }
    const QByteArray lockPath = QFile::encodeName(key_ + QStringLiteral(".lock"));
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        int fd;
        do {
            fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        // No lock file can be made here (a folder nobody may write to, or none at all):
        // nobody else can lock either, and the write itself reports what is wrong.
        if (fd < 0) break;
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc == 0) {
            if (SameFile(fd, lockPath)) {
                fd_ = fd;
                lockPath_ = lockPath;
                break;
            }
            ::close(fd);  // its owner removed it as we locked it: take the next one
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK) break;  // a file system without locks
        if (deadline.hasExpired())
            throw OrvanError(
                QStringLiteral("%1 は他のプログラムが使用中です。しばらくしてからやり直してください。")
                    .arg(QDir::toNativeSeparators(path)));
        // Short, uneven waits: many writers queue up behind one without waking together.
        QThread::msleep(10 + QRandomGenerator::global()->bounded(30u));
    }
    held.emplace(key_, 1);
}

TFileLock::~TFileLock() {
    auto& held = HeldLocks();
    auto it = held.find(key_);
    if (it == held.end()) return;
    if (--it->second > 0) return;
    held.erase(it);
    if (fd_ < 0) return;
    // Removed while still locked, so that nobody can lock this file once we let go.
    ::unlink(lockPath_.constData());
    ::close(fd_);
}

}  // namespace orvan
