// Record decoding from arbitrary bytes: whatever a record file holds, the decoded record
// is within its ranges, so storing and reading it again gives it back unchanged.
#include "fuzz_check.h"
#include "library/seal_record.h"

#include <algorithm>
#include <cstring>

using namespace orvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TRecordBytes bytes{};
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
    const TSealRecord record = DecodeSealRecord(bytes);

    const TSealRecord again = DecodeSealRecord(EncodeSealRecord(record));
    FUZZ_CHECK(again.Design == record.Design);
    FUZZ_CHECK(again.Name == record.Name);
    FUZZ_CHECK(again.Thumbnail == record.Thumbnail);

    std::array<std::uint8_t, record_layout::kName.Capacity + 1> name{};
    std::copy_n(bytes.begin(), name.size(), name.begin());
    FUZZ_CHECK(DecodeRecordName(name) == record.Name);
    FUZZ_CHECK(StoredRecordName(record.Name) == record.Name);
    return 0;
}
