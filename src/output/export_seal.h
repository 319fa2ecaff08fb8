#pragma once
#include "model/seal_design.h"
#include "model/seal_size.h"
#include "output/output_kind.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace orvan {

class TBatchFiles;

// Writes the seal cropped to its content (CropToContent) to the file, as the export
// dialog's three kinds: Bmp a 32-bit BMP, TransparentPng a PNG with BackColor marked
// transparent (whatever BackInsideOnly says), any other a PNG without transparency. The
// kind's extension is forced first (ForceExtensionTo; the caller stores that name back in
// the dialog). Returns the message for the user,
// "<whole path>（<real size>）を出力しました。".
// Throws OrvanError when nothing differs from the background (NothingToOutputMessage; no
// file is then created), or with the file name and the system's reason when the file
// cannot be written.
QString ExportSeal(const QImage& sealImage, const TSealDesign& design, const QString& fileName,
                   TOutputKind kind);

// The same as one file of a batch: the file is made durable with the others at the batch's
// Commit.
QString ExportSeal(const QImage& sealImage, const TSealDesign& design, const QString& fileName,
                   TOutputKind kind, TBatchFiles& batch);

// The file's bytes for ExportSeal, the extension aside.
QByteArray ExportBytes(const QImage& sealImage, const TSealDesign& design, TOutputKind kind);

// The name an export writes: fileName with the wanted extension forced (ForceExtensionTo).
// Throws OrvanError for an empty name.
QString ExportTarget(const QString& fileName, const QString& wantedExtension);

// Writes the bytes of an export as the file target, whole or not at all (or as one file of
// the batch), and returns the message for the user naming the seal's real size. Throws
// OrvanError with the file name and the system's reason.
QString WriteExportFile(const QString& target, const QByteArray& bytes, const TSizeMm& size);
QString WriteExportFile(const QString& target, const QByteArray& bytes, const TSizeMm& size,
                        TBatchFiles& batch);

// The real size of a seal cropped to width by height screen pixels: what printing at 100 %
// gives and every export keeps (ScreenLogicalDpi).
TSizeMm RealSize(int width, int height);

// "/home/yamada/seal.png（12.0 mm）を出力しました。": the whole path of the file and the
// size (SizeText).
QString ExportedMessage(const QString& fileName, const TSizeMm& size);

}  // namespace orvan
