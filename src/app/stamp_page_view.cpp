/*
 * Draws a page picture with the seal's ink laid over it at a fixed millimetre-to-pixel scale, and
 * turns mouse drags and arrow keys into signals instead of moving the seal itself. SetPage fixes
 * the widget's pixel size and, only when the scale changes, rescales the ink once; SetSeal
 * rescales for new ink. SealRect maps the millimetre centre to pixels and serves both painting and
 * hit-testing. A drag records where the seal was taken on press, then each move emits a centre
 * clamped with fitSize, and the seal moves only when SetCentre is called back.
 */
#include "app/stamp_page_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace orvan {

StampPageView::StampPageView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
}

void StampPageView::SetPage(const TSizeMm& page, double pixelsPerMm) {
    // Compared before pixelsPerMm_ is overwritten, so a new page size at the same scale keeps the
    // already scaled ink.
    const bool rescaled = pixelsPerMm != pixelsPerMm_;
    page_ = page;
    pixelsPerMm_ = pixelsPerMm;
    // Example: a 210 × 297 mm page at 2 pixels a millimetre gives a fixed 420 × 594 widget.
    setFixedSize(int(std::lround(page.Horizontal * pixelsPerMm)),
                 int(std::lround(page.Vertical * pixelsPerMm)));
    if (rescaled) RescaleInk();
    update();
}

void StampPageView::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void StampPageView::SetSeal(const QImage& ink, const TSizeMm& inkSize, const TSizeMm& fitSize) {
    ink_ = ink;
    inkSize_ = inkSize;
    fitSize_ = fitSize;
    RescaleInk();
    update();
}

void StampPageView::SetCentre(TPointMm centre) {
    centre_ = centre;
    update();
}

void StampPageView::SetBlending(bool multiply, double opacity) {
    multiply_ = multiply;
    opacity_ = opacity;
    update();
}

void StampPageView::RescaleInk() {
    // Scaled once per zoom, so that moving the seal only copies pixels.
    const QSize size(int(std::lround(inkSize_.Horizontal * pixelsPerMm_)),
                     int(std::lround(inkSize_.Vertical * pixelsPerMm_)));
    // A size that rounds to zero either way, or no ink yet, leaves a null image, which paintEvent
    // skips.
    scaledInk_ = ink_.isNull() || size.isEmpty()
                     ? QImage()
                     : ink_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRectF StampPageView::SealRect() const {
    const double w = inkSize_.Horizontal * pixelsPerMm_;
    const double h = inkSize_.Vertical * pixelsPerMm_;
    // Example: centre (30, 40) mm, ink 20 × 20 mm, 2 pixels a millimetre: left 40, top 60, 40 × 40
    // pixels.
    return {centre_.X * pixelsPerMm_ - w / 2, centre_.Y * pixelsPerMm_ - h / 2, w, h};
}

void StampPageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(rect(), picture_);
    // Ink lies on paper as the stamp will lay it: multiplied, so black text stays black.
    painter.setCompositionMode(multiply_ ? QPainter::CompositionMode_Multiply
                                         : QPainter::CompositionMode_SourceOver);
    painter.setOpacity(opacity_);
    const QRectF seal = SealRect();
    if (!scaledInk_.isNull()) painter.drawImage(seal.topLeft(), scaledInk_);
    // Reset so the focus frame below is drawn plainly, neither multiplied nor faded.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(1);
    if (hasFocus()) {
        // Where the arrow keys act.
        painter.setPen(QPen(palette().highlight(), 1, Qt::DashLine));
        painter.drawRect(seal.adjusted(-2, -2, 2, 2));
    }
}

void StampPageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !SealRect().contains(event->position())) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    // The offset of the press from the centre, kept through the drag, so the seal follows the
    // cursor instead of jumping its centre onto it.
    const QPointF at = event->position() / pixelsPerMm_;
    grab_ = at - QPointF(centre_.X, centre_.Y);
    setCursor(Qt::ClosedHandCursor);
}

void StampPageView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    const QPointF at = event->position() / pixelsPerMm_ - grab_;
    emit Dragged(ClampedCentre(page_, fitSize_, {at.x(), at.y()}));
}

void StampPageView::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        // The release point is reported as a last move, so the seal ends where the button was let
        // go.
        mouseMoveEvent(event);
        dragging_ = false;
        setCursor(Qt::OpenHandCursor);
    }
}

void StampPageView::keyPressEvent(QKeyEvent* event) {
    const double step =
        event->modifiers().testFlag(Qt::ShiftModifier) ? kStampShiftNudgeMm : kStampNudgeMm;
    switch (event->key()) {
        case Qt::Key_Left: emit Nudged(-step, 0); break;
        case Qt::Key_Right: emit Nudged(step, 0); break;
        case Qt::Key_Up: emit Nudged(0, -step); break;
        case Qt::Key_Down: emit Nudged(0, step); break;
        // Other keys are passed on unhandled.
        default: QWidget::keyPressEvent(event); return;
    }
}

}  // namespace orvan
