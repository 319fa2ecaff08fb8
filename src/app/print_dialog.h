#pragma once
#include "model/seal_design.h"
#include "output/compose_page.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace orvan {

class PressedLookBox;

// The print dialog "画像の印刷": printer, copies, scale, position and whether the
// background colour stays unprinted, with a preview of the whole page refreshed on every
// change; "印刷開始" prints one page and closes it. Beside the scale it shows the seal's
// size on paper and takes a height in millimetres, which sets the scale. Opens with 1
// copy, 100 %, top-left and the background unprinted. "高精細で印刷" prints the
// seal drawn afresh at the printer's resolution instead of the screen's pixels enlarged; it
// is kept in the settings file (ReadHighDefinitionPrint), written at each click, and so is a
// PDF file chosen in the printer setup (ReadPrintToPdf), written when the setup is confirmed.
// The group "押印風" prints the seal with the pressed look at the printer's resolution; it
// starts as the settings file keeps it (ReadPressedSettings) and is kept there at "印刷開始".
class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // sealBitmap: the seal cropped to its content (the dialog keeps its own copy); design:
    // the window's design, whose BackColor is the colour left unprinted. printer: where to
    // print, and what the setup button changes; it must outlive the dialog. Without one the
    // dialog uses the window's current printer (CurrentPrinter), so that a printer chosen
    // in the setup stays chosen for the rest of the run. settingsFolder: the folder of the
    // settings file, for the proportions of the fresh drawing and the kept choices (none:
    // nothing is kept).
    PrintDialog(const QImage& sealBitmap, const TSealDesign& design, QWidget* parent,
                QPrinter* printer = nullptr, const QString& settingsFolder = QString());
    ~PrintDialog() override;

    // The page as the controls and the printer describe it now.
    TPageSetup PageSetup() const;
    // The preview last drawn.
    const QImage& Preview() const { return preview_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The printer's own setup dialog; the printer chosen there prints.
    void setUpPrinter();
    void redrawPreview();
    // A height typed in millimetres: the scale that comes nearest, in whole percent.
    void setPrintedHeight(double millimetres);
    // The size box shows the height as printed (after a typed one was rounded).
    void showPrintedHeight();
    void printAndClose();
    void ShowPrinterName();
    // Sends one page with the seal as the preview shows it; throws OrvanError on failure.
    void PrintPage();

    QImage sealBitmap_;
    TSealDesign design_;
    QString settingsFolder_;
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* printer_;
    QImage preview_;
    bool typingSize_ = false;  // the size box is the source of the change under way

    QLabel* printerName_;
    QPushButton* printerSetupButton_;
    QSpinBox* copiesEdit_;
    QSpinBox* scaleEdit_;
    QLabel* printedSizeLabel_;    // "印影の大きさ 12.0 × 12.0 mm", as printed now
    QDoubleSpinBox* heightEdit_;  // the printed height in millimetres
    QGroupBox* positionGroup_;
    QRadioButton* topLeftRadio_;
    QRadioButton* centreRadio_;
    QCheckBox* transparentBox_;
    QCheckBox* highDefinitionBox_;
    PressedLookBox* pressBox_;
    QLabel* previewLabel_;
    QPushButton* printButton_;
    QPushButton* cancelButton_;
};

// The printer of the window's run (of window->window()), made at its first use for the PDF
// file the settings of settingsFolder keep (ReadPrintToPdf; none: nothing kept), else for
// the default printer (the first available one when none is the default); it lives as
// long as the window.
QPrinter& CurrentPrinter(QWidget* window, const QString& settingsFolder);

// Printing from the window: the print dialog on the seal cropped to its content. A seal
// with nothing to print, or a system without any printer (unless the printer writes a PDF
// file), is reported in the standard error box and no dialog opens. settingsFolder and
// printer: as for PrintDialog; window must not be null when printer is not given.
void PrintSeal(QWidget* window, const QImage& sealImage, const TSealDesign& design,
               const QString& settingsFolder, QPrinter* printer = nullptr);

// "プリンターが見つかりません。…"
QString NoPrinterMessage();

}  // namespace orvan
