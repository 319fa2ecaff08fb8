#include "app/spin_field.h"

#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

#include <algorithm>

namespace orvan {
namespace {

// The whole number the text stands for, thousands separators left out; false when it is none.
bool ParseWhole(QString text, int& out) {
    text.remove(QLatin1Char(','));
    text.remove(QLocale().groupSeparator());
    text = text.trimmed();
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (ok) out = v;
    return ok;
}

}  // namespace

SpinField::SpinField(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), value_(minimum) {
    setWrapping(false);
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Numbers only: the input method would only get in the way.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->setText(QString::number(value_));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinField::onTextEdited);
}

void SpinField::SetValue(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
    const QSignalBlocker blockEdit(lineEdit());
    lineEdit()->setText(QString::number(value_));
    update();
}

void SpinField::onTextEdited(const QString& text) {
    int v = 0;
    if (ParseWhole(text, v) && v >= minimum_ && v <= maximum_) value_ = v;
    update();  // the spinner's arrows follow the value in effect
    emit edited(value_);
}

void SpinField::stepBy(int steps) {
    const int next = std::clamp(value_ + steps, minimum_, maximum_);
    // The spinner writes its position into the box; the box's change does the rest.
    lineEdit()->setText(QString::number(next));
    lineEdit()->selectAll();
}

QValidator::State SpinField::validate(QString&, int&) const {
    // Any text may stand in the box; what is not a valid number just has no effect.
    return QValidator::Acceptable;
}

void SpinField::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (value_ > minimum_) enabled |= StepDownEnabled;
    if (value_ < maximum_) enabled |= StepUpEnabled;
    return enabled;
}

}  // namespace orvan
