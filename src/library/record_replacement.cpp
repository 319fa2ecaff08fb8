#include "library/record_replacement.h"

#include "model/system_reason.h"
#include "model/orvan_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace orvan {
namespace {

// Records gathered before one write call.
constexpr std::size_t kBufferBytes = 64 * record_layout::kRecordSize;

int Retry(const auto& call) {
    int rc;
    do {
        rc = call();
    } while (rc < 0 && errno == EINTR);
    return rc;
}

QString TempPrefix(const QString& target) {
    const QFileInfo info(target);
    return QStringLiteral(".%1.new-").arg(info.fileName());
}

// Leftovers of writers that were killed; no one else writes while we hold the lock.
void RemoveLeftovers(const QString& target) {
    const QFileInfo info(target);
    QDir folder = info.dir();
    const QString prefix = TempPrefix(target);
    for (const QString& name :
         folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System))
        if (name.size() == prefix.size() + 6) folder.remove(name);
}

}  // namespace

TRecordFileReplacement::TRecordFileReplacement(const QString& path) : path_(path), target_(path) {
    const QFileInfo info(path);
    // Renaming over a symbolic link would replace the link, not the file it names.
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty()) target_ = info.canonicalFilePath();
    RemoveLeftovers(target_);

    QByteArray pattern = QFile::encodeName(
        QFileInfo(target_).dir().filePath(TempPrefix(target_) + QStringLiteral("XXXXXX")));
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) Fail(errno);
    temp_ = QFile::decodeName(pattern);

    // The new file keeps the old one's permissions; a first one gets those a plain
    // create would give.
    struct stat st {};
    mode_t mode;
    if (::stat(QFile::encodeName(target_).constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd_, mode) != 0) Fail(errno);
    buffer_.reserve(kBufferBytes);
}

TRecordFileReplacement::~TRecordFileReplacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.isEmpty()) ::unlink(QFile::encodeName(temp_).constData());
}

void TRecordFileReplacement::Fail(int errorNumber) const {
    throw OrvanError(WithReason(
        QStringLiteral("%1 に書き込めません").arg(QDir::toNativeSeparators(path_)),
        SystemReason(errorNumber)));
}

void TRecordFileReplacement::Write(const TRecordBytes& bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    if (buffer_.size() >= kBufferBytes) Flush();
}

void TRecordFileReplacement::Flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail(n < 0 ? errno : ENOSPC);
        done += std::size_t(n);
    }
    buffer_.clear();
}

void TRecordFileReplacement::Commit() {
    Flush();
    if (Retry([&] { return ::fsync(fd_); }) != 0) Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) Fail(errno);
    if (::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(target_).constData()) != 0)
        Fail(errno);
    temp_.clear();
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(target_).absolutePath());
    const int dirFd = Retry([&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace orvan
