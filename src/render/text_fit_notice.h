#pragma once
#include <QString>

#include "render/glyph_turn.h"

namespace orvan {

// What the notice line under the text box says when a shape had to fit its text: the
// ring's name narrowed (to what share of its width), and made smaller once narrowing was
// not enough. Empty when the text went in at its natural size.
QString TextFitNotice(const TTextFit& fit);

}  // namespace orvan
