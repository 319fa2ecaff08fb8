#pragma once
#include <QString>

#include "model/char_box_options.h"

namespace orvan {

// The proportions of the settings file of folder, as LoadCharBoxOptions reads them; the file
// is parsed again only when it changed since the last call (its identity, size or times, or,
// while its time is too recent to tell two writes apart, its bytes), so a change saved by
// anyone applies at the next layout, as reading it afresh every time would.
TCharBoxOptions CurrentCharBoxOptions(const QString& folder);

}  // namespace orvan
