#pragma once
#include <QFont>

namespace orvan {

// The window's font: "ＭＳ Ｐゴシック" at a character height of 12 pixels, asked for by name
// first and then the installed Japanese gothic families, the same face the text box wraps
// with (MemoFont), so that the window and the command line cut text alike.
QFont WindowFont();

// The fixed-pitch gothic of the about box's dates: "ＭＳ ゴシック" at a character height of
// pixelSize, asked for by name first and then the installed Japanese monospace gothic
// families (fontconfig alone maps that name to a face without Japanese glyphs), then any
// other Japanese family.
QFont MonoGothicFont(int pixelSize = 12);

}  // namespace orvan
