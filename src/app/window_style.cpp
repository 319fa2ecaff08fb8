#include "app/window_style.h"

#include <QPainter>
#include <QWidget>
#include <QPixmap>

namespace orvan {

QIcon WindowStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // Two small chevrons, as the standard picture has them, in the text colour.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(widget ? widget->palette().color(QPalette::WindowText) : QColor(Qt::black), 1.5));
    for (const qreal x : {4.0, 9.0}) p.drawPolyline(QPolygonF{{x, 4}, {x + 3.5, 8}, {x, 12}});
    return QIcon(picture);
}

}  // namespace orvan
