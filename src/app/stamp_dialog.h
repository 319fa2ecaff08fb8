#pragma once
#include "stamp/stamp_placement.h"
#include "stamp/stamp_position.h"
#include "stamp/stamp_seal.h"
#include "stamp/stamp_settings.h"

#include <QDialog>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace orvan {

class PdfPageRenderer;
class StampPageView;
class TPdfDocument;

// The document the dialog stamps, opened and let through by the window (StampPdf).
struct TStampSource {
    std::unique_ptr<TPdfDocument> Document;
    QString Password;                     // the user password it was opened with, or empty
    bool AllowBreakingSignature = false;  // the user agreed that its signature breaks
};

// "PDFに押印": the document's pages with the seal over them at its real size, the seal's
// place from a corner of the page in millimetres, which pages, the blending, and "保存",
// which writes a stamped copy (NAME_押印.pdf beside the original unless the user picks
// another name) through the stamping core, as orvan-cli stamp does. The pages are drawn on
// another thread; the writing runs on another thread while a progress bar shows. The
// corner, the offsets, the page choice and the blending come from the settings file of
// settingsFolder and go back there when the dialog closes.
class StampDialog : public QDialog {
    Q_OBJECT
public:
    StampDialog(TStampSource source, TStampSeal seal, const QString& settingsFolder,
                QWidget* parent = nullptr);
    ~StampDialog() override;

    // What "保存" would stamp now.
    const TStampPlacement& Placement() const { return placement_; }
    int CurrentPage() const { return page_; }

public slots:
    void save();
    void showPage(int page);
    void setZoom(int percent);
    void fitPage();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ApplySettings(const TStampSettings& settings);
    TStampSettings CurrentSettings() const;
    // The placement into the boxes and the view.
    void ShowPlacement();
    void SetPlacement(const TStampPlacement& placement);
    void UpdateCornerCaptions();
    TSizeMm PageSize() const { return pageSize_; }
    void RequestPicture();
    void SetBusy(bool busy);

    TStampSource source_;
    TStampSeal seal_;
    QString settingsFolder_;
    std::unique_ptr<PdfPageRenderer> renderer_;
    TStampPlacement placement_;
    int page_ = 1;
    int pageCount_ = 1;
    TSizeMm pageSize_;
    int zoom_ = 100;
    bool fitted_ = false;
    bool syncing_ = false;
    bool busy_ = false;

    QScrollArea* pageArea_;
    StampPageView* pageView_;
    QToolButton* previousButton_;
    QSpinBox* pageEdit_;
    QLabel* pageCountLabel_;
    QToolButton* nextButton_;
    QSpinBox* zoomEdit_;
    QPushButton* fitButton_;
    QComboBox* cornerList_;
    QLabel* xCaption_;
    QLabel* yCaption_;
    QDoubleSpinBox* xEdit_;
    QDoubleSpinBox* yEdit_;
    QButtonGroup* pageChoices_;
    QLineEdit* pageListEdit_;
    QCheckBox* multiplyBox_;
    QSpinBox* opacityEdit_;
    QLabel* notice_;
    QProgressBar* progress_;
    QPushButton* saveButton_;
    QPushButton* closeButton_;
    QWidget* controls_;
};

}  // namespace orvan
