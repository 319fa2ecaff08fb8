/*
 * Turns date fields written as "{日付...}" inside Shift-JIS text into dates. SubstituteDateFields
 * walks the bytes and tracks which ones are lead or trail bytes. It looks for "{日付" only where a
 * character starts, cuts the format out up to the closing "}", decodes it and hands it to
 * FormatDateField. FormatDateField handles the option suffix, then chooses the default pattern, an
 * era form through EraOf and kEras, or a user pattern through FormatPattern.
 */
#include "model/date_fields.h"

#include "model/sjis.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace orvan {
namespace {

struct TEraStart {
    const char16_t* Name;
    const char16_t* Letter;
    TCalendarDate First;  // the first day of the era
};

// Newest first. 明治 counts from the day of its proclamation in the Gregorian calendar.
constexpr std::array<TEraStart, 5> kEras = {{
    {u"令和", u"R", {2019, 5, 1}},
    {u"平成", u"H", {1989, 1, 8}},
    {u"昭和", u"S", {1926, 12, 25}},
    {u"大正", u"T", {1912, 7, 30}},
    {u"明治", u"M", {1868, 10, 23}},
}};

// Strictly earlier, so a date equal to an era's first day counts as inside that era.
bool Before(const TCalendarDate& a, const TCalendarDate& b) {
    if (a.Year != b.Year) return a.Year < b.Year;
    if (a.Month != b.Month) return a.Month < b.Month;
    return a.Day < b.Day;
}

QString Padded(int value, int digits) {
    return QString::number(value).rightJustified(digits, QLatin1Char('0'));
}

// Shifts each ASCII digit by a fixed offset into U+FF10..U+FF19, so '7' becomes U+FF17; other
// characters stay as they are.
QString FullWidthDigits(QString text) {
    for (QChar& c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) c = QChar(c.unicode() - u'0' + 0xFF10);
    return text;
}

bool IsAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// A pattern of yyyy, yy, mm, m, dd, d and other characters; none when it holds an ASCII
// letter outside those, or no part of the date at all.
std::optional<QString> FormatPattern(const QString& pattern, const TCalendarDate& date) {
    QString out;
    bool anyPart = false;
    // The pattern is read as runs of one repeated character, ignoring case: "yyyy.mm.dd" splits
    // into yyyy, ".", mm, ".", dd.
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i).toLower();
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == c) ++run;
        // Any other run length of y, or three or more of m or d ("yyy", "mmm"), reaches the letter
        // branch and makes the pattern unreadable.
        if (c == QLatin1Char('y') && (run == 4 || run == 2)) {
            // The two-digit year is zero-padded, so 2005 gives "05".
            out += run == 4 ? Padded(date.Year, 4) : Padded(date.Year % 100, 2);
        } else if ((c == QLatin1Char('m') || c == QLatin1Char('d')) && run <= 2) {
            const int value = c == QLatin1Char('m') ? date.Month : date.Day;
            out += run == 2 ? Padded(value, 2) : QString::number(value);
        } else if (IsAsciiLetter(c) || c == QLatin1Char('{') || c == QLatin1Char(':')) {
            return std::nullopt;
        } else {
            // Literal runs are copied but do not count as a date part, so a pattern such as "--"
            // yields none.
            out += pattern.mid(i, run);
            i += run;
            continue;
        }
        anyPart = true;
        i += run;
    }
    if (!anyPart) return std::nullopt;
    return out;
}

const std::string& FieldStart() {
    static const std::string start = "{" + ToSjis(QStringLiteral("日付"));
    return start;
}

}  // namespace

bool IsValidDate(const TCalendarDate& date) {
    // QDate::isValid checks month lengths and leap days; the explicit year range keeps yyyy to
    // four digits.
    return date.Year >= 1 && date.Year <= 9999 && QDate::isValid(date.Year, date.Month, date.Day);
}

std::optional<TCalendarDate> ParseDate(const QString& text) {
    // The backreference \2 forces one separator in both places: "2024-1-5" parses, "2024-1/5" does
    // not.
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})([-/.])(\\d{1,2})\\2(\\d{1,2})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const TCalendarDate date{m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
    if (!IsValidDate(date)) return std::nullopt;
    return date;
}

QString FormatIsoDate(const TCalendarDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(Padded(date.Year, 4), Padded(date.Month, 2), Padded(date.Day, 2));
}

TCalendarDate Today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

std::optional<TEra> EraOf(const TCalendarDate& date) {
    for (const TEraStart& era : kEras) {
        // kEras is newest first, so the first era starting on or before the date wins. For
        // 2019-04-30, 令和 starts later, so 平成 is chosen, year 2019-1989+1 = 31.
        if (Before(date, era.First)) continue;
        return TEra{QString::fromUtf16(era.Name), QString::fromUtf16(era.Letter),
                    date.Year - era.First.Year + 1};
    }
    return std::nullopt;
}

std::optional<QString> FormatDateField(const QString& format, const TCalendarDate& date) {
    if (!IsValidDate(date)) return std::nullopt;
    QString pattern = format;
    if (!pattern.isEmpty()) {
        // A non-empty format must begin with ':', so "{日付x}" is unreadable.
        if (!pattern.startsWith(QLatin1Char(':'))) return std::nullopt;
        pattern.remove(0, 1);
        if (pattern.isEmpty()) return std::nullopt;  // "{日付:}"
    }
    bool fullWidth = false;
    const QString fullWidthOption = QStringLiteral("全角");
    if (pattern == fullWidthOption) {
        fullWidth = true;
        pattern.clear();
    } else if (pattern.endsWith(QLatin1Char(':') + fullWidthOption)) {
        fullWidth = true;
        pattern.chop(fullWidthOption.size() + 1);
        if (pattern.isEmpty()) return std::nullopt;  // "{日付::全角}"
    }
    std::optional<QString> text;
    if (pattern.isEmpty()) {
        text = FormatPattern(QStringLiteral("yyyy.mm.dd"), date);
    } else if (pattern == QStringLiteral("和暦") || pattern == QStringLiteral("和暦略")) {
        const std::optional<TEra> era = EraOf(date);
        if (!era) return std::nullopt;
        // "和暦" has two characters and "和暦略" three, so the size tells the forms apart.
        const bool abbreviated = pattern.size() == 3;
        const QString year = era->Year == 1 && !abbreviated ? QStringLiteral("元")
                                                            : QString::number(era->Year);
        text = (abbreviated ? era->Letter : era->Name) + year +
               QStringLiteral(".%1.%2").arg(date.Month).arg(date.Day);
    } else {
        text = FormatPattern(pattern, date);
    }
    if (text && fullWidth) text = FullWidthDigits(*text);
    return text;
}

TDateSubstitution SubstituteDateFields(const std::string& sjisText, const TCalendarDate& date) {
    TDateSubstitution result;
    const std::string& start = FieldStart();
    std::string& out = result.Text;
    out.reserve(sjisText.size());
    bool previousLead = false;
    std::size_t p = 0;
    while (p < sjisText.size()) {
        const auto byte = static_cast<unsigned char>(sjisText[p]);
        // A byte right after a lead byte is a trail byte even if it falls in the lead range. Only
        // single-byte positions may start a field, so a trail byte never opens one.
        const bool lead = !previousLead && IsLeadRange(byte);
        const bool single = !previousLead && !lead;
        previousLead = lead;
        if (!single || sjisText.compare(p, start.size(), start) != 0) {
            out += sjisText[p++];
            continue;
        }
        // The field runs to its "}" on the same line; the bytes after "{日付" are single-byte
        // or whole double-byte characters, so "}" is found in single-byte position.
        std::size_t end = p + start.size();
        bool inLead = false;
        bool closed = false;
        for (; end < sjisText.size(); ++end) {
            const auto b = static_cast<unsigned char>(sjisText[end]);
            if (inLead) {
                inLead = false;
                continue;
            }
            if (IsLeadRange(b)) {
                inLead = true;
                continue;
            }
            // An unclosed field stops before a line break or '{' without taking it. The outer scan
            // resumes there, so a following "{日付" is still found.
            if (b == '\r' || b == '\n' || b == '{') break;
            if (b == '}') {
                closed = true;
                break;
            }
        }
        // The "}" belongs to the field only when it was found; an unclosed field ends just before
        // the byte that stopped the scan.
        const std::size_t length = (closed ? end + 1 : end) - p;
        const std::string field = sjisText.substr(p, length);
        std::optional<QString> text;
        if (closed) {
            const std::string format =
                sjisText.substr(p + start.size(), end - p - start.size());
            text = FormatDateField(FromSjis(format), date);
        }
        std::string replacement;
        // A formatted date that cannot be encoded in Shift-JIS is treated like an unreadable field
        // and kept as typed.
        if (text && TryToSjis(*text, replacement)) {
            out += replacement;
        } else {
            out += field;
            // A linear search keeps each distinct field once, in the order it first appears.
            if (std::find(result.Unreadable.begin(), result.Unreadable.end(), field) ==
                result.Unreadable.end())
                result.Unreadable.push_back(field);
        }
        p += length;
        // A field always ends on a whole character, so the next byte starts a character.
        previousLead = false;
    }
    return result;
}

QString UnreadableFieldsMessage(const std::vector<std::string>& unreadable) {
    QStringList fields;
    for (const std::string& f : unreadable) fields << FromSjis(f);
    //: %1 lists the date fields as typed; the {日付...} formats and :全角 are keywords the program
    //: reads and stay as they are
    return QCoreApplication::translate(
               "DateFields",
               "日付の欄を読めないため、そのまま表示します: %1\n"
               "（使える書式: {日付} {日付:yyyy.mm.dd} {日付:yy.mm.dd} {日付:和暦} "
               "{日付:和暦略}、末尾に :全角 で全角数字）")
        .arg(fields.join(QStringLiteral(" ")));
}

}  // namespace orvan
