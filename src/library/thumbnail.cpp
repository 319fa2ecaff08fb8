/*
 * Scales a cropped seal picture into the square thumbnail, keeping its aspect ratio and centring
 * it on white, and turns a thumbnail back into an image. Entries are stored x-major through
 * EntryOf in both directions.
 */
#include "library/thumbnail.h"

#include "output/crop.h"
#include "render/area_average.h"

namespace orvan {
namespace {

constexpr int kSide = record_layout::kThumbnailSide;

// Column-major: with a side of 64, column 1, row 0 is entry 64.
std::size_t EntryOf(int x, int y) { return std::size_t(kSide) * std::size_t(x) + std::size_t(y); }

}  // namespace

TThumbnail ThumbnailFromCrop(const QImage& crop) {
    TThumbnail thumbnail;
    thumbnail.fill(clWhite);
    const int w = crop.width();
    const int h = crop.height();
    if (w <= 0 || h <= 0) return thumbnail;

    // The longer side fills the thumbnail. With a side of 64, a 200 by 100 crop gives tw 64 and th
    // 32, so left is 0 and top is 16.
    const int tw = w >= h ? kSide : w * kSide / h;
    const int th = w >= h ? h * kSide / w : kSide;
    const int left = (kSide - tw) / 2;
    const int top = (kSide - th) / 2;
    const QImage drawn = AverageArea(crop, PixelShares(w, tw), PixelShares(h, th));
    if (drawn.isNull()) return thumbnail;
    for (int y = 0; y < th; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < tw; ++x) thumbnail[EntryOf(left + x, top + y)] = FromQRgb(row[x]);
    }
    return thumbnail;
}

TThumbnail MakeThumbnail(const QImage& sealImage, const TSealDesign& design) {
    // Without painted pixels there is no crop; an empty picture gives the all-white thumbnail.
    return ThumbnailFromCrop(CropToContent(sealImage, design).value_or(QImage()));
}

QImage ThumbnailImage(const TThumbnail& thumbnail) {
    // Every pixel is set below, so none of the image's initial data remains.
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int y = 0; y < kSide; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSide; ++x) row[x] = ToQRgb(thumbnail[EntryOf(x, y)]);
    }
    return image;
}

}  // namespace orvan
