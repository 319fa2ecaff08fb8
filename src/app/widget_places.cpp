/*
 * Strips access-key markers from captions and creates labels that are sized to their text and
 * placed at a given position.
 */
#include "app/widget_places.h"

#include <QLabel>

namespace orvan {

QString WithoutMnemonic(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // A lone trailing '&' is dropped; otherwise '&X' keeps X, so '&&' yields one '&' and
            // '&Save' yields 'Save'.
            if (i + 1 >= caption.size()) break;
            ++i;
        }
        plain += caption[i];
    }
    return plain;
}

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
