#pragma once
#include "model/color.h"

#include <QFrame>

namespace orvan {

// A raised panel whose face is a colour, with a caption on it in black or white, whichever
// reads better on the colour; a mouse click on it emits clicked().
class ColorPanel : public QFrame {
    Q_OBJECT

public:
    ColorPanel(const QString& caption, QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    TColor color_ = clWhite;
    bool pressed_ = false;
};

}  // namespace orvan
