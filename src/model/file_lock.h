#pragma once
#include <QByteArray>
#include <QString>

#include <chrono>

namespace orvan {

// How long a writer waits for another program to finish with a file before giving up:
// a few seconds, with room for a machine under load.
inline constexpr std::chrono::milliseconds kFileLockTimeout{10000};

// Holds the lock of one file (the lock file "<path>.lock" beside it) for a whole
// read-modify-write, so that two programs working on one folder never interleave their
// changes. The lock file goes when the lock is released; one left by a process that died
// holding the lock is taken over by the next writer, at once. Locks of the same file nest
// within one thread: an inner one shares the outer one. Where no lock file can be
// made (a folder nobody may write to), nobody else can lock either and the work goes on
// without one. Throws OrvanError naming the file when the lock stays taken for timeout.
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

}  // namespace orvan
