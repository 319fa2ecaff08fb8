/*
 * Checks the byte layout of a stored seal record of 16956 bytes: EncodeSealRecord writes a
 * TSealRecord into TRecordBytes, DecodeSealRecord reads it back, and DecodeRecordName reads only
 * the length-prefixed name at the start. Encoded bytes are compared with hex, and decoding is fed
 * RawRecord bytes built apart from the encoder. Numbers are little-endian, colours are 0x00BBGGRR,
 * strings are a length byte then their bytes, and the thumbnail is 64 by 64 four-byte entries from
 * offset 104, indexed 64 * column + row. Decoding is expected to clamp each out-of-range value
 * into the range a design allows, with slider ranges set by the diameters.
 */
#include "library/seal_record.h"

#include "library/thumbnail.h"
#include "raw_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

using namespace orvan;

namespace {

// Gives the encoded record as a QByteArray so it can be sliced with mid and compared with Hex.
QByteArray Encoded(const TSealRecord& record) {
    const TRecordBytes bytes = EncodeSealRecord(record);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Copies the first 16956 bytes into a record buffer; raw must be at least that long, which every
// RawRecord is.
TSealRecord Decoded(const QByteArray& raw) {
    TRecordBytes bytes{};
    std::copy(raw.begin(), raw.begin() + kRawRecordSize, bytes.begin());
    return DecodeSealRecord(bytes);
}

// Hex digits turned into bytes in file order, so "90010000" is a little-endian 400.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// A design in which every field differs from a new design's value.
TSealRecord EveryFieldSet() {
    TSealRecord r;
    r.Name = "\x88\xf3\x8f\xcd name";  // 印章 name
    // Entry i holds i * 0x010203 cut to its low 24 bits, so neighbouring entries differ in all
    // three channels and none has a high byte; entry 2 is 0x020406.
    for (std::size_t i = 0; i < r.Thumbnail.size(); ++i) r.Thumbnail[i] = TColor(i * 0x010203u) & 0xFFFFFF;
    TSealDesign& d = r.Design;
    d.Lines = "\x8e\x52\x93\x63\r\nAB";  // 山田 CR LF AB
    d.FullFont = "IPAMincho";
    d.HalfFont = "DejaVu Sans";
    d.FullBold = d.FullItalic = d.FullUnderline = d.FullStrikeOut = true;
    d.HalfBold = d.HalfItalic = d.HalfUnderline = d.HalfStrikeOut = true;
    d.HalfSameAsFull = true;
    d.Direction = HorizontalRightToLeft;
    d.HalfWordUnits = true;
    d.FrameShape = FrameRectangle;
    // FrameWidth 20, CornerV 100 and the slider values sit at the ends of the ranges the decoder
    // clamps to, so a clamp one step too tight would change them on the way back.
    d.FrameWidth = 20;
    d.DiameterV = 400;
    d.DiameterH = 123;
    // With MatchDiameter false, DiameterH 123 is stored and decoded on its own; with it true the
    // decoder takes the horizontal diameter from the vertical one.
    d.MatchDiameter = false;
    d.CornerV = 100;
    d.CornerH = 7;
    d.MatchCorner = false;
    d.InkColor = 0x00123456;
    d.BackColor = 0x00ABCDEF;
    d.Inverted = true;
    d.BackInsideOnly = false;
    d.AreaWidthAdjust = -41;  // DiameterH 123: range -41..41
    d.AreaHeightAdjust = 133;  // DiameterV 400: range -133..133
    d.ShiftX = 41;
    d.ShiftY = -133;
    d.GapV = 5;
    d.GapH = -6;
    return r;
}

}  // namespace

TEST(SealRecordBytes, FieldsLieAtTheirOffsetsLittleEndian) {
    TSealRecord r;
    // Matching is off so DiameterH keeps its own 45 instead of following DiameterV.
    r.Design.MatchDiameter = false;
    r.Design.DiameterV = 400;
    r.Design.DiameterH = 45;
    r.Design.InkColor = clRed;
    r.Design.BackColor = 0x00C0B0A0;
    r.Design.Lines = "AB\r\nC";
    r.Design.AreaWidthAdjust = -1;
    r.Design.GapH = 2;
    r.Design.Direction = 3;
    r.Design.FrameShape = 1;
    r.Design.FrameWidth = 17;
    r.Design.CornerV = 99;
    r.Design.CornerH = 98;
    r.Thumbnail[64] = 0x00332211;  // column 1, row 0
    const QByteArray b = Encoded(r);

    ASSERT_EQ(b.size(), 16956);
    // 400 is 0x190, stored low byte first as 90 01 00 00; below, 45 is 0x2d.
    EXPECT_EQ(b.mid(16904, 4), Hex("90010000"));
    EXPECT_EQ(b.mid(16908, 4), Hex("2d000000"));
    EXPECT_EQ(b.mid(16916, 4), Hex("ff000000"));
    EXPECT_EQ(b.mid(16920, 4), Hex("a0b0c000"));
    // Lines: length 5, then A, B, CR, LF, C.
    EXPECT_EQ(b.mid(16488, 6), Hex("0541420d0a43"));
    // Thumbnail entry 64 (column 1, row 0) lies at 104 + 4 * 64 = 360, and 0x00332211 stored low
    // byte first reads 11 22 33 00.
    EXPECT_EQ(b.mid(360, 4), Hex("11223300"));
    // AreaWidthAdjust -1 at 16928 is all ones; GapH 2 sits at 16948, the last of the six 4-byte
    // slider fields from 16928.
    EXPECT_EQ(b.mid(16928, 4), Hex("ffffffff"));
    EXPECT_EQ(b.mid(16948, 4), Hex("02000000"));
    // Direction 3, FrameShape 1 and FrameWidth 17 (0x11) are consecutive single bytes, as are
    // CornerV 99 (0x63) and CornerH 98 (0x62).
    EXPECT_EQ(b.mid(16900, 3), Hex("030111"));
    EXPECT_EQ(b.mid(16913, 2), Hex("6362"));
}

// Each boolean alone set: exactly its own byte is 1 among all the boolean bytes.
TEST(SealRecordBytes, EachBooleanHasItsOwnByte) {
    struct Case {
        bool TSealDesign::*field;
        int offset;
    };
    const std::vector<Case> cases = {
        {&TSealDesign::FullBold, 16891},      {&TSealDesign::FullItalic, 16892},
        {&TSealDesign::FullUnderline, 16893}, {&TSealDesign::FullStrikeOut, 16894},
        {&TSealDesign::HalfBold, 16895},      {&TSealDesign::HalfItalic, 16896},
        {&TSealDesign::HalfUnderline, 16897}, {&TSealDesign::HalfStrikeOut, 16898},
        {&TSealDesign::HalfSameAsFull, 16899}, {&TSealDesign::MatchDiameter, 16912},
        {&TSealDesign::MatchCorner, 16915},   {&TSealDesign::Inverted, 16924},
        {&TSealDesign::HalfWordUnits, 16952}, {&TSealDesign::BackInsideOnly, 16953},
    };
    for (const Case& c : cases) {
        TSealRecord r;
        // Clearing all fourteen first means a 1 found in any byte can only come from the field
        // under test, not from a default.
        for (const Case& other : cases) r.Design.*other.field = false;
        r.Design.*c.field = true;
        const QByteArray b = Encoded(r);
        for (const Case& other : cases)
            EXPECT_EQ(int(b[other.offset]), other.offset == c.offset ? 1 : 0)
                << "set " << c.offset << ", byte " << other.offset;
    }
}

TEST(SealRecordBytes, ThumbnailPixelAtColumnOneRowZeroIsEntry65) {
    // Through the thumbnail maker: a 64 by 64 crop is copied one to one.
    QImage crop(64, 64, QImage::Format_RGB32);
    // The marked pixel checks the column-major index, and its white neighbour at column 0, row 1
    // (offset 108) checks that rows and columns are not swapped.
    crop.fill(Qt::white);
    crop.setPixel(1, 0, qRgb(0x11, 0x22, 0x33));
    TSealRecord r;
    r.Thumbnail = ThumbnailFromCrop(crop);
    const QByteArray b = Encoded(r);
    EXPECT_EQ(b.mid(360, 4), Hex("11223300"));
    EXPECT_EQ(b.mid(104 + 4, 4), Hex("ffffff00"));  // column 0, row 1
}

TEST(SealRecordBytes, EveryFieldSurvivesEncodeAndDecode) {
    const TSealRecord r = EveryFieldSet();
    // Every field differs from a new design's, so a field that either the encoder or the decoder
    // skipped would come back as a default and fail.
    const TSealRecord back = DecodeSealRecord(EncodeSealRecord(r));
    EXPECT_EQ(back.Name, r.Name);
    EXPECT_EQ(back.Thumbnail, r.Thumbnail);
    EXPECT_EQ(back.Design, r.Design);

    // And a new design, whose values are mostly zeros and defaults.
    TSealRecord plain;
    // A new design must also come back unchanged, so the decoder's clamping leaves each of its
    // values as it is.
    plain.Design = NewDesign("IPAGothic", "IPAGothic");
    EXPECT_EQ(DecodeSealRecord(EncodeSealRecord(plain)).Design, plain.Design);
}

// The date stamp is shape 2 in the shape's byte; its date fields stay plain text, and the
// day it was drawn on is not stored.
TEST(SealRecordBytes, DateStampSurvivesEncodeAndDecode) {
    TSealRecord r;
    r.Design = NewDateStampDesign("IPAGothic", "IPAGothic", 68);
    const auto bytes = EncodeSealRecord(r);
    // The FrameShape byte at 16901 holds 2 for the date stamp.
    EXPECT_EQ(bytes[16901], 2);
    TSealRecord dated = r;
    // Setting a StampDate leaves the bytes identical, so decoding gives the design without any
    // date.
    dated.Design.StampDate = TCalendarDate{2026, 12, 14};
    EXPECT_EQ(EncodeSealRecord(dated), bytes);
    EXPECT_EQ(DecodeSealRecord(bytes).Design, r.Design);
}

// Strings longer than their capacity keep their first bytes, one fewer when the cut
// would split a double-byte character.
TEST(SealRecordBytes, LongStringsAreCutToTheirCapacity) {
    struct Case {
        const char* what;
        std::string TSealRecord::*name;
        std::string TSealDesign::*field;
        int offset;
        int capacity;
    };
    const std::vector<Case> cases = {
        {"Name", &TSealRecord::Name, nullptr, 0, 100},
        {"Lines", nullptr, &TSealDesign::Lines, 16488, 200},
        {"FullFont", nullptr, &TSealDesign::FullFont, 16689, 100},
        {"HalfFont", nullptr, &TSealDesign::HalfFont, 16790, 100},
    };
    for (const Case& c : cases) {
        auto set = [&](TSealRecord& r, const std::string& v) {
            // Exactly one of the two member pointers is set: Name belongs to the record, the
            // others to its design.
            if (c.name) r.*c.name = v;
            else r.Design.*c.field = v;
        };
        SCOPED_TRACE(c.what);
        // Fifty bytes over capacity: the length byte must read the capacity and the field hold the
        // first capacity bytes.
        const std::string ascii(std::size_t(c.capacity) + 50, 'x');
        TSealRecord r;
        set(r, ascii);
        QByteArray b = Encoded(r);
        EXPECT_EQ(int(std::uint8_t(b[c.offset])), c.capacity);
        EXPECT_EQ(b.mid(c.offset + 1, c.capacity), QByteArray(c.capacity, 'x'));

        // capacity - 1 single bytes, then 山 (8E 52) whose trail byte would not fit.
        set(r, std::string(std::size_t(c.capacity) - 1, 'y') + "\x8e\x52");
        b = Encoded(r);
        // The string is capacity + 1 bytes; cutting at capacity would keep only the lead byte 8E,
        // so the whole character goes, leaving capacity - 1.
        EXPECT_EQ(int(std::uint8_t(b[c.offset])), c.capacity - 1);
    }
}

TEST(SealRecordBytes, NameIsReadFromTheNameFieldAlone) {
    // PlainRawRecord writes the name at offset 0; the first 101 bytes are its length byte and
    // 100-byte field.
    const RawRecord raw = PlainRawRecord("Yamada");
    std::array<std::uint8_t, 101> name{};
    std::copy(raw.bytes.begin(), raw.bytes.begin() + 101, name.begin());
    EXPECT_EQ(DecodeRecordName(name), "Yamada");
    // A length of 255 is capped at the 100 bytes the field has.
    name[0] = 0xFF;
    EXPECT_EQ(DecodeRecordName(name).size(), 100u);
}

// Records as another program or a damaged disk may leave them, built from bytes.
TEST(SealRecordBytes, HostileRecordsDecodeWithinRanges) {
    struct Case {
        const char* what;
        RawRecord raw;
        std::function<void(const TSealRecord&)> check;
    };
    const std::vector<Case> cases = {
        {"name length over capacity", PlainRawRecord().String(0, 255, std::string(100, 'n')),
         [](const TSealRecord& r) { EXPECT_EQ(r.Name, std::string(100, 'n')); }},
        {"text length over capacity", PlainRawRecord().String(16488, 201, std::string(200, 't')),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.Lines, std::string(200, 't')); }},
        {"face length over capacity", PlainRawRecord().String(16790, 0xFF, "Arial"),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.HalfFont.size(), 100u); }},
        {"string ending in a lead byte", PlainRawRecord().String(16689, 3, "AB\x82"),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.FullFont, "AB"); }},
        {"Direction 0", PlainRawRecord().Byte(16900, 0),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.Direction, 1); }},
        {"Direction 9", PlainRawRecord().Byte(16900, 9),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.Direction, 4); }},
        {"FrameShape 7 (unknown: the circle)", PlainRawRecord().Byte(16901, 7),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.FrameShape, FrameCircle); }},
        {"FrameShape 2 (the date stamp)", PlainRawRecord().Byte(16901, 2),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.FrameShape, FrameDateStamp); }},
        {"FrameWidth 0", PlainRawRecord().Byte(16902, 0),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.FrameWidth, 1); }},
        {"FrameWidth 255", PlainRawRecord().Byte(16902, 255),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.FrameWidth, 20); }},
        {"diameters 0 and -5", PlainRawRecord().Byte(16912, 0).Int32(16904, 0).Int32(16908, -5),
         [](const TSealRecord& r) {
             // Diameters read the low 16 bits as signed and clamp to 1..400, so 0 and -5 both
             // become 1; matching is off here, so DiameterH comes from its own field.
             EXPECT_EQ(r.Design.DiameterV, 1);
             EXPECT_EQ(r.Design.DiameterH, 1);
         }},
        {"diameter 70000 (low 16 bits 4464)", PlainRawRecord().Int32(16904, 70000),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.DiameterV, 400); }},
        {"diameter 0x10190 (low 16 bits 400)", PlainRawRecord().Byte(16912, 0).Int32(16908, 0x10190),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.DiameterH, 400); }},
        {"diameter 0x18000 (low 16 bits -32768)", PlainRawRecord().Int32(16904, 0x18000),
         [](const TSealRecord& r) { EXPECT_EQ(r.Design.DiameterV, 1); }},
        {"corners over 100", PlainRawRecord().Byte(16913, 101).Byte(16914, 255),
         [](const TSealRecord& r) {
             // Corner bytes 101 and 255 both clamp to 100.
             EXPECT_EQ(r.Design.CornerV, 100);
             EXPECT_EQ(r.Design.CornerH, 100);
         }},
        {"sliders of a million", [] {
             // Even slider fields get +1000000 and odd ones -1000000; each clamps to plus or minus
             // 15, a third of diameter 45, as 400 gives 133 and 1 gives 0 in the other cases.
             RawRecord raw = PlainRawRecord();  // diameters 45: range -15..15
             for (int i = 0; i < 6; ++i) raw.Int32(16928 + 4 * i, i % 2 ? -1000000 : 1000000);
             return raw;
         }(),
         [](const TSealRecord& r) {
             EXPECT_EQ(r.Design.AreaWidthAdjust, 15);
             EXPECT_EQ(r.Design.AreaHeightAdjust, -15);
             EXPECT_EQ(r.Design.ShiftX, 15);
             EXPECT_EQ(r.Design.ShiftY, -15);
             EXPECT_EQ(r.Design.GapV, 15);
             EXPECT_EQ(r.Design.GapH, -15);
         }},
        {"sliders follow the clamped diameters",
         PlainRawRecord().Byte(16912, 0).Int32(16904, 70000).Int32(16908, 0).Int32(16932, 500).Int32(16928, 9),
         [](const TSealRecord& r) {
             // DiameterV 70000 keeps 4464 and clamps to 400, so 500 stops at 133; DiameterH 0
             // becomes 1, range 0..0, so 9 becomes 0. Sliders are clamped against the clamped
             // diameters, not the raw ones.
             EXPECT_EQ(r.Design.AreaHeightAdjust, 133);  // DiameterV 400
             EXPECT_EQ(r.Design.AreaWidthAdjust, 0);     // DiameterH 1
         }},
        {"sliders follow the matched diameter",
         PlainRawRecord().Int32(16904, 300).Int32(16908, 3).Int32(16928, 500).Int32(16948, -90),
         [](const TSealRecord& r) {
             // MatchDiameter is on in PlainRawRecord, so the stored 3 is ignored and DiameterH
             // follows DiameterV 300; the width slider 500 clamps to 100 and GapH -90 stays.
             EXPECT_EQ(r.Design.DiameterH, 300);
             EXPECT_EQ(r.Design.AreaWidthAdjust, 100);
             EXPECT_EQ(r.Design.GapH, -90);
         }},
        {"boolean bytes other than 1", PlainRawRecord().Byte(16891, 0x80).Byte(16924, 2).Byte(16953, 0),
         [](const TSealRecord& r) {
             // Any nonzero byte reads as true, only 0 as false.
             EXPECT_TRUE(r.Design.FullBold);
             EXPECT_TRUE(r.Design.Inverted);
             EXPECT_FALSE(r.Design.BackInsideOnly);
         }},
        {"colour with a high byte", PlainRawRecord().Int32(16916, 0xAB0000FF).Int32(16920, 0xFFFFFFFF),
         [](const TSealRecord& r) {
             // Only the low 24 bits of a colour are kept.
             EXPECT_EQ(r.Design.InkColor, 0x000000FFu);
             EXPECT_EQ(r.Design.BackColor, 0x00FFFFFFu);
         }},
        {"everything 0xFF", [] {
             // Every byte 0xFF at once: each field must still decode inside its range.
             RawRecord raw;
             raw.bytes.fill(char(0xFF));
             return raw;
         }(),
         [](const TSealRecord& r) {
             EXPECT_EQ(r.Name, std::string(100, '\xFF'));  // 0xFF is a single-byte character
             // Direction 255 clamps to the top value 4.
             EXPECT_EQ(r.Design.Direction, 4);
             EXPECT_EQ(r.Design.DiameterV, 1);  // low 16 bits -1
             EXPECT_EQ(r.Design.ShiftY, 0);     // -1 within 0..0
         }},
    };
    for (const Case& c : cases) {
        // The trace labels failures with the case's name, since every check runs inside a lambda
        // of the shared table.
        SCOPED_TRACE(c.what);
        c.check(Decoded(c.raw.bytes));
    }
}
