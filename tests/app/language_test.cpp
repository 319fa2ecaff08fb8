// The window and each dialog speak English with the English translation loaded and
// Japanese without it: one text of each, read as the user sees it.
#include "app/about_dialog.h"
#include "app/control_places.h"
#include "app/image_export.h"
#include "app/library_browser_dialog.h"
#include "app/main_window.h"
#include "app/options_dialog.h"
#include "app/print_dialog.h"
#include "app/seal_document.h"
#include "app/stamp_dialog.h"
#include "app/stamp_open.h"
#include "app/widget_places.h"
#include "find_control.h"
#include "model/seal_design.h"
#include "model/ui_language.h"
#include "stamp/pdf_document.h"
#include "stamp/stamp_seal.h"
#include "stamp/test_pdfs.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QTabWidget>
#include <QGroupBox>
#include <QMenuBar>
#include <QPrinter>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace orvan;
using namespace stamp_test;

namespace {

// What each part of the window shows, made afresh so that its texts are read now.
struct TShownText {
    const char* Part;
    // Read builds the part inside the call from the test's temporary folder and returns one
    // caption, so the text follows whichever translator is installed at that moment.
    std::function<QString(const QString& folder)> Read;
    const char* Japanese;
    const char* English;
};

QString MenuTitle(const QString& folder) {
    MainWindow window(folder);
    // Assumes the menu bar has at least one action; the first is the File menu, whose caption
    // keeps its access-key mark, e.g. "ファイル(&F)" or "&File".
    return window.menuBar()->actions().value(0)->text();
}

template <typename Dialog>
QString TitleOf(const QString& folder) {
    // Only dialogs constructed from the folder alone fit here; the title is read from the
    // temporary before it is destroyed.
    return Dialog(folder).windowTitle();
}

QString PrintTitle(const QString& folder) {
    MainWindow window(folder);
    // A default printer is enough because only the title is read; the dialog is handed the new
    // window's current seal image and design.
    QPrinter printer;
    return PrintDialog(window.Document().SealImage(), window.Document().Design(), nullptr, &printer,
                       folder)
        .windowTitle();
}

QString DeleteCaption(const QString& folder) {
    LibraryBrowserDialog browser(folder);
    return Find<QAbstractButton>(browser, control::browser::kDeleteButton)->text();
}

QString PressGroupTitle(const QString& folder) {
    MainWindow window(folder);
    // The group sits inside the export file dialog, so a window is built first and the dialog is
    // taken from that window's export object.
    return Find<QGroupBox>(*ImageExport::Of(&window).FileDialog(), control::press::kGroup)->title();
}

QString StampTitle(const QString& folder) {
    const QString pdf = folder + QStringLiteral("/page.pdf");
    // Writes a one-page PDF named page.pdf, whose name ends up in the stamping title; if writing
    // fails an empty string comes back and the comparison fails.
    if (!WriteBytes(pdf, MakePdf({TestPage{}}))) return {};
    TStampSource source;
    source.Document = std::make_unique<TPdfDocument>(pdf, QString());
    return StampDialog(std::move(source),
                       PrepareStampSeal(NewDesign("IPAMincho", "IPAMincho"), folder), folder)
        .windowTitle();
}

// English captions are read raw, so a mark such as the one in "Pressed &Look" stays in the
// expected text.
const TShownText kShown[] = {
    {"window's first menu", MenuTitle, "ファイル(&F)", "&File"},
    {"options", TitleOf<OptionsDialog>, "オプション", "Preferences"},
    {"about", TitleOf<AboutDialog>, "バージョン情報", "About Orvan"},
    {"print", PrintTitle, "画像の印刷", "Print Image"},
    {"library browser", DeleteCaption, "削除", "Delete"},
    {"export", PressGroupTitle, "押印風", "Pressed &Look"},
    {"stamping", StampTitle, "PDFに押印 - page.pdf", "Stamp PDF - page.pdf"},
};

class Languages : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(Languages, EachDialogSpeaksJapaneseWithoutATranslationAndEnglishWithIt) {
    // No translator is installed yet, so the Japanese source strings are what each part shows.
    for (const TShownText& shown : kShown)
        EXPECT_EQ(shown.Read(folder.path()).toStdString(), shown.Japanese) << shown.Part;

    QTranslator english;
    // The English translation comes from the ":/i18n" resource prefix; the test stops here if it
    // cannot be loaded.
    ASSERT_TRUE(english.load(QStringLiteral("orvan_en"), QStringLiteral(":/i18n")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    for (const TShownText& shown : kShown)
        EXPECT_EQ(shown.Read(folder.path()).toStdString(), shown.English) << shown.Part;
    // Removing it lets later tests in the same run see the untranslated texts again.
    QCoreApplication::removeTranslator(&english);
}

// The access keys (Alt and a letter) shown at once in one window: captions of buttons and
// check boxes, of group boxes and of labels that lead to a control, and the menu bar's.
QStringList AccessKeysShownIn(const QWidget& root) {
    QStringList keys;
    auto add = [&](const QString& text) {
        // mnemonic gives Alt plus the letter after a single ampersand and an empty sequence when
        // there is none: "&File" gives "Alt+F", "Save && quit" gives nothing.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) keys << key.toString();
    };
    for (const QWidget* w : root.findChildren<QWidget*>()) {
        // Controls hidden within the root, such as those on tab pages not shown, are skipped so
        // only keys usable at once are collected.
        if (!w->isVisibleTo(&root)) continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) add(button->text());
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) add(group->title());
        // A label's access key only acts when it has a buddy, so labels without one are left out.
        if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy())
            add(label->text());
        // The menu bar's top menus share the window with its controls, so their keys count too.
        if (const auto* bar = qobject_cast<const QMenuBar*>(w))
            for (const QAction* a : bar->actions()) add(a->text());
    }
    return keys;
}

QStringList Repeated(QStringList keys) {
    // Sorting puts equal keys side by side so one pass finds repeats: {Alt+F, Alt+D, Alt+F, Alt+F}
    // sorts to {Alt+D, Alt+F, Alt+F, Alt+F} and yields {Alt+F} once, the contains check stopping
    // the third copy.
    keys.sort();
    QStringList repeated;
    for (qsizetype i = 1; i < keys.size(); ++i)
        if (keys[i] == keys[i - 1] && !repeated.contains(keys[i])) repeated << keys[i];
    return repeated;
}

// An access key leads to one control: a translation or a new caption that gives two
// controls of one window the same letter leaves one of them out of reach.
TEST_F(Languages, NoWindowShowsOneAccessKeyTwice) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("orvan_en"), QStringLiteral(":/i18n")));
    // The translation is loaded once but installed only on the second pass, so the first pass
    // checks the Japanese captions.
    for (const bool translated : {false, true}) {
        if (translated) {
            ASSERT_TRUE(QCoreApplication::installTranslator(&english));
        }
        MainWindow window(folder.path());
        window.show();
        auto* pages = Find<QTabWidget>(window, control::kPages);
        for (int page = 0; page < pages->count(); ++page) {
            // Each page shows different children, so keys are collected once per page.
            pages->setCurrentIndex(page);
            EXPECT_EQ(Repeated(AccessKeysShownIn(window)), QStringList())
                << "page " << page << translated;
        }
        // Guards against a collector that finds nothing: both "ファイル(&F)" and "&File" must give
        // Alt+F.
        EXPECT_TRUE(AccessKeysShownIn(window).contains(QStringLiteral("Alt+F")));
        QPrinter printer;
        std::vector<std::unique_ptr<QWidget>> dialogs;
        // The dialogs are built after this pass's translator is in place, so their captions are in
        // that pass's language.
        dialogs.push_back(std::make_unique<OptionsDialog>(folder.path()));
        dialogs.push_back(std::make_unique<LibraryBrowserDialog>(folder.path()));
        dialogs.push_back(std::make_unique<PrintDialog>(window.Document().SealImage(),
                                                        window.Document().Design(), nullptr,
                                                        &printer, folder.path()));
        for (const auto& dialog : dialogs) {
            dialog->show();
            EXPECT_EQ(Repeated(AccessKeysShownIn(*dialog)), QStringList())
                << dialog->metaObject()->className() << translated;
        }
        // The file dialog belongs to the window's export object, so it is only shown and hidden
        // here.
        QFileDialog* files = ImageExport::Of(&window).FileDialog();
        files->show();
        EXPECT_EQ(Repeated(AccessKeysShownIn(*files)), QStringList()) << "export" << translated;
        files->hide();
        if (translated) QCoreApplication::removeTranslator(&english);
    }
}

}  // namespace

namespace {

// What a screen reader says of a caption with an access key.
TEST(WithoutMnemonic, DropsTheMarkAndKeepsADoubledAmpersand) {
    // Covers a leading mark, one mid-word, a doubled ampersand that becomes one, a Japanese
    // caption whose bracketed letter stays, a trailing lone mark that is dropped, and the empty
    // caption.
    const std::pair<const char*, const char*> cases[] = {
        {"&Text to print", "Text to print"}, {"F&ull-width font", "Full-width font"},
        {"Save && quit", "Save & quit"},     {"削除(&D)", "削除(D)"},
        {"trailing&", "trailing"},           {"", ""},
    };
    for (const auto& [caption, said] : cases)
        EXPECT_EQ(orvan::WithoutMnemonic(QString::fromUtf8(caption)).toStdString(), said)
            << caption;
}

}  // namespace
