#include "library/seal_record.h"

#include "library/little_endian.h"
#include "model/sjis.h"

#include <algorithm>

namespace orvan {
namespace {

namespace rl = record_layout;

// A stored string must not end in the first byte of a double-byte character, whether our
// cut or someone else's left it there.
void DropHalfCharacter(std::string& s) {
    if (!s.empty() && ClassOfByteAt(s, s.size() - 1) == ByteClass::Lead) s.pop_back();
}

void PutString(std::span<std::uint8_t> out, rl::TStringField field, const std::string& value) {
    const std::string cut = CutSjis(value, field.Capacity);
    out[field.Offset] = std::uint8_t(cut.size());
    std::copy(cut.begin(), cut.end(), out.begin() + std::ptrdiff_t(field.Offset + 1));
}

std::string GetString(std::span<const std::uint8_t> in, rl::TStringField field) {
    const std::size_t length = std::min<std::size_t>(in[field.Offset], field.Capacity);
    const auto bytes = in.subspan(field.Offset + 1, length);
    std::string s(bytes.begin(), bytes.end());
    DropHalfCharacter(s);
    return s;
}

void PutBool(std::span<std::uint8_t> out, std::size_t offset, bool value) {
    out[offset] = value ? 1 : 0;
}

bool GetBool(std::span<const std::uint8_t> in, std::size_t offset) { return in[offset] != 0; }

// Byte fields hold values of 0..100 at most; the design keeps them in range.
void PutByte(std::span<std::uint8_t> out, std::size_t offset, int value) {
    out[offset] = std::uint8_t(std::clamp(value, 0, 255));
}

// The diameters never exceed 400, so a reader takes only their low 16 bits.
int GetDiameter(std::span<const std::uint8_t> in, std::size_t offset) {
    return std::int16_t(std::uint16_t(le::ReadU32(in, offset) & 0xFFFF));
}

}  // namespace

TRecordBytes EncodeSealRecord(const TSealRecord& record) {
    TRecordBytes bytes{};
    const std::span<std::uint8_t> out(bytes);
    const TSealDesign& d = record.Design;

    PutString(out, rl::kName, record.Name);
    for (std::size_t i = 0; i < rl::kThumbnailEntries; ++i)
        le::WriteU32(out, rl::kThumbnail + 4 * i, record.Thumbnail[i]);
    PutString(out, rl::kLines, d.Lines);
    PutString(out, rl::kFullFont, d.FullFont);
    PutString(out, rl::kHalfFont, d.HalfFont);

    PutBool(out, rl::kFullBold, d.FullBold);
    PutBool(out, rl::kFullItalic, d.FullItalic);
    PutBool(out, rl::kFullUnderline, d.FullUnderline);
    PutBool(out, rl::kFullStrikeOut, d.FullStrikeOut);
    PutBool(out, rl::kHalfBold, d.HalfBold);
    PutBool(out, rl::kHalfItalic, d.HalfItalic);
    PutBool(out, rl::kHalfUnderline, d.HalfUnderline);
    PutBool(out, rl::kHalfStrikeOut, d.HalfStrikeOut);
    PutBool(out, rl::kHalfSameAsFull, d.HalfSameAsFull);

    PutByte(out, rl::kDirection, d.Direction);
    PutByte(out, rl::kFrameShape, d.FrameShape);
    PutByte(out, rl::kFrameWidth, d.FrameWidth);
    le::WriteI32(out, rl::kDiameterV, d.DiameterV);
    le::WriteI32(out, rl::kDiameterH, d.DiameterH);
    PutBool(out, rl::kMatchDiameter, d.MatchDiameter);
    PutByte(out, rl::kCornerV, d.CornerV);
    PutByte(out, rl::kCornerH, d.CornerH);
    PutBool(out, rl::kMatchCorner, d.MatchCorner);
    le::WriteU32(out, rl::kInkColor, d.InkColor & 0x00FFFFFF);
    le::WriteU32(out, rl::kBackColor, d.BackColor & 0x00FFFFFF);
    PutBool(out, rl::kInverted, d.Inverted);
    for (int i = 0; i < kSliderCount; ++i)
        le::WriteI32(out, rl::kSliders + 4 * std::size_t(i), SliderValue(d, i));
    PutBool(out, rl::kHalfWordUnits, d.HalfWordUnits);
    PutBool(out, rl::kBackInsideOnly, d.BackInsideOnly);
    return bytes;
}

TSealRecord DecodeSealRecord(std::span<const std::uint8_t, record_layout::kRecordSize> bytes) {
    const std::span<const std::uint8_t> in(bytes);
    TSealRecord record;
    TSealDesign& d = record.Design;

    record.Name = GetString(in, rl::kName);
    for (std::size_t i = 0; i < rl::kThumbnailEntries; ++i)
        record.Thumbnail[i] = le::ReadU32(in, rl::kThumbnail + 4 * i);
    d.Lines = GetString(in, rl::kLines);
    d.FullFont = GetString(in, rl::kFullFont);
    d.HalfFont = GetString(in, rl::kHalfFont);

    d.FullBold = GetBool(in, rl::kFullBold);
    d.FullItalic = GetBool(in, rl::kFullItalic);
    d.FullUnderline = GetBool(in, rl::kFullUnderline);
    d.FullStrikeOut = GetBool(in, rl::kFullStrikeOut);
    d.HalfBold = GetBool(in, rl::kHalfBold);
    d.HalfItalic = GetBool(in, rl::kHalfItalic);
    d.HalfUnderline = GetBool(in, rl::kHalfUnderline);
    d.HalfStrikeOut = GetBool(in, rl::kHalfStrikeOut);
    d.HalfSameAsFull = GetBool(in, rl::kHalfSameAsFull);

    d.Direction = in[rl::kDirection];
    d.FrameShape = in[rl::kFrameShape];
    d.FrameWidth = in[rl::kFrameWidth];
    d.DiameterV = GetDiameter(in, rl::kDiameterV);
    d.DiameterH = GetDiameter(in, rl::kDiameterH);
    d.MatchDiameter = GetBool(in, rl::kMatchDiameter);
    d.CornerV = in[rl::kCornerV];
    d.CornerH = in[rl::kCornerH];
    d.MatchCorner = GetBool(in, rl::kMatchCorner);
    d.InkColor = le::ReadU32(in, rl::kInkColor);
    d.BackColor = le::ReadU32(in, rl::kBackColor);
    d.Inverted = GetBool(in, rl::kInverted);
    d.HalfWordUnits = GetBool(in, rl::kHalfWordUnits);
    d.BackInsideOnly = GetBool(in, rl::kBackInsideOnly);

    // The slider ranges follow the diameters, so the sliders come in only once the
    // diameters are in range and matched, as they would be set in the window.
    ClampToRanges(d);
    SetMatchDiameter(d, d.MatchDiameter);
    SetMatchCorner(d, d.MatchCorner);
    for (int i = 0; i < kSliderCount; ++i)
        SliderValue(d, i) = le::ReadI32(in, rl::kSliders + 4 * std::size_t(i));
    ClampToRanges(d);
    return record;
}

std::string DecodeRecordName(
    std::span<const std::uint8_t, record_layout::kName.Capacity + 1> bytes) {
    return GetString(std::span<const std::uint8_t>(bytes), rl::kName);
}

}  // namespace orvan
