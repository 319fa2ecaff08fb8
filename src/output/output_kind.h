#pragma once
#include <QString>

namespace orvan {

// The kinds of file a seal leaves as: the export dialog's three (the seal's own pixels,
// cropped) come first, the scaled and vector outputs after them.
enum class TOutputKind {
    Bmp,             // 32-bit BMP
    Png,             // opaque PNG
    TransparentPng,  // PNG with BackColor marked transparent (a colour key)
    AlphaPng,        // RGBA PNG: the ink at its coverage as alpha, everything else transparent
    Svg,             // SVG, glyphs as outlines
    Pdf,             // PDF of one page, glyphs as outlines
};

// The extension a kind of output takes: ".bmp", ".png", ".svg" or ".pdf".
QString OutputExtension(TOutputKind kind);

}  // namespace orvan
