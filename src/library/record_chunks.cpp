/*
 * Walks records first to end - 1 in reads of at most kChunkRecords records into one reused buffer.
 */
#include "library/record_chunks.h"

#include <algorithm>

namespace orvan {

TRecordChunks::TRecordChunks(const TRecordFile& file, int first, int end)
    : file_(file), next_(std::max(first, 0)), end_(end), first_(next_) {}

TRecordChunks::TRecordChunks(const TRecordFile& file) : TRecordChunks(file, 0, file.Count()) {}

std::span<const std::uint8_t> TRecordChunks::Next() {
    first_ = next_;
    // E.g. first 0, end 40: chunks of 16, 16 and 8 records, then empty.
    const int count = std::min(kChunkRecords, end_ - next_);
    if (count <= 0) return {};
    buffer_.resize(std::size_t(count) * record_layout::kRecordSize);
    file_.ReadRecords(next_, count, buffer_.data());
    next_ += count;
    return buffer_;
}

}  // namespace orvan
