#pragma once
#include "library/seal_record.h"

#include <QString>

#include <vector>

namespace orvan {

// A new version of a record file, written to a temporary file in the same folder and
// renamed over the file on Commit: a crash or a kill at any moment leaves the old file or
// the new one, each whole, and never a mix. The caller holds the file's TFileLock, so
// temporary files of this name left by a writer that was killed are removed on the way.
// Throws OrvanError naming the file and the system's reason; without Commit the
// temporary file goes and the old file stays as it was.
class TRecordFileReplacement {
public:
    explicit TRecordFileReplacement(const QString& path);
    ~TRecordFileReplacement();
    TRecordFileReplacement(const TRecordFileReplacement&) = delete;
    TRecordFileReplacement& operator=(const TRecordFileReplacement&) = delete;

    // Appends one record to the new version.
    void Write(const TRecordBytes& bytes);
    // Puts the new version in place of the old one, on the disk.
    void Commit();

private:
    [[noreturn]] void Fail(int errorNumber) const;
    void Flush();

    QString path_;    // the file as named (for messages)
    QString target_;  // the file that is replaced (a symbolic link's target)
    QString temp_;
    int fd_ = -1;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace orvan
