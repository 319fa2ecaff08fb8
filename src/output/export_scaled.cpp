/*
 * Renders the design as the window does, crops it to its content, then draws it again at the
 * output's scale as BMP, PNG, PDF or SVG bytes and writes them. ScreenSeal runs first and gives
 * the layout and the screen-pixel bounds. OutputBytes and PaintRaster then use both, so every
 * format crops the same region however finely it is drawn. ScreenSeal reuses one raster per thread
 * from call to call. A design with the pressed look goes to PressedSealBytes instead.
 */
#include "output/export_scaled.h"

#include "model/orvan_error.h"
#include "output/bmp_file.h"
#include "output/crop.h"
#include "output/pdf_page.h"
#include "output/export_seal.h"
#include "output/png_file.h"
#include "output/pressed_output.h"
#include "render/settings_cache.h"
#include "render/raster.h"
#include "render/screen_dpi.h"
#include "render/seal_render.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace orvan {
namespace {

// Large enough for a 400-pixel seal at 2400 dpi; keeps absurd requests from exhausting
// memory.
constexpr std::int64_t kMaxOutputPixels = std::int64_t(1) << 28;

// The 1e-9 keeps an exact product from rounding up through floating error, so 100 pixels at scale
// 1.5 give 150, not 151. The result is never below 1.
double ScaledLength(int pixels, double scale) {
    return std::max(1.0, std::ceil(pixels * scale - 1e-9));
}

QImage PaintRaster(const TSealDesign& design, const TScreenSeal& seal, double scale,
                   bool antialias, bool inkOnly) {
    const TContentBounds& b = seal.Bounds;
    const double scaledWidth = ScaledLength(b.Right - b.Left, scale);
    const double scaledHeight = ScaledLength(b.Bottom - b.Top, scale);
    // The product is checked in double before any allocation, so no int overflow happens. The
    // limit of 2^28 pixels is, for example, 16384 by 16384.
    if (scaledWidth * scaledHeight > double(kMaxOutputPixels))
        throw OrvanError(QCoreApplication::translate("ExportScaled",
                                                     "解像度が高すぎるため、画像を作れません。"));
    const int width = int(scaledWidth);
    const int height = int(scaledHeight);
    QImage image(width, height,
                 inkOnly ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A null image means the allocation failed. It is reported as memory exhaustion, not drawn
    // into.
    if (image.isNull()) throw std::bad_alloc();
    // The transparent fill lets the painted alpha record coverage alone. The opaque raster starts
    // white.
    image.fill(inkOnly ? Qt::transparent : Qt::white);
    {
        QPainter painter(&image);
        // The bounds are in screen pixels, so they are scaled to move the content's top-left
        // corner to the origin.
        painter.translate(-b.Left * scale, -b.Top * scale);
        PaintSeal(painter, design, seal.Layout, {scale, antialias, inkOnly});
    }
    if (!inkOnly) return image;
    // The coverage alone decides each pixel: the ink colour exactly, at that alpha.
    QImage ink(width, height, QImage::Format_ARGB32);
    // The ink's own alpha is masked off; only the painted coverage gives each pixel's alpha. For
    // example, alpha 128 becomes 0x80 shifted into the top byte, ORed with the ink's RGB.
    const QRgb inkRgb = ToQRgb(design.InkColor) & 0xFFFFFF;
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(ink.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const unsigned alpha = unsigned(qAlpha(in[x]));
            // The premultiplied colour that was painted is discarded. Zero coverage gives fully
            // transparent black.
            out[x] = alpha == 0 ? 0u : (alpha << 24) | inkRgb;
        }
    }
    return ink;
}

QByteArray PdfBytes(const TSealDesign& design, const TScreenSeal& seal) {
    const TContentBounds& b = seal.Bounds;
    // For example, at 96 screen pixels per inch a pixel is 0.75 point, so a crop 200 pixels wide
    // is 150 points.
    const double pointsPerPixel = 72.0 / ScreenLogicalDpi();
    const QSizeF exact((b.Right - b.Left) * pointsPerPixel, (b.Bottom - b.Top) * pointsPerPixel);
    // OnePagePdf supplies the painter and its scale. The translation uses that scale, as
    // PaintRaster's does.
    return OnePagePdf(exact, [&](QPainter& painter, double scale) {
        painter.translate(-b.Left * scale, -b.Top * scale);
        PaintSeal(painter, design, seal.Layout, {scale, true, false});
    });
}

QByteArray SvgBytes(const TSealDesign& design, const TScreenSeal& seal) {
    const TContentBounds& b = seal.Bounds;
    QBuffer buffer;
    // The inner block ends the painter and the generator before buffer.data() is read, so the SVG
    // is complete.
    buffer.open(QIODevice::WriteOnly);
    {
        // One user unit a screen pixel; the size in millimetres follows from the resolution.
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(ScreenLogicalDpi());
        svg.setSize(QSize(b.Right - b.Left, b.Bottom - b.Top));
        // The view box equals the size, so one user unit is one screen pixel, and the resolution
        // turns that size into millimetres.
        svg.setViewBox(QRect(0, 0, b.Right - b.Left, b.Bottom - b.Top));
        svg.setTitle(QStringLiteral("Orvan"));
        QPainter painter(&svg);
        // At scale 1.0 the bounds move the crop to the origin unscaled.
        painter.translate(-b.Left, -b.Top);
        PaintSeal(painter, design, seal.Layout, {1.0, true, false});
    }
    return buffer.data();
}

}  // namespace

TScreenSeal ScreenSeal(const TSealDesign& design, const QString& settingsFolder) {
    // Kept from one export to the next (RenderSeal repaints all of it): a fresh 733 KB
    // raster a time comes from fresh pages, and faulting them in again cost more than the
    // drawing.
    thread_local QImage raster;
    TScreenSeal seal;
    seal.Layout = RenderSeal(raster, design, CurrentCharBoxOptions(settingsFolder));
    const std::optional<TContentBounds> bounds =
        FindContentBounds(raster, ReferenceColor(design), seal.Layout.PaintedExtent);
    // This throws before any file is opened.
    if (!bounds) throw OrvanError(NothingToOutputMessage());
    seal.Bounds = *bounds;
    return seal;
}

bool IsScreenPixelOutput(const TScaledOutput& output) {
    // Only Dpi 0 counts. An explicit Dpi equal to the screen's goes through the scaled path.
    if (output.Dpi != 0 || output.Antialias || !output.Look.IsOff()) return false;
    switch (output.Kind) {
        case TOutputKind::Bmp:
        case TOutputKind::Png:
        case TOutputKind::TransparentPng: return true;
        default: return false;
    }
}

// A Dpi of 0 or below gives scale 1. For example, 300 dpi on a 96 dpi screen gives 3.125.
double OutputScale(int dpi) { return dpi > 0 ? double(dpi) / ScreenLogicalDpi() : 1.0; }

QImage ScaledSealImage(const TSealDesign& design, const QString& settingsFolder, int dpi,
                       bool antialias, bool inkOnly) {
    return PaintRaster(design, ScreenSeal(design, settingsFolder), OutputScale(dpi), antialias,
                       inkOnly);
}

namespace {

QByteArray OutputBytes(const TSealDesign& design, const TScreenSeal& seal,
                       const TScaledOutput& output) {
    // The pressed look takes over entirely; Kind, Dpi and Antialias are handled by
    // PressedSealBytes.
    if (!output.Look.IsOff()) return PressedSealBytes(design, seal, output);
    // Dpi 0 becomes the screen's, so the scale is 1 and the file records the screen resolution.
    const int dpi = output.Dpi > 0 ? output.Dpi : ScreenLogicalDpi();
    const double scale = OutputScale(dpi);
    switch (output.Kind) {
        // SVG and PDF ignore Dpi and Antialias: they are always smooth vectors at the seal's real
        // size.
        case TOutputKind::Svg: return SvgBytes(design, seal);
        case TOutputKind::Pdf: return PdfBytes(design, seal);
        case TOutputKind::Bmp:
            return BmpBytes(PaintRaster(design, seal, scale, output.Antialias, false),
                            PixelsPerMetre(dpi));
        case TOutputKind::Png:
            return PngBytes(PaintRaster(design, seal, scale, output.Antialias, false),
                            {.DotsPerInch = dpi});
        case TOutputKind::TransparentPng:
            // An aliased raster is written opaque with BackColor as its colour key. With
            // antialiasing, the case continues into AlphaPng's coverage-only raster.
            if (!output.Antialias)
                return PngBytes(PaintRaster(design, seal, scale, false, false),
                                {.ColourKey = design.BackColor, .DotsPerInch = dpi});
            [[fallthrough]];
        case TOutputKind::AlphaPng:
            return PngBytes(PaintRaster(design, seal, scale, output.Antialias, true),
                            {.DotsPerInch = dpi, .Pixels = TPngPixels::WithAlpha});
    }
    // An empty array is returned for any kind not listed above.
    return {};
}

TSizeMm RealSizeOf(const TScreenSeal& seal) {
    // The size comes from the screen-pixel bounds, not the scaled raster, so a 600 dpi file
    // reports the same millimetres as one at the screen's resolution.
    return RealSize(seal.Bounds.Width(), seal.Bounds.Height());
}

}  // namespace

QByteArray ScaledSealBytes(const TSealDesign& design, const QString& settingsFolder,
                           const TScaledOutput& output) {
    return OutputBytes(design, ScreenSeal(design, settingsFolder), output);
}

QString ExportSealScaled(const TSealDesign& design, const QString& settingsFolder,
                         const QString& fileName, const TScaledOutput& output) {
    // The name is checked first, so an empty name throws before any rendering.
    const QString target = ExportTarget(fileName, OutputExtension(output.Kind));
    const TScreenSeal seal = ScreenSeal(design, settingsFolder);
    return WriteExportFile(target, OutputBytes(design, seal, output), RealSizeOf(seal));
}

QString ExportSealScaled(const TSealDesign& design, const QString& settingsFolder,
                         const QString& fileName, const TScaledOutput& output,
                         TBatchFiles& batch) {
    // This follows the same steps as the single-file form; only the final write goes into the
    // batch.
    const QString target = ExportTarget(fileName, OutputExtension(output.Kind));
    const TScreenSeal seal = ScreenSeal(design, settingsFolder);
    return WriteExportFile(target, OutputBytes(design, seal, output), RealSizeOf(seal), batch);
}

}  // namespace orvan
