/*
 * Turns a colour into WCAG relative luminance by linearising each sRGB channel, then picks black
 * or white captions by contrast ratio.
 */
#include "model/caption_color.h"

#include <algorithm>
#include <cmath>

namespace orvan {
namespace {

double Linear(int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(TColor c) {
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

double ContrastRatio(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TColor CaptionColorOn(TColor background) {
    const double l = RelativeLuminance(background);
    // On a tie, black is chosen.
    return ContrastRatio(l, 0.0) >= ContrastRatio(l, 1.0) ? clBlack : clWhite;
}

}  // namespace orvan
