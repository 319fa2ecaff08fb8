#include "app/seal_preview.h"

#include <QPainter>

namespace orvan {

TSealPreview::TSealPreview(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TSealPreview::SetImage(const QImage& image) {
    image_ = image;
    update();
}

void TSealPreview::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.drawImage(contentsRect().topLeft(), image_);
    }
    QFrame::paintEvent(event);
    if (!painted_ && !image_.isNull()) {
        painted_ = true;
        emit FirstSealPainted();
    }
}

}  // namespace orvan
