#include "app/color_panel.h"
#include "app/font_list_view.h"
#include "app/layout_page.h"
#include "app/main_window.h"
#include "app/memo_edit.h"
#include "app/preview_area.h"
#include "app/seal_document.h"
#include "app/seal_preview.h"
#include "app/spin_field.h"
#include "app/text_page.h"
#include "model/sjis.h"
#include "render/settings_cache.h"
#include "render/seal_render.h"
#include "support/temp_folder.h"
#include "scripted_user.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orvan;

namespace {

// Types text as key presses that carry it (QTest::keyClicks knows ASCII keys only).
void TypeText(QWidget* w, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : window(folder.path()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    SealDocument& doc() { return window.Document(); }
    const TSealDesign& design() { return window.Document().Design(); }
    TTextPage& text() { return *window.TabSheet1; }
    TLayoutPage& layout() { return *window.TabSheet2; }

    void ShowLayoutPage() { window.PageControl1->setCurrentWidget(window.TabSheet2); }

    // Replaces the number box's text as a user would: select all, then type.
    static void TypeInto(TSpinField* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    // Replaces the number box's text in one stroke, by pasting.
    static void PasteInto(TSpinField* box, const QString& text) {
        box->setFocus();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // The preview shows exactly what RenderSeal paints for the document's design.
    void ExpectPreviewIsTheRender() {
        QImage expected;
        RenderSeal(expected, design(), CurrentCharBoxOptions(folder.path()));
        const QImage shown = window.Preview->Panel1->Image();
        ASSERT_EQ(shown.size(), expected.size());
        EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
                    expected.convertToFormat(QImage::Format_RGB32));
        // And the panel paints it inside its frame.
        const QImage grabbed =
            window.Preview->Panel1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(grabbed.copy(1, 1, kSealWidth, kSealHeight),
                  expected.convertToFormat(QImage::Format_RGB32));
    }

    TempFolder folder;
    TOrvanMainform window;
};

TEST_F(MainWindowTest, StartsWithANewDesignNotEdited) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvan"));
    EXPECT_EQ(window.ClientArea->size(), QSize(819, 620));
    EXPECT_EQ(design(), NewDesign(FirstFace(doc().Fonts().Full), FirstFace(doc().Fonts().Half)));
    EXPECT_FALSE(doc().Edited());
    EXPECT_EQ(doc().EditingNr(), -1);
    EXPECT_EQ(window.PageControl1->currentWidget(), window.TabSheet1);
    EXPECT_FALSE(layout().LabeledEdit5->isEnabled());
    EXPECT_FALSE(layout().LabeledEdit9->isEnabled());
    EXPECT_TRUE(layout().CheckBox5->isHidden());
    EXPECT_TRUE(layout().Panel2->isHidden());
    EXPECT_TRUE(layout().HokoBtn[0]->isChecked());
    EXPECT_TRUE(layout().CheckBox2->isChecked());
    EXPECT_TRUE(layout().CheckBox3->isChecked());
    EXPECT_TRUE(layout().CheckBox6->isChecked());
    EXPECT_EQ(layout().LabeledEdit1->text(), QStringLiteral("45"));
    EXPECT_EQ(layout().LabeledEdit4->text(), QStringLiteral("2"));
    // The sliders' working range follows the 45-pixel diameters.
    for (QSlider* slider : window.Preview->TrackBar) {
        EXPECT_EQ(slider->minimum(), -15) << slider->objectName().toStdString();
        EXPECT_EQ(slider->maximum(), 15);
        EXPECT_EQ(slider->value(), 0);
    }
    ExpectPreviewIsTheRender();
}

TEST_F(MainWindowTest, TypingTextRedrawsAndSetsEdited) {
    TMemoEdit* memo = text().Memo1;
    memo->setFocus();
    TypeText(memo, QStringLiteral("山田"));
    QTest::keyClick(memo, Qt::Key_Return);
    TypeText(memo, QStringLiteral("太郎"));
    EXPECT_EQ(design().Lines, ToSjis(QStringLiteral("山田\r\n太郎")));
    EXPECT_TRUE(doc().Edited());
    ExpectPreviewIsTheRender();
    // Something was drawn besides the background and the frame of an empty design.
    QImage empty;
    TSealDesign blank = design();
    blank.Lines.clear();
    RenderSeal(empty, blank, CurrentCharBoxOptions(folder.path()));
    EXPECT_NE(window.Preview->Panel1->Image(), empty);

    window.SetDefaults();
    EXPECT_FALSE(doc().Edited());
    EXPECT_TRUE(design().Lines.empty());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(MainWindowTest, ACharacterOutsideShiftJisIsRefusedWithTheMessage) {
    TMemoEdit* memo = text().Memo1;
    memo->setFocus();
    TypeText(memo, QStringLiteral("山"));
    const std::string before = design().Lines;
    const QString snowman = QString(QChar(0x2603));  // ☃, not in CP932
    {
        ScriptedUser user;
        user.Answer(QMessageBox::Ok);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, snowman);
        QApplication::sendEvent(memo, &press);
        EXPECT_FALSE(user.seen.empty());
        EXPECT_EQ(user.Said(0), NotSjisMessage(snowman));
    }
    {
        ScriptedUser user;
        user.Answer(QMessageBox::Ok);
        QApplication::clipboard()->setText(QStringLiteral("田") + snowman);
        memo->paste();
        EXPECT_FALSE(user.seen.empty());
        EXPECT_EQ(user.Said(0), NotSjisMessage(snowman));
    }
    {
        ScriptedUser user;
        user.Answer(QMessageBox::Ok);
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

TEST_F(MainWindowTest, AMatchBoxOffIsNoEditOnWithDifferentValuesIsOne) {
    ShowLayoutPage();
    // The corner boxes stand on the rectangle's panel.
    layout().ComboBox1->setCurrentIndex(FrameRectangle);
    ASSERT_TRUE(layout().Panel2->isVisible());
    struct Match {
        QCheckBox* box;
        TSpinField* follower;
        int TSealDesign::*followed;
        int TSealDesign::*following;
        bool TSealDesign::*flag;
    };
    const Match matches[] = {
        {layout().CheckBox2, layout().LabeledEdit5, &TSealDesign::DiameterV,
         &TSealDesign::DiameterH, &TSealDesign::MatchDiameter},
        {layout().CheckBox3, layout().LabeledEdit9, &TSealDesign::CornerV, &TSealDesign::CornerH,
         &TSealDesign::MatchCorner},
    };
    for (const Match& m : matches) {
        SCOPED_TRACE(m.box->objectName().toStdString());
        doc().State().Edited = false;
        const QImage before = window.Preview->Panel1->Image();
        QTest::mouseClick(m.box, Qt::LeftButton);
        EXPECT_FALSE(design().*m.flag);
        EXPECT_FALSE(doc().Edited());
        EXPECT_EQ(window.Preview->Panel1->Image(), before);
        EXPECT_TRUE(m.follower->isEnabled());

        TypeInto(m.follower, QStringLiteral("9"));
        EXPECT_EQ(design().*m.following, 9);
        doc().State().Edited = false;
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
    TSpinField* box = layout().LabeledEdit1;
    // Each case replaces the text key by key, so every prefix is typed too: "401" passes
    // through 4 and 40, and the 401 that follows leaves 40 in effect.
    struct Case {
        QString typed;
        int inEffect;
    };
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
    layout().LabeledEdit4->setFocus();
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
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(design().DiameterV, 1);
    // A diameter of 1 leaves the vertical sliders no room.
    EXPECT_EQ(window.Preview->TrackBar[1]->minimum(), 0);
    EXPECT_EQ(window.Preview->TrackBar[1]->maximum(), 0);
    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(text().Memo1->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(MainWindowTest, LoweringTheDiameterPullsASliderIntoItsRange) {
    QSlider* shiftY = window.Preview->TrackBar[3];
    shiftY->setFocus();
    QTest::keyClick(shiftY, Qt::Key_End);  // the vertical slider's far end: its maximum
    EXPECT_EQ(design().ShiftY, 15);
    ShowLayoutPage();
    PasteInto(layout().LabeledEdit1, QStringLiteral("30"));
    EXPECT_EQ(design().DiameterV, 30);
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
        EXPECT_EQ(dialog->currentColor(), QColor(Qt::red));
        dialog->accept();
    });
    QTest::mouseClick(layout().ClPanel1, Qt::LeftButton);
    EXPECT_FALSE(user.seen.empty());
    EXPECT_EQ(design().InkColor, clRed);
    EXPECT_TRUE(doc().Edited());
}

TEST_F(MainWindowTest, ANewColourRedrawsWithoutTheCouplingRules) {
    ShowLayoutPage();
    // A design the rules would change: matched diameters that differ.
    doc().State().Design.DiameterH = 80;
    ScriptedUser user;
    user.Then([&](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(0, 0, 255));
        dialog->accept();
    });
    QTest::mouseClick(layout().ClPanel2, Qt::LeftButton);
    EXPECT_EQ(design().BackColor, MakeColor(0, 0, 255));
    EXPECT_EQ(design().DiameterH, 80);
    EXPECT_TRUE(doc().Edited());
    ExpectPreviewIsTheRender();

    doc().State().Edited = false;
    user.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QTest::mouseClick(layout().ClPanel1, Qt::LeftButton);
    EXPECT_EQ(user.seen.size(), 2u);
    EXPECT_FALSE(doc().Edited());
    EXPECT_EQ(design().InkColor, clRed);
}

TEST_F(MainWindowTest, DirectionButtonsShowTheWordBoxOnlyForRows) {
    ShowLayoutPage();
    QTest::mouseClick(layout().HokoBtn[2], Qt::LeftButton);
    EXPECT_EQ(design().Direction, 3);
    EXPECT_TRUE(layout().CheckBox5->isVisible());
    QTest::mouseClick(layout().CheckBox5, Qt::LeftButton);
    EXPECT_TRUE(design().HalfWordUnits);
    QTest::mouseClick(layout().HokoBtn[1], Qt::LeftButton);
    EXPECT_EQ(design().Direction, 2);
    EXPECT_FALSE(layout().CheckBox5->isVisible());
    EXPECT_TRUE(design().HalfWordUnits);
    QTest::mouseClick(layout().HokoBtn[3], Qt::LeftButton);
    EXPECT_TRUE(layout().CheckBox5->isVisible());
    EXPECT_TRUE(layout().CheckBox5->isChecked());
    int checked = 0;
    for (QToolButton* b : layout().HokoBtn) checked += b->isChecked();
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(layout().HokoBtn[3]->isChecked());

    // The rectangle shows the corner panel.
    layout().ComboBox1->setFocus();
    QTest::keyClick(layout().ComboBox1, Qt::Key_Down);
    EXPECT_EQ(design().FrameShape, FrameRectangle);
    EXPECT_TRUE(layout().Panel2->isVisible());
    ExpectPreviewIsTheRender();
}

TEST_F(MainWindowTest, SameAsFullCopiesTheFaceAndStylesAndDisablesTheHalfControls) {
    QTest::mouseClick(text().FontCB[0], Qt::LeftButton);  // full bold
    QTest::mouseClick(text().CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(design().HalfSameAsFull);
    EXPECT_EQ(design().HalfFont, design().FullFont);
    EXPECT_TRUE(design().HalfBold);
    EXPECT_TRUE(text().FontCB[4]->isChecked());
    EXPECT_FALSE(text().ListBox2->isEnabled());
    EXPECT_FALSE(text().FontCB[4]->isEnabled());
    QTest::mouseClick(text().CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(text().ListBox2->isEnabled());
    EXPECT_TRUE(design().HalfBold);
}

TEST_F(MainWindowTest, AFailingEditReachesTheUserInOneErrorBoxAndTheProgramGoesOn) {
    doc().State().Design.FullFont.clear();  // as when a stored design names a missing face
    ScriptedUser user;
    user.Answer(QMessageBox::Ok);
    QTest::mouseClick(text().CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(user.seen.empty());
    EXPECT_FALSE(user.Said(0).isEmpty());
    EXPECT_FALSE(doc().Edited());
    EXPECT_TRUE(text().CheckBox1->isChecked());
    // The window goes on: picking a face mends the design.
    QListWidget* list = text().ListBox1;
    ASSERT_GT(list->count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(FromSjis(design().FullFont), list->item(0)->text());
    EXPECT_EQ(design().HalfFont, design().FullFont);
    EXPECT_TRUE(doc().Edited());
}

TEST_F(MainWindowTest, FontListsHoldTheFontsWithTheFirstSelected) {
    struct List {
        TFontListView* view;
        const std::vector<std::string>& faces;
    };
    for (const List& list :
         {List{text().ListBox1, doc().Fonts().Full}, List{text().ListBox2, doc().Fonts().Half}}) {
        ASSERT_EQ(std::size_t(list.view->count()), list.faces.size());
        ASSERT_FALSE(list.faces.empty());
        EXPECT_EQ(list.view->SelectedFace(), list.faces.front());
        EXPECT_EQ(list.view->ItemHeight(), 22);  // 96 dpi on the offscreen screen
        for (int i = 0; i < list.view->count(); ++i)
            EXPECT_FALSE(list.view->item(i)->text().startsWith(QLatin1Char('@')));
    }
    EXPECT_EQ(design().FullFont, doc().Fonts().Full.front());
    EXPECT_EQ(design().HalfFont, doc().Fonts().Half.front());
}

TEST_F(MainWindowTest, PickingAFaceIsAnEdit) {
    TFontListView* list = text().ListBox2;
    ASSERT_GT(list->count(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(design().HalfFont, doc().Fonts().Half[1]);
    EXPECT_TRUE(doc().Edited());
    ExpectPreviewIsTheRender();
}

TEST_F(MainWindowTest, NewProportionsFromTheOptionsDialogWaitForTheNextEdit) {
    text().Memo1->setFocus();
    TypeText(text().Memo1, QStringLiteral("山"));
    doc().State().Edited = false;
    const QImage before = window.Preview->Panel1->Image();
    ScriptedUser user;
    user.Then([](QWidget* w) {
        const QList<QSpinBox*> spins = w->findChildren<QSpinBox*>();
        for (QSpinBox* spin : spins) spin->setValue(50);
        for (QPushButton* button : w->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("決定")) button->click();
    });
    window.O1->trigger();
    EXPECT_EQ(user.classes, std::vector<QString>{QStringLiteral("orvan::TOrvanOptionForm")});
    const QByteArray ini = folder.read(QStringLiteral("orvan.ini"));
    EXPECT_TRUE(ini.contains("1sei_wd=50"));
    EXPECT_TRUE(ini.contains("rect_ht=50"));
    EXPECT_EQ(window.Preview->Panel1->Image(), before);
    EXPECT_FALSE(doc().Edited());
    // The next edit lays the text out with them.
    QTest::mouseClick(text().FontCB[0], Qt::LeftButton);
    QTest::mouseClick(text().FontCB[0], Qt::LeftButton);
    EXPECT_NE(window.Preview->Panel1->Image(), before);
    ExpectPreviewIsTheRender();
}

TEST_F(MainWindowTest, TheAboutBoxOpensFromTheMenu) {
    ScriptedUser user;
    user.Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    window.V1->trigger();
    EXPECT_EQ(user.classes, std::vector<QString>{QStringLiteral("orvan::TVersionForm")});
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    window.X1->trigger();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
