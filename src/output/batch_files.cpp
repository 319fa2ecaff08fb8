#include "output/batch_files.h"

#include "model/orvan_error.h"
#include "output/file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>

namespace orvan {
namespace {

QString CannotWrite(const QString& fileName) {
    return QStringLiteral("ファイル「%1」に書き込めません。").arg(QDir::toNativeSeparators(fileName));
}

QString Reason(int error) { return qt_error_string(error); }

// Creates a new temporary file beside target: its name starts with a dot and the target's
// name, and the mode is what a new file gets (the umask applies) or the existing target's.
int CreateTemporary(const QByteArray& target, QByteArray& name) {
    static unsigned counter = 0;
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1);
    const QByteArray base = target.mid(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + '.' + base + '.' + QByteArray::number(::getpid()) + '-' +
               QByteArray::number(++counter) + ".tmp";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (exists) ::fchmod(fd, existing.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

bool WriteAllBytes(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

}  // namespace

TBatchFiles::~TBatchFiles() {
    for (const TPending& p : pending_) ::unlink(p.Temporary.constData());
}

void TBatchFiles::Write(const QString& fileName, const QByteArray& bytes) {
    const QFileInfo info(fileName);
    const bool special = info.exists() && !info.isFile() && !info.isDir();
    // A link keeps pointing where it did: its target file is the one replaced.
    const QString path = info.isSymLink() && info.exists() ? info.canonicalFilePath()
                                                          : info.absoluteFilePath();
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    const int fd = special ? -1 : CreateTemporary(target, temporary);
    if (fd < 0) {
        WriteWholeFile(fileName, [&](QIODevice& out) {
            WriteAll(out, bytes.constData(), std::size_t(bytes.size()));
        });
        return;
    }
    const bool written = WriteAllBytes(fd, bytes.constData(), std::size_t(bytes.size()));
    const int error = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int reason = written ? errno : error;
        ::unlink(temporary.constData());
        throw OrvanError(WithReason(CannotWrite(fileName), Reason(reason)));
    }
    pending_.push_back({temporary, target, fileName});
}

void TBatchFiles::Commit() {
    std::vector<TPending> pending;
    pending.swap(pending_);
    // One flush for each file system the batch wrote to.
    std::set<QByteArray> folders;
    for (const TPending& p : pending) folders.insert(FolderOf(p.Target));
    std::set<dev_t> flushed;
    bool allFlushed = true;
    for (const QByteArray& folder : folders) {
        struct stat st {};
        if (::stat(folder.constData(), &st) != 0) {
            allFlushed = false;
            continue;
        }
        if (!flushed.insert(st.st_dev).second) continue;
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        allFlushed = allFlushed && fd >= 0 && ::syncfs(fd) == 0;
        if (fd >= 0) ::close(fd);
    }
    QString firstFailure;
    auto fail = [&](const TPending& p, int error) {
        ::unlink(p.Temporary.constData());
        if (firstFailure.isEmpty())
            firstFailure = WithReason(CannotWrite(p.TargetName), Reason(error));
    };
    for (const TPending& p : pending) {
        // When a flush of the whole file system failed, each file is flushed on its own, so
        // that only the files that did not reach the disk are lost.
        if (!allFlushed) {
            const int fd = ::open(p.Temporary.constData(), O_WRONLY | O_CLOEXEC);
            const bool synced = fd >= 0 && ::fdatasync(fd) == 0;
            const int error = errno;
            if (fd >= 0) ::close(fd);
            if (!synced) {
                fail(p, error);
                continue;
            }
        }
        if (::rename(p.Temporary.constData(), p.Target.constData()) != 0) fail(p, errno);
    }
    // The new names themselves reach the disk with their folders.
    for (const QByteArray& folder : folders) {
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        ::fsync(fd);
        ::close(fd);
    }
    if (!firstFailure.isEmpty()) throw OrvanError(firstFailure);
}

}  // namespace orvan
