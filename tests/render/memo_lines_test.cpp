/*
 * Checks how MemoLines splits memo text into display lines. CR LF, a lone LF and a lone CR each
 * end a line, and a break at the very end adds no empty line. Lines longer than kMemoLineWidth are
 * wrapped using the width of MemoFont, at spaces where the text has them. The original bytes are
 * kept throughout, including ones that do not decode. The last test checks that MemoFont is one
 * installed Japanese family at 12 pixels.
 */
#include "render/memo_lines.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "render_test_support.h"

using namespace orvan;
using namespace render_test;

namespace {

using Lines = std::vector<std::string>;

TEST(MemoLinesTest, BreaksMakeLinesAndAFinalBreakAddsNone) {
    struct Case {
        std::string text;
        Lines want;
    };
    const Case cases[] = {
        {"", {}},
        {"A", {"A"}},
        {"A\r\nB", {"A", "B"}},
        {"A\r\n", {"A"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"A\r\n\r\nB", {"A", "", "B"}},
        {"A\nB\rC", {"A", "B", "C"}},
        {"A\r\rB\n", {"A", "", "B"}},
        {"\x8E\x52\r\n\x93\x63", {"\x8E\x52", "\x93\x63"}},
    };
    // For example "A\r\rB\n": the first CR ends "A", the second ends an empty line, "B" follows,
    // and the final LF adds nothing.
    for (const Case& c : cases) EXPECT_EQ(MemoLines(c.text), c.want) << c.text;
}

// The width the text box gives its lines: the document's width less its two margins.
constexpr double kLineWidth = kMemoLineWidth;

// The width is measured on the decoded text in the memo font, the same font MemoLines wraps with.
double WidthOf(const std::string& sjis) {
    return QFontMetricsF(MemoFont()).horizontalAdvance(FromSjis(sjis));
}

TEST(MemoLinesTest, LongLinesWrapAtTheBoxWidth) {
    const std::string text = Sjis(QString(40, QChar(0x5C71)));  // 40 times 山
    const Lines lines = MemoLines(text);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        EXPECT_LE(WidthOf(lines[i]), kLineWidth) << i;
        if (i + 1 < lines.size()) {
            // The next line's first two bytes are one double-byte character; if it would still
            // fit, the line was broken too early.
            EXPECT_GT(WidthOf(lines[i] + lines[i + 1].substr(0, 2)), kLineWidth)
                << "line " << i << " is full";
        }
    }
    EXPECT_EQ(joined, text);
}

// The width the box gives its lines holds 19 full-width characters of its 12-pixel font.
TEST(MemoLinesTest, NineteenFullWidthCharactersFitALine) {
    // 19 × 12 = 228 pixels fit on one line, while 20 × 12 = 240 do not, and 38 characters fill
    // exactly two lines.
    EXPECT_EQ(MemoLines(Sjis(QString(19, QChar(0x5C71)))).size(), 1u);
    EXPECT_EQ(MemoLines(Sjis(QString(20, QChar(0x5C71)))).size(), 2u);
    EXPECT_EQ(MemoLines(Sjis(QString(38, QChar(0x5C71)))).size(), 2u);
    EXPECT_EQ(QFontMetrics(MemoFont()).horizontalAdvance(QChar(0x5C71)), 12);
}

TEST(MemoLinesTest, WordsWrapAtSpacesAndKeepTheirBytes) {
    std::string text;
    for (int i = 0; i < 12; ++i) text += "word" + std::to_string(i) + " ";
    text += "\r\nend";
    const Lines lines = MemoLines(text);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    // The last line, "end", is left out of the join; every line before the second-to-last must end
    // with the space it broke at.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        joined += lines[i];
        if (i + 2 < lines.size()) {
            EXPECT_EQ(lines[i].back(), ' ') << "line " << i << " ends at a word";
        }
    }
    // The 5 bytes dropped are "\r\nend". The break itself is not part of any line, and the
    // trailing spaces stay.
    EXPECT_EQ(joined, text.substr(0, text.size() - 5));
    EXPECT_EQ(lines.back(), "end");
}

TEST(MemoLinesTest, BytesThatDoNotDecodeAreKept) {
    const std::string text = std::string(
                                 "A\x81\x20"
                                 "B\xFF") +
                             "\r\n\x85";
    // "\x81\x20" and "\xFF" do not decode as Shift-JIS, and the lone "\x85" on the second line
    // does not decode either. All of them come back byte for byte.
    const Lines lines = MemoLines(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("A\x81\x20"
                                    "B\xFF"));
    EXPECT_EQ(lines[1], "\x85");
}

// One installed family, named as installed: "ＭＳ Ｐゴシック" where it is, else a Japanese
// face. A missing first family, or a list, would cost fontconfig sorts at every size.
TEST(MemoLinesTest, MemoFontIsOneInstalledJapaneseFamilyAt12Pixels) {
    const QFont font = MemoFont();
    EXPECT_EQ(font.pixelSize(), 12);
    ASSERT_EQ(font.families().size(), 1);
    const QString family = font.families().front();
    EXPECT_TRUE(QFontDatabase::families().contains(family, Qt::CaseInsensitive)) << family.toStdString();
    if (QFontDatabase::families().contains(QStringLiteral("ＭＳ Ｐゴシック"))) {
        EXPECT_EQ(family, QStringLiteral("ＭＳ Ｐゴシック"));
    }
    // QFontInfo reports the family that was actually matched, so equality shows the named family
    // is used without a fallback.
    EXPECT_EQ(QFontInfo(font).family().toLower(), family.toLower());
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese))
        << family.toStdString();
}

}  // namespace
