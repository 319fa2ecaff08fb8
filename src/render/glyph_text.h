#pragma once
#include <QString>
#include <string>

namespace orvan {

// The Unicode text of a glyph unit's Shift-JIS bytes, as FromSjis gives it. A seal's glyphs
// are a character or two each and are converted on every redraw (measured, then drawn): the
// conversions already made are kept (per thread, a bounded number), which costs less than
// converting the bytes again.
QString GlyphText(const std::string& sjis);

}  // namespace orvan
