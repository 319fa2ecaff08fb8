#include "output/export_seal.h"

#include "model/orvan_error.h"
#include "output/bmp_file.h"
#include "output/crop.h"
#include "output/export_name.h"
#include "output/png_object.h"

#include <QFileInfo>

namespace orvan {

QString ExportSeal(const QImage& sealImage, const TSealDesign& design, const QString& fileName,
                   int fileTypeIndex) {
    if (fileName.isEmpty()) throw OrvanError(QStringLiteral("ファイル名がありません。"));
    const QString target = ForceExtension(fileName, fileTypeIndex);
    const std::optional<QImage> crop = CropToContent(sealImage, design);
    if (!crop) throw OrvanError(NothingToOutputMessage());

    if (fileTypeIndex == ExportBmp) {
        WriteBmpFile(*crop, target);
    } else {
        TPNGObject png;
        png.BuildFromRaster(*crop);
        if (fileTypeIndex == ExportTransparentPng)
            png.MarkTransparentColor(design.BackColor);
        else
            png.ClearTransparency();
        png.WritePngFile(target);
    }
    return ExportedMessage(target);
}

QString ExportedMessage(const QString& fileName) {
    return QFileInfo(fileName).fileName() + QStringLiteral("を出力しました。");
}

}  // namespace orvan
