#pragma once
#include "app/stamp_dialog.h"

#include <optional>

class QWidget;

namespace orvan {

// The document at path made ready for stamping: opened (its user password asked for in the
// window until it is right or the user gives up), and, when it is signed, let through only
// if the user agrees that stamping breaks the signature. nullopt when the user stopped.
// Throws OrvanError naming the file and the reason when it cannot be opened.
std::optional<TStampSource> OpenStampSource(QWidget* parent, const QString& path);

// "ファイル > PDFに押印…": the seal of design made ready (the settings of folder), a PDF file
// chosen and opened, and the stamping dialog shown over parent. Failures reach the user in
// the standard error box.
void StampPdf(QWidget* parent, const TSealDesign& design, const QString& folder);

}  // namespace orvan
