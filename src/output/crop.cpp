#include "output/crop.h"

namespace orvan {
namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

// Rows of Format_RGB32 pixels compared with one colour; the top byte is not part of it.
class PixelRows {
public:
    PixelRows(const QImage& image, TColor reference)
        : image_(image), wanted_(ToQRgb(reference) & kRgbMask) {}
    bool Differs(int x, int y) const {
        return (reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & kRgbMask) != wanted_;
    }
    bool RowDiffers(int y) const {
        const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            if ((row[x] & kRgbMask) != wanted_) return true;
        return false;
    }

private:
    const QImage& image_;
    QRgb wanted_;
};

QImage AsRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

std::optional<TContentBounds> BoundsIn(const QImage& rgb, TColor reference) {
    if (rgb.isNull() || rgb.width() <= 0 || rgb.height() <= 0) return std::nullopt;
    const PixelRows pixels(rgb, reference);
    const int w = rgb.width();
    const int h = rgb.height();

    TContentBounds b;
    int y = 0;
    while (y < h && !pixels.RowDiffers(y)) ++y;
    if (y == h) return std::nullopt;
    b.Top = y;

    // The later scans are bound to hit: the top scan found a differing pixel, and rows
    // outside Top..Bottom hold none, so the column scans may skip them.
    y = h - 1;
    while (!pixels.RowDiffers(y)) --y;
    b.Bottom = y + 1;

    auto columnDiffers = [&](int x) {
        for (int yy = b.Top; yy < b.Bottom; ++yy)
            if (pixels.Differs(x, yy)) return true;
        return false;
    };
    int x = 0;
    while (!columnDiffers(x)) ++x;
    b.Left = x;
    x = w - 1;
    while (!columnDiffers(x)) --x;
    b.Right = x + 1;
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
    return QStringLiteral("出力する内容がありません。インク色と背景色が同じです。");
}

}  // namespace orvan
