#pragma once
#include <QMainWindow>

class QAction;
class QTabWidget;

namespace orvan {

class SealDocument;
struct TLibraryContext;
class TLayoutPage;
class TPreviewArea;
class TTextPage;

// The program's one window: the two pages of design controls on the left, the preview with
// its sliders on the right, and the menu. The document holds the design; the controls show it.
class TOrvanMainform : public QMainWindow {
    Q_OBJECT

public:
    // folder: the executable's folder, which holds the settings and library files.
    explicit TOrvanMainform(const QString& folder, QWidget* parent = nullptr);
    ~TOrvanMainform() override;

    SealDocument& Document() { return *document_; }
    const QString& Folder() const;

    // After the document was changed from outside (a library load, say): the seal redrawn,
    // the controls refreshed, the text page shown with the text box focused.
    void ReloadControls();
    // A new design, shown as ReloadControls does.
    void SetDefaults();

    QWidget* ClientArea;
    QTabWidget* PageControl1;
    TTextPage* TabSheet1;
    TLayoutPage* TabSheet2;
    TPreviewArea* Preview;

    QAction* N6;
    QAction* N8;  // 日付印を新規作成
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QAction* BMP1;
    QAction* P1;
    QAction* X1;
    QAction* C1;
    QAction* O1;
    QAction* V1;

public slots:
    void N6Click();
    void N8Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void BMP1Click();
    void P1Click();
    void X1Click();
    // Edit > Copy: the seal onto the clipboard at 600 dpi with true alpha.
    void C1Click();
    void O1Click();
    void V1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenu();
    void RefreshControls();
    // The caption: the record's name and the edited mark, as they are now.
    void UpdateTitle();
    void ShowTextPage();
    // The window's first show: the design to start with.
    void FormShow();
    // Closing the window; false keeps it open.
    bool FormClose();
    // The library operations' folder, fonts, boxes and browser for this window.
    TLibraryContext LibraryContext();

    SealDocument* document_;
    bool shown_ = false;
    // The record whose name the caption shows, so that typing does not read the library.
    int titleNr_ = -1;
    QString titleName_;
};

}  // namespace orvan
