#pragma once
#include "model/seal_design.h"
#include "output/compose_page.h"

#include <QString>

namespace orvan {

// The printed seal drawn afresh at the printer's resolution ("高精細で印刷"): the drawing of
// the 600-dpi export (smooth edges, glyphs as outlines) in place of the screen's pixels
// enlarged, on the same rectangle of the page (SealRect of the screen crop's size), cut to
// the page like ComposePrintPatch. With setup.Transparent the background is left out (the
// ink alone, at its coverage, over the paper), else every pixel of the seal is painted.
// Pixels is null with OnPage set when the part is too large to allocate. Throws OrvanError
// as RenderSeal does and when nothing differs from the background.
TPrintPatch ComposeSmoothPrintPatch(const TSealDesign& design, const QString& settingsFolder,
                                    const TPageSetup& setup);

}  // namespace orvan
