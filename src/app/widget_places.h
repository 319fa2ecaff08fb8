#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace orvan {

// Gives w its name (the control's name, which tests and tools look it up by) and its place
// in its parent's client area.
template <typename W>
W* Placed(W* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

// A label sized to its text with its top-left corner at left, top.
QLabel* PlacedLabel(QWidget* parent, const char* name, const QString& text, int left, int top);

}  // namespace orvan
