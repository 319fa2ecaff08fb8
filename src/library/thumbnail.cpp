#include "library/thumbnail.h"

#include "output/crop.h"

namespace orvan {
namespace {

constexpr int kSide = record_layout::kThumbnailSide;

std::size_t EntryOf(int x, int y) { return std::size_t(kSide) * std::size_t(x) + std::size_t(y); }

}  // namespace

TThumbnail ThumbnailFromCrop(const QImage& crop) {
    TThumbnail thumbnail;
    thumbnail.fill(clWhite);
    const int w = crop.width();
    const int h = crop.height();
    if (w <= 0 || h <= 0) return thumbnail;

    const int tw = w >= h ? kSide : w * kSide / h;
    const int th = w >= h ? h * kSide / w : kSide;
    const int left = (kSide - tw) / 2;
    const int top = (kSide - th) / 2;
    const QImage source = crop.convertToFormat(QImage::Format_RGB32);
    for (int y = top; y < top + th; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine((y - top) * h / th));
        for (int x = left; x < left + tw; ++x)
            thumbnail[EntryOf(x, y)] = FromQRgb(row[(x - left) * w / tw]);
    }
    return thumbnail;
}

TThumbnail MakeThumbnail(const QImage& sealImage, const TSealDesign& design) {
    // Without painted pixels there is no crop; an empty picture gives the all-white thumbnail.
    return ThumbnailFromCrop(CropToContent(sealImage, design).value_or(QImage()));
}

QImage ThumbnailImage(const TThumbnail& thumbnail) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x) row[x] = ToQRgb(thumbnail[EntryOf(x, y)]);
    }
    return image;
}

}  // namespace orvan
