// The stamping dialog driven as a user drives it: the seal dragged and moved with the keys,
// the copy saved and compared with the stamping core's at the place the dialog showed, the
// settings kept for the next time, refusals and questions answered from the test.
#include "app/control_places.h"
#include "app/main_window.h"
#include "app/stamp_dialog.h"
#include "app/stamp_open.h"
#include "app/stamp_page_view.h"
#include "find_control.h"
#include "model/seal_design.h"
#include "output/export_scaled.h"
#include "render/screen_dpi.h"
#include "scripted_user.h"
#include "stamp/pdf_document.h"
#include "stamp/pdf_stamp.h"
#include "stamp/test_pdfs.h"
#include "support/temp_folder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace orvan;
using namespace stamp_test;

namespace {

// A step for a file dialog: notes the name it offers, then types path and presses its
// button.
ScriptedUser::Step ChooseFile(const QString& path, QString* offered = nullptr) {
    // Path and offered are captured by copy because the step runs only when the dialog appears,
    // after this function has returned; whatever offered points to must still be alive at that
    // moment.
    return [=](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_TRUE(dialog) << w->metaObject()->className();
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(nameEdit);
        // Read before the name is replaced below, so it records the dialog's suggestion: its
        // current folder joined with the pre-filled name, which the drag test compares with the
        // input's folder.
        if (offered) *offered = dialog->directory().filePath(nameEdit->text());
        nameEdit->setFocus();
        // Selecting all first makes insert replace the pre-filled name instead of adding to it.
        nameEdit->selectAll();
        nameEdit->insert(path);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(buttons);
        // The button is picked by accept mode, so the same step serves the save dialog in the
        // stamping tests and the open dialog in the menu test.
        QAbstractButton* ok = buttons->button(dialog->acceptMode() == QFileDialog::AcceptSave
                                                  ? QDialogButtonBox::Save
                                                  : QDialogButtonBox::Open);
        ASSERT_TRUE(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

// A step for the password box: types the password and presses OK.
ScriptedUser::Step TypePassword(const QString& password, QString* label = nullptr) {
    return [=](QWidget* w) {
        auto* box = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(box) << w->metaObject()->className();
        if (label) *label = box->labelText();
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        // The box must hide what is typed; a plain text echo fails the test even when the password
        // is right.
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, password);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// Both the dialog and the core request in the drag test take their seal bytes from design_, which
// is built from this, so the two stamped pages can be compared pixel for pixel.
TSealDesign TestDesign() {
    TSealDesign d = NewDesign("IPAGothic", "IPAGothic");
    d.Lines = "\x8e\x52\x93\x63";  // 山田
    d.DiameterV = d.DiameterH = 45;
    return d;
}

// Each test gets a fresh temporary folder holding a two-page invoice.pdf, with its bytes kept in
// original_ to prove later that the input was or was not rewritten.
class StampDialogTest : public testing::Test {
protected:
    // dpi_ is declared first, so it is constructed before the folder and before any dialog a test
    // opens.
    StampDialogTest() : dpi_(96) {
        input_ = folder_.file(QStringLiteral("invoice.pdf"));
        original_ = MakePdf({TestPage{}, TestPage{}});
        EXPECT_TRUE(WriteBytes(input_, original_));
    }

    std::unique_ptr<StampDialog> OpenDialog(const QString& path, const QString& password = {}) {
        TStampSource source;
        source.Document = std::make_unique<TPdfDocument>(path, password);
        source.Password = password;
        // Every dialog of a test is given the same folder_, which is where orvan.ini appears in
        // the settings test, so a second dialog can see what the first one kept.
        auto dialog = std::make_unique<StampDialog>(
            std::move(source), PrepareStampSeal(design_, folder_.path()), folder_.path());
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        StampPageView* view = Find<StampPageView>(*dialog, control::stamp::kPageView);
        // Waits up to 20 seconds for the page picture, because tests read SealRect and PixelsPerMm
        // straight after; on a timeout the failure is recorded and the dialog is still returned.
        EXPECT_TRUE(QTest::qWaitFor([view] { return view->HasPicture(); }, 20000));
        return dialog;
    }

    // The placement the boxes show.
    static TStampPlacement Shown(const StampDialog& dialog) {
        TStampPlacement p;
        // The combo's index is cast straight to the corner, so the list's items must keep the
        // enum's order.
        p.Corner = TStampCorner(Find<QComboBox>(dialog, control::stamp::kCornerList)->currentIndex());
        p.XMm = Find<QDoubleSpinBox>(dialog, control::stamp::kXEdit)->value();
        p.YMm = Find<QDoubleSpinBox>(dialog, control::stamp::kYEdit)->value();
        p.Multiply = Find<QCheckBox>(dialog, control::stamp::kMultiplyBox)->isChecked();
        // The box holds a percentage: 80 gives 0.8, as the settings test expects.
        p.Opacity = Find<QSpinBox>(dialog, control::stamp::kOpacityEdit)->value() / 100.0;
        return p;
    }

    // Only clicks; the file dialog and messages that follow must already be scripted by a
    // ScriptedUser set up before the call.
    static void Save(StampDialog& dialog) {
        QTest::mouseClick(Find<QPushButton>(dialog, control::stamp::kSaveButton), Qt::LeftButton);
    }

    TScreenDpiOverride dpi_;
    TempFolder folder_;
    TSealDesign design_ = TestDesign();
    QString input_;
    QByteArray original_;
};

TEST_F(StampDialogTest, DraggedSealIsSavedWhereTheCoreStampsTheShownPlace) {
    // The invoice of the README's picture; ORVAN_SAMPLE_DIR keeps a copy of it there.
    original_ = MakeInvoicePdf();
    ASSERT_TRUE(WriteBytes(input_, original_));
    if (const QString keep = qEnvironmentVariable("ORVAN_SAMPLE_DIR"); !keep.isEmpty())
        WriteBytes(QDir(keep).filePath(QStringLiteral("invoice.pdf")), original_);
    auto dialog = OpenDialog(input_);
    auto* view = Find<StampPageView>(*dialog, control::stamp::kPageView);
    const TStampPlacement before = Shown(*dialog);
    const double perMm = view->PixelsPerMm();
    // Guards against a zero or tiny scale, which would blow up the millimetre expectations and
    // tolerances that divide by it below.
    ASSERT_GT(perMm, 0.5);

    // Taken off its centre and dragged 40 pixels left and 30 down, in a few moves.
    const QPoint from = view->SealRect().center().toPoint() + QPoint(3, -2);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // The moves go to (-10,7), (-20,14), (-30,21) and, with the extra 2 on the fourth, (-40,30),
    // so the last move ends where the release happens.
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(view, from + QPoint(-10 * i, 7 * i + (i == 4 ? 2 : 0)));
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(-40, 30));

    const TStampPlacement shown = Shown(*dialog);
    // The drag is expected to leave the corner at top right, so the offsets below are measured
    // from the right and top edges.
    EXPECT_EQ(shown.Corner, TStampCorner::TopRight);
    // From the right edge: moving left adds to X; from the top: moving down adds to Y.
    EXPECT_NEAR(shown.XMm - before.XMm, 40 / perMm, 0.051 + 0.5 / perMm);
    EXPECT_NEAR(shown.YMm - before.YMm, 30 / perMm, 0.051 + 0.5 / perMm);
    // The dialog's own placement must equal the boxes exactly, because the core request below is
    // built from the boxes and must stamp where the dialog saved.
    EXPECT_DOUBLE_EQ(dialog->Placement().XMm, shown.XMm);
    EXPECT_DOUBLE_EQ(dialog->Placement().YMm, shown.YMm);

    const QString output = folder_.file(QStringLiteral("saved.pdf"));
    QString offered;
    {
        ScriptedUser user;
        // The file dialog is answered with the output path, then the result message with OK;
        // Said(1) is the text of that second window.
        user.Then(ChooseFile(output, &offered)).Answer(QMessageBox::Ok);
        Save(*dialog);
        // QTRY_VERIFY keeps the event loop running until both windows have been answered, or fails
        // after Qt's default wait.
        QTRY_VERIFY(user.seen.size() == 2);
        // One page of the two is reported stamped.
        EXPECT_EQ(user.Said(1), QStringLiteral("%1 に押印しました（1 ページ）。").arg(output));
    }
    // The suggested name is the input's name with a suffix, in the input's folder.
    EXPECT_EQ(offered, folder_.file(QStringLiteral("invoice_押印.pdf")));
    // Saving to another file leaves the input's bytes exactly as written.
    EXPECT_EQ(ReadBytes(input_), original_);

    // The core, as orvan-cli stamp calls it, at the place the boxes showed.
    TStampRequest request;
    request.Input = input_;
    request.Output = folder_.file(QStringLiteral("core.pdf"));
    // The seal is rendered as PDF from the same design and folder the dialog was given.
    request.SealPdf = ScaledSealBytes(design_, folder_.path(), {TOutputKind::Pdf, 0, false});
    request.Placement = shown;
    StampPdfFile(request);
    const QImage saved = RenderPage(output, 1, 150);
    const QImage core = RenderPage(request.Output, 1, 150);
    ASSERT_FALSE(saved.isNull());
    // Both pages are rendered by the same function at 150 dpi, so any difference in placement,
    // size or blending shows as unequal images.
    EXPECT_EQ(saved, core);
    // Stamping adds no text to the page: the extracted text is the input's.
    EXPECT_EQ(PdfText(output), PdfText(input_));

    // And independently: the ink's middle lies at the shown millimetres from the top right.
    const Changes ink = ChangedPixels(RenderPage(input_, 1, 150), saved);
    ASSERT_GT(ink.Count, 0);
    // 150 dots per inch over 25.4 mm per inch is about 5.91 pixels per millimetre.
    const double pxPerMm = 150 / 25.4;
    const QPointF middle = QRectF(ink.Bounds).center();
    // X counts from the right edge of a 210 mm wide page, so the middle lies at 210 − X from the
    // left: X = 20 gives 190 mm, about 1122 pixels; the 0.5 moves a pixel index to that pixel's
    // middle.
    EXPECT_NEAR((210 - shown.XMm) * pxPerMm, middle.x() + 0.5, 0.3 * pxPerMm + 1);
    EXPECT_NEAR(shown.YMm * pxPerMm, middle.y() + 0.5, 0.3 * pxPerMm + 1);
}

TEST_F(StampDialogTest, ArrowKeysMoveHalfAMillimetreAndFiveWithShift) {
    // Offsets count from the chosen corner, so the same arrow changes them in opposite ways: Right
    // lowers X on a right corner but raises it on a left one, and Down lowers Y on a bottom
    // corner.
    const struct {
        TStampCorner Corner;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        double Dx, Dy;  // the change of the shown offsets
    } cases[] = {
        {TStampCorner::TopRight, Qt::Key_Right, {}, -0.5, 0},
        {TStampCorner::TopRight, Qt::Key_Down, {}, 0, 0.5},
        {TStampCorner::TopLeft, Qt::Key_Right, Qt::ShiftModifier, 5, 0},
        {TStampCorner::TopLeft, Qt::Key_Up, {}, 0, -0.5},
        {TStampCorner::BottomRight, Qt::Key_Left, Qt::ShiftModifier, 5, 0},
        {TStampCorner::BottomLeft, Qt::Key_Down, Qt::ShiftModifier, 0, -5},
        {TStampCorner::BottomLeft, Qt::Key_Left, {}, -0.5, 0},
    };
    auto dialog = OpenDialog(input_);
    auto* view = Find<StampPageView>(*dialog, control::stamp::kPageView);
    auto* corner = Find<QComboBox>(*dialog, control::stamp::kCornerList);
    auto* x = Find<QDoubleSpinBox>(*dialog, control::stamp::kXEdit);
    auto* y = Find<QDoubleSpinBox>(*dialog, control::stamp::kYEdit);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Key));
        // Corner and offsets are set again for each case, so every change is measured from 40 and
        // 60 and none carries over from the case before.
        corner->setCurrentIndex(int(c.Corner));
        x->setValue(40);
        y->setValue(60);
        // The centre is read after the new values are shown and before the key, so the movement
        // measured below is that of the key alone.
        const QPointF centre = view->SealRect().center();
        // The key is sent to the view, which must have focus to take it.
        view->setFocus();
        QTest::keyClick(view, c.Key, c.Modifiers);
        EXPECT_DOUBLE_EQ(x->value(), 40 + c.Dx);
        EXPECT_DOUBLE_EQ(y->value(), 60 + c.Dy);
        // The seal on the screen went the way of the arrow.
        const QPointF moved = view->SealRect().center() - centre;
        // Shift is the only modifier used, so any modifier means a 5 mm step; the step is turned
        // into pixels with the view's scale.
        const double step = (c.Modifiers ? 5.0 : 0.5) * view->PixelsPerMm();
        const QPointF expected = c.Key == Qt::Key_Left    ? QPointF(-step, 0)
                                 : c.Key == Qt::Key_Right ? QPointF(step, 0)
                                 : c.Key == Qt::Key_Up    ? QPointF(0, -step)
                                                          : QPointF(0, step);
        // Whatever the corner, the seal on screen must move the way the arrow points, by exactly
        // one step.
        EXPECT_NEAR(moved.x(), expected.x(), 1e-6);
        EXPECT_NEAR(moved.y(), expected.y(), 1e-6);
    }
}

TEST_F(StampDialogTest, CornerOffsetPagesAndBlendingComeBackInTheNextDialog) {
    {
        auto dialog = OpenDialog(input_);
        Find<QComboBox>(*dialog, control::stamp::kCornerList)->setCurrentIndex(3);  // 左下
        Find<QDoubleSpinBox>(*dialog, control::stamp::kXEdit)->setValue(30.5);
        Find<QDoubleSpinBox>(*dialog, control::stamp::kYEdit)->setValue(12);
        Find<QRadioButton>(*dialog, control::stamp::kPageChoices[4])->setChecked(true);
        Find<QLineEdit>(*dialog, control::stamp::kPageListEdit)->setText(QStringLiteral("1,3-5"));
        Find<QCheckBox>(*dialog, control::stamp::kMultiplyBox)->setChecked(false);
        Find<QSpinBox>(*dialog, control::stamp::kOpacityEdit)->setValue(80);
        // Escape closes the dialog without saving a file; the settings are expected to be kept all
        // the same.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    }
    // The first dialog has been destroyed at the end of the block above, so this one can only get
    // the values back from the stored settings.
    auto dialog = OpenDialog(input_);
    const TStampPlacement p = Shown(*dialog);
    EXPECT_EQ(p.Corner, TStampCorner::BottomLeft);
    // Index 3 must be the bottom-left entry by its text as well, not only by its enum value.
    EXPECT_EQ(Find<QComboBox>(*dialog, control::stamp::kCornerList)->currentText(),
              QStringLiteral("左下"));
    EXPECT_DOUBLE_EQ(p.XMm, 30.5);
    EXPECT_DOUBLE_EQ(p.YMm, 12);
    EXPECT_FALSE(p.Multiply);
    EXPECT_DOUBLE_EQ(p.Opacity, 0.8);
    EXPECT_TRUE(Find<QRadioButton>(*dialog, control::stamp::kPageChoices[4])->isChecked());
    EXPECT_EQ(Find<QLineEdit>(*dialog, control::stamp::kPageListEdit)->text(),
              QStringLiteral("1,3-5"));
    // The settings are written into the folder given to the dialog, under a [Stamp] group.
    EXPECT_TRUE(folder_.read(QStringLiteral("orvan.ini")).contains("[Stamp]"));
}

TEST_F(StampDialogTest, SealOffThePageIsRefusedAndNothingIsWritten) {
    auto dialog = OpenDialog(input_);
    Find<QDoubleSpinBox>(*dialog, control::stamp::kXEdit)->setValue(0);  // centre on the edge
    const QString output = folder_.file(QStringLiteral("off.pdf"));
    {
        ScriptedUser user;
        // The file dialog is answered first, then the refusal message is acknowledged with OK.
        user.Then(ChooseFile(output)).Answer(QMessageBox::Ok);
        Save(*dialog);
        QTRY_VERIFY(user.seen.size() == 2);
        // The second window is a plain message box that names the input and says the seal sticks
        // out.
        EXPECT_EQ(user.classes[1], QStringLiteral("QMessageBox"));
        EXPECT_TRUE(user.Said(1).contains(input_)) << user.Said(1).toStdString();
        EXPECT_TRUE(user.Said(1).contains(QStringLiteral("はみ出します"))) << user.Said(1).toStdString();
    }
    // The refusal happens before writing, so the chosen output file is never created.
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_TRUE(dialog->isVisible());  // the user moves the seal and saves again
}

TEST_F(StampDialogTest, OriginalIsWrittenOverOnlyAfterTheUserAgrees) {
    auto dialog = OpenDialog(input_);
    {
        ScriptedUser user;
        // Choosing the input itself as the output brings a question; answering No must cancel the
        // save.
        user.Then(ChooseFile(input_)).Answer(QMessageBox::No);
        Save(*dialog);
        QTRY_VERIFY(user.seen.size() == 2);
        // The question speaks of the original document.
        EXPECT_TRUE(user.Said(1).contains(QStringLiteral("元の文書"))) << user.Said(1).toStdString();
    }
    EXPECT_EQ(ReadBytes(input_), original_);
    {
        ScriptedUser user;
        // After Yes a third window, the result message, must also be answered before the save is
        // over.
        user.Then(ChooseFile(input_)).Answer(QMessageBox::Yes).Answer(QMessageBox::Ok);
        Save(*dialog);
        QTRY_VERIFY(user.seen.size() == 3);
    }
    EXPECT_NE(ReadBytes(input_), original_);
    // The rewritten file keeps both pages, and QpdfCheck returns 0 for it.
    EXPECT_EQ(PageCountOf(input_), 2);
    EXPECT_EQ(QpdfCheck(input_), 0);
    // この頁, the first, has the seal; the second is as it was.
    const QString before = folder_.file(QStringLiteral("before.pdf"));
    // The input now holds the stamped bytes, so the untouched document is written out again from
    // original_ to render against.
    ASSERT_TRUE(WriteBytes(before, original_));
    EXPECT_NE(RenderPage(input_, 1, 100), RenderPage(before, 1, 100));
    EXPECT_EQ(RenderPage(input_, 2, 100), RenderPage(before, 2, 100));
}

// The page as the dialog draws it (Qt's PDF module) is the page poppler shows: its crop
// box, turned by its /Rotate.
TEST_F(StampDialogTest, PagesAreDrawnAsAReaderShowsThem) {
    // The crop box is given in PDF points, as lower-left and upper-right corners.
    TestPage cropped;
    cropped.CropBox = std::array<double, 4>{100, 150, 400, 600};
    TestPage landscape;
    // The landscape page swaps the A4 width and height of its media box instead of using /Rotate.
    landscape.MediaBox = {0, 0, kA4Height, kA4Width};
    // Five pages: three turned by /Rotate, one cropped and one landscape, each looped over below.
    const TestPage pages[] = {Turned(90), Turned(180), Turned(270), cropped, landscape};
    const QString path = folder_.file(QStringLiteral("kinds.pdf"));
    ASSERT_TRUE(WriteBytes(path, MakePdf(std::vector<TestPage>(std::begin(pages), std::end(pages)))));
    auto dialog = OpenDialog(path);
    auto* view = Find<StampPageView>(*dialog, control::stamp::kPageView);
    auto* zoom = Find<QSpinBox>(*dialog, control::stamp::kZoomEdit);
    // At 100 % on the fixture's 96 dpi the view is compared with poppler's render at 96 dpi, so
    // their sizes can agree within a pixel.
    zoom->setValue(100);
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        dialog->showPage(page);
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->HasPicture(); }, 20000));
        // Without the seal: the picture alone, against poppler at the same resolution.
        Find<QSpinBox>(*dialog, control::stamp::kOpacityEdit)->setValue(0);
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage reader = RenderPage(path, page, 96);
        ASSERT_LE(std::abs(shown.width() - reader.width()), 1);
        ASSERT_LE(std::abs(shown.height() - reader.height()), 1);
        // The text's dark pixels, compared by where they lie.
        const QImage a = shown.scaled(reader.width() / 4, reader.height() / 4, Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation);
        const QImage b = reader.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int differing = 0;
        int dark = 0;
        for (int yy = 0; yy < a.height(); ++yy)
            for (int xx = 0; xx < a.width(); ++xx) {
                // Dark pixels are counted on poppler's image only, as the measure of how much text
                // there is to compare.
                if (qGray(b.pixel(xx, yy)) < 200) ++dark;
                if (std::abs(qGray(a.pixel(xx, yy)) - qGray(b.pixel(xx, yy))) > 60) ++differing;
            }
        EXPECT_GT(dark, 5);
        // At most a third of the dark count may differ: with 300 dark pixels, 100 differing ones
        // still pass.
        EXPECT_LE(differing, dark / 3);
    }
}

TEST(StampOpen, PasswordIsAskedAgainUntilRightAndASignatureOnlyWithConsent) {
    TempFolder folder;
    const QString locked = folder.file(QStringLiteral("locked.pdf"));
    // The document opens only with this password.
    ASSERT_TRUE(WriteBytes(locked, MakePdf({TestPage{}}, Encrypted("himitsu"))));
    {
        QString firstLabel;
        QString secondLabel;
        ScriptedUser user;
        // The wrong password is typed first, so OpenStampSource must ask again instead of giving
        // up.
        user.Then(TypePassword(QStringLiteral("wrong"), &firstLabel))
            .Then(TypePassword(QStringLiteral("himitsu"), &secondLabel));
        std::optional<TStampSource> source = OpenStampSource(nullptr, locked);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->Password, QStringLiteral("himitsu"));
        // The two labels differ: the first asks for a password, the second says the one given was
        // wrong.
        EXPECT_TRUE(firstLabel.contains(QStringLiteral("パスワードが必要です")));
        EXPECT_TRUE(secondLabel.contains(QStringLiteral("パスワードが違います")));
    }
    const QString signedPdf = folder.file(QStringLiteral("signed.pdf"));
    ASSERT_TRUE(WriteBytes(signedPdf, MakePdf({TestPage{}}, SignedPdf())));
    // Answering No to the signature question must give no source; Yes must give one that allows
    // breaking the signature.
    for (const bool agree : {false, true}) {
        ScriptedUser user;
        user.Answer(agree ? QMessageBox::Yes : QMessageBox::No);
        const std::optional<TStampSource> source = OpenStampSource(nullptr, signedPdf);
        EXPECT_EQ(bool(source), agree);
        if (source) {
            EXPECT_TRUE(source->AllowBreakingSignature);
        }
        EXPECT_TRUE(user.Said(0).contains(QStringLiteral("電子署名"))) << user.Said(0).toStdString();
    }
}

TEST(StampMenu, FileMenuOpensADocumentIntoTheStampingDialog) {
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("menu.pdf"));
    ASSERT_TRUE(WriteBytes(path, MakePdf({TestPage{}, TestPage{}, TestPage{}})));
    MainWindow window(folder.path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* action = Find<QAction>(window, control::kStampAction);
    // The menu entry's text and its Ctrl+Shift+P shortcut are both fixed here.
    EXPECT_EQ(action->text(), QStringLiteral("PD&Fに押印…"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ScriptedUser user;
    // The dialog comes from the stamping module, with its own copy of the class: known by
    // its class name, not by a cast.
    user.Then(ChooseFile(path)).Then([](QWidget* w) {
        EXPECT_STREQ(w->metaObject()->className(), "orvan::StampDialog");
        auto* dialog = qobject_cast<QDialog*>(w);
        ASSERT_TRUE(dialog) << w->metaObject()->className();
        // The page box's maximum follows the three-page document that was opened.
        EXPECT_EQ(Find<QSpinBox>(*dialog, control::stamp::kPageEdit)->maximum(), 3);
        dialog->reject();
    });
    action->trigger();
    // The count is read straight after trigger, so both windows must have come and gone within
    // that call.
    EXPECT_EQ(user.classes.size(), 2u);
}

}  // namespace
