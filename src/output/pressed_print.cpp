/*
 * Builds the pressed-look seal for printing and for the window's preview. Both functions clamp the
 * wanted look, take the seal as the screen shows it, draw the pressed raster at a scale, and place
 * it with PressedRasterOrigin so that a tilted seal keeps its centre. The print patch is drawn at
 * the printer's horizontal scale, and its rows are resampled when the vertical scale differs. It
 * is then cut to the page, and its position is given relative to the printable offset (OX, OY).
 */
#include "output/pressed_print.h"

#include "model/orvan_error.h"
#include "output/crop.h"
#include "output/export_scaled.h"
#include "output/pressed_output.h"
#include "render/raster.h"
#include "render/seal_render.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvan {

TPrintPatch ComposePressedPrintPatch(const TSealDesign& design, const QString& settingsFolder,
                                     const TPageSetup& setup, const TPressedLook& wanted) {
    const TPressedLook look = ClampedLook(wanted);
    const TScreenSeal seal = ScreenSeal(design, settingsFolder);
    const TContentBounds& b = seal.Bounds;
    const TRect onPage = SealRect(setup, b.Width(), b.Height());
    // An empty or inverted rectangle means the seal has no extent on the page, so an empty patch
    // is returned.
    if (onPage.Left >= onPage.Right || onPage.Top >= onPage.Bottom) return {};
    // Printer pixels per screen pixel, each way: SealRect's factors before its truncation.
    const double scaleX = double(setup.Scale) * setup.PX / 100.0 / setup.SX;
    const double scaleY = double(setup.Scale) * setup.PY / 100.0 / setup.SY;
    const bool inkOnly = setup.Transparent.has_value();
    QImage image;
    // An allocation failure gives a patch marked as on the page with null Pixels; other exceptions
    // pass to the caller.
    try {
        image = inkOnly ? PressedInkImage(design, seal, scaleX, look)
                        : PressedSealImage(design, seal, scaleX, look);
    } catch (const std::bad_alloc&) {
        return {true, {}, 0, 0};
    }
    // The raster is drawn at scaleX both ways, so only its height is resampled when the
    // resolutions differ: with scaleX 6.25 and scaleY 12.5, 100 rows become 200, and never fewer
    // than 1.
    if (scaleY != scaleX)
        image = image.scaled(image.width(), std::max(1, int(std::lround(image.height() * scaleY / scaleX))),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The origin is in screen pixels, so each axis is converted with its own scale; untilted it is
    // (0, 0), and the raster starts at SealRect's corner.
    const QPointF origin = PressedRasterOrigin(b, scaleX, look.Tilt);
    const int left = onPage.Left + int(std::lround(origin.x() * scaleX));
    const int top = onPage.Top + int(std::lround(origin.y() * scaleY));
    // This clips to the page [0, PW) x [0, PH); the copy below subtracts left and top to take the
    // clipped part back into raster coordinates.
    const TRect part{std::max(left, 0), std::max(top, 0), std::min(left + image.width(), setup.PW),
                     std::min(top + image.height(), setup.PH)};
    if (part.Left >= part.Right || part.Top >= part.Bottom) return {};
    QImage pixels = image.copy(part.Left - left, part.Top - top, part.Width(), part.Height());
    // A transparent print gets premultiplied pixels, the same format ComposeSmoothPrintPatch uses
    // for ink alone.
    if (inkOnly) pixels = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return {true, std::move(pixels), part.Left - setup.OX, part.Top - setup.OY};
}

QImage PressedPreviewImage(const TSealDesign& design, const QString& settingsFolder,
                           const TPressedLook& wanted) {
    const TPressedLook look = ClampedLook(wanted);
    const TScreenSeal seal = ScreenSeal(design, settingsFolder);
    // The whole preview is first filled with the reference colour, so anything outside the pressed
    // raster shows the background.
    QImage raster = NewRaster(kSealWidth, kSealHeight);
    raster.fill(ToQRgb(ReferenceColor(design)));
    const QImage pressed = PressedSealImage(design, seal, 1.0, look);
    const QPointF origin = PressedRasterOrigin(seal.Bounds, 1.0, look.Tilt);
    QPainter painter(&raster);
    // The origin is rounded so the image is drawn on whole pixels; adding it to the crop's
    // top-left keeps a tilted raster's centre where the untilted crop's centre was.
    painter.drawImage(QPointF(seal.Bounds.Left + std::round(origin.x()), seal.Bounds.Top + std::round(origin.y())),
                      pressed);
    return raster;
}

}  // namespace orvan
