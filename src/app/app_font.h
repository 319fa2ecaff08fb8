#pragma once
#include <QFont>

namespace orvan {

// The window's font: "ＭＳ Ｐゴシック" at a character height of 12 pixels, asked for by name
// first and then the installed Japanese gothic families, the same face the text box wraps
// with (MemoFont), so that the window and the command line cut text alike.
QFont WindowFont();

}  // namespace orvan
