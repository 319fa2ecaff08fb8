#pragma once
#include "stamp/page_selection.h"
#include "stamp/stamp_placement.h"

#include <QString>

// What the stamping dialog offers again next time, kept in section "Stamp" of the settings
// file of a folder: corner=top-right, x=20.0, y=15.0 (millimetres), pages=current, all,
// first, last or list, list=1,3-5 (the list last typed), multiply=1, opacity=100 (percent).
namespace orvan {

struct TStampSettings {
    TStampPlacement Placement;  // corner, offsets, blending and opacity
    TPageChoice Pages = TPageChoice::Current;
    QString PageList;  // the list typed for TPageChoice::List, kept also when another is chosen
};

// Missing or unreadable values give the defaults (20 mm from the right, 15 mm from the top,
// この頁, multiply, fully opaque); offsets outside 0 … 10000 mm and opacities outside 0 … 100 %
// too.
TStampSettings ReadStampSettings(const QString& folder);
// All keys in one write. Throws OrvanError when the settings file cannot be written.
void WriteStampSettings(const QString& folder, const TStampSettings& settings);

}  // namespace orvan
