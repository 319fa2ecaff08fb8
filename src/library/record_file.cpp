/*
 * Implements TRecordFile over a POSIX descriptor: record number n lies at byte n × kRecordSize,
 * and reads and writes go through pread and pwrite at that offset, so the position changes only
 * through Seek, Read, Write and CutFrom. Each failing call throws OrvanError with the shown file
 * name and the system's reason, and calls interrupted by a signal (EINTR) are retried.
 */
#include "library/record_file.h"

#include "model/atomic_file.h"
#include "model/system_reason.h"
#include "model/orvan_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace orvan {
namespace {

// 64-bit so offsets never overflow int: record 200000 lies at 200000 × 16956 = 3,391,200,000
// bytes.
constexpr std::int64_t kRecordSize = std::int64_t(record_layout::kRecordSize);

QString ShownName(const QString& path) { return QDir::toNativeSeparators(path); }

// what holds %1 for the file name.
[[noreturn]] void FailPath(const QString& what, const QString& path, int errorNumber) {
    throw OrvanError(WithReason(what.arg(ShownName(path)), SystemReason(errorNumber)));
}

// what holds %1 for the file name and %2 for the record number, filled in one go so that
// a "%2" inside a folder name stays as it is.
QString RecordWhat(const QString& what, const QString& path, int number) {
    return what.arg(ShownName(path), QString::number(number));
}

// Returns -1 with errno set on failure; O_CLOEXEC keeps the descriptor out of child processes, and
// the 0666 mode applies only with O_CREAT, after the umask.
int OpenFile(const QString& path, int flags) {
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

bool RecordFileIsThere(const QString& path) {
    struct stat st {};
    // stat follows links, so a dangling link gives ENOENT and counts as absent; any other failure,
    // such as ELOOP for a link loop or EACCES, counts as there.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

TRecordFile TRecordFile::Open(const QString& path, TAccess access) {
    // O_NONBLOCK: a FIFO in place of the file must not block the open.
    const int fd =
        OpenFile(path, (access == TAccess::ReadOnly ? O_RDONLY : O_RDWR) | O_NONBLOCK);
    if (fd < 0) FailPath(QCoreApplication::translate("RecordFile", "%1 を開けません"), path, errno);
    // Wrapped before the checks below, so that each throw after this closes the descriptor through
    // the destructor.
    TRecordFile file(fd, path);
    struct stat st {};
    // fstat on the descriptor checks the very file opened, not whatever the name points to by now.
    if (::fstat(fd, &st) != 0)
        FailPath(QCoreApplication::translate("RecordFile", "%1 を開けません"), path, errno);
    const QString cannotOpen =
        QCoreApplication::translate("RecordFile", "%1 を開けません").arg(ShownName(path));
    if (S_ISDIR(st.st_mode)) throw OrvanError(WithReason(cannotOpen, SystemReason(EISDIR)));
    if (!S_ISREG(st.st_mode))
        throw OrvanError(WithReason(
            cannotOpen,
            QCoreApplication::translate("RecordFile", "通常のファイルではありません。")));
    // Capping the size also keeps Count far below int's range.
    if (st.st_size > kMaxRecordFileBytes)
        throw OrvanError(WithReason(
            cannotOpen,
            QCoreApplication::translate(
                "RecordFile", "レコードのファイルとしては大きすぎます（上限 %1 バイト）。")
                .arg(kMaxRecordFileBytes)));
    return file;
}

TRecordFile TRecordFile::Create(const QString& path) {
    // O_TRUNC empties an existing file of the name.
    const int fd = OpenFile(path, O_RDWR | O_CREAT | O_TRUNC);
    if (fd < 0)
        FailPath(QCoreApplication::translate("RecordFile", "%1 を作成できません"), path, errno);
    return TRecordFile(fd, path);
}

TRecordFile::TRecordFile(TRecordFile&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), position_(other.position_) {
    // The moved-from object closes nothing.
    other.fd_ = -1;
}

TRecordFile::~TRecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

void TRecordFile::Fail(const QString& what, int errorNumber) const {
    FailPath(what, path_, errorNumber);
}

int TRecordFile::Count() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        Fail(QCoreApplication::translate("RecordFile", "%1 の大きさを調べられません"), errno);
    // Read on each call, so it follows appends by others; partial bytes drop out: 40000 bytes give
    // 2 records (33912), the other 6088 are ignored.
    return int(std::min<std::int64_t>(std::int64_t(st.st_size) / kRecordSize, INT_MAX - 1));
}

void TRecordFile::Seek(int number) {
    if (number < 0 || number > Count())
        throw OrvanError(
            //: %1 is the library file, %2 a record number
            WithReason(RecordWhat(QCoreApplication::translate("RecordFile",
                                                              "%1 のレコード %2 に移動できません"),
                                  path_, number),
                       QCoreApplication::translate("RecordFile", "レコード番号が範囲外です。")));
    position_ = number;
}

// Loops because pread may return fewer bytes than asked; 0 means the file ended. The failing
// record is number plus whole records done: a read from record 32 failing after 50000 bytes names
// record 34.
void TRecordFile::ReadAt(std::int64_t offset, std::uint8_t* data, std::size_t size,
                         int number) const {
    std::size_t done = 0;
    auto fail = [&](const QString& reason) {
        const int failed = number + int(done / std::size_t(kRecordSize));
        throw OrvanError(WithReason(
            //: %1 is the library file, %2 a record number
            RecordWhat(
                QCoreApplication::translate("RecordFile", "%1 のレコード %2 を読み込めません"),
                path_, failed),
            reason));
    };
    while (done < size) {
        const ssize_t n = ::pread(fd_, data + done, size - done, off_t(offset + std::int64_t(done)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(SystemReason(errno));
        if (n == 0)
            fail(QCoreApplication::translate("RecordFile",
                                             "ファイルの終わりを越えて読み込もうとしました。"));
        done += std::size_t(n);
    }
}

TRecordBytes TRecordFile::Read() {
    TRecordBytes bytes;
    ReadAt(std::int64_t(position_) * kRecordSize, bytes.data(), bytes.size(), position_);
    ++position_;
    return bytes;
}

// No range check here: records not there end in ReadAt's end-of-file failure.
void TRecordFile::ReadRecords(int first, int count, std::uint8_t* into) const {
    if (count <= 0) return;
    ReadAt(std::int64_t(first) * kRecordSize, into, std::size_t(count) * std::size_t(kRecordSize), first);
}

TThumbnail TRecordFile::ReadThumbnail(int number) const {
    // 4096 entries of 4 bytes (16384), read alone from offset 104 of the record and converted from
    // little-endian.
    std::array<std::uint8_t, 4 * record_layout::kThumbnailEntries> bytes;
    ReadAt(std::int64_t(number) * kRecordSize + std::int64_t(record_layout::kThumbnail), bytes.data(),
           bytes.size(), number);
    TThumbnail thumbnail;
    for (std::size_t i = 0; i < thumbnail.size(); ++i)
        thumbnail[i] = qFromLittleEndian<std::uint32_t>(bytes.data() + 4 * i);
    return thumbnail;
}

void TRecordFile::CopyRecordsTo(int first, int count, TAtomicFile& to) const {
    if (count <= 0) return;
    const std::int64_t size = std::int64_t(count) * kRecordSize;
    const std::int64_t copied = to.CopyFrom(fd_, std::int64_t(first) * kRecordSize, size);
    // A short copy names the first record not wholly copied, first + copied / kRecordSize.
    if (copied < size)
        throw OrvanError(WithReason(
            //: %1 is the library file, %2 a record number
            RecordWhat(
                QCoreApplication::translate("RecordFile", "%1 のレコード %2 を読み込めません"),
                path_, first + int(copied / kRecordSize)),
            QCoreApplication::translate("RecordFile",
                                        "ファイルの終わりを越えて読み込もうとしました。")));
}

std::array<std::uint8_t, record_layout::kName.Capacity + 1> TRecordFile::ReadName(int number) const {
    std::array<std::uint8_t, record_layout::kName.Capacity + 1> bytes;
    // 101 bytes: the length byte and the name's 100 bytes.
    ReadAt(std::int64_t(number) * kRecordSize, bytes.data(), bytes.size(), number);
    return bytes;
}

void TRecordFile::Write(const TRecordBytes& bytes) {
    const std::int64_t offset = std::int64_t(position_) * kRecordSize;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd_, bytes.data() + done, bytes.size() - done, off_t(offset + std::int64_t(done)));
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes is reported as ENOSPC so that the loop cannot spin forever.
        if (n <= 0)
            Fail(QCoreApplication::translate("RecordFile", "%1 に書き込めません"),
                 n < 0 ? errno : ENOSPC);
        done += std::size_t(n);
    }
    ++position_;
}

void TRecordFile::Sync() {
    int rc;
    do {
        rc = ::fsync(fd_);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) Fail(QCoreApplication::translate("RecordFile", "%1 に書き込めません"), errno);
}

void TRecordFile::CutFrom(int number) {
    int rc;
    do {
        rc = ::ftruncate(fd_, off_t(std::int64_t(number) * kRecordSize));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) Fail(QCoreApplication::translate("RecordFile", "%1 を切り詰められません"), errno);
    // The position is pulled back to the new end, so that Seek's rule of no gaps still holds.
    position_ = std::min(position_, number);
}

void TRecordFile::Close() {
    if (fd_ < 0) return;
    const int fd = fd_;
    // Cleared before close, so that the destructor does not close it again when Fail throws.
    fd_ = -1;
    // Linux frees the descriptor even when close reports an error: never retry.
    if (::close(fd) != 0 && errno != EINTR)
        Fail(QCoreApplication::translate("RecordFile", "%1 を閉じられません"), errno);
}

}  // namespace orvan
