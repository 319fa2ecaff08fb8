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
#include "find_control.h"
#include "model/seal_design.h"
#include "model/ui_language.h"
#include "stamp/pdf_document.h"
#include "stamp/stamp_seal.h"
#include "stamp/test_pdfs.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QFileDialog>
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
    std::function<QString(const QString& folder)> Read;
    const char* Japanese;
    const char* English;
};

QString MenuTitle(const QString& folder) {
    MainWindow window(folder);
    return window.menuBar()->actions().value(0)->text();
}

template <typename Dialog>
QString TitleOf(const QString& folder) {
    return Dialog(folder).windowTitle();
}

QString PrintTitle(const QString& folder) {
    MainWindow window(folder);
    QPrinter printer;
    return PrintDialog(window.Document().SealImage(), window.Document().Design(), nullptr, &printer, folder)
        .windowTitle();
}

QString DeleteCaption(const QString& folder) {
    LibraryBrowserDialog browser(folder);
    return Find<QAbstractButton>(browser, control::browser::kDeleteButton)->text();
}

QString PressGroupTitle(const QString& folder) {
    MainWindow window(folder);
    return Find<QGroupBox>(*ImageExport::Of(&window).FileDialog(), control::press::kGroup)->title();
}

QString StampTitle(const QString& folder) {
    const QString pdf = folder + QStringLiteral("/page.pdf");
    if (!WriteBytes(pdf, MakePdf({TestPage{}}))) return {};
    TStampSource source;
    source.Document = std::make_unique<TPdfDocument>(pdf, QString());
    return StampDialog(std::move(source), PrepareStampSeal(NewDesign("IPAMincho", "IPAMincho"), folder),
                       folder)
        .windowTitle();
}

const TShownText kShown[] = {
    {"window's first menu", MenuTitle, "ファイル(&F)", "&File"},
    {"options", TitleOf<OptionsDialog>, "オプション", "Preferences"},
    {"about", TitleOf<AboutDialog>, "バージョン情報", "About Orvan"},
    {"print", PrintTitle, "画像の印刷", "Print Image"},
    {"library browser", DeleteCaption, "削除", "Delete"},
    {"export", PressGroupTitle, "押印風", "Pressed Look"},
    {"stamping", StampTitle, "PDFに押印 - page.pdf", "Stamp PDF - page.pdf"},
};

class Languages : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(Languages, EachDialogSpeaksJapaneseWithoutATranslationAndEnglishWithIt) {
    for (const TShownText& shown : kShown)
        EXPECT_EQ(shown.Read(folder.path()).toStdString(), shown.Japanese) << shown.Part;

    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("orvan_en"), QStringLiteral(":/i18n")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    for (const TShownText& shown : kShown)
        EXPECT_EQ(shown.Read(folder.path()).toStdString(), shown.English) << shown.Part;
    QCoreApplication::removeTranslator(&english);
}

}  // namespace
