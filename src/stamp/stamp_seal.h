#pragma once
#include "model/seal_design.h"
#include "model/seal_size.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orvan {

// Resolution of the ink the page view draws: fine enough for 400 % on a 150 dpi screen.
inline constexpr int kStampInkDpi = 600;

// The seal as the stamping dialog uses it: what goes onto the pages, and what the page view
// draws over the page at the same place and size.
struct TStampSeal {
    QByteArray Pdf;   // the program's PDF output of the seal, as orvan-cli stamp takes it
    TSizeMm PdfSize;  // its page (whole points), which a page must hold
    TSizeMm InkSize;  // the outer size on paper, the size the export message names
    QImage Ink;       // the ink at kStampInkDpi, smooth edges, true alpha, cut to InkSize
};

// Throws OrvanError as the export does (nothing to output, a face that cannot be drawn).
TStampSeal PrepareStampSeal(const TSealDesign& design, const QString& settingsFolder);

}  // namespace orvan
