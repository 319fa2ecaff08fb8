#pragma once
#include "model/font_lists.h"
#include "model/seal_design.h"

#include <QMainWindow>

#include <memory>

class QTabWidget;

namespace orvan {

class SealDocument;
class LayoutPage;
class PreviewArea;
class TextPage;

// The program's one window: the two pages of design controls on the left, the preview with
// its sliders on the right, and the menu. The document holds the design; the controls show it.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // folder: the executable's folder, which holds the settings and library files.
    explicit MainWindow(const QString& folder, QWidget* parent = nullptr);
    // The same with the two font lists given instead of the installed faces.
    MainWindow(const QString& folder, TFontLists fonts, QWidget* parent = nullptr);
    // The program's own start: the layout page, not shown at first, gets its controls just
    // after the first paint (or when it is chosen), which comes sooner for it.
    static std::unique_ptr<MainWindow> ForProgramStart(const QString& folder);
    ~MainWindow() override;

    SealDocument& Document() { return *document_; }
    const QString& Folder() const;

    // After the document was changed from outside (a library load, say): the seal redrawn,
    // the controls refreshed, the text page shown with the text box focused.
    void ReloadControls();
    // A new design, shown as ReloadControls does.
    void SetDefaults();

public slots:
    // The menu's commands.
    void newDesign();
    void newDateStamp();
    void newCompanySeal(TCompanyTemplate kind);
    void saveDesignAs();
    void saveDesign();
    void openDesign();
    void exportImage();
    void printSeal();
    // File > PDFに押印…: the seal onto the pages of a PDF document.
    void stampPdf();
    void quit();
    // Edit > Copy: the seal onto the clipboard at 600 dpi with true alpha.
    void copySeal();
    void showOptions();
    void showAbout();
    // "押印風を表示": the preview with the pressed look the dialogs keep, the design untouched.
    void showPressedLook(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow(const QString& folder, TFontLists fonts, bool layoutAfterFirstPaint, QWidget* parent);
    void CreateMenu();
    void refreshControls();
    // The caption: the record's name and the edited mark, as they are now.
    void UpdateTitle();
    void ShowTextPage();
    // The window's first show: the design to start with.
    void StartWithLastDesign();
    // What the start leaves until the seal is on the screen: the font lists' own faces and
    // the window's icon (drawn with a Japanese face).
    void finishStart();
    // Closing the window; false keeps it open.
    bool MayClose();

    SealDocument* document_;
    QWidget* clientArea_;
    QTabWidget* pages_;
    TextPage* textPage_;
    LayoutPage* layoutPage_;
    PreviewArea* previewArea_;
    bool shown_ = false;
    // The record whose name the caption shows, so that typing does not read the library.
    int titleNr_ = -1;
    QString titleName_;
};

}  // namespace orvan
