/*
 * Converts seal corners and offsets between the command line's text, the dialog's captions and
 * TStampCorner and TStampOffset values. Corner names map to the enum by their position in one
 * list.
 */
#include "stamp/stamp_placement.h"

#include <QCoreApplication>

#include <cmath>

namespace orvan {

QStringList StampCornerNames() {
    return {QStringLiteral("top-right"), QStringLiteral("top-left"), QStringLiteral("bottom-right"),
            QStringLiteral("bottom-left")};
}

std::optional<TStampCorner> StampCornerByName(const QString& name) {
    // The list order matches the enum, so "bottom-left" has index 3 and maps to BottomLeft. The
    // match is case-sensitive, and an unknown name gives nullopt.
    const qsizetype index = StampCornerNames().indexOf(name);
    if (index < 0) return std::nullopt;
    return TStampCorner(index);
}

QString StampCornerCaption(TStampCorner corner) {
    //: The corners of a page a seal's position is measured from
    switch (corner) {
        case TStampCorner::TopRight:
            return QCoreApplication::translate("StampPlacement", "右上");
        case TStampCorner::TopLeft:
            return QCoreApplication::translate("StampPlacement", "左上");
        case TStampCorner::BottomRight:
            return QCoreApplication::translate("StampPlacement", "右下");
        case TStampCorner::BottomLeft:
            return QCoreApplication::translate("StampPlacement", "左下");
    }
    // Reached only for a value outside the four enumerators, which gets an empty caption.
    return {};
}

std::optional<TStampOffset> ParseStampOffset(const QString& text) {
    // Exactly one comma is required: " 20.5 , 15 " gives 20.5 and 15, while "20" or "1,2,3" give
    // nullopt.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2) return std::nullopt;
    double values[2] = {};
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toDouble(&ok);
        // Any part that does not parse, is infinite or NaN, or is negative (such as "-1,5")
        // rejects the whole text.
        if (!ok || !std::isfinite(values[i]) || values[i] < 0) return std::nullopt;
    }
    return TStampOffset{values[0], values[1]};
}

}  // namespace orvan
