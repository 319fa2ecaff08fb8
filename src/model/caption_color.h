#pragma once
#include "model/color.h"

namespace orvan {

// The relative luminance of a colour (sRGB, 0 for black to 1 for white), and the contrast
// ratio of two luminances, (lighter + 0.05) / (darker + 0.05), as the WCAG define them.
double RelativeLuminance(TColor c);
double ContrastRatio(double luminanceA, double luminanceB);

// Black or white, whichever contrasts more with the background: a caption on a panel of
// any colour stays readable (at least 4.5 : 1, since one of the two always reaches that).
TColor CaptionColorOn(TColor background);

}  // namespace orvan
