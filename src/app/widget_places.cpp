#include "app/widget_places.h"

#include <QLabel>

namespace orvan {

QLabel* PlacedLabel(QWidget* parent, const ControlPlace& place, const QString& text) {
    return PlacedLabel(parent, place.Name, text, place.Left, place.Top);
}

QLabel* PlacedLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->adjustSize();
    label->move(left, top);
    return label;
}

}  // namespace orvan
