/*
 * Converts the seal's printed rectangle on the page to millimetres and formats it as a translated
 * label.
 */
#include "output/print_size.h"

#include <QCoreApplication>

namespace orvan {

TSizeMm PrintedSize(const TPageSetup& setup, int sealWidth, int sealHeight) {
    const TRect r = SealRect(setup, sealWidth, sealHeight);
    // The check comes after SealRect; a non-positive PX or PY gives 0 by 0 mm.
    if (setup.PX <= 0 || setup.PY <= 0) return {};
    return {Millimetres(r.Height(), setup.PY), Millimetres(r.Width(), setup.PX)};
}

QString PrintedSizeText(const TSizeMm& size) {
    //: %1 is the width, %2 the height, in millimetres
    return QCoreApplication::translate("PrintSize", "印影の大きさ %1 × %2 mm")
        .arg(MillimetreText(size.Vertical), MillimetreText(size.Horizontal));
}

}  // namespace orvan
