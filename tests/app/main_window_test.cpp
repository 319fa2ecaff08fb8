/*
 * Drives the main window through simulated keys, mouse clicks, pastes and input-method commits,
 * then checks the document's design, its edited flag and the preview image. The fixture builds a
 * window over a fresh temporary folder and waits until it is shown and active so focus and key
 * events reach widgets. ChangeState and MarkClean set the editor state directly, bypassing the
 * coupling rules. TypeInto and PasteInto fill number boxes. ExpectPreviewIsTheRender compares the
 * preview with an independent RenderSeal of the same design and folder settings. Dialogs and
 * message boxes are answered by a ScriptedUser set up before the action that opens them, which
 * records what appeared.
 */
#include "app/color_panel.h"
#include "find_control.h"
#include "app/font_list_view.h"
#include "app/layout_page.h"
#include "app/main_window.h"
#include "app/memo_edit.h"
#include "app/preview_area.h"
#include "app/seal_document.h"
#include "app/seal_preview.h"
#include "app/spin_field.h"
#include "app/text_page.h"
#include "model/orvan_error.h"
#include "model/sjis.h"
#include "model/text_limit.h"
#include "render/settings_cache.h"
#include "render/seal_render.h"
#include "support/temp_folder.h"
#include "scripted_user.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace orvan;

namespace {

// Types text as key presses that carry it (QTest::keyClicks knows ASCII keys only).
void TypeText(QWidget* w, const QString& text) {
    // Each QChar goes out as one press-and-release with no key code and the character as the event
    // text, so a widget that reads the text inserts characters such as 山 as if typed.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Each test gets its own folder and window, so edits, settings files and the clipboard-driven
// state of one test start over in the next.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : window(folder.path()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Activation is awaited as well as exposure because setFocus and key clicks only reach the
        // focused widget of the active window.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    SealDocument& doc() { return window.Document(); }
    // A state put in as a load would, without the coupling rules; one that cannot be drawn
    // (a face that is not selected) is in place all the same.
    template <typename Change>
    void ChangeState(Change change) {
        // The whole state is copied, changed by the caller and put back, so fields the lambda
        // leaves alone keep their current values.
        TEditorState state = doc().State();
        change(state);
        try {
            // ReplaceState may throw OrvanError for a design it cannot draw; the catch lets a test
            // set up such a state, as the failing-edit test does by clearing FullFont.
            doc().ReplaceState(state);
        } catch (const OrvanError&) {
        }
    }
    // The design as it stands counts as saved.
    void MarkClean() {
        // Only the flag changes, so a following click that alters nothing must leave Edited false
        // for the test to pass.
        ChangeState([](TEditorState& s) { s.Edited = false; });
    }
    const TSealDesign& design() { return window.Document().Design(); }
    TextPage& text() { return *Find<TextPage>(window, control::kTextPage); }
    LayoutPage& layout() { return *Find<LayoutPage>(window, control::kLayoutPage); }

    void ShowLayoutPage() {
        // The layout page must be current for its controls to be visible, which isVisible checks
        // and real mouse clicks on them depend on.
        Find<QTabWidget>(window, control::kPages)
            ->setCurrentWidget(Find<LayoutPage>(window, control::kLayoutPage));
    }

    // Replaces the number box's text as a user would: select all, then type.
    static void TypeInto(SpinField* box, const QString& text) {
        box->setFocus();
        // Ctrl+A selects the whole text so what follows replaces it rather than appending.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // Empty text is reached by deleting the selection; keyClicks sends one key per character,
        // so every prefix of the text takes effect in turn.
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    // Replaces the number box's text in one stroke, by pasting.
    static void PasteInto(SpinField* box, const QString& text) {
        box->setFocus();
        // The clipboard is filled first so the single Ctrl+V replaces the selection in one edit; a
        // typed "30" would first set a diameter of 3, whose narrower slider range could pull
        // ShiftY below the 10 expected later.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // The preview shows exactly what RenderSeal paints for the document's design.
    void ExpectPreviewIsTheRender() {
        QImage expected;
        // The expected image uses the char-box options read from the same folder the window was
        // given, so both sides lay text out with the same settings.
        RenderSeal(expected, design(), CurrentCharBoxOptions(folder.path()));
        const QImage shown = Find<SealPreview>(window, control::kPreview)->Image();
        ASSERT_EQ(shown.size(), expected.size());
        // Both images are compared as RGB32 so a difference in pixel format or alpha alone does
        // not fail the check.
        EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
                    expected.convertToFormat(QImage::Format_RGB32));
        // And the panel paints it inside its frame.
        const QImage grabbed = Find<SealPreview>(window, control::kPreview)
                                   ->grab()
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        // The grab includes the panel's frame, so the seal starts one pixel in from the top left;
        // copying kSealWidth by kSealHeight from (1,1) isolates it.
        EXPECT_EQ(grabbed.copy(1, 1, kSealWidth, kSealHeight),
                  expected.convertToFormat(QImage::Format_RGB32));
    }

    // Declared before window so it is constructed first and its path exists when the window's
    // constructor receives it.
    TempFolder folder;
    MainWindow window;
};

TEST_F(MainWindowTest, StartsWithANewDesignNotEdited) {
    // The "[*]" is Qt's modified marker, shown only while windowModified is set, so the title
    // stays exactly this text while nothing is edited.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("[*]Orvan"));
    EXPECT_FALSE(window.isWindowModified());
    EXPECT_EQ(Find<QWidget>(window, control::kClientArea)->size(), QSize(819, 620));
    // A new design is built from the first face of the full-width list and the first of the
    // half-width list.
    EXPECT_EQ(design(), NewDesign(FirstFace(doc().Fonts().Full), FirstFace(doc().Fonts().Half)));
    EXPECT_FALSE(doc().Edited());
    EXPECT_EQ(doc().EditingNr(), -1);
    EXPECT_EQ(Find<QTabWidget>(window, control::kPages)->currentWidget(),
              Find<TextPage>(window, control::kTextPage));
    // Both horizontal boxes start disabled because their match boxes start checked; the match test
    // shows unchecking enables them.
    EXPECT_FALSE(Find<SpinField>(layout(), control::kDiameterHBox)->isEnabled());
    EXPECT_FALSE(Find<SpinField>(layout(), control::kCornerHBox)->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(layout(), control::kHalfWordUnitsBox)->isHidden());
    EXPECT_TRUE(Find<QWidget>(layout(), control::kCornerPanel)->isHidden());
    EXPECT_TRUE(Find<QToolButton>(layout(), control::kDirectionButtons[0])->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(layout(), control::kMatchDiameterBox)->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(layout(), control::kMatchCornerBox)->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(layout(), control::kBackInsideOnlyBox)->isChecked());
    EXPECT_EQ(Find<SpinField>(layout(), control::kDiameterVBox)->text(), QStringLiteral("45"));
    EXPECT_EQ(Find<SpinField>(layout(), control::kFrameWidthBox)->text(), QStringLiteral("2"));
    // The sliders' working range follows the 45-pixel diameters.
    for (const ControlPlace& place : control::kSliders) {
        const QSlider* slider = Find<QSlider>(window, place);
        EXPECT_EQ(slider->minimum(), -15) << slider->objectName().toStdString();
        EXPECT_EQ(slider->maximum(), 15);
        EXPECT_EQ(slider->value(), 0);
    }
    ExpectPreviewIsTheRender();
}

TEST_F(MainWindowTest, TypingTextRedrawsAndSetsEdited) {
    MemoEdit* memo = Find<MemoEdit>(text(), control::kTextBox);
    memo->setFocus();
    TypeText(memo, QStringLiteral("山田"));
    // Return is stored in the design as a CR LF pair, Shift-JIS encoded with the rest of the text.
    QTest::keyClick(memo, Qt::Key_Return);
    TypeText(memo, QStringLiteral("太郎"));
    EXPECT_EQ(design().Lines, ToSjis(QStringLiteral("山田\r\n太郎")));
    EXPECT_TRUE(doc().Edited());
    ExpectPreviewIsTheRender();
    // Something was drawn besides the background and the frame of an empty design.
    QImage empty;
    // A copy of the design with no lines, rendered the same way, stands for an empty seal; the
    // preview must differ from it.
    TSealDesign blank = design();
    blank.Lines.clear();
    RenderSeal(empty, blank, CurrentCharBoxOptions(folder.path()));
    EXPECT_NE(Find<SealPreview>(window, control::kPreview)->Image(), empty);

    // SetDefaults clears the text box as well as the design, and the reset counts as not edited.
    window.SetDefaults();
    EXPECT_FALSE(doc().Edited());
    EXPECT_TRUE(design().Lines.empty());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(MainWindowTest, ACharacterOutsideShiftJisIsRefusedWithTheMessage) {
    MemoEdit* memo = Find<MemoEdit>(text(), control::kTextBox);
    memo->setFocus();
    TypeText(memo, QStringLiteral("山"));
    const std::string before = design().Lines;
    const QString snowman = QString(QChar(0x2603));  // ☃, not in CP932
    {
        ScriptedUser user;
        user.Answer(QMessageBox::Ok);
        // The key event carries only text with key code 0, the way a layout would deliver a
        // character outside the key map.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, snowman);
        QApplication::sendEvent(memo, &press);
        EXPECT_FALSE(user.seen.empty());
        EXPECT_EQ(user.Said(0), NotSjisMessage(snowman));
    }
    {
        ScriptedUser user;
        user.Answer(QMessageBox::Ok);
        // The paste mixes an accepted 田 with the snowman; the whole paste is refused, which is why
        // the box still holds only 山 afterwards.
        QApplication::clipboard()->setText(QStringLiteral("田") + snowman);
        memo->paste();
        EXPECT_FALSE(user.seen.empty());
        EXPECT_EQ(user.Said(0), NotSjisMessage(snowman));
    }
    {
        ScriptedUser user;
        user.Answer(QMessageBox::Ok);
        // An input-method commit is a third way in; only the appearance of a message is checked
        // for it.
        QInputMethodEvent commit;
        commit.setCommitString(snowman);
        QApplication::sendEvent(memo, &commit);
        EXPECT_FALSE(user.seen.empty());
    }
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("山"));
    EXPECT_EQ(design().Lines, before);
    // Text that Shift-JIS holds goes through every one of those ways.
    QApplication::clipboard()->setText(QStringLiteral("ｱ"));
    memo->paste();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("森"));
    QApplication::sendEvent(memo, &commit);
    EXPECT_EQ(design().Lines, ToSjis(QStringLiteral("山ｱ森")));
}

// The text box takes no more than the record's 200 bytes (Shift-JIS, a line break two):
// a key, a line break, a paste or an input method's text that would go past them is
// refused whole, the design keeps its text, the cursor stays where the insertion began,
// and the notice line under the box says why (no box pops up). The text is never cut.
TEST_F(MainWindowTest, TextPastTheRecordsLengthIsRefusedWithTheReasonUnderTheBox) {
    MemoEdit* memo = Find<MemoEdit>(text(), control::kTextBox);
    QLabel* notice = Find<QLabel>(text(), control::kDateNotice);
    memo->setFocus();
    const QString yama = QStringLiteral("山");
    // Each 山 is two bytes in Shift-JIS, so 99 of them make 198 bytes and the two ASCII letters
    // bring the text to exactly 200.
    QApplication::clipboard()->setText(yama.repeated(99));
    memo->paste();
    TypeText(memo, QStringLiteral("ab"));  // 200 bytes: taken
    const QString full = yama.repeated(99) + QStringLiteral("ab");
    ASSERT_EQ(design().Lines, ToSjis(full));
    EXPECT_TRUE(notice->toolTip().isEmpty());
    // No steps are scripted; any message box that appeared would be recorded in seen, which is
    // checked empty at the end.
    const ScriptedUser user;  // no box is expected
    // bytes is the length the text would have reached: one key 201, a CR LF break 202, a pasted 山山
    // 204, a committed 山 202.
    const struct {
        const char* way;
        std::function<void()> insert;
        std::size_t bytes;
    } ways[] = {
        {"key", [&] { TypeText(memo, QStringLiteral("c")); }, 201},
        {"line break", [&] { QTest::keyClick(memo, Qt::Key_Return); }, 202},
        {"paste", [&] {
             QApplication::clipboard()->setText(yama + yama);
             memo->paste();
         }, 204},
        {"input method", [&] {
             QInputMethodEvent commit;
             commit.setCommitString(yama);
             QApplication::sendEvent(memo, &commit);
         }, 202},
    };
    for (const auto& w : ways) {
        QTextCursor cursor = memo->textCursor();
        // The cursor is put at 10 before each try so the check below shows that a refused
        // insertion leaves it there.
        cursor.setPosition(10);
        memo->setTextCursor(cursor);
        w.insert();
        EXPECT_EQ(memo->toPlainText(), full) << w.way;
        EXPECT_EQ(memo->textCursor().position(), 10) << w.way;
        EXPECT_EQ(design().Lines, ToSjis(full)) << w.way;
        // The tooltip carries the message for the length that was attempted, and the label itself
        // shows some text while a refusal stands.
        EXPECT_EQ(notice->toolTip(), TextTooLongMessage(w.bytes)) << w.way;
        EXPECT_FALSE(notice->text().isEmpty()) << w.way;
    }
    // Room made, the box takes text again and the notice goes.
    QTest::keyClick(memo, Qt::Key_Backspace);
    TypeText(memo, QStringLiteral("c"));
    EXPECT_EQ(design().Lines, ToSjis(yama.repeated(9) + QStringLiteral("c") + yama.repeated(89) + QStringLiteral("ab")));
    EXPECT_TRUE(notice->toolTip().isEmpty());
    EXPECT_TRUE(user.seen.empty());
}

TEST_F(MainWindowTest, AMatchBoxOffIsNoEditOnWithDifferentValuesIsOne) {
    ShowLayoutPage();
    // The corner boxes stand on the rectangle's panel.
    Find<QComboBox>(layout(), control::kShapeList)->setCurrentIndex(FrameRectangle);
    ASSERT_TRUE(Find<QWidget>(layout(), control::kCornerPanel)->isVisible());
    // followed is the value the follower copies while matched, following is the field it edits,
    // flag is the match setting.
    struct Match {
        QCheckBox* box;
        SpinField* follower;
        int TSealDesign::*followed;
        int TSealDesign::*following;
        bool TSealDesign::*flag;
    };
    const Match matches[] = {
        {Find<QCheckBox>(layout(), control::kMatchDiameterBox),
         Find<SpinField>(layout(), control::kDiameterHBox), &TSealDesign::DiameterV,
         &TSealDesign::DiameterH, &TSealDesign::MatchDiameter},
        {Find<QCheckBox>(layout(), control::kMatchCornerBox),
         Find<SpinField>(layout(), control::kCornerHBox), &TSealDesign::CornerV,
         &TSealDesign::CornerH, &TSealDesign::MatchCorner},
    };
    for (const Match& m : matches) {
        SCOPED_TRACE(m.box->objectName().toStdString());
        // Marked clean before each click so Edited reflects only that click.
        MarkClean();
        const QImage before = Find<SealPreview>(window, control::kPreview)->Image();
        // Unchecking while both values are equal changes nothing drawn, so neither Edited nor the
        // preview changes.
        QTest::mouseClick(m.box, Qt::LeftButton);
        EXPECT_FALSE(design().*m.flag);
        EXPECT_FALSE(doc().Edited());
        EXPECT_EQ(Find<SealPreview>(window, control::kPreview)->Image(), before);
        EXPECT_TRUE(m.follower->isEnabled());

        TypeInto(m.follower, QStringLiteral("9"));
        EXPECT_EQ(design().*m.following, 9);
        MarkClean();
        // Re-checking with different values copies the followed value over the 9 and disables the
        // follower, which counts as an edit.
        QTest::mouseClick(m.box, Qt::LeftButton);
        EXPECT_TRUE(design().*m.flag);
        EXPECT_EQ(design().*m.following, design().*m.followed);
        EXPECT_EQ(m.follower->Value(), design().*m.followed);
        EXPECT_FALSE(m.follower->isEnabled());
        EXPECT_TRUE(doc().Edited());
        ExpectPreviewIsTheRender();
    }
}

TEST_F(MainWindowTest, ANumberBoxKeepsItsLastValidValueAndShowsWhatWasTyped) {
    ShowLayoutPage();
    SpinField* box = Find<SpinField>(layout(), control::kDiameterVBox);
    // Each case replaces the text key by key, so every prefix is typed too: "401" passes
    // through 4 and 40, and the 401 that follows leaves 40 in effect.
    struct Case {
        QString typed;
        int inEffect;
    };
    // The boxes accept 1 to 400: 400 is taken, 401 and 0 are not, and "1,00" ends at 100 because
    // the comma does not stop its digits from taking effect.
    const Case cases[] = {
        {QStringLiteral("60"), 60},    {QString(), 60},
        {QStringLiteral("401"), 40},   {QStringLiteral("0"), 40},
        {QStringLiteral("abc"), 40},   {QStringLiteral("-5"), 40},
        {QStringLiteral("1,00"), 100}, {QStringLiteral("400"), 400},
    };
    for (const Case& c : cases) {
        TypeInto(box, c.typed);
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_EQ(design().DiameterV, c.inEffect) << c.typed.toStdString();
        EXPECT_EQ(design().DiameterH, c.inEffect) << "follows while matched";
    }
    // Leaving a box keeps what was typed in it.
    TypeInto(box, QStringLiteral("4x"));
    Find<SpinField>(layout(), control::kFrameWidthBox)->setFocus();
    ASSERT_FALSE(box->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("4x"));
    EXPECT_EQ(design().DiameterV, 4);
    TypeInto(box, QStringLiteral("400"));
    // The spinner's keys step within the range without wrapping and write the value.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(design().DiameterV, 400);
    EXPECT_EQ(box->text(), QStringLiteral("400"));
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(design().DiameterV, 399);
    EXPECT_EQ(box->text(), QStringLiteral("399"));
    TypeInto(box, QStringLiteral("1"));
    // At the minimum 1 Down stays at 1.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(design().DiameterV, 1);
    // A diameter of 1 leaves the vertical sliders no room.
    EXPECT_EQ(Find<QSlider>(window, control::kSliders[1])->minimum(), 0);
    EXPECT_EQ(Find<QSlider>(window, control::kSliders[1])->maximum(), 0);
    // The number box has input methods off, so only the text box can receive composed text.
    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(
        Find<MemoEdit>(text(), control::kTextBox)->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(MainWindowTest, LoweringTheDiameterPullsASliderIntoItsRange) {
    // The fourth slider is the one whose value the design holds as ShiftY.
    QSlider* shiftY = Find<QSlider>(window, control::kSliders[3]);
    shiftY->setFocus();
    QTest::keyClick(shiftY, Qt::Key_End);  // the vertical slider's far end: its maximum
    EXPECT_EQ(design().ShiftY, 15);
    ShowLayoutPage();
    PasteInto(Find<SpinField>(layout(), control::kDiameterVBox), QStringLiteral("30"));
    EXPECT_EQ(design().DiameterV, 30);
    // Diameter 30 narrows the range to ±10, so ShiftY is pulled from 15 to 10 and the slider
    // follows.
    EXPECT_EQ(design().ShiftY, 10);
    EXPECT_EQ(shiftY->value(), 10);
    EXPECT_EQ(shiftY->maximum(), 10);
    ExpectPreviewIsTheRender();
}

TEST_F(MainWindowTest, ChoosingTheSameColourStillSetsEdited) {
    ShowLayoutPage();
    ScriptedUser user;
    user.Then([&](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // The dialog opens on the current ink colour, red; accepting it unchanged still counts as
        // an edit.
        EXPECT_EQ(dialog->currentColor(), QColor(Qt::red));
        dialog->accept();
    });
    QTest::mouseClick(Find<ColorPanel>(layout(), control::kInkColorPanel), Qt::LeftButton);
    EXPECT_FALSE(user.seen.empty());
    EXPECT_EQ(design().InkColor, clRed);
    EXPECT_TRUE(doc().Edited());
}

TEST_F(MainWindowTest, ANewColourRedrawsWithoutTheCouplingRules) {
    ShowLayoutPage();
    // A design the rules would change: matched diameters that differ.
    ChangeState([](TEditorState& s) { s.Design.DiameterH = 80; });
    ScriptedUser user;
    user.Then([&](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(0, 0, 255));
        dialog->accept();
    });
    QTest::mouseClick(Find<ColorPanel>(layout(), control::kBackColorPanel), Qt::LeftButton);
    EXPECT_EQ(design().BackColor, MakeColor(0, 0, 255));
    EXPECT_EQ(design().DiameterH, 80);
    EXPECT_TRUE(doc().Edited());
    ExpectPreviewIsTheRender();

    MarkClean();
    // Rejecting the dialog leaves the colour and the clean flag as they were; seen now counts both
    // dialogs.
    user.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(Find<ColorPanel>(layout(), control::kInkColorPanel), Qt::LeftButton);
    EXPECT_EQ(user.seen.size(), 2u);
    EXPECT_FALSE(doc().Edited());
    EXPECT_EQ(design().InkColor, clRed);
}

TEST_F(MainWindowTest, DirectionButtonsShowTheWordBoxOnlyForRows) {
    ShowLayoutPage();
    // The third button sets Direction 3; directions 3 and 4 show the word-units box and 2 hides
    // it.
    QTest::mouseClick(Find<QToolButton>(layout(), control::kDirectionButtons[2]), Qt::LeftButton);
    EXPECT_EQ(design().Direction, 3);
    EXPECT_TRUE(Find<QCheckBox>(layout(), control::kHalfWordUnitsBox)->isVisible());
    QTest::mouseClick(Find<QCheckBox>(layout(), control::kHalfWordUnitsBox), Qt::LeftButton);
    EXPECT_TRUE(design().HalfWordUnits);
    QTest::mouseClick(Find<QToolButton>(layout(), control::kDirectionButtons[1]), Qt::LeftButton);
    EXPECT_EQ(design().Direction, 2);
    EXPECT_FALSE(Find<QCheckBox>(layout(), control::kHalfWordUnitsBox)->isVisible());
    // Hiding the box does not reset HalfWordUnits, so it shows checked when direction 4 brings it
    // back.
    EXPECT_TRUE(design().HalfWordUnits);
    QTest::mouseClick(Find<QToolButton>(layout(), control::kDirectionButtons[3]), Qt::LeftButton);
    EXPECT_TRUE(Find<QCheckBox>(layout(), control::kHalfWordUnitsBox)->isVisible());
    EXPECT_TRUE(Find<QCheckBox>(layout(), control::kHalfWordUnitsBox)->isChecked());
    int checked = 0;
    // The direction buttons are exclusive: exactly one stays checked.
    for (const ControlPlace& place : control::kDirectionButtons)
        checked += Find<QToolButton>(layout(), place)->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(Find<QToolButton>(layout(), control::kDirectionButtons[3])->isChecked());

    // The rectangle shows the corner panel.
    Find<QComboBox>(layout(), control::kShapeList)->setFocus();
    // One Down from the starting shape selects FrameRectangle, which shows the corner panel.
    QTest::keyClick(Find<QComboBox>(layout(), control::kShapeList), Qt::Key_Down);
    EXPECT_EQ(design().FrameShape, FrameRectangle);
    EXPECT_TRUE(Find<QWidget>(layout(), control::kCornerPanel)->isVisible());
    ExpectPreviewIsTheRender();
}

TEST_F(MainWindowTest, SameAsFullCopiesTheFaceAndStylesAndDisablesTheHalfControls) {
    QTest::mouseClick(Find<QCheckBox>(text(), control::kStyleBoxes[0]),
                      Qt::LeftButton);  // full bold
    // Turning the box on copies the full face and its bold style to the half-width side and
    // disables the half-width list and style boxes.
    QTest::mouseClick(Find<QCheckBox>(text(), control::kHalfSameAsFullBox), Qt::LeftButton);
    EXPECT_TRUE(design().HalfSameAsFull);
    EXPECT_EQ(design().HalfFont, design().FullFont);
    EXPECT_TRUE(design().HalfBold);
    EXPECT_TRUE(Find<QCheckBox>(text(), control::kStyleBoxes[4])->isChecked());
    EXPECT_FALSE(Find<FontListView>(text(), control::kHalfFontList)->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(text(), control::kStyleBoxes[4])->isEnabled());
    // Turning it off enables the half-width list again but keeps the copied style.
    QTest::mouseClick(Find<QCheckBox>(text(), control::kHalfSameAsFullBox), Qt::LeftButton);
    EXPECT_TRUE(Find<FontListView>(text(), control::kHalfFontList)->isEnabled());
    EXPECT_TRUE(design().HalfBold);
}

TEST_F(MainWindowTest, AFailingEditReachesTheUserInOneErrorBoxAndTheProgramGoesOn) {
    // With no full face the same-as-full copy cannot be made, so the click below fails.
    ChangeState([](TEditorState& s) { s.Design.FullFont.clear(); });  // as when a stored design names a missing face
    ScriptedUser user;
    user.Answer(QMessageBox::Ok);
    QTest::mouseClick(Find<QCheckBox>(text(), control::kHalfSameAsFullBox), Qt::LeftButton);
    EXPECT_FALSE(user.seen.empty());
    EXPECT_FALSE(user.Said(0).isEmpty());
    // The failed edit shows one message, leaves Edited false and leaves the check box as clicked.
    EXPECT_FALSE(doc().Edited());
    EXPECT_TRUE(Find<QCheckBox>(text(), control::kHalfSameAsFullBox)->isChecked());
    // The window goes on: picking a face mends the design.
    QListWidget* list = Find<FontListView>(text(), control::kFullFontList);
    ASSERT_GT(list->count(), 0);
    // Picking a face mends the design; with same-as-full on, the half face follows it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(FromSjis(design().FullFont), list->item(0)->text());
    EXPECT_EQ(design().HalfFont, design().FullFont);
    EXPECT_TRUE(doc().Edited());
}

TEST_F(MainWindowTest, FontListsHoldTheFontsWithTheFirstSelected) {
    struct List {
        FontListView* view;
        const std::vector<std::string>& faces;
    };
    for (const List& list :
         {List{Find<FontListView>(text(), control::kFullFontList), doc().Fonts().Full},
          List{Find<FontListView>(text(), control::kHalfFontList), doc().Fonts().Half}}) {
        ASSERT_EQ(std::size_t(list.view->count()), list.faces.size());
        ASSERT_FALSE(list.faces.empty());
        EXPECT_EQ(list.view->SelectedFace(), list.faces.front());
        EXPECT_EQ(list.view->ItemHeight(), 22);  // 96 dpi on the offscreen screen
        // No face whose name begins with '@', the prefix Windows gives vertical-writing variants,
        // is listed.
        for (int i = 0; i < list.view->count(); ++i)
            EXPECT_FALSE(list.view->item(i)->text().startsWith(QLatin1Char('@')));
    }
    EXPECT_EQ(design().FullFont, doc().Fonts().Full.front());
    EXPECT_EQ(design().HalfFont, doc().Fonts().Half.front());
}

TEST_F(MainWindowTest, PickingAFaceIsAnEdit) {
    FontListView* list = Find<FontListView>(text(), control::kHalfFontList);
    ASSERT_GT(list->count(), 1);
    // The second item is picked because the first is already selected and would change nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(design().HalfFont, doc().Fonts().Half[1]);
    EXPECT_TRUE(doc().Edited());
    ExpectPreviewIsTheRender();
}

TEST_F(MainWindowTest, NewProportionsFromTheOptionsDialogWaitForTheNextEdit) {
    Find<MemoEdit>(text(), control::kTextBox)->setFocus();
    TypeText(Find<MemoEdit>(text(), control::kTextBox), QStringLiteral("山"));
    MarkClean();
    const QImage before = Find<SealPreview>(window, control::kPreview)->Image();
    ScriptedUser user;
    user.Then([](QWidget* w) {
        const QList<QSpinBox*> spins = w->findChildren<QSpinBox*>();
        // Every spin box in the dialog gets 50, then the button with that label is pressed to
        // confirm.
        for (QSpinBox* spin : spins) spin->setValue(50);
        for (QPushButton* button : w->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("決定")) button->click();
    });
    Find<QAction>(window, control::kOptionsAction)->trigger();
    EXPECT_EQ(user.classes, std::vector<QString>{QStringLiteral("orvan::OptionsDialog")});
    // The dialog writes its values to orvan.ini in the window's folder.
    const QByteArray ini = folder.read(QStringLiteral("orvan.ini"));
    EXPECT_TRUE(ini.contains("1sei_wd=50"));
    EXPECT_TRUE(ini.contains("rect_ht=50"));
    // Saved proportions do not redraw on their own and do not mark the design edited.
    EXPECT_EQ(Find<SealPreview>(window, control::kPreview)->Image(), before);
    EXPECT_FALSE(doc().Edited());
    // The next edit lays the text out with them.
    QTest::mouseClick(Find<QCheckBox>(text(), control::kStyleBoxes[0]), Qt::LeftButton);
    QTest::mouseClick(Find<QCheckBox>(text(), control::kStyleBoxes[0]), Qt::LeftButton);
    EXPECT_NE(Find<SealPreview>(window, control::kPreview)->Image(), before);
    ExpectPreviewIsTheRender();
}

TEST_F(MainWindowTest, TheAboutBoxOpensFromTheMenu) {
    ScriptedUser user;
    user.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    Find<QAction>(window, control::kAboutAction)->trigger();
    EXPECT_EQ(user.classes, std::vector<QString>{QStringLiteral("orvan::AboutDialog")});
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    // The quit action closes the window, so it is no longer visible.
    Find<QAction>(window, control::kQuitAction)->trigger();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
