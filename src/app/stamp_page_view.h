#pragma once
#include "model/seal_size.h"
#include "stamp/stamp_position.h"

#include <QImage>
#include <QWidget>

namespace orvan {

// The page with the seal over it, at pixelsPerMm screen pixels a millimetre. The seal is
// dragged with the mouse (it stays wholly on the page) and moved by the arrow keys,
// kStampNudgeMm a step and kStampShiftNudgeMm with Shift; the view only reports the moves,
// the dialog decides the place and sets it back.
class StampPageView : public QWidget {
    Q_OBJECT
public:
    explicit StampPageView(QWidget* parent = nullptr);

    // The displayed page's size and the scale: the widget takes the page's size in pixels.
    void SetPage(const TSizeMm& page, double pixelsPerMm);
    // The page's picture, drawn over the whole page (scaled while a sharper one is drawn).
    void SetPicture(const QImage& picture);
    bool HasPicture() const { return !picture_.isNull(); }
    // The seal's ink (true alpha) and its size on paper; fitSize the size that must stay on
    // the page while dragging.
    void SetSeal(const QImage& ink, const TSizeMm& inkSize, const TSizeMm& fitSize);
    void SetCentre(TPointMm centre);
    void SetBlending(bool multiply, double opacity);

    TPointMm Centre() const { return centre_; }
    double PixelsPerMm() const { return pixelsPerMm_; }
    // The seal's rectangle in the widget's pixels.
    QRectF SealRect() const;

signals:
    // The user moved the seal: its new centre, dragged (already kept on the page).
    void Dragged(TPointMm centre);
    // The user pressed an arrow key: the move in millimetres, right and down positive.
    void Nudged(double dxMm, double dyMm);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RescaleInk();

    TSizeMm page_;
    double pixelsPerMm_ = 1;
    QImage picture_;
    QImage ink_;
    QImage scaledInk_;  // ink_ at the view's scale, made once a scale
    TSizeMm inkSize_;
    TSizeMm fitSize_;
    TPointMm centre_;
    bool multiply_ = true;
    double opacity_ = 1;
    bool dragging_ = false;
    QPointF grab_;  // where in the seal it was taken, in millimetres from its centre
};

}  // namespace orvan
