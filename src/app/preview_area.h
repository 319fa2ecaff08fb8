#pragma once
#include "model/seal_design.h"
#include "output/pressed_look.h"

#include <QObject>

#include <array>

class QLabel;
class QSlider;
class QWidget;

namespace orvan {

class SealDocument;
class SealPreview;

// The preview and what stands around it in the window's client area: the seal's picture in
// its panel, the six sliders with their captions, and the twelve slider pictures. The controls are
// children of the client area (their places are the client area's); this object wires them
// to the document and mirrors the document into them.
class PreviewArea : public QObject {
    Q_OBJECT

public:
    PreviewArea(SealDocument& document, QWidget* clientArea);

    // Slider ranges (each maximum before its minimum), slider values and the preview image
    // from the document, without the sliders' signals.
    void Refresh();
    // Draws the preview with the pressed look the settings file keeps (its values, checked
    // or not), or as the design is; the design stays as it is.
    void ShowPressedLook(bool on);
    // The kept look read again, after a dialog that may have changed it; then Refresh.
    void ReloadPressedLook();

signals:
    // The preview painted the seal for the first time.
    void firstSealPainted();

private:
    SealDocument& document_;
    SealPreview* preview_;
    std::array<QSlider*, kSliderCount> sliders_;  // in the order of control::kSliders
    bool pressed_ = false;
    TPressedLook pressedLook_;  // as the settings file kept it when last read
};

}  // namespace orvan
