#include "model/file_lock.h"

#include "model/atomic_file.h"
#include "model/orvan_error.h"
#include "model/system_reason.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace orvan {
namespace {

// The locks this thread holds, by resolved file path, with their nesting depth.
std::map<QString, int>& HeldLocks() {
    thread_local std::map<QString, int> held;
    return held;
}

bool SameFile(int fd, const QByteArray& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

int OpenRetrying(const QByteArray& path, int flags) {
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The lock file, made when missing. One we may not write (another user's, or a folder in
// its place) is opened for reading: flock() needs no more.
int OpenLockFile(const QByteArray& lockPath) {
    int fd = OpenRetrying(lockPath, O_RDWR | O_CREAT | O_NOFOLLOW);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EISDIR)) {
        const int refused = errno;
        fd = OpenRetrying(lockPath, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
        // None there, and none may be made: the folder refused, not a missing one.
        if (fd < 0 && errno == ENOENT) errno = refused;
    }
    if (fd >= 0) {
        // Lockable by every user who shares the folder, whatever our umask.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 0444) != 0444)
            ::fchmod(fd, (st.st_mode & 07777) | 0444);
    }
    return fd;
}

// A lock file we may not even open, left by another user: removed when no one holds it
// (and it is still the one we looked at), so that the next round makes our own.
// Returns false when it is held; throws when it cannot be removed.
bool RemoveUnreadableLockFile(const QByteArray& lockPath, const QString& path) {
    struct stat before {};
    if (::lstat(lockPath.constData(), &before) != 0) return true;  // gone meanwhile
    if (FileIsLockedByAnyone(lockPath)) return false;
    struct stat now {};
    if (::lstat(lockPath.constData(), &now) == 0 && now.st_dev == before.st_dev &&
        now.st_ino == before.st_ino && ::unlink(lockPath.constData()) != 0 && errno != ENOENT)
        throw OrvanError(WithReason(
            QStringLiteral("%1 をロックできません（%2）")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(QFile::decodeName(lockPath))),
            SystemReason(errno)));
    return true;
}

}  // namespace

bool FileIsLockedByAnyone(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return false;
    FILE* locks = std::fopen("/proc/locks", "re");
    if (!locks) return true;
    bool held = false;
    char line[512];
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF": the file as major:minor:inode,
    // the device numbers in hexadecimal.
    while (!held && std::fgets(line, sizeof line, locks)) {
        for (char* word = std::strtok(line, " \n"); word; word = std::strtok(nullptr, " \n")) {
            unsigned int major = 0, minor = 0;
            unsigned long long inode = 0;
            int used = 0;
            if (std::sscanf(word, "%x:%x:%llu%n", &major, &minor, &inode, &used) == 3 &&
                word[used] == '\0' && major == ::major(st.st_dev) && minor == ::minor(st.st_dev) &&
                inode == st.st_ino) {
                held = true;
                break;
            }
        }
    }
    std::fclose(locks);
    return held;
}

// The lock is flock() on the lock file: the system releases it when its process ends,
// however it ends, so a dead owner's lock file is simply locked anew by the next writer.
// The owner removes the file before it lets go; a writer that got the lock on a file
// removed meanwhile sees that the name no longer leads to it and tries again.
TFileLock::TFileLock(const QString& path, std::chrono::milliseconds timeout)
    : key_(ResolvedFilePath(path)) {
    auto& held = HeldLocks();
    if (auto it = held.find(key_); it != held.end()) {
        ++it->second;
        return;
    }
    const QByteArray lockPath = QFile::encodeName(key_ + QStringLiteral(".lock"));
    const QDeadlineTimer deadline(timeout);
    auto cannotLock = [&](int error) {
        return OrvanError(WithReason(
            QStringLiteral("%1 をロックできません（%2）")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(QFile::decodeName(lockPath))),
            SystemReason(error)));
    };
    auto waitOrGiveUp = [&] {
        if (deadline.hasExpired())
            throw OrvanError(
                QStringLiteral("%1 は他のプログラムが使用中です。しばらくしてからやり直してください。")
                    .arg(QDir::toNativeSeparators(path)));
        // Short, uneven waits: many writers queue up behind one without waking together.
        QThread::msleep(10 + QRandomGenerator::global()->bounded(30u));
    };
    for (;;) {
        const int fd = OpenLockFile(lockPath);
        if (fd < 0) {
            const int error = errno;
            // No such folder: nothing can be written there, and the write says why.
            if (error == ENOENT || error == ENOTDIR) break;
            struct stat st {};
            if (error == EACCES && ::lstat(lockPath.constData(), &st) == 0) {
                if (!RemoveUnreadableLockFile(lockPath, path)) waitOrGiveUp();
                continue;
            }
            throw cannotLock(error);
        }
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
        if (error != EWOULDBLOCK) throw cannotLock(error);
        waitOrGiveUp();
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
    // Removed while still locked, so that nobody can lock this file once we let go. A
    // folder in its place, or another user's file in a folder that keeps it, stays.
    ::unlink(lockPath_.constData());
    ::close(fd_);
}

}  // namespace orvan
