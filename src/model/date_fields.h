#pragma once
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace orvan {

// A day of the Gregorian calendar.
struct TCalendarDate {
    int Year = 1;
    int Month = 1;
    int Day = 1;

    bool operator==(const TCalendarDate&) const = default;
};

// True for a real day of the years 1 to 9999.
bool IsValidDate(const TCalendarDate& date);

// "YYYY-MM-DD" (also with "/" or "." between the parts, months and days with one or two
// digits), surrounding blanks ignored; none for anything else or a day that does not exist.
std::optional<TCalendarDate> ParseDate(const QString& text);

// "YYYY-MM-DD".
QString FormatIsoDate(const TCalendarDate& date);

// Today by the system's local clock.
TCalendarDate Today();

// A Japanese era as of a day: its name ("令和"), its letter ("R") and the year within it
// (1 is the first year). Eras from 明治 on; none before 明治 began (1868-10-23).
struct TEra {
    QString Name;
    QString Letter;
    int Year = 0;
};
std::optional<TEra> EraOf(const TCalendarDate& date);

// The text of one date field's format for a day, or none when the format cannot be read
// (or the day lies before the eras). The format is what follows "日付" inside the braces:
//   ""                    yyyy.mm.dd
//   ":yyyy.mm.dd"         a pattern: yyyy, yy, mm, dd (two digits), m, d (no leading zero);
//                         every other character but an ASCII letter is written as it is
//   ":和暦"               令和8.12.14, the first year of an era written 元 (令和元.5.1)
//   ":和暦略"             R8.12.14, the first year as 1 (R1.5.1)
// and any of these followed by ":全角" (or ":全角" alone) for full-width digits.
std::optional<QString> FormatDateField(const QString& format, const TCalendarDate& date);

// The text with its date fields ({日付...}, Shift-JIS) replaced by the date. A field that
// cannot be read ({日付:xyz}, a "{日付" without "}" on its line) stays as typed and is
// listed in Unreadable (each distinct field once, in text order). Other bytes stay as given.
struct TDateSubstitution {
    std::string Text;
    std::vector<std::string> Unreadable;
};
TDateSubstitution SubstituteDateFields(const std::string& sjisText, const TCalendarDate& date);

// What the user is told about unreadable fields: the fields and what they may hold.
QString UnreadableFieldsMessage(const std::vector<std::string>& unreadable);

}  // namespace orvan
