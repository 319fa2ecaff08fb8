#pragma once
#include <QAbstractSpinBox>

namespace orvan {

// A number box with its spinner. The box shows whatever was typed; the value in effect is
// its text when that is a whole number within the range (thousands separators ignored),
// else the last valid value. The spinner and the up and down keys step the value in effect
// by 1 within the range, without wrapping, and write it into the box. The box takes no
// input method.
class SpinField : public QAbstractSpinBox {
    Q_OBJECT

public:
    SpinField(int minimum, int maximum, QWidget* parent = nullptr);

    int Value() const { return value_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    // Writes value (brought into the range) into the box, without signals.
    void SetValue(int value);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    // The box's text changed by the user (typing or the spinner); value is the value in
    // effect, which may be the unchanged last valid one.
    void edited(int value);

protected:
    StepEnabled stepEnabled() const override;

private:
    void onTextEdited(const QString& text);

    int minimum_;
    int maximum_;
    int value_;
};

}  // namespace orvan
