#include "model/file_lock.h"

#include "model/atomic_file.h"
#include "model/orvan_error.h"
#include "model/system_reason.h"

#include <QCoreApplication>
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

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>

namespace orvan {
namespace {

// The locks this thread holds, by resolved folder, with their nesting depth.
std::map<QString, int>& HeldLocks() {
    thread_local std::map<QString, int> held;
    return held;
}

std::atomic<std::chrono::milliseconds::rep> gDefaultTimeout{kFileLockTimeout.count()};

std::mutex gPauseMutex;
std::function<void(const QString&)> gPause;

void PauseForTests(const QString& folder) {
    std::function<void(const QString&)> pause;
    {
        const std::lock_guard guard(gPauseMutex);
        pause = gPause;
    }
    if (pause) pause(folder);
}

// Whether the name still leads to the folder we hold open: one renamed away meanwhile
// guards nothing written under the name.
bool SameFolder(int fd, const QByteArray& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

std::chrono::milliseconds DefaultFileLockTimeout() {
    return std::chrono::milliseconds(gDefaultTimeout.load());
}

void SetDefaultFileLockTimeout(std::chrono::milliseconds timeout) {
    gDefaultTimeout.store(timeout.count());
}

void SetFileLockPauseForTests(std::function<void(const QString& folder)> pause) {
    const std::lock_guard guard(gPauseMutex);
    gPause = std::move(pause);
}

TFileLock::TFileLock(const QString& path) : TFileLock(path, DefaultFileLockTimeout()) {}

TFileLock::TFileLock(const QString& path, std::chrono::milliseconds timeout)
    : key_(QFileInfo(ResolvedFilePath(path)).absolutePath()) {
    auto& held = HeldLocks();
    if (auto it = held.find(key_); it != held.end()) {
        ++it->second;
        return;
    }
    const QByteArray folder = QFile::encodeName(key_);
    const QDeadlineTimer deadline(timeout);
    auto cannotLock = [&](int error) {
        //: %1 is the file to write, %2 the folder whose lock failed
        return OrvanError(
            WithReason(QCoreApplication::translate("FileLock", "%1 をロックできません（%2）")
                           .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(key_)),
                       SystemReason(error)));
    };
    for (;;) {
        int fd;
        do {
            fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            // No such folder: nothing can be written there, and the write says why.
            if (errno == ENOENT || errno == ENOTDIR) break;
            throw cannotLock(errno);
        }
        PauseForTests(key_);
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc == 0 && SameFolder(fd, folder)) {
            fd_ = fd;
            break;
        }
        const int error = rc == 0 ? 0 : errno;
        ::close(fd);
        if (rc == 0) continue;  // renamed away as we locked it: lock what the name leads to now
        if (error != EWOULDBLOCK)
            throw cannotLock(error);
        if (deadline.hasExpired())
            throw OrvanError(
                QCoreApplication::translate(
                    "FileLock",
                    "%1 は他のプログラムが使用中です。しばらくしてからやり直してください。")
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
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace orvan
