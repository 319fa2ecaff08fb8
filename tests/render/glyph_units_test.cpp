/*
 * Checks how BuildGlyphUnits cuts Shift-JIS lines into glyph units and how it measures them. It
 * yields one unit list per input line: a double-byte character is its own unit, and in rows with
 * HalfWordUnits set, runs of half-width word characters merge into one unit. The parameterised
 * cases compare only each unit's text and kind. The plain tests check the measured sizes at the
 * 133-pixel measuring height, the list kept for an empty line, and the OrvanError raised when a
 * needed face is missing.
 */
#include "render/glyph_units.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "model/orvan_error.h"
#include "render_test_support.h"

using namespace orvan;
using namespace render_test;

namespace {

// Shift-JIS bytes used below: 山 8E 52, 田 93 63, ア 83 41 (trail byte 'A'), ソ 83 5C (trail
// byte '\'), half-width katakana ｱ B1.
const std::string kYama = "\x8E\x52";
const std::string kTa = "\x93\x63";
// ア's trail byte is 0x41, the same byte as 'A', so a scan that read bytes one by one would treat
// it as a letter and join it to the next one; the TrailByteInLetterRange case checks that it does
// not.
const std::string kA = "\x83\x41";
const std::string kSo = "\x83\x5C";

// A unit reduced to its text and kind, so the cases ignore measured sizes; the defaulted == lets
// EXPECT_EQ compare whole vectors.
struct Cut {
    std::string Text;
    bool DoubleByte;
    bool operator==(const Cut&) const = default;
};

std::vector<Cut> CutsOf(const std::vector<TGlyphUnit>& units) {
    std::vector<Cut> cuts;
    for (const TGlyphUnit& u : units) cuts.push_back({u.Text, u.DoubleByte});
    return cuts;
}

// name becomes the generated test name through the lambda at the end of the instantiation.
// direction is a raw number: the case names show 3 and 4 as rows and 1 as columns.
struct Case {
    const char* name;
    std::string line;
    int direction;
    bool halfWordUnits;
    std::vector<Cut> want;
};

class GlyphCutTest : public ::testing::TestWithParam<Case> {};

TEST_P(GlyphCutTest, CutsTheLineIntoUnits) {
    const Case& c = GetParam();
    TSealDesign design = IpaDesign();
    design.Direction = c.direction;
    design.HalfWordUnits = c.halfWordUnits;
    // One input line must give exactly one list of units, whatever the cutting does inside it.
    const TGlyphUnits units = BuildGlyphUnits({c.line}, design);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(CutsOf(units[0]), c.want);
}

const std::string kKatakanaA = "\xB1";  // half-width ｱ

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Merging, GlyphCutTest,
    ::testing::Values(
        Case{"ThreeLettersMergeInRows", "ABC", 3, true, {{"ABC", false}}},
        Case{"ThreeLettersStaySeparateInColumns", "ABC", 1, true,
             {{"A", false}, {"B", false}, {"C", false}}},
        Case{"NoMergingWithoutWordUnits", "ABC", 4, false,
             {{"A", false}, {"B", false}, {"C", false}}},
        Case{"WordCharacterJoinsASpace", "A B", 3, true, {{"A", false}, {" B", false}}},
        Case{"DigitJoinsAHyphen", "A-1", 4, true, {{"A", false}, {"-1", false}}},
        Case{"DigitAfterDoubleByteStartsAUnit", kYama + "1", 3, true,
             {{kYama, true}, {"1", false}}},
        Case{"UnderscoreIsAWordCharacter", "A_", 3, true, {{"A_", false}}},
        Case{"LetterJoinsHalfWidthKatakana", kKatakanaA + "A", 3, true,
             {{kKatakanaA + "A", false}}},
        Case{"HalfWidthKatakanaIsNoWordCharacter", "A" + kKatakanaA, 3, true,
             {{"A", false}, {kKatakanaA, false}}},
        Case{"TrailByteInLetterRangeIsNoCharacter", kA + "B", 3, true,
             {{kA, true}, {"B", false}}},
        Case{"TrailByteBackslashIsNoCharacter", kSo + "A", 4, true,
             {{kSo, true}, {"A", false}}},
        Case{"TwoDoubleByteCharacters", kYama + kTa, 1, false, {{kYama, true}, {kTa, true}}},
        Case{"LeadRangeRunsPairUp", "\x81\x81\x81\x40", 1, false,
             {{"\x81\x81", true}, {"\x81\x40", true}}},
        Case{"LoneLeadByteAtTheEndIsKept", "A\x81", 3, true, {{"A", false}, {"\x81", true}}}),
    [](const auto& param) { return std::string(param.param.name); });
// clang-format on

TEST(GlyphUnitsTest, MeasuringFontIs100PointsAtTheScreenResolution) {
    // 100 points at 96 dpi is 100 × 96 / 72 = 133.3 pixels, which comes out as 133.
    EXPECT_EQ(MeasuringFontHeight(), 133);  // the test platform reports 96 dpi
}

// Cell height as ascent plus descent at the measuring size, computed the same way for both faces
// so the units' heights can be compared against it.
int CellHeight(const char* face) {
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(133);
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

TEST(GlyphUnitsTest, EachKindIsMeasuredInItsOwnFace) {
    TSealDesign design = IpaDesign();
    design.FullFont = "IPAMincho";
    design.HalfFont = "IPAPGothic";
    design.Direction = HorizontalLeftToRight;
    design.HalfWordUnits = true;
    const TGlyphUnits units = BuildGlyphUnits({kYama + kTa + "1 AB"}, design);
    ASSERT_EQ(units[0].size(), 4u);
    const TGlyphUnit& yama = units[0][0];
    // A double-byte unit's width is the full measuring size, 133, not the face's own advance.
    EXPECT_EQ(yama.MeasuredWidth, 133);
    EXPECT_EQ(yama.MeasuredHeight, CellHeight("IPAMincho"));
    EXPECT_EQ(units[0][1].MeasuredHeight, yama.MeasuredHeight);
    EXPECT_EQ(units[0][2].MeasuredHeight, CellHeight("IPAPGothic"));
    EXPECT_NE(CellHeight("IPAMincho"), CellHeight("IPAPGothic"));

    // The merged word is measured as a whole in the half-width face.
    QFont half(QStringLiteral("IPAPGothic"));
    half.setPixelSize(133);
    // Kerning is turned off so the expected width of " AB" is the sum of plain advances, the
    // figure the unit must match.
    half.setKerning(false);
    EXPECT_EQ(units[0][3].Text, " AB");
    EXPECT_EQ(units[0][3].MeasuredWidth,
              qRound(QFontMetricsF(half).horizontalAdvance(QStringLiteral(" AB"))));
}

TEST(GlyphUnitsTest, MeasuringIgnoresTheStyleFlags) {
    TSealDesign plain = IpaDesign();
    plain.FullFont = plain.HalfFont = "IPAPGothic";
    TSealDesign styled = plain;
    styled.FullBold = styled.FullItalic = styled.FullUnderline = styled.FullStrikeOut = true;
    styled.HalfBold = styled.HalfItalic = styled.HalfUnderline = styled.HalfStrikeOut = true;
    const std::vector<std::string> lines{kYama + "Wi1"};
    // Bold, italic, underline and strike-out leave every unit's text and measurements unchanged.
    EXPECT_EQ(BuildGlyphUnits(lines, styled), BuildGlyphUnits(lines, plain));
}

// The empty middle line still takes its place, so unit list i always belongs to input line i.
TEST(GlyphUnitsTest, EmptyLinesGiveEmptyListsAndStillCount) {
    const TGlyphUnits units = BuildGlyphUnits({"A", "", kYama}, IpaDesign());
    ASSERT_EQ(units.size(), 3u);
    EXPECT_TRUE(units[1].empty());
    EXPECT_EQ(units[2].size(), 1u);
}

TEST(GlyphUnitsTest, AMissingFaceFailsOnlyForTheUnitsThatNeedIt) {
    TSealDesign noFull = IpaDesign();
    noFull.FullFont.clear();
    EXPECT_NO_THROW(BuildGlyphUnits({"ABC"}, noFull));
    EXPECT_THROW(BuildGlyphUnits({"A" + kYama}, noFull), OrvanError);

    TSealDesign noHalf = IpaDesign();
    noHalf.HalfFont.clear();
    EXPECT_NO_THROW(BuildGlyphUnits({kYama + kTa}, noHalf));
    try {
        // With both lines together, the double-byte line measures fine and the half-width "1"
        // needs the missing face; the message must name the half-width font.
        BuildGlyphUnits({kYama, "1"}, noHalf);
        FAIL() << "no error";
    } catch (const OrvanError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("半角文字のフォント")));
    }
}

}  // namespace
