#pragma once
#include "app/control_places.h"
#include "model/seal_design.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace orvan {

class SealDocument;
class ColorPanel;
class SpinField;

// The page "レイアウト": direction, frame and colours. Each control edits the document;
// Refresh mirrors the document into the controls without their signals. The window's start
// makes the page empty and its controls after the first paint (the page is not shown then),
// or when it is first shown, whichever comes first.
class LayoutPage : public QWidget {
    Q_OBJECT

public:
    enum class TBuild { Now, WhenNeeded };
    LayoutPage(SealDocument& document, TBuild build, QWidget* parent = nullptr);

    // Makes the controls, once, and shows the document in them.
    void EnsureBuilt();
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A number box with its caption above it, editing one field of the design.
    SpinField* NumberBox(QWidget* parent, const ControlPlace& place, const QString& caption,
                         int minimum, int maximum, int TSealDesign::*field);
    // A check box editing one flag of the design through the edit handler.
    QCheckBox* FlagBox(QWidget* parent, const ControlPlace& place, const QString& caption,
                       bool TSealDesign::*field);
    // A colour panel clicked: the colour dialog, and the chosen colour into the design.
    void chooseColor(ColorPanel* panel);
    // The readout of the box's real size, on the line of its caption.
    QLabel* SizeReadout(const ControlPlace& box, const char* name);
    void chooseSize(int index);
    // "その他…": asks for a size in millimetres and sets it.
    void otherSize();
    void RefreshSizeList(const TSealDesign& d, int dotsPerInch);

    SealDocument& document_;
    bool built_ = false;
    QGroupBox* directionGroup_ = nullptr;
    std::array<QToolButton*, 4> directionButtons_;
    QButtonGroup* directionButtonGroup_;
    QCheckBox* halfWordUnitsBox_;
    QGroupBox* frameGroup_;
    QComboBox* shapeList_;
    SpinField* frameWidthEdit_;
    SpinField* diameterVEdit_;
    SpinField* diameterHEdit_;
    // Beside each diameter's caption: the seal's outer size that way on paper at 100 %,
    // "≈ 11.9 mm".
    QLabel* diameterVMillimetres_;
    QLabel* diameterHMillimetres_;
    // The standard sizes that suit the frame, then "その他…" to type one in millimetres;
    // shows the standard size the diameters are, if any.
    QComboBox* sizeList_;
    QCheckBox* matchDiameterBox_;
    QWidget* cornerPanel_;
    SpinField* cornerVEdit_;
    SpinField* cornerHEdit_;
    QCheckBox* matchCornerBox_;
    QGroupBox* colourGroup_;
    ColorPanel* inkColorPanel_;
    ColorPanel* backColorPanel_;
    QCheckBox* backInsideOnlyBox_;
    QCheckBox* invertedBox_;
};

}  // namespace orvan
