#include "output/export_seal.h"

#include "model/orvan_error.h"
#include "output/batch_files.h"
#include "output/bmp_file.h"
#include "output/crop.h"
#include "output/export_name.h"
#include "output/file_writer.h"
#include "output/png_file.h"

#include <QFileInfo>

namespace orvan {

QByteArray ExportBytes(const QImage& sealImage, const TSealDesign& design, int fileTypeIndex) {
    const std::optional<QImage> crop = CropToContent(sealImage, design);
    if (!crop) throw OrvanError(NothingToOutputMessage());
    if (fileTypeIndex == ExportBmp) return BmpBytes(*crop);
    TPngOptions png;
    if (fileTypeIndex == ExportTransparentPng) png.ColourKey = design.BackColor;
    return PngBytes(*crop, png);
}

QString ExportTarget(const QString& fileName, const QString& wantedExtension) {
    if (fileName.isEmpty()) throw OrvanError(QStringLiteral("ファイル名がありません。"));
    return ForceExtensionTo(fileName, wantedExtension);
}

QString WriteExportFile(const QString& target, const QByteArray& bytes) {
    WriteWholeFile(target, [&](QIODevice& out) {
        WriteAll(out, bytes.constData(), std::size_t(bytes.size()));
    });
    return ExportedMessage(target);
}

QString WriteExportFile(const QString& target, const QByteArray& bytes, TBatchFiles& batch) {
    batch.Write(target, bytes);
    return ExportedMessage(target);
}

QString ExportSeal(const QImage& sealImage, const TSealDesign& design, const QString& fileName,
                   int fileTypeIndex) {
    const QString target = ExportTarget(fileName, WantedExtension(fileTypeIndex));
    return WriteExportFile(target, ExportBytes(sealImage, design, fileTypeIndex));
}

QString ExportSeal(const QImage& sealImage, const TSealDesign& design, const QString& fileName,
                   int fileTypeIndex, TBatchFiles& batch) {
    const QString target = ExportTarget(fileName, WantedExtension(fileTypeIndex));
    return WriteExportFile(target, ExportBytes(sealImage, design, fileTypeIndex), batch);
}

QString ExportedMessage(const QString& fileName) {
    return QFileInfo(fileName).fileName() + QStringLiteral("を出力しました。");
}

}  // namespace orvan
