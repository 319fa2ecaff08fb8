/*
 * Paints the stored seal raster unscaled at the panel's inner top-left, then draws the raised
 * frame over it, and signals only once, after the first paint that had a non-null image.
 */
#include "app/seal_preview.h"

#include <QPainter>

namespace orvan {

SealPreview::SealPreview(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void SealPreview::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void SealPreview::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), image_);
    }
    QFrame::paintEvent(event);
    if (!painted_ && !image_.isNull()) {
        painted_ = true;
        emit firstSealPainted();
    }
}

}  // namespace orvan
