#include "render/screen_dpi.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace orvan {

int ScreenLogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 96;
    const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    return dpi > 0 ? dpi : 96;
}

}  // namespace orvan
