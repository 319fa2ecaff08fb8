#include "output/compose_page.h"

#include "render/canvas.h"
#include "render/raster.h"

#include <algorithm>
#include <cstdint>

namespace orvan {
namespace {

using i64 = std::int64_t;

// Far beyond any page, far below overflow of the coordinate arithmetic that follows.
constexpr i64 kCoordinateLimit = i64(1) << 30;
// Seal sizes, scales and resolutions beyond this are no real request; clamping each factor
// keeps their product within 64 bits.
constexpr i64 kFactorLimit = i64(1) << 20;

int ClampCoordinate(i64 v) { return int(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)); }
i64 Factor(int v) { return std::clamp<i64>(v, 0, kFactorLimit); }

TRect Intersect(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}
bool IsEmpty(const TRect& r) { return r.Left >= r.Right || r.Top >= r.Bottom; }

// Nearest neighbour as the canvas's StretchDraw picks it: the source pixel under the centre
// of destination pixel `offset` (counted from the destination's start).
i64 SourceIndex(i64 offset, i64 sourceSize, i64 destSize) {
    return ((2 * offset + 1) * sourceSize) / (2 * destSize);
}

QImage AsRgb32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ? image
                                                  : image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TRect SealRect(const TPageSetup& s, int sealWidth, int sealHeight) {
    if (s.PX <= 0 || s.PY <= 0 || s.SX <= 0 || s.SY <= 0) return {};
    const i64 w = (Factor(sealWidth) * Factor(s.Scale) * Factor(s.PX) / 100) / s.SX;
    const i64 h = (Factor(sealHeight) * Factor(s.Scale) * Factor(s.PY) / 100) / s.SY;
    i64 left = s.OX, top = s.OY, right = s.OX + w, bottom = s.OY + h;
    if (s.Position == TPrintPosition::Centre) {
        left = (i64(s.PW) - w) / 2;
        top = (i64(s.PH) - h) / 2;
        right = (i64(s.PW) + w) / 2;
        bottom = (i64(s.PH) + h) / 2;
    }
    return {ClampCoordinate(left), ClampCoordinate(top), ClampCoordinate(right),
            ClampCoordinate(bottom)};
}

std::optional<TRect> PreviewRect(int pageWidth, int pageHeight) {
    if (pageWidth <= 0 || pageHeight <= 0) return std::nullopt;
    constexpr i64 iw = kPreviewWidth, ih = kPreviewHeight;
    if (pageHeight < pageWidth) {
        const int m = int(((ih - 2) - ((iw - 2) * pageHeight) / pageWidth) / 2);
        return TRect{1, m, int(iw) - 1, int(ih) - 1 - m};
    }
    const int m = int(((iw - 2) - ((ih - 2) * pageWidth) / pageHeight) / 2);
    return TRect{m, 1, int(iw) - 1 - m, int(ih) - 1};
}

QImage ComposePage(const QImage& seal, const TPageSetup& setup) {
    return ComposePage(seal, setup, {0, 0, setup.PW, setup.PH});
}

QImage ComposePage(const QImage& seal, const TPageSetup& setup, const TRect& region) {
    const TRect part = Intersect(region, {0, 0, setup.PW, setup.PH});
    if (IsEmpty(part)) return {};
    QImage page = NewRaster(part.Width(), part.Height());
    if (page.isNull()) return {};
    const TRect onPage = SealRect(setup, seal.width(), seal.height());
    TCanvas canvas(page);
    canvas.StretchDraw({onPage.Left - part.Left, onPage.Top - part.Top, onPage.Right - part.Left,
                        onPage.Bottom - part.Top},
                       seal, setup.Transparent);
    return page;
}

TPrintPatch ComposePrintPatch(const QImage& seal, const TPageSetup& setup) {
    const TRect part = Intersect(SealRect(setup, seal.width(), seal.height()),
                                 {0, 0, setup.PW, setup.PH});
    if (seal.isNull() || IsEmpty(part)) return {};
    return {true, ComposePage(seal, setup, part), part.Left - setup.OX, part.Top - setup.OY};
}

QImage ComposePreview(const QImage& sealImage, const TPageSetup& setup, TColor face) {
    QImage preview(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    preview.fill(ToQRgb(face));
    const std::optional<TRect> shown = PreviewRect(setup.PW, setup.PH);
    if (!shown) return preview;

    // The outline: the outermost pixels of the shown rectangle grown by one.
    const TRect ring{shown->Left - 1, shown->Top - 1, shown->Right + 1, shown->Bottom + 1};
    const QRgb black = ToQRgb(clBlack);
    for (int y = std::max(ring.Top, 0); y < std::min(ring.Bottom, kPreviewHeight); ++y) {
        auto* row = reinterpret_cast<QRgb*>(preview.scanLine(y));
        const bool edgeRow = y == ring.Top || y == ring.Bottom - 1;
        for (int x = std::max(ring.Left, 0); x < std::min(ring.Right, kPreviewWidth); ++x)
            if (edgeRow || x == ring.Left || x == ring.Right - 1) row[x] = black;
    }

    // Each shown pixel takes the page pixel under its centre, and that page pixel is white
    // unless it lies in the seal's rectangle, where it takes the seal pixel under its own
    // centre: the two stretches of the page composition, evaluated at one point.
    const QImage seal = AsRgb32(sealImage);
    const TRect onPage = SealRect(setup, seal.width(), seal.height());
    const bool sealShows = !seal.isNull() && !IsEmpty(onPage);
    const QRgb white = ToQRgb(clWhite);
    const QRgb key = setup.Transparent ? (ToQRgb(*setup.Transparent) & 0xFFFFFF) : 0;
    const TRect visible = Intersect(*shown, {0, 0, kPreviewWidth, kPreviewHeight});
    for (int y = visible.Top; y < visible.Bottom; ++y) {
        auto* out = reinterpret_cast<QRgb*>(preview.scanLine(y));
        const i64 py = SourceIndex(y - shown->Top, setup.PH, shown->Height());
        const QRgb* in = nullptr;
        if (sealShows && py >= onPage.Top && py < onPage.Bottom) {
            const i64 sy = SourceIndex(py - onPage.Top, seal.height(), onPage.Height());
            in = reinterpret_cast<const QRgb*>(seal.constScanLine(int(sy)));
        }
        for (int x = visible.Left; x < visible.Right; ++x) {
            QRgb pixel = white;
            const i64 px = SourceIndex(x - shown->Left, setup.PW, shown->Width());
            if (in && px >= onPage.Left && px < onPage.Right) {
                const QRgb c = in[SourceIndex(px - onPage.Left, seal.width(), onPage.Width())];
                if (!(setup.Transparent && (c & 0xFFFFFF) == key)) pixel = 0xFF000000u | c;
            }
            out[x] = pixel;
        }
    }
    return preview;
}

QImage PreviewFromPage(const QImage& page, TColor face) {
    QImage preview = NewRaster(kPreviewWidth, kPreviewHeight);
    TCanvas canvas(preview);
    canvas.Brush.Color = face;
    canvas.FillRect({0, 0, kPreviewWidth, kPreviewHeight});
    const std::optional<TRect> shown = PreviewRect(page.width(), page.height());
    if (!shown) return preview;
    canvas.Pen = {clBlack, 1};
    canvas.Rectangle({shown->Left - 1, shown->Top - 1, shown->Right + 1, shown->Bottom + 1});
    canvas.StretchDraw(*shown, page);
    return preview;
}

}  // namespace orvan
