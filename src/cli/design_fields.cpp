/*
 * Maps the field names of the command line onto a TSealDesign through one table of member
 * pointers, so reading and writing a field use the same entry. FormatField prints a field in the
 * form SetField takes back. SetField parses the value by kind, then either refuses an out-of-range
 * value or clamps it, and then runs ApplyCouplings so dependent values follow. Text lines travel
 * escaped (backslash-n for a line break) and are stored as Shift JIS. A face must be in the
 * matching installed list. SealSize is not stored: it is read from the two diameters and written
 * back into them.
 */
#include "cli/design_fields.h"

#include "cli/usage_error.h"
#include "model/orvan_error.h"
#include "model/seal_size.h"
#include "model/sjis.h"
#include "model/text_limit.h"
#include "render/screen_dpi.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <vector>

namespace orvan::cli {
namespace {

// Size is no field of the design but the diameters as a physical size (the window's list
// of standard sizes).
enum class Kind { Text, Face, Bool, Int, Slider, Color, Size };

// The kind decides which member pointer is read and written; the others stay null.
struct Field {
    const char* name;
    Kind kind;
    // Exactly one of these is used, by kind.
    std::string TSealDesign::*text = nullptr;
    bool TSealDesign::*flag = nullptr;
    int TSealDesign::*number = nullptr;
    TColor TSealDesign::*color = nullptr;
    // Used only by Kind::Int; a Slider takes its range from SliderRange for the current design.
    TFieldRange range{0, 0};
    bool fullList = false;  // faces: which list they come from
};

// Row order is the order `show` prints through FieldNames. The six Slider rows must stay adjacent
// and in this order, because SliderIndex passes SliderRange their position counted from
// AreaWidthAdjust (0) to GapH (5).
const std::vector<Field>& Fields() {
    using D = TSealDesign;
    // Built once on first use. Members are given by position (text, flag, number, color, range,
    // fullList), hence the null placeholders.
    static const std::vector<Field> fields = {
        {"Lines", Kind::Text, &D::Lines},
        {"FullFont", Kind::Face, &D::FullFont, nullptr, nullptr, nullptr, {}, true},
        {"FullBold", Kind::Bool, nullptr, &D::FullBold},
        {"FullItalic", Kind::Bool, nullptr, &D::FullItalic},
        {"FullUnderline", Kind::Bool, nullptr, &D::FullUnderline},
        {"FullStrikeOut", Kind::Bool, nullptr, &D::FullStrikeOut},
        {"HalfFont", Kind::Face, &D::HalfFont, nullptr, nullptr, nullptr, {}, false},
        {"HalfBold", Kind::Bool, nullptr, &D::HalfBold},
        {"HalfItalic", Kind::Bool, nullptr, &D::HalfItalic},
        {"HalfUnderline", Kind::Bool, nullptr, &D::HalfUnderline},
        {"HalfStrikeOut", Kind::Bool, nullptr, &D::HalfStrikeOut},
        {"HalfSameAsFull", Kind::Bool, nullptr, &D::HalfSameAsFull},
        {"Direction", Kind::Int, nullptr, nullptr, &D::Direction, nullptr, kDirectionRange},
        {"HalfWordUnits", Kind::Bool, nullptr, &D::HalfWordUnits},
        {"FrameShape", Kind::Int, nullptr, nullptr, &D::FrameShape, nullptr, kFrameShapeRange},
        {"FrameWidth", Kind::Int, nullptr, nullptr, &D::FrameWidth, nullptr, kFrameWidthRange},
        {"DiameterV", Kind::Int, nullptr, nullptr, &D::DiameterV, nullptr, kDiameterRange},
        {"DiameterH", Kind::Int, nullptr, nullptr, &D::DiameterH, nullptr, kDiameterRange},
        {"MatchDiameter", Kind::Bool, nullptr, &D::MatchDiameter},
        {"SealSize", Kind::Size},
        {"CornerV", Kind::Int, nullptr, nullptr, &D::CornerV, nullptr, kCornerRange},
        {"CornerH", Kind::Int, nullptr, nullptr, &D::CornerH, nullptr, kCornerRange},
        {"MatchCorner", Kind::Bool, nullptr, &D::MatchCorner},
        {"InkColor", Kind::Color, nullptr, nullptr, nullptr, &D::InkColor},
        {"BackColor", Kind::Color, nullptr, nullptr, nullptr, &D::BackColor},
        {"Inverted", Kind::Bool, nullptr, &D::Inverted},
        {"BackInsideOnly", Kind::Bool, nullptr, &D::BackInsideOnly},
        {"AreaWidthAdjust", Kind::Slider, nullptr, nullptr, &D::AreaWidthAdjust},
        {"AreaHeightAdjust", Kind::Slider, nullptr, nullptr, &D::AreaHeightAdjust},
        {"ShiftX", Kind::Slider, nullptr, nullptr, &D::ShiftX},
        {"ShiftY", Kind::Slider, nullptr, nullptr, &D::ShiftY},
        {"GapV", Kind::Slider, nullptr, nullptr, &D::GapV},
        {"GapH", Kind::Slider, nullptr, nullptr, &D::GapH},
    };
    return fields;
}

// Exact, case-sensitive match on the table name; an unknown name is a wrong call, not a file
// error.
const Field& FindField(const QString& name) {
    for (const auto& f : Fields())
        if (name == QLatin1String(f.name)) return f;
    throw UsageError(QCoreApplication::translate("DesignFields", "不明な項目です: %1").arg(name));
}

int SliderIndex(const Field& f) {
    const auto& fields = Fields();
    const auto first = std::find_if(fields.begin(), fields.end(),
                                    [](const Field& x) { return x.kind == Kind::Slider; });
    // Pointer distance from the first Slider row, so ShiftX gives 2. This only works for a
    // reference into Fields() itself.
    return int(&f - &*first);
}

QString BadValue(const Field& f, const QString& value) {
    //: %1 is a field name such as FrameWidth, %2 the value given.
    return QCoreApplication::translate("DesignFields", "%1 の値が正しくありません: %2")
        .arg(QLatin1String(f.name), value);
}

// Base 10 only, so "0x10", "12.5", an empty value and a number past int's range are all refused.
int ParseInt(const Field& f, const QString& value) {
    bool ok = false;
    const int v = value.toInt(&ok, 10);
    if (!ok) throw UsageError(BadValue(f, value));
    return v;
}

// Only these four spellings are accepted; "TRUE" or "yes" is a wrong call.
bool ParseBool(const Field& f, const QString& value) {
    if (value == QLatin1String("1") || value == QLatin1String("true")) return true;
    if (value == QLatin1String("0") || value == QLatin1String("false")) return false;
    throw UsageError(BadValue(f, value));
}

// "#RRGGBB" is read as red, green and blue and goes through MakeColor. The "0x" form is taken as
// the stored number itself, which FormatField prints back, e.g. "0xff" as "0x000000FF".
TColor ParseColor(const Field& f, const QString& value) {
    bool ok = false;
    if (value.startsWith(QLatin1Char('#')) && value.size() == 7) {
        const uint rgb = value.mid(1).toUInt(&ok, 16);
        if (ok) return MakeColor(int(rgb >> 16), int(rgb >> 8), int(rgb));
    } else if (value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && value.size() <= 10) {
        const uint c = value.mid(2).toUInt(&ok, 16);
        if (ok && c <= 0x00FFFFFF) return TColor(c);
    }
    throw UsageError(BadValue(f, value));
}

// The outer size, "11.9", or "15.0x11.9" for different sides: the form SetField takes back.
QString FormatSize(const TSealDesign& d) {
    // The size is measured at the screen's logical DPI, and equal sides print as a single number.
    const TSizeMm size = OuterSize(d, ScreenLogicalDpi());
    const QString v = MillimetreText(size.Vertical);
    const QString h = MillimetreText(size.Horizontal);
    return v == h ? v : v + QLatin1Char('x') + h;
}

// A standard size by name ("認印12", "角印24") or millimetres ("12", "15x12").
void SetSize(TSealDesign& d, const Field& f, const QString& value) {
    // A standard size name is tried before millimetres, and it must suit the current FrameShape.
    TSizeMm size;
    if (const TStandardSize* standard = FindStandardSize(value)) {
        if (!SuitsFrame(*standard, d.FrameShape))
            //: %1 is a standard seal size, its kind and millimetres (角印 24); %2 is the value
            //: given.
            throw UsageError(
                QCoreApplication::translate(
                    "DesignFields",
                    "%1 mm は四角形の枠（FrameShape=1）か角印（FrameShape=4）の大きさです: %2")
                    .arg(StandardSizeName(*standard), value));
        size = {standard->Millimetres, standard->Millimetres};
    } else if (const std::optional<TSizeMm> typed = ParseSizeMm(value)) {
        size = *typed;
    } else {
        throw UsageError(BadValue(f, value));
    }
    // The FrameWidth in effect at this point is used, so the order of the --set values decides
    // which width the diameters are fitted to.
    const TDiameterChoice choice = DiametersForSize(size, ScreenLogicalDpi(), d.FrameWidth);
    if (!choice.Refusal.isEmpty()) throw UsageError(choice.Refusal);
    SetDiameters(d, choice.Vertical, choice.Horizontal);
}

}  // namespace

// Built once from the table, keeping its order.
const QStringList& FieldNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const auto& f : Fields()) list << QLatin1String(f.name);
        return list;
    }();
    return names;
}

// "\n" becomes CR LF and "\\" one backslash; any other backslash, including a trailing one, stays
// as typed. For example, A\nB\\C gives A, CR LF, B\C. The result must convert to Shift JIS and fit
// kMaxTextBytes.
std::string UnescapeLines(const QString& escaped) {
    QString text;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        if (c == QLatin1Char('\\') && i + 1 < escaped.size()) {
            const QChar n = escaped.at(i + 1);
            if (n == QLatin1Char('n')) { text += QStringLiteral("\r\n"); ++i; continue; }
            if (n == QLatin1Char('\\')) { text += QLatin1Char('\\'); ++i; continue; }
        }
        text += c;
    }
    std::string out;
    QString bad;
    if (!TryToSjis(text, out, &bad)) throw UsageError(NotSjisMessage(bad));
    // Refused, never cut: a cut text is not what was asked for.
    if (out.size() > kMaxTextBytes) throw UsageError(TextTooLongMessage(out.size()));
    return out;
}

// Each control character is shown as \x and two uppercase hex digits, so a tab prints as \x09.
QString ControlsEscaped(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x") +
                     QStringLiteral("%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}

// Undoes UnescapeLines for display. A CR LF pair, a lone CR and a lone LF each print as \n, so
// writing the text back turns lone breaks into CR LF.
QString EscapeLines(const std::string& sjisText) {
    const QString text = FromSjis(sjisText);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\\') {
            shown += QStringLiteral("\\\\");
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
            shown += QStringLiteral("\\n");
        } else {
            shown += ControlsEscaped(QString(QChar(c)));
        }
    }
    return shown;
}

// An unknown name throws through FindField; the trailing empty return is reached by no table kind.
QString FormatField(const TSealDesign& d, const QString& name) {
    const Field& f = FindField(name);
    switch (f.kind) {
        case Kind::Text: return EscapeLines(d.*f.text);
        case Kind::Face: return FromSjis(d.*f.text);
        case Kind::Bool: return (d.*f.flag) ? QStringLiteral("1") : QStringLiteral("0");
        case Kind::Int:
        case Kind::Slider: return QString::number(d.*f.number);
        case Kind::Color:
            return QStringLiteral("0x") +
                   QString::number(d.*f.color, 16).rightJustified(8, QLatin1Char('0')).toUpper();
        case Kind::Size: return FormatSize(d);
    }
    return {};
}

void SetField(TSealDesign& d, const QString& name, const QString& value, const TFontLists& lists) {
    const Field& f = FindField(name);
    switch (f.kind) {
        case Kind::Text: d.*f.text = UnescapeLines(value); break;
        // A name that cannot be encoded in Shift JIS and a name missing from the full or half list
        // give the same not-found message.
        case Kind::Face: {
            std::string sjis;
            const std::string face =
                TryToSjis(value, sjis) ? FindFace(f.fullList ? lists.Full : lists.Half, sjis)
                                       : std::string();
            if (face.empty())
                throw UsageError(
                    QCoreApplication::translate("DesignFields", "フォントが見つかりません: %1")
                        .arg(value));
            d.*f.text = face;
            break;
        }
        case Kind::Bool: {
            const bool on = ParseBool(f, value);
            // The match boxes copy the vertical value when turned on.
            if (f.flag == &TSealDesign::MatchDiameter) SetMatchDiameter(d, on);
            else if (f.flag == &TSealDesign::MatchCorner) SetMatchCorner(d, on);
            else d.*f.flag = on;
            break;
        }
        case Kind::Int: {
            const int v = ParseInt(f, value);
            // Int fields are refused outside their range rather than clamped, so a bad value never
            // reaches the design.
            if (v < f.range.Min || v > f.range.Max)
                //: %1 is a field name such as FrameWidth, %2 and %3 the bounds, %4 the value given.
                throw UsageError(
                    QCoreApplication::translate("DesignFields",
                                                "%1 は %2 から %3 の範囲で指定してください: %4")
                        .arg(QLatin1String(f.name))
                        .arg(f.range.Min)
                        .arg(f.range.Max)
                        .arg(value));
            d.*f.number = v;
            break;
        }
        case Kind::Slider: {
            const TFieldRange r = SliderRange(d, SliderIndex(f));
            // Sliders instead clamp: a value past either end of the current range is stored as
            // that end, with no message.
            d.*f.number = std::clamp(ParseInt(f, value), r.Min, r.Max);
            break;
        }
        case Kind::Color: d.*f.color = ParseColor(f, value); break;
        case Kind::Size: SetSize(d, f, value); break;
    }
    // Couplings run after every single field, so each later --set sees a consistent design. Their
    // OrvanError becomes a UsageError, so RunCli exits with 1 rather than 2.
    try {
        ApplyCouplings(d);
    } catch (const OrvanError& e) {
        throw UsageError(e.message());
    }
}

}  // namespace orvan::cli
