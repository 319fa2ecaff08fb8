#include "output/export_seal.h"

#include "model/orvan_error.h"
#include "output/batch_files.h"
#include "output/bmp_file.h"
#include "output/crop.h"
#include "output/export_name.h"
#include "output/file_writer.h"
#include "output/png_object.h"

#include <QBuffer>
#include <QFileInfo>

namespace orvan {

QByteArray ExportBytes(const QImage& sealImage, const TSealDesign& design, int fileTypeIndex) {
    const std::optional<QImage> crop = CropToContent(sealImage, design);
    if (!crop) throw OrvanError(NothingToOutputMessage());
    if (fileTypeIndex == ExportBmp) return BmpBytes(*crop);
    TPNGObject png;
    png.BuildFromRaster(*crop);
    if (fileTypeIndex == ExportTransparentPng)
        png.MarkTransparentColor(design.BackColor);
    else
        png.ClearTransparency();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    png.WritePngStream(buffer);
    return buffer.data();
}

namespace {

QString Target(const QString& fileName, int fileTypeIndex) {
    if (fileName.isEmpty()) throw OrvanError(QStringLiteral("ファイル名がありません。"));
    return ForceExtension(fileName, fileTypeIndex);
}

}  // namespace

QString ExportSeal(const QImage& sealImage, const TSealDesign& design, const QString& fileName,
                   int fileTypeIndex) {
    const QString target = Target(fileName, fileTypeIndex);
    const QByteArray bytes = ExportBytes(sealImage, design, fileTypeIndex);
    WriteWholeFile(target, [&](QIODevice& out) {
        WriteAll(out, bytes.constData(), std::size_t(bytes.size()));
    });
    return ExportedMessage(target);
}

QString ExportSeal(const QImage& sealImage, const TSealDesign& design, const QString& fileName,
                   int fileTypeIndex, TBatchFiles& batch) {
    const QString target = Target(fileName, fileTypeIndex);
    batch.Write(target, ExportBytes(sealImage, design, fileTypeIndex));
    return ExportedMessage(target);
}

QString ExportedMessage(const QString& fileName) {
    return QFileInfo(fileName).fileName() + QStringLiteral("を出力しました。");
}

}  // namespace orvan
