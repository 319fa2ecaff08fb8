// The pressed look in the window: the export and print dialogs' group "押印風" starts as the
// settings file keeps it, is kept there and applies to what they write; the clipboard takes
// it; "押印風を表示" shows it in the preview without touching the design.
#include "app/main_window.h"
#include "app/print_dialog.h"
#include "app/seal_document.h"
#include "app/seal_preview.h"
#include "find_control.h"
#include "output/export_scaled.h"
#include "output/pressed_print.h"
#include "output/pressed_settings.h"
#include "scripted_user.h"
#include "support/pdf_pages.h"
#include "support/temp_folder.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

class PressedLookWindowTest : public testing::Test {
protected:
    // Showing the window and waiting until it is exposed comes first, so the dialogs, actions and
    // key clicks below act on a window that is on screen. The fixture's `folder` member is
    // declared before `window`, so it is built first and its path is ready for the window to use
    // as its settings folder.
    PressedLookWindowTest() : window(folder.path()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    const TSealDesign& Design() { return window.Document().Design(); }

    TempFolder folder;
    MainWindow window;
};

TEST_F(PressedLookWindowTest, ExportDialogOffersKeepsAndAppliesTheLook) {
    // A seed kept from the first version of the pattern.
    WritePressedSettings(folder.path(), {true, {60, 0, -1.5, 11, 1}});
    // The script is set up before the export action is triggered, because the trigger blocks in
    // the modal file dialog. The lambda handles that dialog, and the answer Ok then handles the
    // message box that comes after it.
    ScriptedUser user;
    QString firstSeed;
    user.Then([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dialog);
            auto* group = Find<QGroupBox>(*dialog, control::press::kGroup);
            EXPECT_EQ(group->title(), QStringLiteral("押印風"));
            EXPECT_TRUE(group->isChecked());
            EXPECT_EQ(Find<QSpinBox>(*dialog, control::press::kKasureEdit)->value(), 60);
            EXPECT_EQ(Find<QDoubleSpinBox>(*dialog, control::press::kTiltEdit)->value(), -1.5);
            auto* seed = Find<QLineEdit>(*dialog, control::press::kSeedEdit);
            EXPECT_EQ(seed->text(), QStringLiteral("11"));
            auto* another = Find<QPushButton>(*dialog, control::press::kNewPatternButton);
            EXPECT_EQ(another->text(), QStringLiteral("別の模様"));
            QTest::mouseClick(another, Qt::LeftButton);
            // The seed is read after the click, so `firstSeed` holds the new pattern's seed, which
            // the saved settings must match.
            firstSeed = seed->text();
            EXPECT_NE(firstSeed, QStringLiteral("11"));
            // The note says what PDF and SVG make of the look.
            EXPECT_TRUE(Find<QLabel>(*dialog, control::press::kNote)->text().contains(QStringLiteral("600 dpi")));
            // Setting 70 here, against the 60 read from the file, proves that the dialog's value
            // is what gets kept.
            Find<QSpinBox>(*dialog, control::press::kKasureEdit)->setValue(70);
            // "fileNameEdit" and "buttonBox" are the child names of Qt's own file dialog. The name
            // is typed without an extension, and "seal.png" is expected, so the offered type
            // supplies the extension.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder.file(QStringLiteral("seal")));
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save),
                              Qt::LeftButton);
        })
        .Answer(QMessageBox::Ok);
    Find<QAction>(window, control::kExportAction)->trigger();
    // The settings are read only after the trigger returns, by which time the dialog has closed
    // and saved them.
    const TPressedSettings kept = ReadPressedSettings(folder.path());
    EXPECT_TRUE(kept.On);
    EXPECT_EQ(kept.Look.Kasure, 70);
    EXPECT_EQ(QString::number(kept.Look.Seed), firstSeed);
    EXPECT_EQ(kept.Look.Version, kPressVersion) << "a new seed takes the newest version";
    // The offered type, the transparent PNG, with the look at the screen's pixels.
    QFile written(folder.file(QStringLiteral("seal.png")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
              ScaledSealBytes(Design(), folder.path(), {TOutputKind::TransparentPng, 0, false, kept.Look}));
}

// The print dialog prints the look at the printer's resolution: voids leave less ink on the
// page than the plain seal; the group's state is kept at each print.
TEST_F(PressedLookWindowTest, PrintDialogPrintsTheLook) {
    window.Document().Edit([](TSealDesign& d) { d.Lines = "\x8E\x52"; });  // 山
    // A Kasure of 90 gives heavy voids, so the pressed print falls well below the plain one.
    WritePressedSettings(folder.path(), {true, {90, 0, 0, 3}});
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    auto inkOnPage = [&](bool pressed) {
        const QString pdf = folder.file(pressed ? QStringLiteral("pressed.pdf") : QStringLiteral("plain.pdf"));
        printer.setOutputFileName(pdf);
        // A new dialog is built on each call, so it reads the settings file afresh.
        PrintDialog form(window.Document().SealImage(), Design(), &window, &printer, folder.path());
        auto* group = Find<QGroupBox>(form, control::press::kGroup);
        EXPECT_TRUE(group->isChecked());  // as kept
        group->setChecked(pressed);
        QTest::mouseClick(Find<QPushButton>(form, control::print::kPrintButton), Qt::LeftButton);
        EXPECT_EQ(ReadPressedSettings(folder.path()).On, pressed);
        // Writing the settings back with the group on makes the second call's dialog also open
        // checked, as its check on the group expects.
        WritePressedSettings(folder.path(), {true, {90, 0, 0, 3}});
        const QImage page = RenderPdfPage(pdf, 150, folder.file(QStringLiteral("page")));
        int ink = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) ink += qGreen(page.pixel(x, y)) < 128;
        return page.isNull() ? -1 : ink;
    };
    const int plain = inkOnPage(false);
    const int pressed = inkOnPage(true);
    // `inkOnPage` returns -1 when the page could not be drawn back, so the skip comes after both
    // calls.
    if (plain < 0) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_GT(plain, 0);
    // Integer arithmetic: with plain at 10000 ink pixels, pressed must be under 8000.
    EXPECT_LT(pressed, plain * 8 / 10);
    EXPECT_GT(pressed, 0);
}

TEST_F(PressedLookWindowTest, CopyTakesTheLookWhenItIsOn) {
    Find<QTabWidget>(window, control::kPages)->tabBar()->setFocus();
    for (const bool on : {true, false}) {
        // The same loop checks both states; when the look is off, `EffectiveLook(kept)` gives what
        // the copy should use.
        const TPressedSettings kept{on, {40, 10, 2, 5}};
        WritePressedSettings(folder.path(), kept);
        // Clearing the clipboard first keeps the previous pass's image from satisfying the check.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_TRUE(data && data->hasFormat(QStringLiteral("image/png")));
        EXPECT_EQ(data->data(QStringLiteral("image/png")),
                  ScaledSealBytes(Design(), folder.path(), {TOutputKind::AlphaPng, 600, true, EffectiveLook(kept)}))
            << on;
    }
}

TEST_F(PressedLookWindowTest, PreviewShowsTheLookWithoutChangingTheDesign) {
    // The group is off in the settings, yet the preview toggle still shows the look with these
    // values.
    WritePressedSettings(folder.path(), {false, {50, 30, 3, 9}});
    // Taking these snapshots lets the test prove that showing the look neither changes the design
    // nor marks the document edited.
    const TSealDesign before = Design();
    const bool edited = window.Document().Edited();
    auto* preview = Find<SealPreview>(window, control::kPreview);
    auto* toggle = Find<QAction>(window, control::kPressedPreviewAction);
    EXPECT_EQ(toggle->text(), QStringLiteral("押印風を表示"));
    EXPECT_EQ(preview->Image(), window.Document().SealImage());
    toggle->trigger();
    EXPECT_EQ(preview->Image(), PressedPreviewImage(Design(), folder.path(), {50, 30, 3, 9}));
    EXPECT_NE(preview->Image(), window.Document().SealImage());
    EXPECT_EQ(Design(), before);
    EXPECT_EQ(window.Document().Edited(), edited);
    // An edit redraws it pressed.
    window.Document().Edit([](TSealDesign& d) { d.Lines = "\x8E\x52"; });
    // After the edit, the preview is redrawn pressed from the new design rather than left as the
    // old image.
    EXPECT_EQ(preview->Image(), PressedPreviewImage(Design(), folder.path(), {50, 30, 3, 9}));
    // A second trigger turns the look off, and the plain seal image comes back.
    toggle->trigger();
    EXPECT_EQ(preview->Image(), window.Document().SealImage());
}

}  // namespace
