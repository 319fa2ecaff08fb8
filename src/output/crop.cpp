#include "output/crop.h"

#include <QCoreApplication>

#include <algorithm>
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

// The scans of the rectangle area (clipped to the image); pixels outside it are taken as
// the reference colour.
std::optional<TContentBounds> BoundsIn(const QImage& rgb, TColor reference, TRect area) {
    if (rgb.isNull() || rgb.width() <= 0 || rgb.height() <= 0) return std::nullopt;
    const int x0 = std::max(area.Left, 0);
    const int y0 = std::max(area.Top, 0);
    const int x1 = std::min(area.Right, rgb.width());
    const int y1 = std::min(area.Bottom, rgb.height());
    if (x0 >= x1 || y0 >= y1) return std::nullopt;
    const QRgb wanted = ToQRgb(reference) & kRgbMask;
    const int w = x1 - x0;
    // A blank row is the background colour with the opaque top byte that RGB32 keeps: the
    // C library compares whole rows against it many pixels an instruction. A row that is not
    // equal byte for byte is looked at again on its colour bits alone.
    const std::vector<QRgb> blank(std::size_t(w), wanted | ~kRgbMask);
    // Rows from the area's left edge: x counts from there.
    auto rowAt = [&](int y) { return Row(rgb, y) + x0; };
    auto rowDiffers = [&](int y) {
        const QRgb* row = rowAt(y);
        return std::memcmp(row, blank.data(), std::size_t(w) * sizeof(QRgb)) != 0 &&
               AnyDiffers(row, w, wanted);
    };

    TContentBounds b;
    int y = y0;
    while (y < y1 && !rowDiffers(y)) ++y;
    if (y == y1) return std::nullopt;
    b.Top = y;

    // The later scans are bound to hit: the top scan found a differing pixel, and rows
    // outside Top..Bottom hold none, so the side scans read only the rows between, each
    // row only up to the nearest edge found so far.
    y = y1 - 1;
    while (!rowDiffers(y)) --y;
    b.Bottom = y + 1;

    int left = w;
    int right = 0;
    for (y = b.Top; y < b.Bottom; ++y) {
        const QRgb* row = rowAt(y);
        // Most rows have nothing nearer the sides than the edges found so far.
        const bool leftBlank =
            std::memcmp(row, blank.data(), std::size_t(left) * sizeof(QRgb)) == 0;
        const bool rightBlank =
            right >= w ||
            std::memcmp(row + right, blank.data(), std::size_t(w - right) * sizeof(QRgb)) == 0;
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
    b.Left = x0 + left;
    b.Right = x0 + right;
    return b;
}

TRect Whole(const QImage& image) { return {0, 0, image.width(), image.height()}; }

}  // namespace

TColor ReferenceColor(const TSealDesign& design) {
    return design.BackInsideOnly ? clWhite : design.BackColor;
}

std::optional<TContentBounds> FindContentBounds(const QImage& image, TColor reference) {
    return BoundsIn(AsRgb32(image), reference, Whole(image));
}

std::optional<TContentBounds> FindContentBounds(const QImage& image, TColor reference,
                                                const TRect& within) {
    return BoundsIn(AsRgb32(image), reference, within);
}

std::optional<QImage> CropToContent(const QImage& sealImage, const TSealDesign& design) {
    const QImage rgb = AsRgb32(sealImage);
    const std::optional<TContentBounds> b = BoundsIn(rgb, ReferenceColor(design), Whole(rgb));
    if (!b) return std::nullopt;
    // copy() makes a detached raster of its own, so the caller's crop never shares
    // pixels with the preview that is repainted on every edit.
    return rgb.copy(b->Left, b->Top, b->Right - b->Left, b->Bottom - b->Top);
}

QString NothingToOutputMessage() {
    return QCoreApplication::translate("Crop",
                                       "出力する内容がありません。インク色と背景色が同じです。");
}

}  // namespace orvan
