#include "output/pressed_output.h"

#include "model/orvan_error.h"
#include "output/bmp_file.h"
#include "output/crop.h"
#include "output/ink_turn.h"
#include "output/pdf_page.h"
#include "output/png_file.h"
#include "output/press_parts.h"
#include "render/screen_dpi.h"
#include "render/seal_render.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace orvan {
namespace {

// The same bounds as the plain outputs keep: absurd requests must not exhaust memory.
constexpr std::int64_t kMaxPressedPixels = std::int64_t(1) << 28;

// From this resolution on, the tilt turns the upright ink's pixels (where the look's version
// does): there a pixel is too small for the resample's softening to show, and below it the
// turned drawing is cheap and sharper.
constexpr double kTurnedPixelsDpi = 600;

QSizeF TurnedSize(QSizeF size, double tilt) {
    const double turn = tilt * M_PI / 180.0;
    const double c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
    return {size.width() * c + size.height() * s, size.width() * s + size.height() * c};
}

QPointF CentreOf(const TContentBounds& b) {
    return {(b.Left + b.Right) / 2.0, (b.Top + b.Bottom) / 2.0};
}

// Screen pixels of the seal to a frame of the turned seal's size in screen pixels, the
// crop's centre in its middle.
QTransform TurnedFrame(const TContentBounds& b, double tilt) {
    const QSizeF turned = TurnedSize(QSizeF(b.Width(), b.Height()), tilt);
    QTransform t;
    t.translate(turned.width() / 2, turned.height() / 2);
    t.rotate(tilt);
    t.translate(-CentreOf(b).x(), -CentreOf(b).y());
    return t;
}

TPressScale ScaleOf(const TContentBounds& b, double scale) {
    const double dpi = ScreenLogicalDpi();
    return {scale * dpi / 25.4, std::max(b.Width(), b.Height()) * 25.4 / dpi};
}

// The design whose every ink stroke is painted in the colour under it: the picture the
// voids open onto.
TSealDesign UnderInk(const TSealDesign& design) {
    TSealDesign under = design;
    under.InkColor = design.BackColor;
    return under;
}

// Whether what lies under the ink is one colour throughout.
bool FlatUnder(const TSealDesign& design) {
    return (ToQRgb(ReferenceColor(design)) & 0xFFFFFF) == (ToQRgb(design.BackColor) & 0xFFFFFF);
}

QImage NewImage(QSize size, QImage::Format format) {
    if (double(size.width()) * size.height() > double(kMaxPressedPixels))
        throw OrvanError(QCoreApplication::translate("PressedOutput",
                                                     "解像度が高すぎるため、画像を作れません。"));
    QImage image(size, format);
    if (image.isNull()) throw std::bad_alloc();
    return image;
}

}  // namespace

TPressedRaster PressedRasterOf(const TContentBounds& b, double scale, double tilt) {
    auto length = [](double v) { return int(std::max(1.0, std::ceil(v - 1e-9))); };
    TPressedRaster raster;
    if (tilt == 0) {
        raster.Size = {length(b.Width() * scale), length(b.Height() * scale)};
        raster.FromScreen = QTransform::fromTranslate(-b.Left, -b.Top) * QTransform::fromScale(scale, scale);
        return raster;
    }
    const QSizeF turned = TurnedSize(QSizeF(b.Width(), b.Height()), tilt) * scale;
    raster.Size = {length(turned.width()), length(turned.height())};
    QTransform t;
    t.translate(raster.Size.width() / 2.0, raster.Size.height() / 2.0);
    t.rotate(tilt);
    t.scale(scale, scale);
    t.translate(-CentreOf(b).x(), -CentreOf(b).y());
    raster.FromScreen = t;
    return raster;
}

QPointF PressedRasterOrigin(const TContentBounds& b, double scale, double tilt) {
    if (tilt == 0) return {0, 0};
    const QSize size = PressedRasterOf(b, scale, tilt).Size;
    return {b.Width() / 2.0 - size.width() / (2 * scale), b.Height() / 2.0 - size.height() / (2 * scale)};
}

namespace {

// The seal's ink painted through raster, in Format_ARGB32_Premultiplied. Premultiplied or
// not, the alpha is the same byte.
QImage PaintedInk(const TSealDesign& design, const TScreenSeal& seal, double scale, const TPressedRaster& raster) {
    QImage painted = NewImage(raster.Size, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        // The transform carries the scale; PaintSeal draws its glyphs at the scale it is
        // told, so it gets the scale and the rest of the transform apart.
        painter.setTransform(QTransform::fromScale(1 / scale, 1 / scale) * raster.FromScreen);
        PaintSeal(painter, design, seal.Layout, {scale, true, true});
    }
    return painted;
}

// The seal upright, its centre in the middle of a raster with a pixel to spare on each side:
// what the tilt turns.
TPressedRaster UprightRasterOf(const TContentBounds& b, double scale) {
    TPressedRaster raster;
    raster.Size = {int(std::ceil(b.Width() * scale - 1e-9)) + 2, int(std::ceil(b.Height() * scale - 1e-9)) + 2};
    raster.FromScreen = QTransform::fromTranslate(-CentreOf(b).x(), -CentreOf(b).y()) *
                        QTransform::fromScale(scale, scale) *
                        QTransform::fromTranslate(raster.Size.width() / 2.0, raster.Size.height() / 2.0);
    return raster;
}

}  // namespace

QImage PressedInkImage(const TSealDesign& design, const TScreenSeal& seal, double scale,
                       const TPressedLook& wanted) {
    const TPressedLook look = ClampedLook(wanted);
    const TPressScale pressScale = ScaleOf(seal.Bounds, scale);
    const TPressedRaster raster = PressedRasterOf(seal.Bounds, scale, look.Tilt);
    const bool turnPixels = look.Tilt != 0 && look.Version >= kTurnedPixelsVersion &&
                            pressScale.PixelsPerMm * 25.4 >= kTurnedPixelsDpi - 1e-9;
    TAlphaPlane alpha;
    if (turnPixels) {
        // Read straight from the painted pixels into the turn's own copy.
        const QImage upright = PaintedInk(design, seal, scale, UprightRasterOf(seal.Bounds, scale));
        alpha = TurnedPixelsAlpha(upright.constBits(), std::size_t(upright.bytesPerLine()), upright.width(),
                                  upright.height(), raster.Size.width(), raster.Size.height(), look.Tilt);
    } else {
        alpha = {ReadAlpha(PaintedInk(design, seal, scale, raster)), raster.Size.width(), raster.Size.height()};
    }
    PressAlpha(alpha.Alpha, alpha.Width, alpha.Height, look, pressScale);
    QImage ink = NewImage(raster.Size, QImage::Format_ARGB32);
    WriteInkAlpha(ink, alpha.Alpha, ToQRgb(design.InkColor) & 0xFFFFFF);
    return ink;
}

QImage PressedSealImage(const TSealDesign& design, const TScreenSeal& seal, double scale,
                        const TPressedLook& wanted) {
    const TPressedLook look = ClampedLook(wanted);
    const QImage ink = PressedInkImage(design, seal, scale, look);
    QImage image = NewImage(ink.size(), QImage::Format_RGB32);
    image.fill(ToQRgb(ReferenceColor(design)));
    if (!FlatUnder(design)) {
        const TPressedRaster raster = PressedRasterOf(seal.Bounds, scale, look.Tilt);
        QPainter painter(&image);
        painter.setTransform(QTransform::fromScale(1 / scale, 1 / scale) * raster.FromScreen);
        PaintSeal(painter, UnderInk(design), seal.Layout, {scale, true, false});
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* over = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(over[x]);
            if (a == 0) continue;
            auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
            row[x] = qRgb(mix(qRed(over[x]), qRed(row[x])), mix(qGreen(over[x]), qGreen(row[x])),
                          mix(qBlue(over[x]), qBlue(row[x])));
        }
    }
    return image;
}

namespace {

// Paints the seal's vector drawing turned by the tilt into a frame of the turned crop's
// size (in screen pixels times deviceScale, from the painter's origin); with the ink as
// an image when the look changes the ink.
void PaintPressedVector(QPainter& painter, const TSealDesign& design, const TScreenSeal& seal,
                        const TPressedLook& look, double deviceScale) {
    const QTransform frame = TurnedFrame(seal.Bounds, look.Tilt);
    const QTransform base = painter.transform();
    painter.setTransform(frame * QTransform::fromScale(deviceScale, deviceScale) * base);
    painter.scale(1 / deviceScale, 1 / deviceScale);
    if (!look.ChangesInk()) {
        PaintSeal(painter, design, seal.Layout, {deviceScale, true, false});
        painter.setTransform(base);
        return;
    }
    PaintSeal(painter, UnderInk(design), seal.Layout, {deviceScale, true, false});
    const double imageScale = double(kPressedImageDpi) / ScreenLogicalDpi();
    const QImage ink = PressedInkImage(design, seal, imageScale, look);
    const TPressedRaster raster = PressedRasterOf(seal.Bounds, imageScale, look.Tilt);
    // Image pixels to the turned frame: back to the seal's pixels, then as the frame has them.
    const QTransform imageToFrame = raster.FromScreen.inverted() * frame;
    const QRectF target = imageToFrame.mapRect(QRectF(QPointF(0, 0), QSizeF(ink.size())));
    painter.setTransform(QTransform::fromScale(deviceScale, deviceScale) * base);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The PDF writer would store the ink as JPEG otherwise: blurred voids and a false edge.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, ink);
    painter.setTransform(base);
}

QByteArray PressedPdfBytes(const TSealDesign& design, const TScreenSeal& seal,
                           const TPressedLook& look) {
    const double pointsPerPixel = 72.0 / ScreenLogicalDpi();
    const QSizeF exact =
        TurnedSize(QSizeF(seal.Bounds.Width(), seal.Bounds.Height()), look.Tilt) * pointsPerPixel;
    return OnePagePdf(exact, [&](QPainter& painter, double scale) {
        PaintPressedVector(painter, design, seal, look, scale);
    });
}

QByteArray PressedSvgBytes(const TSealDesign& design, const TScreenSeal& seal,
                           const TPressedLook& look) {
    const QSizeF turned = TurnedSize(QSizeF(seal.Bounds.Width(), seal.Bounds.Height()), look.Tilt);
    const QSize size(int(std::ceil(turned.width() - 1e-6)), int(std::ceil(turned.height() - 1e-6)));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(ScreenLogicalDpi());
        svg.setSize(size);
        svg.setViewBox(QRectF(QPointF(0, 0), turned));
        svg.setTitle(QStringLiteral("Orvan"));
        QPainter painter(&svg);
        PaintPressedVector(painter, design, seal, look, 1.0);
    }
    return buffer.data();
}

}  // namespace

QByteArray PressedSealBytes(const TSealDesign& design, const TScreenSeal& seal,
                            const TScaledOutput& output) {
    const TPressedLook look = ClampedLook(output.Look);
    const int dpi = output.Dpi > 0 ? output.Dpi : ScreenLogicalDpi();
    const double scale = OutputScale(dpi);
    switch (output.Kind) {
        case TOutputKind::Svg: return PressedSvgBytes(design, seal, look);
        case TOutputKind::Pdf: return PressedPdfBytes(design, seal, look);
        case TOutputKind::Bmp:
            return BmpBytes(PressedSealImage(design, seal, scale, look), PixelsPerMetre(dpi));
        case TOutputKind::Png:
            return PngBytes(PressedSealImage(design, seal, scale, look), {.DotsPerInch = dpi});
        case TOutputKind::TransparentPng:
        case TOutputKind::AlphaPng:
            // Voids leave the ink at every coverage: a colour key would fringe them. Its
            // alpha varies from pixel to pixel, where zlib's search for matches takes most
            // of the time and finds few: runs alone are several times as fast, and the file
            // about as large.
            return PngBytes(PressedInkImage(design, seal, scale, look),
                            {.DotsPerInch = dpi, .Pixels = TPngPixels::WithAlpha, .RunsOnly = true});
    }
    return {};
}

QString PressedVectorNote(const TPressedLook& wanted) {
    const TPressedLook look = ClampedLook(wanted);
    if (look.ChangesInk())
        return QCoreApplication::translate(
                   "PressedOutput",
                   "PDF・SVG では傾きはベクターのまま、かすれ・にじみのインクは %1 dpi の透過画像になります。")
            .arg(kPressedImageDpi);
    if (look.Tilt != 0)
        return QCoreApplication::translate("PressedOutput",
                                           "PDF・SVG では傾きもベクターのまま出力します。");
    return QString();
}

}  // namespace orvan
