#include "library/seal_record.h"

#include "model/text_limit.h"

#include "model/sjis.h"

#include <QtEndian>
#include <algorithm>

namespace orvan {

// The record keeps exactly the text a design may hold.
static_assert(record_layout::kLines.Capacity == kMaxTextBytes);
namespace {

namespace rl = record_layout;

// Integers are written and read little-endian byte by byte, never by copying a struct, so
// the records do not depend on this machine's layout or byte order.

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

// The boolean fields: one byte each, written and read alike.
struct TBoolField {
    std::size_t Offset;
    bool TSealDesign::*Field;
};
constexpr TBoolField kBoolFields[] = {
    {rl::kFullBold, &TSealDesign::FullBold},
    {rl::kFullItalic, &TSealDesign::FullItalic},
    {rl::kFullUnderline, &TSealDesign::FullUnderline},
    {rl::kFullStrikeOut, &TSealDesign::FullStrikeOut},
    {rl::kHalfBold, &TSealDesign::HalfBold},
    {rl::kHalfItalic, &TSealDesign::HalfItalic},
    {rl::kHalfUnderline, &TSealDesign::HalfUnderline},
    {rl::kHalfStrikeOut, &TSealDesign::HalfStrikeOut},
    {rl::kHalfSameAsFull, &TSealDesign::HalfSameAsFull},
    {rl::kMatchDiameter, &TSealDesign::MatchDiameter},
    {rl::kMatchCorner, &TSealDesign::MatchCorner},
    {rl::kInverted, &TSealDesign::Inverted},
    {rl::kHalfWordUnits, &TSealDesign::HalfWordUnits},
    {rl::kBackInsideOnly, &TSealDesign::BackInsideOnly},
};

// Byte fields hold values of 0..100 at most; the design keeps them in range.
void PutByte(std::span<std::uint8_t> out, std::size_t offset, int value) {
    out[offset] = std::uint8_t(std::clamp(value, 0, 255));
}

// The diameters never exceed 400, so a reader takes only their low 16 bits.
int GetDiameter(std::span<const std::uint8_t> in, std::size_t offset) {
    return std::int16_t(
        std::uint16_t(qFromLittleEndian<std::uint32_t>(in.data() + offset) & 0xFFFF));
}

}  // namespace

TRecordBytes EncodeSealRecord(const TSealRecord& record) {
    TRecordBytes bytes{};
    const std::span<std::uint8_t> out(bytes);
    const TSealDesign& d = record.Design;

    PutString(out, rl::kName, record.Name);
    for (std::size_t i = 0; i < rl::kThumbnailEntries; ++i)
        qToLittleEndian<std::uint32_t>(record.Thumbnail[i], out.data() + rl::kThumbnail + 4 * i);
    PutString(out, rl::kLines, d.Lines);
    PutString(out, rl::kFullFont, d.FullFont);
    PutString(out, rl::kHalfFont, d.HalfFont);

    for (const TBoolField& b : kBoolFields) PutBool(out, b.Offset, d.*b.Field);

    PutByte(out, rl::kDirection, d.Direction);
    PutByte(out, rl::kFrameShape, d.FrameShape);
    PutByte(out, rl::kFrameWidth, d.FrameWidth);
    qToLittleEndian<std::int32_t>(d.DiameterV, out.data() + rl::kDiameterV);
    qToLittleEndian<std::int32_t>(d.DiameterH, out.data() + rl::kDiameterH);
    PutByte(out, rl::kCornerV, d.CornerV);
    PutByte(out, rl::kCornerH, d.CornerH);
    qToLittleEndian<std::uint32_t>(d.InkColor & 0x00FFFFFF, out.data() + rl::kInkColor);
    qToLittleEndian<std::uint32_t>(d.BackColor & 0x00FFFFFF, out.data() + rl::kBackColor);
    for (int i = 0; i < kSliderCount; ++i)
        qToLittleEndian<std::int32_t>(SliderValue(d, i),
                                      out.data() + rl::kSliders + 4 * std::size_t(i));
    return bytes;
}

TThumbnail DecodeThumbnail(std::span<const std::uint8_t, record_layout::kRecordSize> bytes) {
    const std::span<const std::uint8_t> in(bytes);
    TThumbnail thumbnail;
    for (std::size_t i = 0; i < rl::kThumbnailEntries; ++i)
        thumbnail[i] = qFromLittleEndian<std::uint32_t>(in.data() + rl::kThumbnail + 4 * i);
    return thumbnail;
}

TSealRecord DecodeSealRecord(std::span<const std::uint8_t, record_layout::kRecordSize> bytes) {
    const std::span<const std::uint8_t> in(bytes);
    TSealRecord record;
    TSealDesign& d = record.Design;

    record.Name = GetString(in, rl::kName);
    record.Thumbnail = DecodeThumbnail(bytes);
    d.Lines = GetString(in, rl::kLines);
    d.FullFont = GetString(in, rl::kFullFont);
    d.HalfFont = GetString(in, rl::kHalfFont);

    for (const TBoolField& b : kBoolFields) d.*b.Field = GetBool(in, b.Offset);

    d.Direction = in[rl::kDirection];
    d.FrameShape = in[rl::kFrameShape];
    d.FrameWidth = in[rl::kFrameWidth];
    d.DiameterV = GetDiameter(in, rl::kDiameterV);
    d.DiameterH = GetDiameter(in, rl::kDiameterH);
    d.CornerV = in[rl::kCornerV];
    d.CornerH = in[rl::kCornerH];
    d.InkColor = qFromLittleEndian<std::uint32_t>(in.data() + rl::kInkColor);
    d.BackColor = qFromLittleEndian<std::uint32_t>(in.data() + rl::kBackColor);

    // The slider ranges follow the diameters, so the sliders come in only once the
    // diameters are in range and matched, as they would be set in the window.
    ClampToRanges(d);
    SetMatchDiameter(d, d.MatchDiameter);
    SetMatchCorner(d, d.MatchCorner);
    for (int i = 0; i < kSliderCount; ++i)
        SliderValue(d, i) =
            qFromLittleEndian<std::int32_t>(in.data() + rl::kSliders + 4 * std::size_t(i));
    ClampToRanges(d);
    return record;
}

std::string StoredRecordName(std::string_view name) {
    return CutSjis(name, record_layout::kName.Capacity);
}

std::string DecodeRecordName(
    std::span<const std::uint8_t, record_layout::kName.Capacity + 1> bytes) {
    return GetString(std::span<const std::uint8_t>(bytes), rl::kName);
}

}  // namespace orvan
