#pragma once
#include "model/seal_design.h"
#include "output/compose_page.h"
#include "output/pressed_look.h"

#include <QImage>
#include <QString>

namespace orvan {

// The printed seal with the pressed look, drawn at the printer's resolution as "高精細で印刷"
// draws it (ComposeSmoothPrintPatch), so a print and a 600-dpi file look alike: the seal's
// rectangle on the page as SealRect places it, its centre kept when the tilt turns it. With
// setup.Transparent the ink alone over the paper, else the whole seal. Throws as
// ComposeSmoothPrintPatch does; Pixels is null with OnPage set when the part is too large.
TPrintPatch ComposePressedPrintPatch(const TSealDesign& design, const QString& settingsFolder,
                                     const TPageSetup& setup, const TPressedLook& look);

// The window's preview raster (kSealWidth by kSealHeight, Format_RGB32) with the seal pressed
// at the screen's pixels, its centre where the plain seal's is; the design is not changed.
// Throws as ScreenSeal does.
QImage PressedPreviewImage(const TSealDesign& design, const QString& settingsFolder,
                           const TPressedLook& look);

}  // namespace orvan
