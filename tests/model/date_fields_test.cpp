/*
 * Tests the date fields of seal text: the era table, the format codes that follow a colon, the
 * parsing and printing of dates, and the replacement of {日付...} fields inside Shift JIS text. Test
 * text is written as QString and turned into Shift JIS through Sjis, so the expectations compare
 * the bytes the substitution works on. An unreadable format gives an empty optional; in
 * substitution such a field stays as typed and is listed once in Unreadable. The last test checks
 * the ready-made date-stamp design.
 */
#include "model/date_fields.h"

#include "model/seal_design.h"
#include "model/sjis.h"

#include <gtest/gtest.h>

using namespace orvan;

namespace {

// Lets test text be written in Unicode and compared as the Shift JIS bytes the substitution sees.
std::string Sjis(const QString& text) { return ToSjis(text); }

// Replaces an empty optional with a visible marker, so a failing case prints a string instead of
// stopping on a missing value.
QString Format(const QString& format, TCalendarDate date) {
    const std::optional<QString> text = FormatDateField(format, date);
    return text ? *text : QStringLiteral("<unreadable>");
}

// The days around each change of era: the last day of the old era and the first of the new.
TEST(DateFieldsTest, EraTable) {
    struct Case {
        TCalendarDate Date;
        const char16_t* Name;
        int Year;
    };
    // Each pair is the last day of one era and the first day of the next, so a boundary that is
    // one day off fails here; 1868-10-23 is the earliest date that has an era.
    const Case cases[] = {
        {{1868, 10, 23}, u"明治", 1}, {{1912, 7, 29}, u"明治", 45},
        {{1912, 7, 30}, u"大正", 1},  {{1926, 12, 24}, u"大正", 15},
        {{1926, 12, 25}, u"昭和", 1}, {{1989, 1, 7}, u"昭和", 64},
        {{1989, 1, 8}, u"平成", 1},   {{2019, 4, 30}, u"平成", 31},
        {{2019, 5, 1}, u"令和", 1},   {{2026, 12, 14}, u"令和", 8},
    };
    for (const Case& c : cases) {
        const auto era = EraOf(c.Date);
        ASSERT_TRUE(era) << FormatIsoDate(c.Date).toStdString();
        EXPECT_EQ(era->Name, QString::fromUtf16(c.Name)) << FormatIsoDate(c.Date).toStdString();
        EXPECT_EQ(era->Year, c.Year) << FormatIsoDate(c.Date).toStdString();
    }
    EXPECT_FALSE(EraOf({1868, 10, 22}));
}

TEST(DateFieldsTest, EveryFormat) {
    const TCalendarDate day{2026, 12, 14};
    const TCalendarDate early{2026, 1, 5};
    struct Case {
        const char16_t* Format;
        TCalendarDate Date;
        const char16_t* Text;
    };
    // An empty format means yyyy.mm.dd; yy and mm pad with a zero while m and d do not, and upper
    // case reads the same. 和暦 writes an era's first year as 元 but 和暦略 writes R1, and 全角 widens
    // only the digits, leaving the separators as they are.
    const Case cases[] = {
        {u"", day, u"2026.12.14"},
        {u":yyyy.mm.dd", day, u"2026.12.14"},
        {u":yy.mm.dd", day, u"26.12.14"},
        {u":yy.mm.dd", early, u"26.01.05"},
        {u":yyyy/m/d", early, u"2026/1/5"},
        {u":YYYY年M月D日", early, u"2026年1月5日"},
        {u":yy.mm.dd", {2009, 3, 4}, u"09.03.04"},
        {u":和暦", day, u"令和8.12.14"},
        {u":和暦", {2019, 5, 1}, u"令和元.5.1"},
        {u":和暦", {1989, 1, 7}, u"昭和64.1.7"},
        {u":和暦", {1989, 1, 8}, u"平成元.1.8"},
        {u":和暦略", day, u"R8.12.14"},
        {u":和暦略", {2019, 5, 1}, u"R1.5.1"},
        {u":和暦略", {2019, 4, 30}, u"H31.4.30"},
        {u":全角", day, u"２０２６.１２.１４"},
        {u":yy.mm.dd:全角", early, u"２６.０１.０５"},
        {u":和暦:全角", day, u"令和８.１２.１４"},
        {u":和暦:全角", {2019, 5, 1}, u"令和元.５.１"},
        {u":和暦略:全角", day, u"R８.１２.１４"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(QString::fromUtf16(c.Format), c.Date), QString::fromUtf16(c.Text))
            << QString::fromUtf16(c.Format).toStdString();
}

TEST(DateFieldsTest, FormatsThatCannotBeRead) {
    const TCalendarDate day{2026, 12, 14};
    // Refused: text without a leading colon, an empty or unknown code, a three-letter year, 全角
    // after an empty code, 半角, and trailing letters.
    for (const char16_t* format : {u"x", u":", u":abc", u":dummy", u":yyy.mm.dd", u":mmm",
                                   u":...", u"::全角", u":和暦:半角", u":和暦略x", u"印"})
        EXPECT_FALSE(FormatDateField(QString::fromUtf16(format), day))
            << QString::fromUtf16(format).toStdString();
    // No era before 明治.
    EXPECT_FALSE(FormatDateField(QStringLiteral(":和暦"), {1800, 1, 1}));
    // A Western year needs no era, so 1800 still formats.
    EXPECT_TRUE(FormatDateField(QStringLiteral(":yyyy.mm.dd"), {1800, 1, 1}));
}

TEST(DateFieldsTest, ParseDate) {
    EXPECT_EQ(ParseDate(QStringLiteral("2026-12-14")), (TCalendarDate{2026, 12, 14}));
    EXPECT_EQ(ParseDate(QStringLiteral(" 2019/5/1 ")), (TCalendarDate{2019, 5, 1}));
    EXPECT_EQ(ParseDate(QStringLiteral("2024.02.29")), (TCalendarDate{2024, 2, 29}));
    // Refused: a missing part, a day that is not in the month (2023 has no February 29), mixed
    // separators, a two-digit or zero year, trailing text and full-width digits; surrounding
    // spaces are trimmed.
    for (const char* bad : {"", "2026-12", "2026-13-01", "2023-02-29", "2026-12/14", "26-12-14",
                            "2026-12-14x", "0000-01-01", "２０２６-12-14"})
        EXPECT_FALSE(ParseDate(QString::fromUtf8(bad))) << bad;
    // Years below 1000 are padded to four digits.
    EXPECT_EQ(FormatIsoDate({987, 3, 4}), QStringLiteral("0987-03-04"));
}

TEST(DateFieldsTest, SubstitutesEveryFieldAndKeepsTheRest) {
    const TCalendarDate day{2026, 12, 14};
    // {n} is not a date field and stays as typed, and {日付} without a format takes the default.
    const TDateSubstitution s = SubstituteDateFields(
        Sjis(QStringLiteral("営業部\r\n{日付:yy.mm.dd}\r\n{n}{日付}〜{日付:和暦略}")), day);
    EXPECT_EQ(s.Text, Sjis(QStringLiteral("営業部\r\n26.12.14\r\n{n}2026.12.14〜R8.12.14")));
    EXPECT_TRUE(s.Unreadable.empty());
}

TEST(DateFieldsTest, UnreadableFieldsStayAsTypedAndAreListedOnce) {
    const TCalendarDate day{2026, 12, 14};
    const QString text =
        QStringLiteral("{日付:xyz}{日付:xyz}{日付}\r\n{日付:yy\r\n{日付印}{日付 {日付:和暦}");
    // The unreadable fields are an unknown format, one cut by a line end, one with a character
    // glued to 日付, and one whose brace never closes before the next { starts a readable field; the
    // repeated {日付:xyz} is listed once.
    const TDateSubstitution s = SubstituteDateFields(Sjis(text), day);
    EXPECT_EQ(s.Text, Sjis(QStringLiteral(
                          "{日付:xyz}{日付:xyz}2026.12.14\r\n{日付:yy\r\n{日付印}{日付 令和8.12.14")));
    const std::vector<std::string> expected = {Sjis(QStringLiteral("{日付:xyz}")),
                                               Sjis(QStringLiteral("{日付:yy")),
                                               Sjis(QStringLiteral("{日付印}")),
                                               Sjis(QStringLiteral("{日付 "))};
    EXPECT_EQ(s.Unreadable, expected);
    // The message names each unreadable field and also shows {日付:和暦}, which is not among them.
    const QString message = UnreadableFieldsMessage(s.Unreadable);
    EXPECT_TRUE(message.contains(QStringLiteral("{日付:xyz}")));
    EXPECT_TRUE(message.contains(QStringLiteral("{日付:和暦}")));
}

// "{" as the trail byte of a double-byte character (0x83 0x7B is "ボ") starts no field, and
// the bytes of 日付 across two characters are none either.
TEST(DateFieldsTest, OnlyWholeCharactersMakeAField) {
    const TCalendarDate day{2026, 12, 14};
    const std::string bo = Sjis(QStringLiteral("ボ"));
    ASSERT_EQ(bo, std::string("\x83\x7B"));
    const std::string field = Sjis(QStringLiteral("日付}"));
    // A { that is the trail byte of ボ must not start a field, and a lone lead byte at the end must
    // not be misread, so the text passes through byte for byte.
    const std::string text = bo + field + "\x83";  // a lone lead byte at the end
    const TDateSubstitution s = SubstituteDateFields(text, day);
    EXPECT_EQ(s.Text, text);
    EXPECT_TRUE(s.Unreadable.empty());
}

TEST(DateFieldsTest, ReadyDateStamp) {
    // The ready design keeps its date field unsubstituted in Lines and uses the one diameter it is
    // given for both axes.
    const TSealDesign d = NewDateStampDesign("IPAGothic", "IPAGothic", 68);
    EXPECT_EQ(d.Lines, Sjis(QStringLiteral("営業部\r\n{日付:yy.mm.dd}\r\n山田")));
    EXPECT_EQ(d.FrameShape, FrameDateStamp);
    EXPECT_EQ(d.DiameterV, 68);
    EXPECT_EQ(d.DiameterH, 68);
    EXPECT_EQ(d.FrameWidth, 2);
    EXPECT_EQ(d.InkColor, clRed);
    EXPECT_FALSE(d.StampDate);
}

}  // namespace
