#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace orvan {

struct TSealDesign;

// PDF stamping lives in a module of its own (liborvan_stamping.so), loaded on first use:
// Qt's PDF module and qpdf bring libraries the rest of the window never needs.

// What the module's entry and the window must agree on: the version and the design's
// layout. A module left from another build is refused rather than called.
QByteArray StampingModuleBuild();

// The entry that runs "ファイル > PDFに押印…" (StampPdf in stamp_open.h).
using TStampingRun = void (*)(QWidget* parent, const TSealDesign* design, const QString* folder);

struct TStampingModule {
    TStampingRun Run = nullptr;
    QString Error;  // why there is no entry: the file and the reason, for the user
};

// The folders searched, in order: the program's own, then where an installation puts the
// module relative to it.
QStringList StampingModuleFolders();

// The module from the first of folders that holds one, loaded for the rest of the process.
TStampingModule LoadStampingModule(const QStringList& folders);

// "ファイル > PDFに押印…": the module's entry over parent, or the reason it cannot be loaded
// in the standard error box.
void StampPdfThroughModule(QWidget* parent, const TSealDesign& design, const QString& folder);

}  // namespace orvan
