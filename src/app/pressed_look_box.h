#pragma once
#include "output/pressed_settings.h"

#include <QGroupBox>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace orvan {

// The group "押印風" of the export and print dialogs: checked, the outputs take the look;
// the strengths of かすれ and にじみ, the tilt, the pattern's seed and "別の模様", which
// draws a new seed. Under them a note for the caller to fill (what PDF and SVG make of it).
class PressedLookBox : public QGroupBox {
    Q_OBJECT
public:
    explicit PressedLookBox(QWidget* parent = nullptr);

    void SetSettings(const TPressedSettings& settings);
    TPressedSettings Settings() const;
    void SetNote(const QString& note);

signals:
    void Changed();

private:
    void drawNewPattern();

    QSpinBox* kasureEdit_;
    QDoubleSpinBox* tiltEdit_;
    QSpinBox* nijimiEdit_;
    QLineEdit* seedEdit_;
    QPushButton* newPatternButton_;
    QLabel* note_;
    // How the seed makes its pattern: the kept seed's, until a new one is drawn.
    int version_ = kPressVersion;
};

}  // namespace orvan
