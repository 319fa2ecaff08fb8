#pragma once
#include "library/record_file.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orvan {

// The whole records of an open record file, read front to back many at a time: a pass
// over a library of 50,000 designs costs a few thousand reads rather than one a record,
// and no more memory than one chunk. Each read is checked as TRecordFile's are: a file
// that ends early or cannot be read throws OrvanError naming it and the record.
class TRecordChunks {
public:
    // About 265 KiB: large enough that the calls cost nothing beside the copying, small
    // enough to stay in the processor's cache while it is used.
    static constexpr int kChunkRecords = 16;

    // Records first to end - 1 of file, which must outlive this.
    TRecordChunks(const TRecordFile& file, int first, int end);
    // Every whole record the file has now.
    explicit TRecordChunks(const TRecordFile& file);

    // The next records, at most kChunkRecords whole ones; empty after the last.
    std::span<const std::uint8_t> Next();
    // The number of the first record of what Next returned last.
    int First() const { return first_; }

private:
    const TRecordFile& file_;
    int next_;
    int end_;
    int first_;
    std::vector<std::uint8_t> buffer_;
};

// Record n of a chunk, counted from its start.
inline std::span<const std::uint8_t, record_layout::kRecordSize> RecordOf(
    std::span<const std::uint8_t> chunk, int n) {
    return chunk.subspan(std::size_t(n) * record_layout::kRecordSize)
        .first<record_layout::kRecordSize>();
}

// The name field of a record's bytes.
inline std::span<const std::uint8_t, record_layout::kName.Capacity + 1> NameFieldOf(
    std::span<const std::uint8_t, record_layout::kRecordSize> record) {
    return record.first<record_layout::kName.Capacity + 1>();
}

}  // namespace orvan
