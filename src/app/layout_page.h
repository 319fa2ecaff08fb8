#pragma once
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
class TColorPanel;
class TSpinField;

// TabSheet2, "レイアウト": direction, frame and colours. Each control edits the document;
// Refresh mirrors the document into the controls without their signals.
class TLayoutPage : public QWidget {
    Q_OBJECT

public:
    TLayoutPage(SealDocument& document, QWidget* parent = nullptr);

    void Refresh();

    QGroupBox* GroupBox1;
    std::array<QToolButton*, 4> HokoBtn;  // HokoBtn1 .. HokoBtn4
    QButtonGroup* HokoGroup;
    QCheckBox* CheckBox5;
    QGroupBox* GroupBox2;
    QComboBox* ComboBox1;
    TSpinField* LabeledEdit4;  // FrameWidth
    TSpinField* LabeledEdit1;  // DiameterV
    TSpinField* LabeledEdit5;  // DiameterH
    // Beside each diameter's caption: its size on paper at 100 %, "≈ 11.9 mm".
    QLabel* LabeledEdit1Mm;
    QLabel* LabeledEdit5Mm;
    // The standard sizes that suit the frame, then "その他…" to type one in millimetres;
    // shows the standard size the diameters are, if any.
    QComboBox* SizeList;
    QCheckBox* CheckBox2;
    QWidget* Panel2;
    TSpinField* LabeledEdit8;  // CornerV
    TSpinField* LabeledEdit9;  // CornerH
    QCheckBox* CheckBox3;
    QGroupBox* GroupBox3;
    TColorPanel* ClPanel1;
    TColorPanel* ClPanel2;
    QCheckBox* CheckBox6;
    QCheckBox* CheckBox4;

private:
    // A number box with its caption above it, editing one field of the design.
    TSpinField* NumberBox(QWidget* parent, const char* name, const QString& caption, int left,
                          int top, int minimum, int maximum, int TSealDesign::*field);
    // A check box editing one flag of the design through the edit handler.
    QCheckBox* FlagBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                       int width, bool TSealDesign::*field);
    void ClPanel1Click(TColorPanel* panel);
    // The readout of the box's real size, on the line of its caption.
    QLabel* SizeReadout(const char* boxName);
    void SizeListChoose(int index);
    // "その他…": asks for a size in millimetres and sets it.
    void OtherSize();
    void RefreshSizeList(const TSealDesign& d, int dotsPerInch);

    SealDocument& document_;
};

}  // namespace orvan
