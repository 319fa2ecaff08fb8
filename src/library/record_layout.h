#pragma once
#include <cstddef>

// Where each field of a stored seal record lies. Every offset of the format is here and
// nowhere else; the checks at the end keep the table free of gaps and overlaps.
namespace orvan::record_layout {

constexpr std::size_t kRecordSize = 16956;

// A short string: one length byte, then Capacity bytes of which the first "length" count.
struct TStringField {
    std::size_t Offset;
    std::size_t Capacity;
    constexpr std::size_t End() const { return Offset + 1 + Capacity; }
};

constexpr TStringField kName{0, 100};
constexpr std::size_t kThumbnail = 104;  // 3 padding bytes after the name
constexpr int kThumbnailSide = 64;
constexpr std::size_t kThumbnailEntries = std::size_t(kThumbnailSide) * kThumbnailSide;
constexpr TStringField kLines{16488, 200};
constexpr TStringField kFullFont{16689, 100};
constexpr TStringField kHalfFont{16790, 100};

// One byte each, in the order of the style boxes FontCB1 to FontCB8.
constexpr std::size_t kFullBold = 16891;
constexpr std::size_t kFullItalic = 16892;
constexpr std::size_t kFullUnderline = 16893;
constexpr std::size_t kFullStrikeOut = 16894;
constexpr std::size_t kHalfBold = 16895;
constexpr std::size_t kHalfItalic = 16896;
constexpr std::size_t kHalfUnderline = 16897;
constexpr std::size_t kHalfStrikeOut = 16898;
constexpr std::size_t kHalfSameAsFull = 16899;
constexpr std::size_t kDirection = 16900;
constexpr std::size_t kFrameShape = 16901;
constexpr std::size_t kFrameWidth = 16902;  // 1 padding byte after it
constexpr std::size_t kDiameterV = 16904;   // 32-bit
constexpr std::size_t kDiameterH = 16908;   // 32-bit
constexpr std::size_t kMatchDiameter = 16912;
constexpr std::size_t kCornerV = 16913;
constexpr std::size_t kCornerH = 16914;
constexpr std::size_t kMatchCorner = 16915;
constexpr std::size_t kInkColor = 16916;   // 32-bit
constexpr std::size_t kBackColor = 16920;  // 32-bit
constexpr std::size_t kInverted = 16924;   // 3 padding bytes after it
// The six sliders, TrackBar1 to TrackBar6, signed 32-bit each.
constexpr std::size_t kSliders = 16928;
constexpr std::size_t kHalfWordUnits = 16952;
constexpr std::size_t kBackInsideOnly = 16953;  // 2 padding bytes after it

static_assert(kName.End() + 3 == kThumbnail);
static_assert(kThumbnail + 4 * kThumbnailEntries == kLines.Offset);
static_assert(kLines.End() == kFullFont.Offset);
static_assert(kFullFont.End() == kHalfFont.Offset);
static_assert(kHalfFont.End() == kFullBold);
static_assert(kFrameWidth + 2 == kDiameterV);
static_assert(kInverted + 4 == kSliders);
static_assert(kSliders + 6 * 4 == kHalfWordUnits);
static_assert(kBackInsideOnly + 3 == kRecordSize);

}  // namespace orvan::record_layout
