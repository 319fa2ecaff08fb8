/*
 * Turns the window's raster into the export dialog's files. The seal is cropped to its content,
 * encoded as BMP or PNG, and written whole or as one file of a batch. The user's message names the
 * whole path and the seal's real size. Each ExportSeal checks the name and forces its extension
 * before cropping. Cropping before writing means a seal with nothing to output creates no file.
 */
#include "output/export_seal.h"

#include "model/orvan_error.h"
#include "output/batch_files.h"
#include "output/bmp_file.h"
#include "output/crop.h"
#include "output/export_name.h"
#include "model/atomic_file.h"
#include "output/png_file.h"
#include "render/screen_dpi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orvan {
namespace {

// The bytes travel with the real size measured from the same crop, so the message describes the
// file that was written.
struct TCropFile {
    QByteArray Bytes;
    TSizeMm Size;
};

TCropFile CropFile(const QImage& sealImage, const TSealDesign& design, TOutputKind kind) {
    const std::optional<QImage> crop = CropToContent(sealImage, design);
    if (!crop) throw OrvanError(NothingToOutputMessage());
    const TSizeMm size = RealSize(crop->width(), crop->height());
    if (kind == TOutputKind::Bmp) return {BmpBytes(*crop), size};
    TPngOptions png;
    // Only TransparentPng gets a colour key. Every other non-BMP kind is a plain PNG.
    if (kind == TOutputKind::TransparentPng) png.ColourKey = design.BackColor;
    return {PngBytes(*crop, png), size};
}

}  // namespace

QByteArray ExportBytes(const QImage& sealImage, const TSealDesign& design, TOutputKind kind) {
    return CropFile(sealImage, design, kind).Bytes;
}

QString ExportTarget(const QString& fileName, const QString& wantedExtension) {
    if (fileName.isEmpty())
        throw OrvanError(QCoreApplication::translate("ExportSeal", "ファイル名がありません。"));
    return ForceExtensionTo(fileName, wantedExtension);
}

QString WriteExportFile(const QString& target, const QByteArray& bytes, const TSizeMm& size) {
    WriteFileWhole(target, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                   TSpecialTarget::WriteInPlace);
    return ExportedMessage(target, size);
}

QString WriteExportFile(const QString& target, const QByteArray& bytes, const TSizeMm& size,
                        TBatchFiles& batch) {
    // The batch holds the bytes; making them durable is left to its Commit.
    batch.Write(target, bytes);
    return ExportedMessage(target, size);
}

QString ExportSeal(const QImage& sealImage, const TSealDesign& design, const QString& fileName,
                   TOutputKind kind) {
    const QString target = ExportTarget(fileName, OutputExtension(kind));
    const TCropFile file = CropFile(sealImage, design, kind);
    return WriteExportFile(target, file.Bytes, file.Size);
}

QString ExportSeal(const QImage& sealImage, const TSealDesign& design, const QString& fileName,
                   TOutputKind kind, TBatchFiles& batch) {
    // The name is checked before cropping, as in the single-file form.
    const QString target = ExportTarget(fileName, OutputExtension(kind));
    const TCropFile file = CropFile(sealImage, design, kind);
    return WriteExportFile(target, file.Bytes, file.Size, batch);
}

TSizeMm RealSize(int width, int height) {
    const int dpi = ScreenLogicalDpi();
    // The braces give the height first, then the width, each converted at the screen's logical
    // resolution.
    return {Millimetres(height, dpi), Millimetres(width, dpi)};
}

QString ExportedMessage(const QString& fileName, const TSizeMm& size) {
    // The whole path: the user must find the file again, wherever the dialog was.
    //: %1 is the file written, %2 the seal's size
    return QCoreApplication::translate("ExportSeal", "%1（%2）を出力しました。")
        .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()), SizeText(size));
}

}  // namespace orvan
