#pragma once
#include "model/seal_size.h"
#include "output/compose_page.h"

#include <QString>

namespace orvan {

// The seal's size on paper as the page composition places it (SealRect, whole printer
// pixels), vertical and horizontal, in millimetres; 0 by 0 when a resolution is not
// positive.
TSizeMm PrintedSize(const TPageSetup& setup, int sealWidth, int sealHeight);

// "印影の大きさ 12.0 × 12.0 mm" (vertical × horizontal).
QString PrintedSizeText(const TSizeMm& size);

}  // namespace orvan
