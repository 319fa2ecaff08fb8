#include "app/image_export.h"
#include "find_control.h"
#include "app/main_window.h"
#include "app/preview_area.h"
#include "app/print_dialog.h"
#include "app/seal_document.h"

#include "output/crop.h"
#include "scripted_user.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include "render/screen_dpi.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QTabBar>
#include <QTabWidget>
#include <QMimeData>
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
    MainWindow window;
};

// Saves into the dialog's current folder: types the name, keeps the offered type.
ScriptedUser::Step SaveAs(const QString& fileName, QString* offeredName = nullptr) {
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
    {
        ScriptedUser user;
        user.Then(SaveAs(folder.file(QStringLiteral("seal")), nullptr)).Answer(QMessageBox::Ok);
        Find<QAction>(window, control::kExportAction)->trigger();
        EXPECT_EQ(user.seen.size(), 2u);
        // The new design's frame paints 51 pixels, at 96 pixels per inch 13.49 mm.
        EXPECT_EQ(user.Said(1), folder.file(QStringLiteral("seal.png")) + QStringLiteral("（13.5 mm）を出力しました。"));
    }
    const QImage written = QImageReader(folder.file(QStringLiteral("seal.png"))).read();
    const std::optional<QImage> crop =
        CropToContent(window.Document().SealImage(), window.Document().Design());
    ASSERT_TRUE(crop);
    EXPECT_EQ(written.size(), crop->size());
    EXPECT_TRUE(written.hasAlphaChannel());

    QString offered;
    ScriptedUser user;
    user.Then([&](QWidget* w) {
        offered = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        qobject_cast<QDialog*>(w)->reject();
    });
    Find<QAction>(window, control::kExportAction)->trigger();
    EXPECT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(offered, QStringLiteral("seal.png"));
}

// The menu's print opens the print dialog on the window's printer; printing from it writes
// one page (here the window's printer writes a PDF file).
TEST_F(WindowOutputTest, PrintFromTheMenu) {
    QPrinter& printer = CurrentPrinter(&window, folder.path());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file(QStringLiteral("page.pdf")));
    printer.setResolution(300);
    ScriptedUser user;
    user.Then([&](QWidget* w) {
        auto* form = qobject_cast<PrintDialog*>(w);
        ASSERT_TRUE(form) << w->metaObject()->className();
        QTest::mouseClick(Find<QPushButton>(*form, control::print::kPrintButton), Qt::LeftButton);
    });
    Find<QAction>(window, control::kPrintAction)->trigger();
    EXPECT_EQ(user.seen, std::vector<QString>{QStringLiteral("画像の印刷")});
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("page.pdf"))));
}

TEST_F(WindowOutputTest, PrintWithoutAnyPrinterSaysSo) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has printers";
    ScriptedUser user;
    user.Answer(QMessageBox::Ok);
    Find<QAction>(window, control::kPrintAction)->trigger();
    EXPECT_EQ(user.seen, std::vector<QString>{NoPrinterMessage()});
}

// Ctrl+C puts the seal on the clipboard at 600 dpi with true alpha, as image/png and as an
// image; the two agree, and the edges are ink at partial alpha, never the background.
TEST_F(WindowOutputTest, CopyPutsTheSealOnTheClipboardAt600Dpi) {
    QGuiApplication::clipboard()->clear();
    // Away from the text box, whose own Ctrl+C copies its selected text.
    Find<QTabWidget>(window, control::kPages)->tabBar()->setFocus();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/png")));
    ASSERT_TRUE(data->hasImage());
    const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG");
    const QImage image = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(png.dotsPerMeterX(), 23622);
    const QImage crop = *CropToContent(window.Document().SealImage(), window.Document().Design());
    EXPECT_NEAR(png.width(), crop.width() * 600.0 / ScreenLogicalDpi(), 1.0);
    const QRgb ink = ToQRgb(window.Document().Design().InkColor) & 0xFFFFFF;
    int partial = 0;
    const QImage argb = png.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            ASSERT_EQ(p & 0xFFFFFF, ink) << x << "," << y;
            partial += qAlpha(p) < 255;
        }
    EXPECT_GT(partial, 0);
    EXPECT_EQ(Find<QAction>(window, control::kCopyAction)->text(), QStringLiteral("コピー(&C)"));
}
