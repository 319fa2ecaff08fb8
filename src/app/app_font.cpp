#include "app/app_font.h"

#include "render/memo_lines.h"

namespace orvan {

QFont WindowFont() { return MemoFont(); }

}  // namespace orvan
