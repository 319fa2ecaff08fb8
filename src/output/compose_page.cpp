#include "output/compose_page.h"

#include "render/area_average.h"
#include "render/canvas.h"
#include "render/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

// Beyond any printer's page; keeps the 64-bit sums of the averaging far from overflow.
constexpr i64 kPageLimit = i64(1) << 26;

// The preview in device pixels: its size, the page's rectangle (PreviewRect scaled) and
// the outline's thickness.
struct TPreviewLayout {
    int Width = kPreviewWidth;
    int Height = kPreviewHeight;
    std::optional<TRect> Shown;
    int Outline = 1;
    double Ratio = 1.0;
};

TPreviewLayout LayoutPreview(int pageWidth, int pageHeight, double devicePixelRatio) {
    TPreviewLayout layout;
    // A ratio below 1 or beyond any screen's is no real request.
    const double r = std::isfinite(devicePixelRatio) ? std::clamp(devicePixelRatio, 1.0, 8.0) : 1.0;
    auto device = [r](int v) { return int(std::lround(v * r)); };
    layout.Ratio = r;
    layout.Width = device(kPreviewWidth);
    layout.Height = device(kPreviewHeight);
    layout.Outline = std::max(1, int(std::lround(r)));
    if (const std::optional<TRect> shown = PreviewRect(pageWidth, pageHeight))
        layout.Shown = TRect{device(shown->Left), device(shown->Top), device(shown->Right),
                             device(shown->Bottom)};
    return layout;
}

// The face colour with the black outline just around the page's rectangle.
QImage PreviewFrame(const TPreviewLayout& layout, TColor face) {
    QImage preview(layout.Width, layout.Height, QImage::Format_RGB32);
    preview.fill(ToQRgb(face));
    preview.setDevicePixelRatio(layout.Ratio);
    if (!layout.Shown) return preview;
    const TRect& shown = *layout.Shown;
    const int t = layout.Outline;
    const TRect ring{shown.Left - t, shown.Top - t, shown.Right + t, shown.Bottom + t};
    const QRgb black = ToQRgb(clBlack);
    for (int y = std::max(ring.Top, 0); y < std::min(ring.Bottom, layout.Height); ++y) {
        auto* row = reinterpret_cast<QRgb*>(preview.scanLine(y));
        const bool inside = y >= shown.Top && y < shown.Bottom;
        for (int x = std::max(ring.Left, 0); x < std::min(ring.Right, layout.Width); ++x)
            if (!inside || x < shown.Left || x >= shown.Right) row[x] = black;
    }
    return preview;
}

// part drawn with its top-left corner at (shown.Left, shown.Top), clipped to preview.
void PlaceInto(QImage& preview, const QImage& part, const TRect& shown) {
    if (part.isNull()) return;
    const TRect visible = Intersect({shown.Left, shown.Top, shown.Left + part.width(),
                                     shown.Top + part.height()},
                                    {0, 0, preview.width(), preview.height()});
    for (int y = visible.Top; y < visible.Bottom; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(part.constScanLine(y - shown.Top));
        auto* out = reinterpret_cast<QRgb*>(preview.scanLine(y));
        for (int x = visible.Left; x < visible.Right; ++x) out[x] = in[x - shown.Left];
    }
}

// Ceiling of a / b for b > 0.
i64 CeilDiv(i64 a, i64 b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// One axis of the page, [0, pageSize), cut into runs of page pixels that show one colour
// source: white (Pixel -1) outside the seal's span [sealStart, sealEnd), and inside it one
// run per seal pixel, the page pixels whose nearest neighbour (SourceIndex) it is.
struct TPageRuns {
    std::vector<i64> Ends;
    std::vector<int> Pixel;
};

TPageRuns PageRuns(i64 pageSize, i64 sealStart, i64 sealEnd, int sealSize, bool sealShows) {
    TPageRuns runs;
    auto add = [&runs](i64 end, int pixel) {
        runs.Ends.push_back(end);
        runs.Pixel.push_back(pixel);
    };
    const i64 from = std::max<i64>(sealStart, 0);
    const i64 to = std::min(sealEnd, pageSize);
    if (!sealShows || sealSize <= 0 || from >= to) {
        add(pageSize, -1);
        return runs;
    }
    if (from > 0) add(from, -1);
    const i64 m = sealSize;
    const i64 n = sealEnd - sealStart;
    // The first page offset that shows seal pixel c: the least o with (2o + 1) m >= 2 c n.
    auto firstOffset = [&](i64 c) { return std::max<i64>(0, CeilDiv(2 * c * n - m, 2 * m)); };
    const i64 first = SourceIndex(from - sealStart, m, n);
    const i64 last = SourceIndex(to - 1 - sealStart, m, n);
    for (i64 c = first; c <= last; ++c) {
        const i64 end = std::min(sealStart + firstOffset(c + 1), to);
        const i64 begin = std::max(sealStart + firstOffset(c), from);
        if (end > begin) add(end, int(c));
    }
    if (to < pageSize) add(pageSize, -1);
    return runs;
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

QImage ComposePreview(const QImage& sealImage, const TPageSetup& setup, TColor face,
                      double devicePixelRatio) {
    const TPreviewLayout layout = LayoutPreview(setup.PW, setup.PH, devicePixelRatio);
    QImage preview = PreviewFrame(layout, face);
    if (!layout.Shown) return preview;
    const TRect shown = *layout.Shown;
    const QImage seal = AsRgb32(sealImage);
    const TRect onPage = SealRect(setup, seal.width(), seal.height());
    if (setup.PW > kPageLimit || setup.PH > kPageLimit) {
        QImage blank(shown.Width(), shown.Height(), QImage::Format_RGB32);
        blank.fill(ToQRgb(clWhite));
        PlaceInto(preview, blank, shown);
        return preview;
    }

    // The page is white around the seal's rectangle and, inside it, every seal pixel
    // repeated over a block of page pixels. Averaging over those runs of whole blocks
    // gives the sums that averaging over the page's pixels gives, exactly.
    const bool sealShows = !seal.isNull() && !IsEmpty(onPage);
    const TPageRuns xRuns = PageRuns(setup.PW, onPage.Left, onPage.Right, seal.width(), sealShows);
    const TPageRuns yRuns = PageRuns(setup.PH, onPage.Top, onPage.Bottom, seal.height(), sealShows);
    QImage runs(int(xRuns.Pixel.size()), int(yRuns.Pixel.size()), QImage::Format_RGB32);
    if (runs.isNull()) return preview;
    const QRgb white = ToQRgb(clWhite);
    const QRgb key = setup.Transparent ? (ToQRgb(*setup.Transparent) & 0xFFFFFF) : 0;
    for (int y = 0; y < runs.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(runs.scanLine(y));
        const int sy = yRuns.Pixel[std::size_t(y)];
        const auto* in = sy < 0 ? nullptr : reinterpret_cast<const QRgb*>(seal.constScanLine(sy));
        for (int x = 0; x < runs.width(); ++x) {
            const int sx = xRuns.Pixel[std::size_t(x)];
            QRgb pixel = white;
            if (in && sx >= 0) {
                const QRgb c = in[sx];
                if (!(setup.Transparent && (c & 0xFFFFFF) == key)) pixel = 0xFF000000u | c;
            }
            out[x] = pixel;
        }
    }
    PlaceInto(preview,
              AverageArea(runs, RunShares(xRuns.Ends, shown.Width()),
                          RunShares(yRuns.Ends, shown.Height())),
              shown);
    return preview;
}

QImage PreviewFromPage(const QImage& page, TColor face, double devicePixelRatio) {
    const TPreviewLayout layout = LayoutPreview(page.width(), page.height(), devicePixelRatio);
    QImage preview = PreviewFrame(layout, face);
    if (!layout.Shown) return preview;
    const TRect shown = *layout.Shown;
    PlaceInto(preview,
              AverageArea(page, PixelShares(page.width(), shown.Width()),
                          PixelShares(page.height(), shown.Height())),
              shown);
    return preview;
}

}  // namespace orvan
