#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/app_font.h"
#include "app/close_flow.h"
#include "app/guarded.h"
#include "app/image_export.h"
#include "app/layout_page.h"
#include "app/lazy_icon.h"
#include "app/library_ui.h"
#include "app/memo_edit.h"
#include "app/options_dialog.h"
#include "app/pictures.h"
#include "app/preview_area.h"
#include "app/print_dialog.h"
#include "app/seal_clipboard.h"
#include "app/seal_document.h"
#include "app/stamping_module.h"
#include "app/text_page.h"
#include "app/widget_places.h"
#include "app/window_title.h"
#include "library/library_commands.h"
#include "library/library_file.h"
#include "model/seal_size.h"
#include "model/sjis.h"
#include "output/output_options.h"
#include "render/font_enumeration.h"
#include "render/missing_face.h"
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
#include <utility>

namespace orvan {
namespace {

// The platform's keys for a standard command; where its theme binds none (a bare X11
// session gives Save As no key), the one GNOME and KDE give it.
QList<QKeySequence> KeysFor(QKeySequence::StandardKey key, const QKeySequence& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) keys.append(usual);
    return keys;
}

}  // namespace

MainWindow::MainWindow(const QString& folder, QWidget* parent)
    : MainWindow(folder, BuildFontLists(), parent) {}

MainWindow::MainWindow(const QString& folder, TFontLists fonts, QWidget* parent)
    : MainWindow(folder, std::move(fonts), false, parent) {}

std::unique_ptr<MainWindow> MainWindow::ForProgramStart(const QString& folder) {
    return std::unique_ptr<MainWindow>(new MainWindow(folder, BuildFontLists(), true, nullptr));
}

MainWindow::MainWindow(const QString& folder, TFontLists fonts, bool layoutAfterFirstPaint,
                       QWidget* parent)
    : QMainWindow(parent), document_(new SealDocument(folder, std::move(fonts), this)) {
    setWindowTitle(WindowTitleFor(QString()));
    setFont(WindowFont());

    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QLatin1String(control::kClientArea));
    clientArea_->setFixedSize(819, 620);
    setCentralWidget(clientArea_);

    pages_ = Placed(new QTabWidget(clientArea_), control::kPages);
    pages_->setAccessibleName(tr("文字列とレイアウトの設定"));
    // Made inside the tabs, so that their labels take their sizes in the window's font: a
    // page without a parent measured them in Qt's default font first, which made Qt ask
    // fontconfig for that font's fallbacks before the first paint.
    textPage_ = new TextPage(*document_, pages_);
    textPage_->setObjectName(QLatin1String(control::kTextPage));
    layoutPage_ = new LayoutPage(*document_, layoutAfterFirstPaint ? LayoutPage::TBuild::WhenNeeded
                                                                  : LayoutPage::TBuild::Now,
                                 pages_);
    layoutPage_->setObjectName(QLatin1String(control::kLayoutPage));
    pages_->addTab(textPage_, tr("文字列"));
    pages_->addTab(layoutPage_, tr("レイアウト"));
    previewArea_ = new PreviewArea(*document_, clientArea_);
    // Queued: the first paint ends and reaches the screen before the faces are loaded.
    textPage_->SetOwnFacesShown(false);
    connect(previewArea_, &PreviewArea::firstSealPainted, this, &MainWindow::finishStart,
            Qt::QueuedConnection);

    CreateMenu();
    connect(document_, &SealDocument::changed, this, &MainWindow::refreshControls);
    document_->SetLibraryUi(MakeLibraryUi(this), [this](const QString& caption) {
        return BrowseLibrary(this, Folder(), caption);
    });

    // The controls as first created show the document's starting design; the sliders keep
    // their first range until the first edit.
    textPage_->Refresh();
    layoutPage_->Refresh();

    // Not resizable, no maximise box: the client area is fixed and the menu sits above it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

const QString& MainWindow::Folder() const { return document_->Folder(); }

void MainWindow::CreateMenu() {
    QMenu* file = menuBar()->addMenu(tr("ファイル(&F)"));
    file->setObjectName(QLatin1String(control::kFileMenu));
    // Each command with the platform's own keys for it, shown in the menu; the image export
    // has no standard key and takes the one drawing programs give "export".
    auto add = [this](QMenu* menu, const char* name, const QString& caption,
                      void (MainWindow::*handler)(), MenuIconKind icon,
                      const QList<QKeySequence>& keys = {}) {
        QAction* action = menu->addAction(MenuIcon(icon), caption, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        return action;
    };
    add(file, control::kNewAction, tr("新規作成(&N)"), &MainWindow::newDesign, MenuIconKind::New,
        KeysFor(QKeySequence::New, Qt::CTRL | Qt::Key_N));
    add(file, control::kNewDateStampAction, tr("日付印を新規作成(&D)"), &MainWindow::newDateStamp,
        MenuIconKind::New);
    // The company seals' templates in a submenu, each reached by its key.
    QMenu* company = file->addMenu(MenuIcon(MenuIconKind::New), tr("会社印を新規作成(&C)"));
    company->setObjectName(QLatin1String(control::kNewCompanyMenu));
    static const char16_t* const kTemplateKeys[] = {u"R", u"B", u"K"};
    for (std::size_t i = 0; i < CompanyTemplates().size(); ++i) {
        const TCompanyTemplateInfo& t = CompanyTemplates()[i];
        QAction* action = company->addAction(
            //: A company seal template in the New menu: %1 its kind, %2 its size in mm, %3 its
            //: access key (R, B or K).
            tr("%1（%2 mm）(&%3)")
                .arg(CompanyTemplateName(t.Kind), MillimetreText(t.Millimetres),
                     QString::fromUtf16(kTemplateKeys[i])),
            this, [this, kind = t.Kind] { newCompanySeal(kind); });
        action->setObjectName(QLatin1String(control::kNewCompanyActions[i]));
    }
    add(file, control::kSaveAsAction, tr("名前を付けて保存(&A)"), &MainWindow::saveDesignAs,
        MenuIconKind::SaveAs, KeysFor(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    add(file, control::kSaveAction, tr("上書き保存(&S)"), &MainWindow::saveDesign,
        MenuIconKind::Save, KeysFor(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    add(file, control::kOpenAction, tr("開く(&O)"), &MainWindow::openDesign, MenuIconKind::Open,
        KeysFor(QKeySequence::Open, Qt::CTRL | Qt::Key_O));
    file->addSeparator()->setObjectName(QLatin1String(control::kFileMenuSeparators[0]));
    add(file, control::kExportAction, tr("画像ファイルの出力(&B)"), &MainWindow::exportImage,
        MenuIconKind::Export, {QKeySequence(Qt::CTRL | Qt::Key_E)});
    add(file, control::kPrintAction, tr("画像の印刷(&P)"), &MainWindow::printSeal,
        MenuIconKind::Print, KeysFor(QKeySequence::Print, Qt::CTRL | Qt::Key_P));
    // No standard key; Ctrl+Shift+P is free and sits beside print.
    add(file, control::kStampAction, tr("PD&Fに押印…"), &MainWindow::stampPdf, MenuIconKind::Print,
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    file->addSeparator()->setObjectName(QLatin1String(control::kFileMenuSeparators[1]));
    add(file, control::kQuitAction, tr("終了(&X)"), &MainWindow::quit, MenuIconKind::Exit,
        KeysFor(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
    QMenu* edit = menuBar()->addMenu(tr("編集(&E)"));
    edit->setObjectName(QLatin1String(control::kEditMenu));
    QAction* copy =
        edit->addAction(LazyIcon([] { return QIcon::fromTheme(QStringLiteral("edit-copy")); }),
                        tr("コピー(&C)"), this, &MainWindow::copySeal);
    copy->setObjectName(QLatin1String(control::kCopyAction));
    copy->setShortcuts(KeysFor(QKeySequence::Copy, Qt::CTRL | Qt::Key_C));
    QMenu* options = menuBar()->addMenu(tr("オプション(&O)"));
    options->setObjectName(QLatin1String(control::kOptionsMenu));
    add(options, control::kOptionsAction, tr("オプション設定(&O)"), &MainWindow::showOptions,
        MenuIconKind::Options);
    add(options, control::kAboutAction, tr("バージョン情報(&V)"), &MainWindow::showAbout,
        MenuIconKind::Version);
    QAction* pressed = options->addAction(tr("押印風を表示"));
    pressed->setObjectName(QLatin1String(control::kPressedPreviewAction));
    pressed->setCheckable(true);
    connect(pressed, &QAction::toggled, this, &MainWindow::showPressedLook);
}

void MainWindow::showPressedLook(bool on) { previewArea_->ShowPressedLook(on); }

void MainWindow::refreshControls() {
    textPage_->Refresh();
    layoutPage_->Refresh();
    previewArea_->Refresh();
    UpdateTitle();
}

void MainWindow::UpdateTitle() {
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
    setWindowTitle(WindowTitleFor(titleName_));
    setWindowModified(document_->Edited());
}

void MainWindow::ShowTextPage() {
    pages_->setCurrentWidget(textPage_);
    textPage_->FocusText();
}

void MainWindow::ReloadControls() {
    ShowTextPage();
    document_->Reload();
}

void MainWindow::SetDefaults() {
    ShowTextPage();
    document_->SetDefaults();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        StartWithLastDesign();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (MayClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::StartWithLastDesign() {
    ShowTextPage();
    // Told once, at the start: the text page's notice line says it again while a drawing
    // misses the face, never a box at every key.
    if (document_->Fonts().Full.empty())
        QMessageBox::warning(this, QStringLiteral("Orvan"), NoJapaneseFaceMessage());
    // Also after a failure the design, perhaps partly loaded, is shown as it stands.
    RunGuarded(this, [this] { document_->RestoreLastDesign(); });
}

void MainWindow::finishStart() {
    layoutPage_->EnsureBuilt();
    textPage_->SetOwnFacesShown(true);
    setWindowIcon(ProgramIcon());
}

bool MainWindow::MayClose() {
    return RunCloseFlow(
        this, [this] { return document_->ConfirmClose(); },
        [this] { document_->StoreLastState(); });
}

void MainWindow::newDesign() {
    // A failed save at the prompt stops the command, so the unsaved design stays.
    if (RunGuarded(this, [this] { document_->NewDesign(); })) ShowTextPage();
}

void MainWindow::newDateStamp() {
    if (RunGuarded(this, [this] { document_->NewDateStamp(); })) ShowTextPage();
}

void MainWindow::newCompanySeal(TCompanyTemplate kind) {
    if (RunGuarded(this, [this, kind] { document_->NewCompanySeal(kind); })) ShowTextPage();
}

void MainWindow::saveDesignAs() {
    RunGuarded(this, [this] { document_->SaveDesignAs(); });
}

void MainWindow::saveDesign() {
    RunGuarded(this, [this] { document_->SaveDesign(); });
}

void MainWindow::openDesign() {
    bool loaded = false;
    const bool ok = RunGuarded(this, [&] { loaded = document_->OpenDesign(); });
    // A record whose faces break the coupling rules is in the design all the same.
    if (loaded || !ok) ShowTextPage();
}

void MainWindow::exportImage() {
    ImageExport::Of(this).Run(document_->SealImage(), document_->Design(), document_->Folder());
    previewArea_->ReloadPressedLook();  // the dialog may have changed the pressed look
}

void MainWindow::printSeal() {
    PrintSeal(this, document_->SealImage(), document_->Design(), document_->Folder());
    previewArea_->ReloadPressedLook();
}

void MainWindow::stampPdf() { StampPdfThroughModule(this, document_->Design(), Folder()); }

void MainWindow::quit() { close(); }

void MainWindow::copySeal() {
    RunGuarded(this, [this] {
        QGuiApplication::clipboard()->setMimeData(
            SealMimeData(document_->Design(), Folder()).release());  // the clipboard owns it
    });
}

void MainWindow::showOptions() {
    // The proportions take effect at the next redraw, not on closing.
    RunGuarded(this, [this] {
        OptionsDialog dialog(Folder(), this);
        dialog.exec();
    });
}

void MainWindow::showAbout() {
    RunGuarded(this, [this] {
        AboutDialog dialog(Folder(), this);
        dialog.exec();
    });
}

}  // namespace orvan
