/*
 * Paints a framed panel filled with its colour and a caption in a contrasting colour, and turns a
 * left press followed by a left release inside the panel into one clicked() signal.
 */
#include "app/color_panel.h"

#include "model/caption_color.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvan {

ColorPanel::ColorPanel(const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(caption) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void ColorPanel::SetColor(TColor color) {
    color_ = color;
    update();
}

void ColorPanel::paintEvent(QPaintEvent* event) {
    {
        // The painter lives in its own scope, so it is gone before QFrame paints the raised frame
        // over the fill, since one widget cannot have two active painters.
        QPainter painter(this);
        painter.fillRect(contentsRect(), QColor::fromRgb(ToQRgb(color_)));
        painter.setPen(QColor::fromRgb(ToQRgb(CaptionColorOn(color_))));
        painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }
    QFrame::paintEvent(event);
}

void ColorPanel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the panel, or one with no left press before it, emits nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

}  // namespace orvan
