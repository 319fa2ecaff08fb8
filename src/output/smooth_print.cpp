/*
 * Draws the seal afresh at the printer's resolution, into a patch covering the part of its page
 * rectangle that lies on the page. The rectangle is SealRect of the screen crop's size, clipped to
 * the page. The seal is painted with PaintSeal at the horizontal scale, with an extra vertical
 * factor when the two resolutions differ.
 */
#include "output/smooth_print.h"

#include "output/export_scaled.h"

#include <QPainter>

#include <algorithm>

namespace orvan {

TPrintPatch ComposeSmoothPrintPatch(const TSealDesign& design, const QString& settingsFolder,
                                    const TPageSetup& setup) {
    const TScreenSeal seal = ScreenSeal(design, settingsFolder);
    const TContentBounds& b = seal.Bounds;
    const TRect onPage = SealRect(setup, b.Width(), b.Height());
    const TRect part{std::max(onPage.Left, 0), std::max(onPage.Top, 0),
                     std::min(onPage.Right, setup.PW), std::min(onPage.Bottom, setup.PH)};
    if (part.Left >= part.Right || part.Top >= part.Bottom) return {};

    TPrintPatch patch{true, {}, part.Left - setup.OX, part.Top - setup.OY};
    const bool inkOnly = setup.Transparent.has_value();
    QImage image(part.Width(), part.Height(),
                 inkOnly ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A failed allocation returns the patch as on the page but with null Pixels.
    if (image.isNull()) return patch;
    image.fill(inkOnly ? Qt::transparent : Qt::white);
    // Printer pixels per screen pixel, each way: SealRect's factors before its truncation.
    const double scaleX = double(setup.Scale) * setup.PX / 100.0 / setup.SX;
    const double scaleY = double(setup.Scale) * setup.PY / 100.0 / setup.SY;
    {
        QPainter painter(&image);
        // The crop's top-left (b.Left, b.Top) lands at the seal rectangle's corner inside the
        // clipped part; the vertical offset uses scaleY because the scaling below applies after
        // this translation.
        painter.translate(onPage.Left - part.Left - b.Left * scaleX,
                          onPage.Top - part.Top - b.Top * scaleY);
        // PaintSeal scales by scaleX both ways; this factor makes the vertical come out at scaleY,
        // so screen row y lands at y * scaleY.
        painter.scale(1.0, scaleY / scaleX);
        PaintSeal(painter, design, seal.Layout, {scaleX, true, inkOnly});
    }
    patch.Pixels = std::move(image);
    return patch;
}

}  // namespace orvan
