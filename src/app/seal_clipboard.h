#pragma once
#include "model/seal_design.h"

#include <QMimeData>
#include <QString>
#include <memory>

namespace orvan {

// The resolution of the seal put on the clipboard: sharp when pasted into office documents
// and printed.
constexpr int kClipboardDpi = 600;

// The seal for the clipboard: drawn afresh at kClipboardDpi with smooth edges and true alpha
// (the ink at its coverage, no background), as "image/png" (which keeps the alpha and the
// resolution) and as an image; with the pressed look the export and print dialogs keep in
// the settings file of settingsFolder, when it is on. Throws OrvanError as the scaled
// outputs do.
std::unique_ptr<QMimeData> SealMimeData(const TSealDesign& design, const QString& settingsFolder);

}  // namespace orvan
