#pragma once
#include <QString>

#include <chrono>
#include <functional>

namespace orvan {

// How long a writer waits for another program to finish with a file before giving up:
// a few seconds, with room for a machine under load.
inline constexpr std::chrono::milliseconds kFileLockTimeout{10000};

// The wait of every TFileLock made without its own timeout; kFileLockTimeout unless set
// (the tests set a short one, so that none waits out the real one).
std::chrono::milliseconds DefaultFileLockTimeout();
void SetDefaultFileLockTimeout(std::chrono::milliseconds timeout);

// Holds the lock of one file for a whole read-modify-write, so that two programs working
// on one folder never interleave their changes. The lock belongs to the file really
// written (ResolvedFilePath: a symbolic link and its target share it) and is flock() on
// that file's folder, opened for reading: the folder is there as long as the file can be
// written, nobody can plant anything in its place, nothing is ever removed by name, and
// every user who may read the folder may take it. The system lets it go when its holder
// ends, however it ends. The files of one folder share the folder's lock. Locks of one
// folder nest within one thread: an inner one shares the outer one. Throws OrvanError
// naming the file when the lock stays taken for timeout, and with the reason when it
// cannot be taken at all (a folder we may not read); only where the folder does not exist
// (so nothing can be written there) does the work go on without a lock, for the write to
// report.
class TFileLock {
public:
    explicit TFileLock(const QString& path);
    TFileLock(const QString& path, std::chrono::milliseconds timeout);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    QString key_;  // the resolved folder
    int fd_ = -1;  // the locked folder; -1 when nested or without a lock
};

// Called with the folder between opening it and locking it, on the thread taking the lock:
// the tests hold a writer there to show that nothing another writer does meanwhile is
// lost. Empty (the default) for none.
void SetFileLockPauseForTests(std::function<void(const QString& folder)> pause);

}  // namespace orvan
