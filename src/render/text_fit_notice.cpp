#include "render/text_fit_notice.h"

#include <QCoreApplication>

#include <cmath>

namespace orvan {

QString TextFitNotice(const TTextFit& fit) {
    // Whole percent, never shown as 100 % when it is narrowed at all.
    const int percent = std::min(99, int(std::lround(fit.Narrowing * 100)));
    if (fit.Shrunk)
        //: %1 is a percentage; the % after it is a literal percent sign
        return QCoreApplication::translate(
                   "TextFitNotice",
                   "社名が輪に収まらないため、文字の幅を %1% に狭め、さらに小さくしています")
            .arg(percent);
    if (fit.Narrowing < 1)
        //: %1 is a percentage; the % after it is a literal percent sign
        return QCoreApplication::translate(
                   "TextFitNotice", "社名が輪に収まらないため、文字の幅を %1% に狭めています")
            .arg(percent);
    return {};
}

}  // namespace orvan
