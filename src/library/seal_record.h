#pragma once
#include "library/record_layout.h"
#include "model/color.h"
#include "model/seal_design.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvan {

// The 64 by 64 picture of a record, x-major: entry 64 * x + y is the pixel in column x,
// row y, as 0x00BBGGRR.
using TThumbnail = std::array<TColor, record_layout::kThumbnailEntries>;

// The bytes of one stored record.
using TRecordBytes = std::array<std::uint8_t, record_layout::kRecordSize>;

// One stored design with its library name and thumbnail. Strings are Shift-JIS bytes.
struct TSealRecord {
    std::string Name;
    TThumbnail Thumbnail{};
    TSealDesign Design;
};

// The record's bytes. Name, text and face names are cut to their capacities (100, 200,
// 100 bytes) without leaving half a double-byte character; padding bytes are 0.
TRecordBytes EncodeSealRecord(const TSealRecord& record);

// Reads a record written by anyone: lengths over a capacity are capped, a string never
// ends in half a double-byte character, any non-zero boolean byte is true, the diameters
// are the low 16 bits of their fields as a signed number, the colours' high byte is
// dropped, and every field with a range is brought to its nearest valid value. Of the
// coupling rules only the diameter and corner matches are applied here, because the
// slider ranges depend on them; the rest need the installed font lists and are the
// loader's.
TSealRecord DecodeSealRecord(std::span<const std::uint8_t, record_layout::kRecordSize> bytes);

// The name as a record stores it: cut to the name field's 100 bytes, without leaving half
// a double-byte character. Names are compared in this form.
std::string StoredRecordName(std::string_view name);

// The thumbnail field of a record's bytes, as stored.
TThumbnail DecodeThumbnail(std::span<const std::uint8_t, record_layout::kRecordSize> bytes);

// The name of a record from the name field alone (its first 101 bytes).
std::string DecodeRecordName(std::span<const std::uint8_t, record_layout::kName.Capacity + 1> bytes);

}  // namespace orvan
