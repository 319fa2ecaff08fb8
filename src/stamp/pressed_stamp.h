#pragma once
#include "model/seal_design.h"
#include "output/pressed_look.h"
#include "stamp/pdf_stamp.h"

#include <QString>

namespace orvan {

// One pressed pattern for every page, or a new one for each page as a hand presses it.
enum class TPressPattern { OnePattern, PatternPerPage };

// Puts the design's seal with the look into the request (SealPdf, and SealPdfOfPress for a
// pattern per page: the nth page stamped takes the seed NthPressSeed(look.Seed, n), so the
// same seed gives the same pages again). What the window's stamping and `orvan-cli stamp`
// both call. Throws OrvanError as ScaledSealBytes does.
void SetPressedSeal(TStampRequest& request, const TSealDesign& design, const QString& settingsFolder,
                    const TPressedLook& look, TPressPattern pattern);

}  // namespace orvan
