#include "stamp/pressed_stamp.h"

#include "output/export_scaled.h"

namespace orvan {

void SetPressedSeal(TStampRequest& request, const TSealDesign& design, const QString& settingsFolder,
                    const TPressedLook& look, TPressPattern pattern) {
    request.SealPdf = ScaledSealBytes(design, settingsFolder, {TOutputKind::Pdf, 0, false, look});
    request.SealPdfOfPress = nullptr;
    // A tilt alone is one vector drawing: every page would get the same.
    if (pattern != TPressPattern::PatternPerPage || !look.ChangesInk()) return;
    request.SealPdfOfPress = [design, settingsFolder, look](int press) {
        TPressedLook pressed = look;
        pressed.Seed = NthPressSeed(look.Seed, press);
        return ScaledSealBytes(design, settingsFolder, {TOutputKind::Pdf, 0, false, pressed});
    };
}

}  // namespace orvan
