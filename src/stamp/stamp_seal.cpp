/*
 * Builds the seal for stamping from a design: PDF bytes with the page size read back from them,
 * and an ink image at kStampInkDpi whose paper size comes from the screen rendering's bounds.
 */
#include "stamp/stamp_seal.h"

#include "output/export_scaled.h"
#include "output/export_seal.h"
#include "stamp/pdf_stamp.h"

namespace orvan {

TStampSeal PrepareStampSeal(const TSealDesign& design, const QString& settingsFolder) {
    TStampSeal seal;
    seal.Pdf = ScaledSealBytes(design, settingsFolder, {TOutputKind::Pdf, 0, false});
    seal.PdfSize = SealPdfSizeMm(seal.Pdf);
    const TScreenSeal screen = ScreenSeal(design, settingsFolder);
    seal.InkSize = RealSize(screen.Bounds.Width(), screen.Bounds.Height());
    seal.Ink = ScaledSealImage(design, settingsFolder, kStampInkDpi, true, true);
    return seal;
}

}  // namespace orvan
