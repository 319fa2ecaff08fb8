#include "app/image_export.h"
#include "app/main_window.h"
#include "app/print_form.h"
#include "app/seal_document.h"

#include "modal_script.h"
#include "output/crop.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

class WindowOutputTest : public testing::Test {
protected:
    WindowOutputTest() : window(folder.path()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    TempFolder folder;
    TOrvanMainform window;
};

// Saves into the dialog's current folder: types the name, keeps the offered type.
ModalScript::Step SaveAs(const QString& fileName, QString* offeredName = nullptr) {
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog) << w->metaObject()->className();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(edit);
        if (offeredName) *offeredName = edit->text();
        edit->setText(fileName);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Save),
                          Qt::LeftButton);
    };
}

}  // namespace

// The menu's export writes the seal on screen, cropped, as a transparent PNG (the type
// offered first), and the next export proposes the name written.
TEST_F(WindowOutputTest, ExportFromTheMenu) {
    QString message;
    ModalScript first({SaveAs(folder.file(QStringLiteral("seal")), nullptr),
                       AnswerMessage(&message, QMessageBox::Ok)});
    EXPECT_EQ(first.Run([&] { window.BMP1->trigger(); }), 2);
    EXPECT_EQ(message, QStringLiteral("seal.pngを出力しました。"));
    const QImage written = QImageReader(folder.file(QStringLiteral("seal.png"))).read();
    const std::optional<QImage> crop =
        CropToContent(window.Document().SealImage(), window.Document().Design());
    ASSERT_TRUE(crop);
    EXPECT_EQ(written.size(), crop->size());
    EXPECT_TRUE(written.hasAlphaChannel());

    QString offered;
    ModalScript second({[&](QWidget* w) {
        offered = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        qobject_cast<QDialog*>(w)->reject();
    }});
    EXPECT_EQ(second.Run([&] { window.BMP1->trigger(); }), 1);
    EXPECT_EQ(offered, QStringLiteral("seal.png"));
}

// The menu's print opens the print dialog on the window's printer; printing from it writes
// one page (here the window's printer writes a PDF file).
TEST_F(WindowOutputTest, PrintFromTheMenu) {
    QPrinter& printer = CurrentPrinter(&window);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file(QStringLiteral("page.pdf")));
    printer.setResolution(300);
    QString caption;
    ModalScript script({[&](QWidget* w) {
        caption = w->windowTitle();
        auto* form = qobject_cast<TOrvanPrintForm*>(w);
        ASSERT_TRUE(form) << w->metaObject()->className();
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    }});
    EXPECT_EQ(script.Run([&] { window.P1->trigger(); }), 1);
    EXPECT_EQ(caption, QStringLiteral("画像の印刷"));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("page.pdf"))));
}

TEST_F(WindowOutputTest, PrintWithoutAnyPrinterSaysSo) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has printers";
    QString error;
    ModalScript script({AnswerMessage(&error, QMessageBox::Ok)});
    EXPECT_EQ(script.Run([&] { window.P1->trigger(); }), 1);
    EXPECT_EQ(error, NoPrinterMessage());
}
