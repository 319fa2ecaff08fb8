#include "app/print_dialog.h"
#include "find_control.h"
#include "app/main_window.h"
#include "model/print_settings.h"

#include "model/sjis.h"
#include "output/crop.h"
#include "output/export_scaled.h"
#include "render/settings_cache.h"
#include "render/raster.h"
#include "render/seal_render.h"
#include "output/seal_fixture.h"
#include "scripted_user.h"
#include "support/pdf_pages.h"
#include "support/qt_printers.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace orvan;

namespace {

constexpr TColor kYellow = 0x0000FFFF;

// The bounding box of the pixels darker than mid-grey, or an empty rectangle.
QRect DarkBounds(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

// Which pixels of a size-sized window carry ink: ink(x, y) for each.
using InkMask = std::vector<std::vector<bool>>;
template <class Ink>
InkMask MaskOf(QSize size, Ink ink) {
    InkMask mask(std::size_t(size.height()), std::vector<bool>(std::size_t(size.width())));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) mask[std::size_t(y)][std::size_t(x)] = ink(x, y);
    return mask;
}

// The ink pixels of a that have no ink pixel of b within one pixel (the 3 by 3 around them).
int FartherThanAPixel(const InkMask& a, const InkMask& b) {
    int far = 0;
    const int h = int(a.size()), w = int(a[0].size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!a[std::size_t(y)][std::size_t(x)]) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < w && ny < h &&
                           b[std::size_t(ny)][std::size_t(nx)];
                }
            if (!near) ++far;
        }
    return far;
}

int PdfPageCount(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000)) return -1;
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromLocal8Bit(p.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Types into a spin box as a user would: select all, type, the box's text changes per key.
void TypeInto(QSpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

QRgb FaceOf(const QWidget& w) { return w.palette().color(QPalette::Button).rgb(); }

class PrintDialogTest : public testing::Test {
protected:
    PrintDialogTest()
        : design_(ColourDesign(clBlack, kYellow, false)),
          // A wide frame, so that it still shows when the page is scaled into the preview.
          sealImage_(PaintSealLike(design_, QRect(100, 100, 200, 200), 20)),
          seal_(*CropToContent(sealImage_, design_)),
          printer_(QPrinter::HighResolution) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdf());
        printer_.setResolution(600);
        printer_.setPageSize(QPageSize(QPageSize::A4));
        printer_.setPageMargins(QMarginsF(10, 15, 10, 10), QPageLayout::Millimeter);
    }

    QString pdf() const { return folder_.file(QStringLiteral("page.pdf")); }

    TempFolder folder_;
    TSealDesign design_;
    QImage sealImage_;
    QImage seal_;
    QPrinter printer_;
};

}  // namespace

TEST_F(PrintDialogTest, OpensWithItsControlsAndDefaults) {
    ASSERT_EQ(seal_.size(), QSize(200, 200));
    PrintDialog form(seal_, design_, nullptr, &printer_);
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("画像の印刷"));
    EXPECT_EQ(Find<QLabel>(form, control::print::kPrinterName)->text(),
              QStringLiteral("page.pdf (PDF)"));
    EXPECT_EQ(Find<QPushButton>(form, control::print::kPrinterSetupButton)->text(),
              QStringLiteral("印刷設定"));
    QStringList groups;
    for (const QGroupBox* g : form.findChildren<QGroupBox*>()) groups << g->title();
    for (const char* title : {"プリンター", "印刷部数", "拡大率(%)", "印刷位置"})
        EXPECT_TRUE(groups.contains(QString::fromUtf8(title))) << title;
    for (const QSpinBox* box : {Find<QSpinBox>(form, control::print::kCopiesEdit),
                                Find<QSpinBox>(form, control::print::kScaleEdit)}) {
        EXPECT_EQ(box->minimum(), 1);
        EXPECT_EQ(box->maximum(), 10000);
    }
    EXPECT_EQ(Find<QSpinBox>(form, control::print::kCopiesEdit)->value(), 1);
    EXPECT_EQ(Find<QSpinBox>(form, control::print::kScaleEdit)->value(), 100);
    EXPECT_EQ(Find<QRadioButton>(form, control::print::kTopLeftRadio)->text(),
              QStringLiteral("用紙の左上"));
    EXPECT_EQ(Find<QRadioButton>(form, control::print::kCentreRadio)->text(),
              QStringLiteral("用紙の中央"));
    EXPECT_TRUE(Find<QRadioButton>(form, control::print::kTopLeftRadio)->isChecked());
    EXPECT_EQ(Find<QCheckBox>(form, control::print::kTransparentBox)->text(),
              QStringLiteral("背景色を透過"));
    EXPECT_TRUE(Find<QCheckBox>(form, control::print::kTransparentBox)->isChecked());
    EXPECT_EQ(Find<QCheckBox>(form, control::print::kHighDefinitionBox)->text(),
              QStringLiteral("高精細で印刷"));
    EXPECT_TRUE(Find<QCheckBox>(form, control::print::kHighDefinitionBox)->isChecked());
    // It has a place of its own inside the dialog, under "背景色を透過".
    EXPECT_TRUE(form.rect().contains(
        Find<QCheckBox>(form, control::print::kHighDefinitionBox)->geometry()));
    EXPECT_GT(Find<QCheckBox>(form, control::print::kHighDefinitionBox)->y(),
              Find<QCheckBox>(form, control::print::kTransparentBox)->y());
    for (const QWidget* other : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != Find<QCheckBox>(form, control::print::kHighDefinitionBox)) {
            EXPECT_FALSE(other->geometry().intersects(
                Find<QCheckBox>(form, control::print::kHighDefinitionBox)->geometry()))
                << other->objectName().toStdString();
        }
    }
    EXPECT_EQ(Find<QLabel>(form, control::print::kPreview)->size(), QSize(249, 257));
    EXPECT_EQ(Find<QPushButton>(form, control::print::kPrintButton)->text(),
              QStringLiteral("印刷開始"));
    EXPECT_TRUE(Find<QPushButton>(form, control::print::kPrintButton)->isDefault());
    EXPECT_EQ(Find<QPushButton>(form, control::print::kCancelButton)->text(),
              QStringLiteral("中止"));

    // The page figures come from the printer: A4 at 600 dpi with its margins as offsets.
    const TPageSetup s = form.PageSetup();
    EXPECT_EQ(s.PX, 600);
    EXPECT_NEAR(s.PW, 4961, 3);
    EXPECT_NEAR(s.PH, 7016, 3);
    const QRectF printable = printer_.pageRect(QPrinter::DevicePixel);
    EXPECT_EQ(s.OX, qRound(printable.left()));
    EXPECT_EQ(s.OY, qRound(printable.top()));
    EXPECT_NEAR(s.OX, 236, 6);  // 10 mm
    EXPECT_NEAR(s.OY, 354, 6);  // 15 mm
    EXPECT_EQ(form.Preview(), ComposePreview(seal_, s, FromQRgb(FaceOf(form))));
    EXPECT_EQ(form.Preview().devicePixelRatio(), form.devicePixelRatioF());
    EXPECT_EQ(Find<QLabel>(form, control::print::kPreview)
                  ->pixmap()
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32),
              form.Preview());
}

// Each change redraws the preview: scale and position move and grow the seal, the
// background choice shows or hides the yellow, the copy count leaves it as it was.
TEST_F(PrintDialogTest, PreviewFollowsEveryChange) {
    PrintDialog form(seal_, design_, nullptr, &printer_);
    form.show();
    const QRect shown = QRect(33, 1, 182, 255);  // A4 portrait in the preview
    auto sealInPreview = [&] {
        return DarkBounds(form.Preview().copy(shown.adjusted(1, 1, -1, -1)));
    };
    auto hasYellow = [&] {
        const QImage p = form.Preview();
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.pixel(x, y) == ToQRgb(kYellow)) return true;
        return false;
    };
    const QRect at100 = sealInPreview();
    ASSERT_FALSE(at100.isEmpty());
    // At the printable area's corner: 10 mm of 210 across 182 preview pixels.
    const TPageSetup s = form.PageSetup();
    EXPECT_NEAR(at100.left() + 1, s.OX * shown.width() / s.PW, 1);
    EXPECT_NEAR(at100.width(), 1250 * shown.width() / s.PW, 1);
    EXPECT_FALSE(hasYellow());

    const QImage before = form.Preview();
    TypeInto(Find<QSpinBox>(form, control::print::kCopiesEdit), QStringLiteral("3"));
    EXPECT_EQ(Find<QSpinBox>(form, control::print::kCopiesEdit)->value(), 3);
    EXPECT_EQ(form.Preview(), before);

    TypeInto(Find<QSpinBox>(form, control::print::kScaleEdit), QStringLiteral("300"));
    EXPECT_EQ(Find<QSpinBox>(form, control::print::kScaleEdit)->value(), 300);
    const QRect at300 = sealInPreview();
    EXPECT_NEAR(at300.width(), 3 * at100.width(), 3);
    EXPECT_EQ(form.Preview(), ComposePreview(seal_, form.PageSetup(), FromQRgb(FaceOf(form))));

    QTest::mouseClick(Find<QRadioButton>(form, control::print::kCentreRadio), Qt::LeftButton, {},
                      QPoint(5, 9));
    ASSERT_TRUE(Find<QRadioButton>(form, control::print::kCentreRadio)->isChecked());
    const QRect centred = sealInPreview();
    EXPECT_NEAR(centred.center().x(), shown.width() / 2 - 1, 2);
    EXPECT_NEAR(centred.center().y(), shown.height() / 2 - 1, 2);

    QTest::mouseClick(Find<QCheckBox>(form, control::print::kTransparentBox), Qt::LeftButton, {},
                      QPoint(5, 9));
    ASSERT_FALSE(Find<QCheckBox>(form, control::print::kTransparentBox)->isChecked());
    EXPECT_TRUE(hasYellow());

    // Typing out of range does not get past the box's limits.
    TypeInto(Find<QSpinBox>(form, control::print::kScaleEdit), QStringLiteral("99999"));
    EXPECT_LE(Find<QSpinBox>(form, control::print::kScaleEdit)->value(), 10000);
}

// A real job through Qt's printer into a PDF file: one page, the copy count on the job, and
// the seal, drawn back by poppler, 200 screen pixels at 96 dpi = 1250 printer pixels at
// 600 dpi = 150 points, its corner at the printable area's corner (10 mm, 15 mm).
TEST_F(PrintDialogTest, PrintsOnePageWithTheSealAtItsPhysicalSize) {
    PrintDialog form(seal_, design_, nullptr, &printer_);
    form.show();
    QTest::mouseClick(Find<QCheckBox>(form, control::print::kHighDefinitionBox), Qt::LeftButton, {},
                      QPoint(5, 9));  // the screen's pixels
    ASSERT_FALSE(Find<QCheckBox>(form, control::print::kHighDefinitionBox)->isChecked());
    TypeInto(Find<QSpinBox>(form, control::print::kCopiesEdit), QStringLiteral("3"));
    const TPageSetup s = form.PageSetup();
    QTest::mouseClick(Find<QPushButton>(form, control::print::kPrintButton), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(printer_.copyCount(), 3);
    ASSERT_TRUE(QFile::exists(pdf()));
    const int pages = PdfPageCount(pdf());
    if (pages < 0) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_EQ(pages, 1);
    // The seal's pixels reach the job unchanged: no lossy (JPEG) image in the file.
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf()});
    ASSERT_TRUE(images.waitForFinished(60000));
    const QString list = QString::fromLocal8Bit(images.readAllStandardOutput());
    EXPECT_TRUE(list.contains(QStringLiteral(" image ")) && !list.contains(QStringLiteral("jpeg")))
        << list.toStdString();

    const int dpi = 144;  // 2 pixels per point
    const QImage page = RenderPdfPage(pdf(), dpi, folder_.file(QStringLiteral("page")));
    ASSERT_FALSE(page.isNull());
    const QRect seal = DarkBounds(page);
    const double sealPoints = double((200 * 100 * s.PX) / 100 / s.SX) * 72.0 / s.PX;
    EXPECT_NEAR(seal.width() / 2.0, sealPoints, 1.0);
    EXPECT_NEAR(seal.height() / 2.0, sealPoints, 1.0);
    EXPECT_NEAR(seal.left() / 2.0, 10 / 25.4 * 72, 1.0);
    EXPECT_NEAR(seal.top() / 2.0, 15 / 25.4 * 72, 1.0);
    // The background was left unprinted: inside the frame, off the cross, is paper white.
    EXPECT_EQ(qGray(page.pixel(seal.left() + seal.width() / 4, seal.top() + seal.height() / 4)),
              255);
}

// 山田 in IPAMincho at the default diameter, printed at 100 % through a real PDF job and
// drawn back by poppler at the printer's 600 dpi. Ticked, the ink on the page is that of the
// 600-dpi export (the transparent high-resolution PNG on white) within a pixel; unticked it
// is the screen's pixels enlarged, as ComposePrintPatch gives them, within a pixel too; and
// the two prints differ.
TEST_F(PrintDialogTest, HighDefinitionPrintsTheDrawingOfThe600DpiExport) {
    TSealDesign yamada = NewDesign("IPAMincho", "IPAGothic");
    yamada.Lines = ToSjis(QStringLiteral("山田"));
    QImage raster = NewRaster(kSealWidth, kSealHeight);
    RenderSeal(raster, yamada, CurrentCharBoxOptions(folder_.path()));
    const QImage crop = *CropToContent(raster, yamada);
    const QImage export600 = ScaledSealImage(yamada, folder_.path(), 600, true, true);

    std::vector<InkMask> printed;
    for (const bool high : {true, false}) {
        SCOPED_TRACE(high ? "ticked" : "unticked");
        QFile::remove(pdf());
        PrintDialog form(crop, yamada, nullptr, &printer_, folder_.path());
        form.show();
        if (Find<QCheckBox>(form, control::print::kHighDefinitionBox)->isChecked() != high)
            QTest::mouseClick(Find<QCheckBox>(form, control::print::kHighDefinitionBox),
                              Qt::LeftButton, {}, QPoint(5, 9));
        ASSERT_EQ(Find<QCheckBox>(form, control::print::kHighDefinitionBox)->isChecked(), high);
        const TPageSetup s = form.PageSetup();
        QTest::mouseClick(Find<QPushButton>(form, control::print::kPrintButton), Qt::LeftButton);
        ASSERT_EQ(s.PX, 600);

        // The seal's rectangle on the page, two pixels more all round.
        const TRect onPage = SealRect(s, crop.width(), crop.height());
        const QRect window(onPage.Left - 2, onPage.Top - 2, onPage.Width() + 4,
                           onPage.Height() + 4);
        const QImage page =
            RenderPdfRegion(pdf(), 600, window, folder_.file(QStringLiteral("seal")));
        if (page.isNull()) GTEST_SKIP() << "poppler-utils is not installed";
        ASSERT_EQ(page.size(), window.size());
        printed.push_back(
            MaskOf(window.size(), [&](int x, int y) { return qGreen(page.pixel(x, y)) < 128; }));

        InkMask expected;
        if (high) {
            expected = MaskOf(window.size(), [&](int x, int y) {
                const QPoint p(x - 2, y - 2);
                return export600.rect().contains(p) && qAlpha(export600.pixel(p)) >= 128;
            });
        } else {
            const TPrintPatch patch = ComposePrintPatch(crop, s);
            const QPoint at(patch.X + s.OX - window.x(), patch.Y + s.OY - window.y());
            expected = MaskOf(window.size(), [&](int x, int y) {
                const QPoint p = QPoint(x, y) - at;
                return patch.Pixels.rect().contains(p) && qGreen(patch.Pixels.pixel(p)) < 128;
            });
        }
        EXPECT_EQ(FartherThanAPixel(printed.back(), expected), 0);
        EXPECT_EQ(FartherThanAPixel(expected, printed.back()), 0);
    }
    int differ = 0;
    for (std::size_t y = 0; y < printed[0].size(); ++y)
        for (std::size_t x = 0; x < printed[0][y].size(); ++x)
            differ += printed[0][y][x] != printed[1][y][x];
    EXPECT_GT(differ, 100);
}

// "高精細で印刷" is kept in the settings file: each click writes it, the next dialog opens
// with it.
TEST_F(PrintDialogTest, HighDefinitionChoiceIsKeptInTheSettingsFile) {
    const QString ini = folder_.file(QStringLiteral("orvan.ini"));
    {
        PrintDialog form(seal_, design_, nullptr, &printer_, folder_.path());
        form.show();
        EXPECT_TRUE(Find<QCheckBox>(form, control::print::kHighDefinitionBox)->isChecked());
        EXPECT_FALSE(QFile::exists(ini));  // opening writes nothing
        QTest::mouseClick(Find<QCheckBox>(form, control::print::kHighDefinitionBox), Qt::LeftButton,
                          {}, QPoint(5, 9));
        EXPECT_TRUE(folder_.read(QStringLiteral("orvan.ini")).contains("[Print]"));
        EXPECT_TRUE(folder_.read(QStringLiteral("orvan.ini")).contains("kouseisai=0"));
    }
    PrintDialog again(seal_, design_, nullptr, &printer_, folder_.path());
    again.show();
    EXPECT_FALSE(Find<QCheckBox>(again, control::print::kHighDefinitionBox)->isChecked());
    QTest::mouseClick(Find<QCheckBox>(again, control::print::kHighDefinitionBox), Qt::LeftButton,
                      {}, QPoint(5, 9));
    EXPECT_TRUE(folder_.read(QStringLiteral("orvan.ini")).contains("kouseisai=1"));
    const PrintDialog third(seal_, design_, nullptr, &printer_, folder_.path());
    EXPECT_TRUE(Find<QCheckBox>(third, control::print::kHighDefinitionBox)->isChecked());
}

TEST_F(PrintDialogTest, CentredAtHalfScale) {
    PrintDialog form(seal_, design_, nullptr, &printer_);
    form.show();
    QTest::mouseClick(Find<QCheckBox>(form, control::print::kHighDefinitionBox), Qt::LeftButton, {},
                      QPoint(5, 9));  // the screen's pixels
    TypeInto(Find<QSpinBox>(form, control::print::kScaleEdit), QStringLiteral("50"));
    QTest::mouseClick(Find<QRadioButton>(form, control::print::kCentreRadio), Qt::LeftButton, {},
                      QPoint(5, 9));
    QTest::mouseClick(Find<QPushButton>(form, control::print::kPrintButton), Qt::LeftButton);
    const QImage page = RenderPdfPage(pdf(), 72, folder_.file(QStringLiteral("page")));
    if (page.isNull()) GTEST_SKIP() << "poppler-utils is not installed";
    const QRect seal = DarkBounds(page);
    EXPECT_NEAR(seal.width(), 75, 1);  // 625 printer pixels
    EXPECT_NEAR(seal.center().x(), page.width() / 2.0, 1.5);
    EXPECT_NEAR(seal.center().y(), page.height() / 2.0, 1.5);
}

TEST_F(PrintDialogTest, CancelPrintsNothing) {
    PrintDialog form(seal_, design_, nullptr, &printer_);
    form.show();
    QTest::mouseClick(Find<QPushButton>(form, control::print::kCancelButton), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(pdf()));
}

// The setup button opens the printer setup; cancelling it changes nothing, confirming it
// shows the printer's name again and redraws.
TEST_F(PrintDialogTest, PrinterSetupDialog) {
    PrintDialog form(seal_, design_, nullptr, &printer_);
    form.show();
    ScriptedUser user;
    user.Then([&](QWidget* w) {
        EXPECT_TRUE(qobject_cast<QPrintDialog*>(w)) << w->metaObject()->className();
        qobject_cast<QDialog*>(w)->reject();
    });
    QTest::mouseClick(Find<QPushButton>(form, control::print::kPrinterSetupButton), Qt::LeftButton);
    EXPECT_EQ(user.seen, std::vector<QString>{QStringLiteral("印刷設定")});
    EXPECT_EQ(Find<QLabel>(form, control::print::kPrinterName)->text(),
              QStringLiteral("page.pdf (PDF)"));

    Find<QLabel>(form, control::print::kPrinterName)->setText(QString());
    user.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    QTest::mouseClick(Find<QPushButton>(form, control::print::kPrinterSetupButton), Qt::LeftButton);
    EXPECT_EQ(user.seen.size(), 2u);
    EXPECT_FALSE(Find<QLabel>(form, control::print::kPrinterName)->text().isEmpty());
    EXPECT_EQ(form.Preview(), ComposePreview(seal_, form.PageSetup(), FromQRgb(FaceOf(form))));
}

// From the window: the dialog opens on the cropped seal.
TEST_F(PrintDialogTest, PrintSealOpensTheDialogOnTheCroppedSeal) {
    QWidget window;
    ScriptedUser user;
    user.Then([&](QWidget* w) {
        auto* form = qobject_cast<PrintDialog*>(w);
        ASSERT_TRUE(form) << w->metaObject()->className();
        EXPECT_EQ(form->Preview(),
                  ComposePreview(seal_, form->PageSetup(), FromQRgb(FaceOf(*form))));
        QTest::mouseClick(Find<QPushButton>(*form, control::print::kCancelButton), Qt::LeftButton);
    });
    PrintSeal(&window, sealImage_, design_, QString(), &printer_);
    EXPECT_EQ(user.seen.size(), 1u);
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(PrintDialogTest, NothingToPrintIsReportedWithoutADialog) {
    QWidget window;
    design_ = ColourDesign(kYellow, kYellow, false);
    sealImage_.fill(ToQRgb(kYellow));
    ScriptedUser user;
    user.Answer(QMessageBox::Ok);
    PrintSeal(&window, sealImage_, design_, QString(), &printer_);
    EXPECT_EQ(user.seen, std::vector<QString>{NothingToOutputMessage()});
    EXPECT_FALSE(QFile::exists(pdf()));
}

// Without any printer the user hears so in Japanese and no print dialog stays open.
TEST_F(PrintDialogTest, NoPrinterIsReportedWithoutADialog) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has printers";
    QWidget window;
    ScriptedUser user;
    user.Answer(QMessageBox::Ok);
    PrintSeal(&window, sealImage_, design_, QString());
    EXPECT_EQ(user.seen, std::vector<QString>{NoPrinterMessage()});
    EXPECT_TRUE(user.Said(0).contains(QStringLiteral("プリンター")));
}

// The printer chosen in the setup stays the window's printer for the rest of the run.
TEST(CurrentPrinter, OnePerWindowForTheRun) {
    QWidget window;
    QWidget* child = new QWidget(&window);
    QPrinter& printer = CurrentPrinter(&window, QString());
    EXPECT_EQ(&CurrentPrinter(child, QString()), &printer);
    QWidget other;
    EXPECT_NE(&CurrentPrinter(&other, QString()), &printer);
}

// "PDF ファイルに出力" chosen in the printer setup is kept in the settings file when the setup
// is confirmed, so that the next run's printer writes that file again instead of going back
// to the system's printer.
TEST(CurrentPrinter, APdfFileChosenInTheSetupIsKeptForTheNextRun) {
    TempFolder folder;
    const QString chosen = folder.file(QStringLiteral("印影 out.pdf"));
    const TSealDesign design = ColourDesign(clBlack, kYellow, false);
    const QImage seal = *CropToContent(PaintSealLike(design, QRect(100, 100, 200, 200), 20), design);
    {
        MainWindow window(folder.path());
        EXPECT_TRUE(CurrentPrinter(&window, folder.path()).outputFileName().isEmpty());
        PrintDialog form(seal, design, &window, nullptr, folder.path());
        form.show();
        ScriptedUser user;
        user.Then([&](QWidget* w) {
            auto* setup = qobject_cast<QPrintDialog*>(w);
            ASSERT_TRUE(setup) << w->metaObject()->className();
            // Qt's own controls: the list of printers ends with the PDF entry.
            auto* printers = setup->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = setup->findChild<QLineEdit*>(QStringLiteral("filename"));
            ASSERT_TRUE(printers && file);
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(chosen);
            setup->accept();
        });
        QTest::mouseClick(Find<QPushButton>(form, control::print::kPrinterSetupButton),
                          Qt::LeftButton);
        EXPECT_EQ(Find<QLabel>(form, control::print::kPrinterName)->text(),
                  QStringLiteral("印影 out.pdf (PDF)"));
    }
    EXPECT_EQ(ReadPrintToPdf(folder.path()), chosen);

    MainWindow nextRun(folder.path());
    const QPrinter& printer = CurrentPrinter(&nextRun, folder.path());
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), chosen);
    const PrintDialog form(seal, design, &nextRun, nullptr, folder.path());
    EXPECT_EQ(Find<QLabel>(form, control::print::kPrinterName)->text(),
              QStringLiteral("印影 out.pdf (PDF)"));
}
