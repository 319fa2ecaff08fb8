#pragma once
#include "model/color.h"
#include "model/seal_design.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>

// A design with just the colours that background, crop and transparency depend on.
inline orvan::TSealDesign ColourDesign(orvan::TColor ink, orvan::TColor back, bool insideOnly) {
    orvan::TSealDesign d;
    d.InkColor = ink;
    d.BackColor = back;
    d.BackInsideOnly = insideOnly;
    return d;
}

enum class FixtureFrame { Rectangle, Ellipse };

// A seal-like raster painted the way the renderer paints one, without depending on it:
// the whole raster in white (BackInsideOnly) or BackColor, a frame of ink with its inside
// in BackColor, and an ink cross as the "glyph" in the middle. Aliased, so every pixel is
// exactly one of the colours painted.
inline QImage PaintSealLike(const orvan::TSealDesign& d, QRect frame, int pen = 2,
                            FixtureFrame shape = FixtureFrame::Rectangle) {
    const QColor ink = QColor::fromRgb(orvan::ToQRgb(d.InkColor));
    const QColor back = QColor::fromRgb(orvan::ToQRgb(d.BackColor));
    QImage image(428, 428, QImage::Format_RGB32);
    image.fill(orvan::ToQRgb(d.BackInsideOnly ? orvan::clWhite : d.BackColor));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (shape == FixtureFrame::Rectangle) {
        p.fillRect(frame, ink);
        p.fillRect(frame.adjusted(pen, pen, -pen, -pen), back);
    } else {
        p.setPen(QPen(ink, pen));
        p.setBrush(back);
        p.drawEllipse(frame.adjusted(pen / 2, pen / 2, -pen / 2 - 1, -pen / 2 - 1));
    }
    const QRect inside = frame.adjusted(pen, pen, -pen, -pen);
    const int cx = inside.center().x();
    const int cy = inside.center().y();
    const int arm = std::max(1, inside.width() / 6);
    p.fillRect(QRect(cx - arm, cy - 1, 2 * arm, 3), ink);
    p.fillRect(QRect(cx - 1, cy - arm, 3, 2 * arm), ink);
    return image;
}
