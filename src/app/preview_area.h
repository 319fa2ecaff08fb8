#pragma once
#include "model/seal_design.h"

#include <QObject>

#include <array>

class QLabel;
class QSlider;
class QWidget;

namespace orvan {

class SealDocument;
class TSealPreview;

// The preview and what stands around it in the window's client area: Panel1 with Image1,
// the six sliders with their labels, and the twelve slider pictures. The controls are
// children of the client area (their places are the client area's); this object wires them
// to the document and mirrors the document into them.
class TPreviewArea : public QObject {
    Q_OBJECT

public:
    TPreviewArea(SealDocument& document, QWidget* clientArea);

    // Slider ranges (TrackBar1 to TrackBar6, each maximum before its minimum), slider values
    // and the preview image from the document, without the sliders' signals.
    void Refresh();

    TSealPreview* Panel1;
    std::array<QSlider*, kSliderCount> TrackBar;  // TrackBar1 .. TrackBar6
    std::array<QLabel*, 12> Image;                // Image2 .. Image13

private:
    SealDocument& document_;
};

}  // namespace orvan
