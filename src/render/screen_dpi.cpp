/*
 * Answers the logical DPI from a file-wide override when it is positive, else from the primary
 * screen, with 96 when neither gives a positive value.
 */
#include "render/screen_dpi.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace orvan {
namespace {

int overriddenDpi = 0;  // 0: ask the screen

}  // namespace

int ScreenLogicalDpi() {
    if (overriddenDpi > 0) return overriddenDpi;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 96;
    const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    return dpi > 0 ? dpi : 96;
}

// Saves the override in force before setting dpi, so the destructor restores it.
TScreenDpiOverride::TScreenDpiOverride(int dpi) : previous_(overriddenDpi) { overriddenDpi = dpi; }

TScreenDpiOverride::~TScreenDpiOverride() { overriddenDpi = previous_; }

}  // namespace orvan
