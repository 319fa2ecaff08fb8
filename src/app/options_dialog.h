#pragma once
#include "model/char_box_options.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QSpinBox;

namespace orvan {

// The options dialog: the ten character box percentages and the remember-state flag of the
// settings file in `folder`. Opens with what the file holds; OK writes all of it back (and
// stays open, with the error shown, when the write is refused); Cancel, Escape and the close
// box write nothing. A value in the file outside 0..100 shows clamped into its spin, so
// OK writes the clamped value.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(const QString& folder, QWidget* parent = nullptr);

    // The percentages as the spins hold them now.
    TCharBoxOptions Options() const;

private:
    void confirm();

    QString folder_;
    std::array<QSpinBox*, 10> spins_{};
    QCheckBox* remember_ = nullptr;
};

}  // namespace orvan
