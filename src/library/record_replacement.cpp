/*
 * Collects records in a buffer of 64 records and hands them to the atomic file in batches.
 * CopyRecords and Commit flush the buffer first, so the bytes reach the file in the order of the
 * calls.
 */
#include "library/record_replacement.h"

#include "library/record_file.h"

namespace orvan {
namespace {

// Records gathered before one write call.
constexpr std::size_t kBufferBytes = 64 * record_layout::kRecordSize;

}  // namespace

TRecordFileReplacement::TRecordFileReplacement(const QString& path) : file_(path) {
    buffer_.reserve(kBufferBytes);
}

void TRecordFileReplacement::Write(const TRecordBytes& bytes) {
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    if (buffer_.size() >= kBufferBytes) Flush();
}

void TRecordFileReplacement::CopyRecords(const TRecordFile& from, int first, int count) {
    // The buffer is flushed first so that records written earlier come before the copied ones.
    Flush();
    from.CopyRecordsTo(first, count, file_);
}

void TRecordFileReplacement::Flush() {
    if (buffer_.empty()) return;
    file_.Write(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void TRecordFileReplacement::Commit() {
    Flush();
    file_.Commit();
}

}  // namespace orvan
