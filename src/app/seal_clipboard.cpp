#include "app/seal_clipboard.h"

#include "output/export_scaled.h"
#include "output/pressed_settings.h"

#include <QImage>

namespace orvan {

std::unique_ptr<QMimeData> SealMimeData(const TSealDesign& design, const QString& settingsFolder) {
    const QByteArray png =
        ScaledSealBytes(design, settingsFolder, {TOutputKind::AlphaPng, kClipboardDpi, true,
                                                 EffectiveLook(ReadPressedSettings(settingsFolder))});
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/png"), png);
    // Decoded from the same bytes, so both forms agree to the pixel and carry the resolution.
    data->setImageData(QImage::fromData(png, "PNG"));
    return data;
}

}  // namespace orvan
