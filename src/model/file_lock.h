#pragma once
#include <QByteArray>
#include <QString>

#include <chrono>

namespace orvan {

// How long a writer waits for another program to finish with a file before giving up:
// a few seconds, with room for a machine under load.
inline constexpr std::chrono::milliseconds kFileLockTimeout{10000};

// Holds the lock of one file for a whole read-modify-write, so that two programs working
// on one folder never interleave their changes. The lock belongs to the file really
// written (ResolvedFilePath: a symbolic link and its target share it) and is the lock
// file "<resolved path>.lock" beside it. The lock file goes when the lock is released;
// one left by a process that died holding it is taken over by the next writer, at once,
// also when another user left it: a lock file we may not write is locked through reading
// (a folder in its place as well), and one we may not even read is removed when no one
// holds it. Locks of the same file nest within one thread: an inner one shares the outer
// one. Throws OrvanError naming the file when the lock stays taken for timeout, and with
// the reason when it cannot be taken at all; only where the folder does not exist (so
// nothing can be written there) does the work go on without a lock, for the write to
// report.
class TFileLock {
public:
    explicit TFileLock(const QString& path, std::chrono::milliseconds timeout = kFileLockTimeout);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    QString key_;
    int fd_ = -1;          // the locked lock file; -1 when nested or without a lock
    QByteArray lockPath_;
};

// Whether anyone holds a lock on the file (Linux lists every lock of the system in
// /proc/locks); true when that cannot be told.
bool FileIsLockedByAnyone(const QByteArray& path);

}  // namespace orvan
