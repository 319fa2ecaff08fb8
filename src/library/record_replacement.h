#pragma once
#include "library/seal_record.h"
#include "model/atomic_file.h"

#include <QString>

#include <vector>

namespace orvan {

class TRecordFile;

// A new version of a record file, written whole (TAtomicFile) and put in place of the
// file on Commit: a crash or a kill at any moment leaves the old file or the new one,
// each whole, and never a mix. The caller holds the file's TFileLock. Throws OrvanError
// naming the file and the system's reason; without Commit the temporary file goes and
// the old file stays as it was.
class TRecordFileReplacement {
public:
    explicit TRecordFileReplacement(const QString& path);
    TRecordFileReplacement(const TRecordFileReplacement&) = delete;
    TRecordFileReplacement& operator=(const TRecordFileReplacement&) = delete;

    // Appends one record to the new version.
    void Write(const TRecordBytes& bytes);
    // Appends count records of from, from record number first on, as they are there.
    void CopyRecords(const TRecordFile& from, int first, int count);
    // Puts the new version in place of the old one, on the disk.
    void Commit();

private:
    void Flush();

    TAtomicFile file_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace orvan
