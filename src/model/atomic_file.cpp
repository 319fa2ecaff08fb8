#include "model/atomic_file.h"

#include "model/orvan_error.h"
#include "model/system_reason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace orvan {
namespace {

// The longest file name the usual file systems take, in bytes.
constexpr qsizetype kNameMax = 255;
// "XXXXXX" of mkostemp.
constexpr qsizetype kUniqueChars = 6;
// Threads that sync the files of a batch at once.
constexpr std::size_t kSyncThreads = 16;

int Retry(const auto& call) {
    int rc;
    do {
        rc = call();
    } while (rc < 0 && errno == EINTR);
    return rc;
}

// The temporary files of this process, for the signal handler: it may only read plain
// memory and call unlink, so the names are kept as C strings the owners keep alive.
constexpr int kSlots = 512;
std::atomic<const char*> gTemporaries[kSlots];

int Register(const char* name) {
    for (int i = 0; i < kSlots; ++i) {
        const char* expected = nullptr;
        if (gTemporaries[i].compare_exchange_strong(expected, name)) return i;
    }
    return -1;  // more than ever pending at once: the next run removes it
}

void Unregister(int slot) {
    if (slot >= 0) gTemporaries[slot].store(nullptr);
}

extern "C" void RemoveTemporariesAndEnd(int signal) {
    for (auto& slot : gTemporaries)
        if (const char* name = slot.load()) ::unlink(name);
    // The handler was reset on entry: the signal, delivered again on return, ends the
    // program as it would have without us.
    ::raise(signal);
}

// Only where the signal still ends the program: a program that handles it itself
// (a window asking before it quits) keeps its handler.
void InstallSignalCleanup() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) != 0) continue;
            if (current.sa_handler != SIG_DFL) continue;
            struct sigaction ours {};
            ours.sa_handler = RemoveTemporariesAndEnd;
            sigemptyset(&ours.sa_mask);
            ours.sa_flags = SA_RESETHAND;
            ::sigaction(signal, &ours, nullptr);
        }
    });
}

// Holds back the signals that end the program while it lives: a temporary file made
// meanwhile is in the handler's list before the handler can run.
class TEndingSignalsHeld {
public:
    TEndingSignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, signal);
        ::pthread_sigmask(SIG_BLOCK, &ending, &old_);
    }
    ~TEndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    TEndingSignalsHeld(const TEndingSignalsHeld&) = delete;
    TEndingSignalsHeld& operator=(const TEndingSignalsHeld&) = delete;

private:
    sigset_t old_;
};

bool SameFile(int fd, const QByteArray& name) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(name.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

mode_t NewFileMode() {
    // umask can only be read by setting it; put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A name of ours: ".<name>.orvan-tmp-XXXXXX", or without the name where it would make
// the temporary name too long for the folder.
bool IsOurTemporary(const QString& name) {
    const qsizetype marker = name.lastIndexOf(QLatin1String(kTemporaryMarker));
    return name.startsWith(QLatin1Char('.')) && marker >= 0 &&
           name.size() == marker + qsizetype(sizeof kTemporaryMarker - 1) + kUniqueChars;
}

// What an earlier version of the library writer left: ".orvan.dat.new-XXXXXX".
bool IsEarlierLibraryTemporary(const QString& name) {
    for (const QLatin1String prefix : {QLatin1String(".orvan.dat.new-"), QLatin1String(".last.dat.new-")})
        if (name.startsWith(prefix) && name.size() == prefix.size() + kUniqueChars) return true;
    return false;
}

}  // namespace

QString CannotWriteMessage(const QString& path, const QString& reason) {
    return WithReason(QCoreApplication::translate("AtomicFile", "%1 に書き込めません")
                          .arg(QDir::toNativeSeparators(path)),
                      reason);
}

void RemoveDeadTemporaries(const QString& folder) {
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*") + QLatin1String(kTemporaryMarker) + "*",
                                             QStringLiteral(".*.new-*")},
                                            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsOurTemporary(name) && !IsEarlierLibraryTemporary(name)) continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = Retry([&] {
            return ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        });
        if (fd < 0) continue;  // another user's: we cannot tell whether its writer lives
        struct stat st {};
        // Its writer holds the lock as long as it lives; the system drops it when the
        // writer dies, however it dies.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            Retry([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0 && SameFile(fd, path))
            ::unlink(path.constData());
        ::close(fd);
    }
}

TAtomicFile::TAtomicFile(const QString& path, bool cleanFolder) : path_(path) {
    InstallSignalCleanup();
    const QString resolved = ResolvedFilePath(path);
    target_ = QFile::encodeName(resolved);
    const QFileInfo info(resolved);
    if (cleanFolder) RemoveDeadTemporaries(info.absolutePath());

    struct stat existing {};
    const bool exists = ::stat(target_.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) Fail(EISDIR);

    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    QByteArray prefix = '.' + name + kTemporaryMarker;
    if (prefix.size() + kUniqueChars > kNameMax) prefix = QByteArray(kTemporaryMarker);
    const TEndingSignalsHeld held;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        QByteArray pattern = folder + '/' + prefix + QByteArray(kUniqueChars, 'X');
        const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) Fail(errno);
        // Locked before anyone could think it dead; one removed as dead before we locked
        // it is given up for another.
        if (Retry([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0 && SameFile(fd, pattern)) {
            fd_ = fd;
            temp_ = pattern;
        } else {
            ::close(fd);
        }
    }
    if (fd_ < 0) Fail(EEXIST);
    slot_ = Register(temp_.constData());
    if (::fchmod(fd_, exists ? existing.st_mode & 0777 : NewFileMode()) != 0) {
        const int error = errno;
        Discard();  // no destructor runs for a constructor that throws
        Fail(error);
    }
}

TAtomicFile::~TAtomicFile() { Discard(); }

void TAtomicFile::Discard() {
    if (!temp_.isEmpty()) ::unlink(temp_.constData());
    Forget();
    Close();
}

void TAtomicFile::Fail(int errorNumber) const {
    throw OrvanError(CannotWriteMessage(path_, SystemReason(errorNumber)));
}

void TAtomicFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void TAtomicFile::Forget() {
    Unregister(slot_);
    slot_ = -1;
    temp_.clear();
}

void TAtomicFile::Write(const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, p, size);
        if (n < 0 && errno == EINTR) continue;
        // Nothing written without an error: the disk is full.
        if (n <= 0) Fail(n < 0 ? errno : ENOSPC);
        p += n;
        size -= std::size_t(n);
    }
}

std::int64_t TAtomicFile::CopyFrom(int fd, std::int64_t offset, std::int64_t size) {
    std::int64_t done = 0;
    bool inKernel = true;
    std::vector<char> buffer;
    while (done < size) {
        // At most 1 GiB a call: the call's count is a size_t, its result an ssize_t.
        const std::size_t want = std::size_t(std::min<std::int64_t>(size - done, 1 << 30));
        ssize_t n;
        if (inKernel) {
            loff_t from = loff_t(offset + done);
            n = ::copy_file_range(fd, &from, fd_, nullptr, want, 0);
            // File systems (and kernels) that cannot copy between these two files say so
            // before copying anything; the buffer does the same work.
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS ||
                          errno == EOPNOTSUPP || errno == EBADF)) {
                inKernel = false;
                continue;
            }
        } else {
            buffer.resize(std::min<std::size_t>(want, std::size_t(1) << 20));
            n = ::pread(fd, buffer.data(), buffer.size(), off_t(offset + done));
            if (n > 0) Write(buffer.data(), std::size_t(n));
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail(errno);
        if (n == 0) break;  // the end of fd
        done += n;
    }
    return done;
}

void TAtomicFile::StartWriteBack() {
    // Only a hint to start now: CommitAll waits for the data itself.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

namespace {

void SyncFolder(const QByteArray& folder) {
    const int fd = Retry([&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

}  // namespace

void TAtomicFile::Commit() {
    if (Retry([&] { return ::fsync(fd_); }) != 0) Fail(errno);
    // Renamed while still locked, so that no other run takes it for a dead one's.
    if (::rename(temp_.constData(), target_.constData()) != 0) Fail(errno);
    Forget();
    Close();
    // The new name itself reaches the disk with its folder.
    SyncFolder(FolderOf(target_));
}

void TAtomicFile::CommitAll(std::vector<std::unique_ptr<TAtomicFile>>& files) {
    // The files are synced and renamed from a few threads at once: the file system then
    // puts many of them into one journal commit, where one after the other each would wait
    // for its own.
    std::vector<int> syncError(files.size(), 0);
    {
        std::atomic<std::size_t> next{0};
        auto syncSome = [&] {
            for (std::size_t i = next++; i < files.size(); i = next++) {
                const TAtomicFile& file = *files[i];
                if (Retry([&] { return ::fdatasync(file.fd_); }) != 0 ||
                    ::rename(file.temp_.constData(), file.target_.constData()) != 0)
                    syncError[i] = errno;
            }
        };
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < std::min<std::size_t>(kSyncThreads, files.size()); ++t)
            helpers.emplace_back(syncSome);
        syncSome();
    }
    QString firstFailure;
    std::set<QByteArray> folders;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::unique_ptr<TAtomicFile>& file = files[i];
        if (const int error = syncError[i]) {
            if (firstFailure.isEmpty()) firstFailure = CannotWriteMessage(file->path_, SystemReason(error));
            continue;  // the destructor removes it
        }
        file->Forget();
        file->Close();
        folders.insert(FolderOf(file->target_));
    }
    files.clear();
    for (const QByteArray& folder : folders) SyncFolder(folder);
    if (!firstFailure.isEmpty()) throw OrvanError(firstFailure);
}

namespace {

bool IsSpecialFile(const QByteArray& resolved) {
    struct stat st {};
    return ::stat(resolved.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

void WriteIntoDevice(const QString& path, const QByteArray& resolved, std::string_view bytes) {
    const int fd = Retry([&] { return ::open(resolved.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY); });
    if (fd < 0) throw OrvanError(CannotWriteMessage(path, SystemReason(errno)));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            const int error = step < 0 ? errno : EIO;
            ::close(fd);
            throw OrvanError(CannotWriteMessage(path, SystemReason(error)));
        }
        done += std::size_t(step);
    }
    if (::close(fd) != 0 && errno != EINTR)
        throw OrvanError(CannotWriteMessage(path, SystemReason(errno)));
}

}  // namespace

void WriteFileWhole(const QString& path, std::string_view bytes, TSpecialTarget special) {
    if (special == TSpecialTarget::WriteInPlace) {
        const QByteArray resolved = QFile::encodeName(ResolvedFilePath(path));
        if (IsSpecialFile(resolved)) {
            WriteIntoDevice(path, resolved, bytes);
            return;
        }
    }
    TAtomicFile file(path);
    file.Write(bytes.data(), bytes.size());
    file.Commit();
}

}  // namespace orvan
