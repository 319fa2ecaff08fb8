/*
 * Tests the text form of a seal design's fields. FieldNames lists 33 fields in table order.
 * FormatField shows one field as text, and SetField parses text into the design, checking font
 * names against the two font lists. UnescapeLines and EscapeLines turn the `\n` and `\\` escapes
 * of Lines into and out of stored text. A value that cannot be taken throws UsageError and leaves
 * the design as it was, but a slider value out of range is moved to its bound. SealSize is worked
 * out from the diameters and frame width, and setting it writes them back.
 */
#include "cli/design_fields.h"
#include "cli/usage_error.h"
#include "model/sjis.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace orvan;
using namespace orvan::cli;

namespace {

// FullFont has to name a face from the first list, so "DejaVu Sans" is refused there; it appears
// only in the second list, which holds the half-width default of Fresh.
const TFontLists kLists{{"IPAGothic", "IPAMincho"}, {"DejaVu Sans", "IPAGothic", "IPAMincho"}};

TSealDesign Fresh() { return NewDesign("IPAGothic", "DejaVu Sans"); }

}  // namespace

TEST(DesignFields, EveryFieldIsShownInTableOrder) {
    const QStringList& names = FieldNames();
    ASSERT_EQ(names.size(), 33);
    EXPECT_EQ(names.indexOf("SealSize"), names.indexOf("MatchDiameter") + 1);
    EXPECT_EQ(names.first(), "Lines");
    EXPECT_EQ(names.indexOf("Direction"), 12);
    EXPECT_EQ(names.last(), "GapH");
    const TSealDesign d = Fresh();
    // Colours are shown as 0x and eight hex digits. A fresh design has black ink on a white back.
    EXPECT_EQ(FormatField(d, "InkColor"), "0x000000FF");
    EXPECT_EQ(FormatField(d, "BackColor"), "0x00FFFFFF");
    EXPECT_EQ(FormatField(d, "MatchDiameter"), "1");
    EXPECT_EQ(FormatField(d, "HalfFont"), "DejaVu Sans");
}

TEST(DesignFields, ValuesOfEveryKindAreParsed) {
    TSealDesign d = Fresh();
    SetField(d, "Lines", QStringLiteral("山田\\n太郎"), kLists);
    EXPECT_EQ(d.Lines, ToSjis(QStringLiteral("山田\r\n太郎")));
    EXPECT_EQ(FormatField(d, "Lines"), QStringLiteral("山田\\n太郎"));
    // Font names match regardless of letter case and are stored in the list's spelling.
    SetField(d, "FullFont", "ipamincho", kLists);
    EXPECT_EQ(d.FullFont, "IPAMincho");
    SetField(d, "FullBold", "true", kLists);
    EXPECT_TRUE(d.FullBold);
    SetField(d, "InkColor", "#102030", kLists);
    // "#102030" is read as red 10, green 20, blue 30 and stored with red in the lowest byte, which
    // gives 0x00302010.
    EXPECT_EQ(d.InkColor, 0x00302010u);
    SetField(d, "BackColor", "0x00ABCDEF", kLists);
    EXPECT_EQ(d.BackColor, 0x00ABCDEFu);
    SetField(d, "DiameterV", "90", kLists);
    // MatchDiameter is on in a fresh design, as its "1" shows, so setting DiameterV to 90 moves
    // DiameterH to 90 as well.
    EXPECT_EQ(d.DiameterH, 90);  // the coupling rules follow each set
}

TEST(DesignFields, SlidersGoToTheNearestBoundButFixedRangesAreWrongCalls) {
    TSealDesign d = Fresh();
    // 99 is beyond the slider's bound, which for the fresh diameter of 45 is 45 div 3 = 15, so the
    // value goes to 15 and no error is raised.
    SetField(d, "ShiftX", "99", kLists);
    EXPECT_EQ(d.ShiftX, 15);
    // Each pair is refused with UsageError: out-of-range fixed values, a bad boolean or colour, a
    // nonzero top colour byte, a face missing from the first list, an unknown field, trailing
    // junk, and text that Lines cannot hold in Shift-JIS.
    const char* wrong[][2] = {
        {"DiameterV", "500"}, {"Direction", "5"}, {"FrameWidth", "0"}, {"FullBold", "yes"},
        {"InkColor", "red"},  {"InkColor", "0x01000000"}, {"FullFont", "DejaVu Sans"},
        {"Nothing", "1"},     {"DiameterV", "12abc"}, {"Lines", "😀"},
    };
    for (const auto& w : wrong) {
        TSealDesign before = d;
        EXPECT_THROW(SetField(d, w[0], w[1], kLists), UsageError) << w[0] << "=" << w[1];
        // A refused set must leave every field as it was, including the coupled ones.
        EXPECT_EQ(d, before) << w[0];
    }
}

TEST(DesignFields, LinesEscapesRoundTrip) {
    // The shown text holds an escaped backslash and an `\n`. Unescaping gives a single backslash
    // and a CR LF, and escaping that result gives back the shown text.
    const QString shown = QStringLiteral("a\\\\b\\nc");
    EXPECT_EQ(UnescapeLines(shown), std::string("a\\b\r\nc"));
    EXPECT_EQ(EscapeLines(UnescapeLines(shown)), shown);
}

// SealSize: the seal's outer size (the diameters and three frame widths) at the screen's
// 96 pixels per inch, by the name of a standard size or in millimetres, and shown in a
// form it takes back.
TEST(DesignFields, SealSizeSetsTheDiameters) {
    TSealDesign d = Fresh();
    // Outer size = diameter + pen = 45 + 6 = 51 pixels; 51 / 96 × 25.4 = 13.49, which is shown as
    // "13.5".
    EXPECT_EQ(FormatField(d, "SealSize"), "13.5");  // diameter 45 and pen 2: 51 pixels
    // 15 mm is 56.7 pixels, rounded to 57. Taking off the pen of 6 leaves 51 for both diameters,
    // and 57 pixels is shown as 15.1 mm.
    SetField(d, "SealSize", QStringLiteral("銀行印15"), kLists);  // 57 pixels
    EXPECT_EQ(d.DiameterV, 51);
    EXPECT_EQ(d.DiameterH, 51);
    EXPECT_TRUE(d.MatchDiameter);
    EXPECT_EQ(FormatField(d, "SealSize"), "15.1");
    // The first number sets DiameterV and the second DiameterH. 12 mm is 45.4 pixels, rounded to
    // 45, minus 6 gives 39, and 45 pixels is shown as 11.9. Two different sizes turn MatchDiameter
    // off.
    SetField(d, "SealSize", "15x12", kLists);
    EXPECT_EQ(d.DiameterV, 51);
    EXPECT_EQ(d.DiameterH, 39);
    EXPECT_FALSE(d.MatchDiameter);
    EXPECT_EQ(FormatField(d, "SealSize"), "15.1x11.9");
    TSealDesign again = Fresh();
    // Feeding the shown form back in gives the same diameters, so FormatField output is always
    // accepted by SetField.
    SetField(again, "SealSize", FormatField(d, "SealSize"), kLists);
    EXPECT_EQ(again.DiameterV, d.DiameterV);
    EXPECT_EQ(again.DiameterH, d.DiameterH);

    // A square-seal name while the frame is round, a size too large, an unknown name, empty text
    // and a missing second number are each refused, and the design is kept.
    const char16_t* wrong[] = {u"角印24", u"120", u"認印13", u"", u"12x"};
    for (const char16_t* w : wrong) {
        const TSealDesign before = d;
        EXPECT_THROW(SetField(d, "SealSize", QString::fromUtf16(w), kLists), UsageError)
            << QString::fromUtf16(w).toStdString();
        EXPECT_EQ(d, before);
    }
    // The square company seals are sizes of the rectangle: 24 mm are 90.7 pixels.
    SetField(d, "FrameShape", "1", kLists);
    SetField(d, "SealSize", QStringLiteral("角印24"), kLists);
    EXPECT_EQ(d.DiameterV, 85);
    EXPECT_EQ(d.DiameterH, 85);
    // The frame width in effect when the size is set decides: 5 leaves 91 - 14.
    SetField(d, "FrameWidth", "5", kLists);
    // The diameter of 85 plus the wider pen of 14 gives 99 pixels, which is 26.2 mm, so the shown
    // size grows with the frame width.
    EXPECT_EQ(FormatField(d, "SealSize"), "26.2");  // 99 pixels: the size follows the pen
    SetField(d, "SealSize", QStringLiteral("角印24"), kLists);
    // Setting the size again under the wider pen gives 91 − 14 = 77, and the 91 outer pixels are
    // shown as 24.1.
    EXPECT_EQ(d.DiameterV, 77);
    EXPECT_EQ(FormatField(d, "SealSize"), "24.1");
}
