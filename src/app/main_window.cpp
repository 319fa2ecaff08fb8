#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/app_font.h"
#include "app/close_flow.h"
#include "app/guarded.h"
#include "app/image_export.h"
#include "app/layout_page.h"
#include "app/library_ui.h"
#include "app/memo_edit.h"
#include "app/options_dialog.h"
#include "app/pictures.h"
#include "app/preview_area.h"
#include "app/print_form.h"
#include "app/seal_clipboard.h"
#include "app/seal_document.h"
#include "app/text_page.h"
#include "app/window_title.h"
#include "library/library_commands.h"
#include "library/library_file.h"
#include "model/sjis.h"
#include "output/output_options.h"
#include "render/font_enumeration.h"
#include "render/screen_dpi.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>

#include <exception>
#include <optional>
#include <string>

namespace orvan {

TOrvanMainform::TOrvanMainform(const QString& folder, QWidget* parent)
    : QMainWindow(parent), document_(new SealDocument(folder, BuildFontLists(), this)) {
    setWindowTitle(QStringLiteral("Orvan"));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(819, 620);
    setCentralWidget(ClientArea);

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 265, 620);
    TabSheet1 = new TTextPage(*document_);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new TLayoutPage(*document_);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("文字列"));
    PageControl1->addTab(TabSheet2, QStringLiteral("レイアウト"));
    Preview = new TPreviewArea(*document_, ClientArea);

    CreateMenu();
    connect(document_, &SealDocument::Changed, this, &TOrvanMainform::RefreshControls);

    // The controls as first created show the document's starting design; the sliders keep
    // their first range until the first edit.
    TabSheet1->Refresh();
    TabSheet2->Refresh();

    // Not resizable, no maximise box: the client area is fixed and the menu sits above it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TOrvanMainform::~TOrvanMainform() = default;

const QString& TOrvanMainform::Folder() const { return document_->Folder(); }

void TOrvanMainform::CreateMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("N1"));
    auto add = [this](QMenu* menu, const char* name, const QString& caption,
                      void (TOrvanMainform::*handler)(), TMenuIcon icon) {
        QAction* action = menu->addAction(MenuIcon(icon), caption, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    N6 = add(file, "N6", QStringLiteral("新規作成(&N)"), &TOrvanMainform::N6Click, TMenuIcon::New);
    N8 = add(file, "N8", QStringLiteral("日付印を新規作成(&D)"), &TOrvanMainform::N8Click,
             TMenuIcon::New);
    N2 = add(file, "N2", QStringLiteral("名前を付けて保存(&A)"), &TOrvanMainform::N2Click,
             TMenuIcon::SaveAs);
    N3 = add(file, "N3", QStringLiteral("上書き保存(&S)"), &TOrvanMainform::N3Click,
             TMenuIcon::Save);
    N4 = add(file, "N4", QStringLiteral("開く(&O)"), &TOrvanMainform::N4Click, TMenuIcon::Open);
    file->addSeparator()->setObjectName(QStringLiteral("N5"));
    BMP1 = add(file, "BMP1", QStringLiteral("画像ファイルの出力(&B)"), &TOrvanMainform::BMP1Click,
               TMenuIcon::Export);
    P1 = add(file, "P1", QStringLiteral("画像の印刷(&P)"), &TOrvanMainform::P1Click,
             TMenuIcon::Print);
    file->addSeparator()->setObjectName(QStringLiteral("N7"));
    X1 = add(file, "X1", QStringLiteral("終了(&X)"), &TOrvanMainform::X1Click, TMenuIcon::Exit);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->setObjectName(QStringLiteral("E1"));
    C1 = edit->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), QStringLiteral("コピー(&C)"),
                         this, &TOrvanMainform::C1Click);
    C1->setObjectName(QStringLiteral("C1"));
    C1->setShortcut(QKeySequence::Copy);
    QMenu* options = menuBar()->addMenu(QStringLiteral("オプション(&O)"));
    options->setObjectName(QStringLiteral("H1"));
    O1 = add(options, "O1", QStringLiteral("オプション設定(&O)"), &TOrvanMainform::O1Click,
             TMenuIcon::Options);
    V1 = add(options, "V1", QStringLiteral("バージョン情報(&V)"), &TOrvanMainform::V1Click,
             TMenuIcon::Version);
}

void TOrvanMainform::RefreshControls() {
    TabSheet1->Refresh();
    TabSheet2->Refresh();
    Preview->Refresh();
    UpdateTitle();
}

void TOrvanMainform::UpdateTitle() {
    const int nr = document_->EditingNr();
    // The name is read again when the record changes and after every save or load (which
    // leave the design unedited), never while typing.
    if (nr != titleNr_ || !document_->Edited()) {
        titleNr_ = nr;
        titleName_.clear();
        try {
            if (const std::optional<std::string> name = LibraryRecordName(Folder(), nr))
                titleName_ = FromSjis(*name);
        } catch (const std::exception&) {
            // A library that cannot be read now leaves the caption without a name; the
            // commands that need it say why.
        }
    }
    setWindowTitle(WindowTitleFor(titleName_, document_->Edited()));
}

void TOrvanMainform::ShowTextPage() {
    PageControl1->setCurrentWidget(TabSheet1);
    TabSheet1->Memo1->setFocus();
}

void TOrvanMainform::ReloadControls() {
    ShowTextPage();
    document_->Reload();
}

void TOrvanMainform::SetDefaults() {
    ShowTextPage();
    document_->SetDefaults();
}

void TOrvanMainform::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TOrvanMainform::closeEvent(QCloseEvent* event) {
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

TLibraryContext TOrvanMainform::LibraryContext() {
    return {Folder(), document_->Fonts(), MakeLibraryUi(this, Folder(), document_->State())};
}

void TOrvanMainform::FormShow() {
    const TLibraryContext context = LibraryContext();
    RunGuarded(this, [&] { RestoreAtStartup(context, document_->State()); });
    // Also after a failure: the design may be partly loaded and must be shown as it stands.
    ReloadControls();
}

bool TOrvanMainform::FormClose() {
    return RunCloseFlow(this, LibraryContext(), document_->State(), document_->SealImage());
}

void TOrvanMainform::N6Click() {
    const TLibraryContext context = LibraryContext();
    // A failed save at the prompt stops the command, so the unsaved design stays.
    if (RunGuarded(this, [&] { NewCommand(context, document_->State(), document_->SealImage()); }))
        ReloadControls();
}

void TOrvanMainform::N8Click() {
    const TLibraryContext context = LibraryContext();
    if (!RunGuarded(this, [&] { NewCommand(context, document_->State(), document_->SealImage()); }))
        return;
    // 18 mm at the screen's resolution (68 pixels at 96 dpi).
    const std::optional<TDiameters> size =
        DiametersForMillimetres(QStringLiteral("18"), ScreenLogicalDpi());
    TEditorState& state = document_->State();
    state.Design = NewDateStampDesign(state.Design.FullFont, state.Design.HalfFont,
                                      size ? size->Vertical : 68);
    ReloadControls();
}

void TOrvanMainform::N2Click() {
    const TLibraryContext context = LibraryContext();
    RunGuarded(this, [&] { SaveAsCommand(context, document_->State(), document_->SealImage()); });
    UpdateTitle();
}

void TOrvanMainform::N3Click() {
    const TLibraryContext context = LibraryContext();
    RunGuarded(this, [&] { SaveCommand(context, document_->State(), document_->SealImage()); });
    UpdateTitle();
}

void TOrvanMainform::N4Click() {
    const TLibraryContext context = LibraryContext();
    bool loaded = false;
    const bool ok = RunGuarded(this, [&] {
        loaded = OpenCommand(context, document_->State(), document_->SealImage());
    });
    // A record whose faces break the coupling rules is in the design all the same.
    if (loaded || !ok) ReloadControls();
    UpdateTitle();  // a deletion in the browser may have moved the record
}

void TOrvanMainform::BMP1Click() {
    TImageExport::Of(this).Run(document_->SealImage(), document_->Design());
}

void TOrvanMainform::P1Click() { PrintSeal(this, document_->SealImage(), document_->Design()); }

void TOrvanMainform::X1Click() { close(); }

void TOrvanMainform::C1Click() {
    RunGuarded(this, [this] {
        QGuiApplication::clipboard()->setMimeData(
            SealMimeData(document_->Design(), Folder()).release());  // the clipboard owns it
    });
}

void TOrvanMainform::O1Click() {
    // The proportions take effect at the next redraw, not on closing.
    RunGuarded(this, [this] {
        TOrvanOptionForm dialog(Folder(), this);
        dialog.exec();
    });
}

void TOrvanMainform::V1Click() {
    RunGuarded(this, [this] {
        TVersionForm dialog(Folder(), this);
        dialog.exec();
    });
}

}  // namespace orvan
