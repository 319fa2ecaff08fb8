/*
 * Parses the command-line form of a pressed look. The text is split at commas with empty items
 * dropped, and each item is read as KEY=VALUE, with the key trimmed, lower-cased and "mura" turned
 * into "nijimi". Each key is checked against a seen list and against its own range. The first
 * failure returns nullopt through Refuse with a translated reason, and keys left out keep the
 * defaults of TPressedLook.
 */
#include "output/pressed_look_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace orvan {
namespace {

// The reason is written only when the caller asked for one; why may be null.
std::optional<TPressedLook> Refuse(QString* why, const QString& reason) {
    if (why) *why = reason;
    return std::nullopt;
}

}  // namespace

std::optional<TPressedLook> ParsePressedLook(const QString& text, QString* why) {
    TPressedLook look;
    QStringList seen;
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(u'=');
        QString key = item.left(eq).trimmed().toLower();
        // With no '=', eq is -1 and left() returns the whole item, which the check below refuses;
        // values keep their case.
        const QString value = eq < 0 ? QString() : item.mid(eq + 1).trimmed();
        // The alias is folded before the duplicate check, so "mura=10,nijimi=20" is refused as a
        // repeated nijimi.
        if (key == QLatin1String("mura")) key = QStringLiteral("nijimi");
        // An eq of 0 means an empty key, as in "=5"; a blank item such as " " survives the split
        // and fails here.
        if (eq <= 0 || value.isEmpty())
            return Refuse(
                why, QCoreApplication::translate(
                         "PressedLookText", "押印風は KEY=VALUE をコンマで区切って書きます: %1")
                         .arg(item));
        if (seen.contains(key))
            return Refuse(
                why, QCoreApplication::translate("PressedLookText", "押印風の %1 が二度あります")
                         .arg(key));
        seen.append(key);
        bool ok = false;
        if (key == QLatin1String("kasure") || key == QLatin1String("nijimi")) {
            // toInt refuses fractions, so "4.5" fails rather than being rounded.
            const int strength = value.toInt(&ok);
            if (!ok || strength < 0 || strength > kMaxPressStrength)
                return Refuse(why, QCoreApplication::translate("PressedLookText",
                                                               "%1 は 0 から 100 の整数です: %2")
                                       .arg(key, value));
            (key == QLatin1String("kasure") ? look.Kasure : look.Nijimi) = strength;
        } else if (key == QLatin1String("tilt")) {
            const double tilt = value.toDouble(&ok);
            if (!ok || !std::isfinite(tilt) || std::abs(tilt) > kMaxTiltDegrees)
                return Refuse(why, QCoreApplication::translate(
                                       "PressedLookText", "tilt は -5 から 5 の角度（度）です: %1")
                                       .arg(value));
            look.Tilt = tilt == 0 ? 0.0 : tilt;  // no -0 in the files
        } else if (key == QLatin1String("seed")) {
            const qulonglong seed = value.toULongLong(&ok);
            // Values above 4294967295 are refused before the cast could cut them down.
            if (!ok || seed > 0xFFFFFFFFull)
                return Refuse(
                    why, QCoreApplication::translate("PressedLookText",
                                                     "seed は 0 から 4294967295 の整数です: %1")
                             .arg(value));
            look.Seed = std::uint32_t(seed);
        } else if (key == QLatin1String("version")) {
            const int version = value.toInt(&ok);
            if (!ok || version < kFirstPressVersion || version > kPressVersion)
                return Refuse(why, QCoreApplication::translate("PressedLookText",
                                                               "version は %1 から %2 の整数です: %3")
                                       .arg(QString::number(kFirstPressVersion),
                                            QString::number(kPressVersion), value));
            look.Version = version;
        } else {
            //: 押印風 is the pressed look; kasure, tilt, nijimi, seed and version are option keys
            //: and stay as they are
            return Refuse(why, QCoreApplication::translate(
                                   "PressedLookText",
                                   "押印風の項目は kasure, tilt, nijimi, seed, version です: %1")
                                   .arg(key));
        }
    }
    return look;
}

}  // namespace orvan
