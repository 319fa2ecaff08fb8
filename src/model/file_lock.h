#pragma once
#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

namespace orvan {

// How long a writer waits for another program to finish with a file before giving up.
inline constexpr std::chrono::milliseconds kFileLockTimeout{5000};

// Holds the lock of one file (the lock file "<path>.lock" beside it) for a whole
// read-modify-write, so that two programs working on one folder never interleave their
// changes. A lock left by a process that has died is taken over. Locks of the same file
// nest within one thread: an inner one shares the outer one. Where no lock file can be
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
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace orvan
