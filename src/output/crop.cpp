#include "output/crop.h"

#include <QCoreApplication>

#include <cstring>
#include <vector>

namespace orvan {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

// Whether a pixel of the run differs from wanted in its 24 colour bits (the top byte of
// Format_RGB32 is no part of the colour). Whole blocks are folded without a branch, so the
// compiler compares many pixels at once: the blank rows above and below a seal are most of
// a 428 by 428 raster.
bool AnyDiffers(const QRgb* pixels, int count, QRgb wanted) {
    constexpr int kBlock = 64;
    int x = 0;
    for (; x + kBlock <= count; x += kBlock) {
        QRgb folded = 0;
        for (int i = 0; i < kBlock; ++i) folded |= pixels[x + i] ^ wanted;
        if ((folded & kRgbMask) != 0) return true;
    }
    for (; x < count; ++x)
        if (((pixels[x] ^ wanted) & kRgbMask) != 0) return true;
    return false;
}

const QRgb* Row(const QImage& rgb, int y) { return reinterpret_cast<const QRgb*>(rgb.constScanLine(y)); }

QImage AsRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

std::optional<TContentBounds> BoundsIn(const QImage& rgb, TColor reference) {
    if (rgb.isNull() || rgb.width() <= 0 || rgb.height() <= 0) return std::nullopt;
    const QRgb wanted = ToQRgb(reference) & kRgbMask;
    const int w = rgb.width();
    const int h = rgb.height();
    // A blank row is the background colour with the opaque top byte that RGB32 keeps: the
    // C library compares whole rows against it many pixels an instruction. A row that is not
    // equal byte for byte is looked at again on its colour bits alone.
    const std::vector<QRgb> blank(std::size_t(w), wanted | ~kRgbMask);
    auto rowDiffers = [&](int y) {
        const QRgb* row = Row(rgb, y);
        return std::memcmp(row, blank.data(), std::size_t(w) * sizeof(QRgb)) != 0 &&
               AnyDiffers(row, w, wanted);
    };

    TContentBounds b;
    int y = 0;
    while (y < h && !rowDiffers(y)) ++y;
    if (y == h) return std::nullopt;
    b.Top = y;

    // The later scans are bound to hit: the top scan found a differing pixel, and rows
    // outside Top..Bottom hold none, so the side scans read only the rows between, each
    // row only up to the nearest edge found so far.
    y = h - 1;
    while (!rowDiffers(y)) --y;
    b.Bottom = y + 1;

    int left = w;
    int right = 0;
    for (y = b.Top; y < b.Bottom; ++y) {
        const QRgb* row = Row(rgb, y);
        // Most rows have nothing nearer the sides than the edges found so far.
        const bool leftBlank = std::memcmp(row, blank.data(), std::size_t(left) * sizeof(QRgb)) == 0;
        const bool rightBlank =
            right >= w || std::memcmp(row + right, blank.data(), std::size_t(w - right) * sizeof(QRgb)) == 0;
        if (leftBlank && rightBlank) continue;
        for (int x = 0; x < left && !leftBlank; ++x)
            if (((row[x] ^ wanted) & kRgbMask) != 0) {
                left = x;
                break;
            }
        for (int x = w - 1; x >= right && !rightBlank; --x)
            if (((row[x] ^ wanted) & kRgbMask) != 0) {
                right = x + 1;
                break;
            }
    }
    b.Left = left;
    b.Right = right;
    return b;
}

}  // namespace

TColor ReferenceColor(const TSealDesign& design) {
    return design.BackInsideOnly ? clWhite : design.BackColor;
}

std::optional<TContentBounds> FindContentBounds(const QImage& image, TColor reference) {
    return BoundsIn(AsRgb32(image), reference);
}

std::optional<QImage> CropToContent(const QImage& sealImage, const TSealDesign& design) {
    const QImage rgb = AsRgb32(sealImage);
    const std::optional<TContentBounds> b = BoundsIn(rgb, ReferenceColor(design));
    if (!b) return std::nullopt;
    // copy() makes a detached raster of its own, so the caller's crop never shares
    // pixels with the preview that is repainted on every edit.
    return rgb.copy(b->Left, b->Top, b->Right - b->Left, b->Bottom - b->Top);
}

QString NothingToOutputMessage() {
    return QCoreApplication::translate("Crop", "出力する内容がありません。インク色と背景色が同じです。");
}

}  // namespace orvan
