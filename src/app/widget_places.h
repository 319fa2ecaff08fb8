#pragma once
#include "app/control_places.h"

#include <QString>

class QLabel;
class QWidget;

namespace orvan {

// Gives w its object name and its place in its parent's client area, as the table says.
template <typename W>
W* Placed(W* w, const ControlPlace& place) {
    w->setObjectName(QString::fromLatin1(place.Name));
    w->setGeometry(place.Left, place.Top, place.Width, place.Height);
    return w;
}

// A caption as a screen reader says it: without the "&" that marks its access key ("&&"
// stands for one "&").
QString WithoutMnemonic(const QString& caption);

// A label sized to its text with its top-left corner where the table puts it.
QLabel* PlacedLabel(QWidget* parent, const ControlPlace& place, const QString& text);
// A label sized to its text, named name, with its top-left corner at left, top.
QLabel* PlacedLabel(QWidget* parent, const char* name, const QString& text, int left, int top);

}  // namespace orvan
