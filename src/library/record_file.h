#pragma once
#include "library/record_layout.h"
#include "library/seal_record.h"

#include <QString>

#include <array>
#include <cstdint>

namespace orvan {

class TAtomicFile;

// Far beyond any real library (tens of thousands of designs), small enough that listing
// every thumbnail stays within memory; a larger file is refused.
inline constexpr std::int64_t kMaxRecordFileBytes = std::int64_t(1) << 30;

// Whether anything is there under the name for a reader to open: a folder, a FIFO or a
// link loop in place of the file counts (opening it reports why it cannot be read), a
// dangling link does not, as it names a file not there yet.
bool RecordFileIsThere(const QString& path);

// A file of 16956-byte records without header (the library or the last-state file).
// Every refused operation and every read that finds no whole record throws OrvanError
// naming the file and the system's reason; the file is closed when the object goes,
// whatever happened.
class TRecordFile {
public:
    enum class TAccess { ReadOnly, ReadWrite };

    // An existing regular file of at most kMaxRecordFileBytes, positioned at record 0.
    static TRecordFile Open(const QString& path, TAccess access);
    // A new empty file, replacing any file of that name; opened for reading and writing.
    static TRecordFile Create(const QString& path);

    TRecordFile(TRecordFile&& other) noexcept;
    TRecordFile(const TRecordFile&) = delete;
    TRecordFile& operator=(const TRecordFile&) = delete;
    TRecordFile& operator=(TRecordFile&&) = delete;
    ~TRecordFile();

    const QString& Path() const { return path_; }

    // Whole records in the file now; bytes after the last whole record do not count.
    int Count() const;

    // Positions at record number, 0 to Count(); Count() is the place of an appended record.
    // A position beyond it is refused, so that a write can never leave a gap.
    void Seek(int number);
    int Position() const { return position_; }

    // Reads the whole record at the position and moves past it.
    TRecordBytes Read();
    // Writes one record at the position (appending when it is Count()) and moves past it.
    void Write(const TRecordBytes& bytes);

    // count whole records from record number first on into into (count × 16956 bytes) in
    // one read, for passes over many records; the position stays.
    void ReadRecords(int first, int count, std::uint8_t* into) const;

    // Appends count whole records from record number first on to to, copied as they are
    // (TAtomicFile::CopyFrom); the position stays. Throws as Read when they are not there.
    void CopyRecordsTo(int first, int count, TAtomicFile& to) const;

    // The thumbnail field of record number < Count(), as stored; the position stays.
    TThumbnail ReadThumbnail(int number) const;

    // The name field (first 101 bytes) of record number < Count(); the position stays.
    std::array<std::uint8_t, record_layout::kName.Capacity + 1> ReadName(int number) const;

    // Waits until what was written is on the disk.
    void Sync();

    // Deletes everything from record number on, partial bytes at the end included.
    void CutFrom(int number);

    // Closes now and reports a failing close; the destructor closes silently otherwise.
    void Close();

private:
    TRecordFile(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
    [[noreturn]] void Fail(const QString& what, int errorNumber) const;
    // number: the record at offset, for the message (the one a failure falls in is named).
    void ReadAt(std::int64_t offset, std::uint8_t* data, std::size_t size, int number) const;

    int fd_ = -1;
    QString path_;
    int position_ = 0;
};

}  // namespace orvan
