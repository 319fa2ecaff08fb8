/*
 * Reads and writes the Stamp section of a folder's settings file. Reading starts from the
 * TStampSettings defaults and replaces a field only when its stored value parses and lies in
 * range; writing puts every key in one IniWriteStrings call, offsets with one decimal and opacity
 * as whole percent, in the forms reading accepts.
 */
#include "stamp/stamp_settings.h"

#include "model/char_box_options.h"
#include "model/ini_file.h"

#include <cmath>

namespace orvan {
namespace {

constexpr char kSection[] = "Stamp";
constexpr double kMaxOffsetMm = 10000;

// Indexed by int(TPageChoice) both when reading and writing, so the order must follow the
// enumeration.
const char* const kChoiceNames[] = {"current", "all", "first", "last", "list"};

QString Value(const IniText& ini, const char* key) {
    const std::optional<std::string> v = ini.ReadString(kSection, key);
    return v ? QString::fromUtf8(v->data(), qsizetype(v->size())) : QString();
}

double Offset(const IniText& ini, const char* key, double def) {
    bool ok = false;
    const double v = Value(ini, key).toDouble(&ok);
    // Example: "12.5" gives 12.5; "abc", "-1", "inf" or "20000" give def.
    return ok && std::isfinite(v) && v >= 0 && v <= kMaxOffsetMm ? v : def;
}

std::string Number(double v) { return QString::number(v, 'f', 1).toStdString(); }

}  // namespace

TStampSettings ReadStampSettings(const QString& folder) {
    const IniText ini = IniText::Load(SettingsPath(folder));
    TStampSettings s;
    if (const auto corner = StampCornerByName(Value(ini, "corner"))) s.Placement.Corner = *corner;
    s.Placement.XMm = Offset(ini, "x", s.Placement.XMm);
    s.Placement.YMm = Offset(ini, "y", s.Placement.YMm);
    const QString pages = Value(ini, "pages");
    // A missing or unknown name matches nothing and keeps TPageChoice::Current.
    for (int i = 0; i < int(std::size(kChoiceNames)); ++i)
        if (pages == QLatin1String(kChoiceNames[i])) s.Pages = TPageChoice(i);
    s.PageList = Value(ini, "list");
    // Any nonzero integer counts as on; a missing key gives 1.
    s.Placement.Multiply = ini.ReadInteger(kSection, "multiply", 1) != 0;
    const int opacity = ini.ReadInteger(kSection, "opacity", 100);
    // Example: 75 becomes 0.75; 150 or -5 fall back to fully opaque.
    s.Placement.Opacity = opacity >= 0 && opacity <= 100 ? opacity / 100.0 : 1.0;
    return s;
}

void WriteStampSettings(const QString& folder, const TStampSettings& s) {
    // Line breaks are removed so the list stays one value on one line of the file.
    const QString list = QString(s.PageList).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    IniWriteStrings(
        SettingsPath(folder), kSection,
        {{"corner", StampCornerNames().at(int(s.Placement.Corner)).toStdString()},
         {"x", Number(s.Placement.XMm)},
         {"y", Number(s.Placement.YMm)},
         {"pages", kChoiceNames[int(s.Pages)]},
         {"list", list.trimmed().toStdString()},
         {"multiply", s.Placement.Multiply ? "1" : "0"},
         {"opacity", std::to_string(int(std::lround(s.Placement.Opacity * 100)))}});
}

}  // namespace orvan
