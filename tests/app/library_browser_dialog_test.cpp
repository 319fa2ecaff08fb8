/*
 * Tests the library browser dialog through a fixture that writes a library file into a temporary
 * folder, opens the dialog over a shown parent window, and finds its controls by object name. Each
 * test drives the dialog with simulated clicks, keys and input-method events. Message boxes are
 * answered through ScriptedUser, whose recorded texts and buttons are then checked. A
 * parameterised subclass runs the same deletion tests through the button, the context menu and the
 * Del key. The checks cover layout at two sizes, the listing and icons of records, when OK and
 * deletion are enabled, acceptance, cancellation, and the file's bytes after deletions that
 * succeed, are declined or fail.
 */
#include "app/control_places.h"
#include "app/library_browser_dialog.h"
#include "library/library_file.h"

#include "library_fixture.h"
#include "scripted_user.h"
#include "ordinary_user.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace orvan;

namespace {

// The parent window is shown in SetUp so the dialog has something to centre on; each Open replaces
// the dialog held in the unique_ptr.
class LibraryBrowserDialogTest : public ::testing::Test {
protected:
    // The dialog reads orvan.dat from this folder; Open(names) or the test itself writes it there.
    TempFolder dir;
    QWidget window;
    std::unique_ptr<LibraryBrowserDialog> dialog;

    void SetUp() override {
        window.setGeometry(100, 80, 819, 620);
        window.show();
    }

    // Opens the browser over the window as the program does, without blocking the test.
    void Open(const std::vector<std::string>& names) {
        // An empty name list writes nothing, so the folder keeps whatever library it had, or none.
        if (!names.empty()) dir.write("orvan.dat", LibraryBytes(names));
        Open();
    }
    void Open() {
        dialog = std::make_unique<LibraryBrowserDialog>(dir.path(), &window);
        dialog->setWindowTitle(QStringLiteral("Orvanデータの読み込み"));
        dialog->show();
        // Waits until the window system has exposed the dialog, so the geometry and the item
        // positions read afterwards are final.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    template <typename T>
    T* Child(const char* name) const {
        // findChild searches all descendants by object name; a missing control is reported with
        // its name, and nullptr is still returned.
        T* child = dialog->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QListView* List() const { return Child<QListView>(control::browser::kRecordList); }
    QLineEdit* NameEntry() const { return Child<QLineEdit>(control::browser::kNameEdit); }
    QPushButton* OkButton() const { return Child<QPushButton>(control::browser::kOkButton); }
    QToolButton* DeleteButton() const {
        return Child<QToolButton>(control::browser::kDeleteButton);
    }
    // The delete action must be the list's only action; any other count gives nullptr, which the
    // first test checks with ASSERT_NE.
    QAction* DeleteItem() const {
        const QList<QAction*> actions = List()->actions();
        return actions.size() == 1 ? actions.front() : nullptr;
    }

    // Reads the display text of column 0 for every row, which is what the list shows to the user.
    std::vector<QString> Names() const {
        std::vector<QString> names;
        const QAbstractItemModel* model = List()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(model->index(row, 0).data().toString());
        return names;
    }
    // The rectangle is in viewport coordinates, and those are the coordinates the mouse helpers
    // below expect.
    QPoint ItemCentre(int row) const {
        return List()->visualRect(List()->model()->index(row, 0)).center();
    }
    void ClickItem(int row, Qt::MouseButton button = Qt::LeftButton) {
        // QListView takes mouse input on its viewport, so clicks are sent there rather than to the
        // list widget.
        QTest::mouseClick(List()->viewport(), button, {}, ItemCentre(row));
    }
    bool NothingSelected() const { return !List()->selectionModel()->hasSelection(); }
    // Deletion counts as offered only when the button is enabled and the menu action is visible
    // together.
    bool DeleteAvailable() const {
        return DeleteButton()->isEnabled() && DeleteItem()->isVisible();
    }
};

using Texts = std::vector<QString>;

// Text committed by the input method, as Japanese (or any non-Latin) text is typed.
void TypeThroughInputMethod(QWidget* widget, const QString& text) {
    // Only a commit string is set, with no preedit; keyClicks cannot produce text such as Hangul,
    // so it is delivered this way.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

TEST_F(LibraryBrowserDialogTest, OpensAtItsSizeCentredWithItsControlsInPlace) {
    Open({"one"});
    // The dialog opens at a fixed 601 by 418.
    EXPECT_EQ(dialog->size(), QSize(601, 418));
    // The parent is set to 100,80 with size 819x620, so its centre is (509,389), and the dialog's
    // centre must land on the same point.
    EXPECT_EQ(dialog->geometry().center(), window.geometry().center());
    EXPECT_TRUE(dialog->isModal() || dialog->parentWidget() == &window);
    EXPECT_EQ(DeleteButton()->text(), QStringLiteral("削除"));
    EXPECT_FALSE(DeleteButton()->icon().isNull());
    EXPECT_EQ(OkButton()->text(), QStringLiteral("決\u3000定"));
    EXPECT_EQ(Child<QPushButton>(control::browser::kCancelButton)->text(),
              QStringLiteral("中\u3000止"));
    // Because OK is the default button, Return in the name entry accepts the dialog, as a later
    // test shows.
    EXPECT_TRUE(OkButton()->isDefault());
    // At opening nothing is selected and the entry is empty, so OK and delete both start disabled.
    EXPECT_FALSE(OkButton()->isEnabled());
    EXPECT_FALSE(DeleteButton()->isEnabled());
    ASSERT_NE(DeleteItem(), nullptr);
    EXPECT_EQ(DeleteItem()->text(), QStringLiteral("削除(&D)"));
    EXPECT_EQ(DeleteItem()->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_FALSE(DeleteItem()->isVisible());
    EXPECT_EQ(List()->iconSize(), QSize(64, 64));
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::SingleSelection);
    auto* label = dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("登録名"));
    EXPECT_EQ(label->buddy(), NameEntry());
    // The label must stand wholly above the entry it is buddy to.
    EXPECT_LT(label->geometry().bottom(), NameEntry()->geometry().top());

    // Where each control stands as opened, and after the dialog grew by 100 by 50.
    struct Case {
        QWidget* control;
        QRect opened, grown;
    };
    // After resizing by 100 by 50, right-anchored controls move right by 100 (483 to 583). The
    // list grows in both directions (568x276 to 668x326). The buttons move by both 100 and 50. The
    // entry widens by 100 and drops by 50.
    const Case cases[] = {
        {DeleteButton(), {483, 8, 71, 22}, {583, 8, 71, 22}},
        {List(), {8, 32, 568, 276}, {8, 32, 668, 326}},
        {OkButton(), {495, 315, 75, 25}, {595, 365, 75, 25}},
        {Child<QPushButton>(control::browser::kCancelButton),
         {495, 347, 75, 25},
         {595, 397, 75, 25}},
        {NameEntry(), {12, 342, 472, 20}, {12, 392, 572, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.control->geometry(), c.opened) << c.control->objectName().toStdString();
    const int labelTop = label->y();
    dialog->resize(701, 468);
    // Lets the layout apply the resize before any geometry is read.
    QCoreApplication::processEvents();
    for (const Case& c : cases)
        EXPECT_EQ(c.control->geometry(), c.grown) << c.control->objectName().toStdString();
    EXPECT_EQ(label->y(), labelTop + 50);
}

TEST_F(LibraryBrowserDialogTest, ListsEveryRecordInFileOrderWithItsIconAndNothingSelected) {
    // The 99 trailing bytes are less than one record; only the three whole records may be listed.
    dir.write("orvan.dat",
              LibraryBytes({"one", "\x8e\x52\x93\x63", "three"}) + QByteArray(99, 'x'));
    Open();
    // The second record's raw name bytes must be shown as the expected Unicode text.
    EXPECT_EQ(Names(), (Texts{"one", QStringLiteral("山田"), "three"}));
    for (int row = 0; row < 3; ++row) {
        const QImage icon =
            List()->model()->index(row, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
        EXPECT_EQ(icon.size(), QSize(64, 64));
        // Each fixture record's thumbnail is one solid LibraryColor(row), so a pixel inside the
        // icon proves the row shows its own record's picture.
        EXPECT_EQ(icon.pixel(5, 40), LibraryColor(row).rgb()) << row;
    }
    // File order reads left to right along the first row.
    EXPECT_LT(ItemCentre(0).x(), ItemCentre(1).x());
    EXPECT_LT(ItemCentre(1).x(), ItemCentre(2).x());
    EXPECT_TRUE(NothingSelected());
    EXPECT_FALSE(DeleteAvailable());

    // A refill empties the name entry; without a library the entry keeps its text.
    NameEntry()->setText(QStringLiteral("typed"));
    // A refill clears the name entry when a library is present.
    dialog->LoadList();
    EXPECT_EQ(NameEntry()->text(), QString());
    // With the file gone, a refill gives an empty list and leaves the typed text alone.
    QFile::remove(dir.file("orvan.dat"));
    NameEntry()->setText(QStringLiteral("typed"));
    dialog->LoadList();
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(NameEntry()->text(), QStringLiteral("typed"));
}

// Icons are made when asked for and only the last few hundred kept: after more rows than
// that were shown, each row, asked again, still has its own icon.
TEST_F(LibraryBrowserDialogTest, EveryRowKeepsItsOwnIconPastTheKeptOnes) {
    std::vector<std::string> names;
    // 400 rows are more than the kept icons. LibraryColor's hue is (n*67)%360, so rows 0 and 360
    // share a colour; each row is still compared only to its own expected colour.
    for (int n = 0; n < 400; ++n) names.push_back("r" + std::to_string(n));
    Open(names);
    auto iconColor = [&](int row) {
        return List()->model()->index(row, 0).data(Qt::DecorationRole).value<QPixmap>().toImage().pixel(5, 40);
    };
    // Row 0 is asked for again after the far end, so a wrong cached icon would show.
    for (const int row : {0, 1, 399, 0})
        EXPECT_EQ(iconColor(row), LibraryColor(row).rgb()) << row;
    // ASSERT stops at the first wrong row instead of reporting up to 400 failures.
    for (int row = 0; row < 400; ++row)
        ASSERT_EQ(iconColor(row), LibraryColor(row).rgb()) << row;
    // Asked for again after the full sweep, early rows such as 0 and 143 must be rebuilt with
    // their own colour.
    for (const int row : {0, 143, 399, 398})
        EXPECT_EQ(iconColor(row), LibraryColor(row).rgb()) << row;
}

TEST_F(LibraryBrowserDialogTest, ScrollsOneRowOfIconsAtATime) {
    std::vector<std::string> names;
    for (int n = 0; n < 60; ++n) names.push_back("seal " + std::to_string(n));
    Open(names);
    QCoreApplication::processEvents();
    // Counts the items whose centres share the first row's y; perRow ends as the index of the
    // first item on the second row.
    int perRow = 1;
    while (perRow < 60 && ItemCentre(perRow).y() == ItemCentre(0).y()) ++perRow;
    // The test needs a grid that wraps: more than one item per row, and more than one row.
    ASSERT_GT(perRow, 1);
    ASSERT_LT(perRow, 60);
    QScrollBar* bar = List()->verticalScrollBar();
    // A point 5 pixels inside the first cell; whichever item lies under it after scrolling is the
    // item at the top-left.
    const QPoint firstCell =
        List()->visualRect(List()->model()->index(0, 0)).topLeft() + QPoint(5, 5);
    // One single step must scroll exactly one row of icons. With 8 items per row, the top-left
    // item becomes 8, then 16 after the second step.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(List()->indexAt(firstCell).row(), perRow);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(List()->indexAt(firstCell).row(), 2 * perRow);
}

TEST_F(LibraryBrowserDialogTest, AClickTakesTheNameAndOffersDeletionTypingEnablesOk) {
    Open({"one", "two"});
    // A click copies the item's name into the entry and enables both delete and OK.
    ClickItem(1);
    EXPECT_EQ(NameEntry()->text(), QStringLiteral("two"));
    EXPECT_TRUE(DeleteAvailable());
    EXPECT_TRUE(OkButton()->isEnabled());

    // OK follows whether the entry holds text: clearing it disables OK, and typing enables it
    // again.
    NameEntry()->clear();
    EXPECT_FALSE(OkButton()->isEnabled());
    QTest::keyClicks(NameEntry(), QStringLiteral("new"));
    EXPECT_TRUE(OkButton()->isEnabled());
    // Return in the entry triggers the default OK button, so the result is Accepted.
    QTest::keyClick(NameEntry(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // NameSjis gives the accepted name as bytes; plain ASCII "new" keeps the same bytes.
    EXPECT_EQ(dialog->NameSjis(), "new");
}

// Save as: the user types the new name as soon as the browser opens.
TEST_F(LibraryBrowserDialogTest, TypingRightAfterOpeningGoesIntoTheNameEntry) {
    Open({"one", "two"});
    // The dialog is made active so that focusWidget is its focused child, which must be the name
    // entry as it opens.
    QApplication::setActiveWindow(dialog.get());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("new"));
    EXPECT_EQ(NameEntry()->text(), QStringLiteral("new"));
    EXPECT_TRUE(OkButton()->isEnabled());
}

TEST_F(LibraryBrowserDialogTest, ADoubleClickClosesWithOkAndTheItemsName) {
    Open({"one", "two"});
    // The first click selects the item; the double click on the same point then accepts with that
    // item's name.
    ClickItem(0);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, ItemCentre(0));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->NameSjis(), "one");
}

TEST_F(LibraryBrowserDialogTest, EscapeCancels) {
    Open({"one"});
    ClickItem(0);
    // Escape reaches QDialog's reject handling, which hides the dialog with Rejected.
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST_F(LibraryBrowserDialogTest, ANameShiftJisCannotHoldIsRefusedWithTheReason) {
    Open();
    // A character that Shift JIS cannot hold is entered through the input method.
    TypeThroughInputMethod(NameEntry(), QStringLiteral("한"));
    ScriptedUser script;
    // The error box is answered with OK; the dialog must then stay open, since the name was
    // refused.
    script.Answer(QMessageBox::Ok);
    QTest::mouseClick(OkButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_TRUE(script.seen[0].contains(QStringLiteral("한"))) << script.seen[0].toStdString();
}

// The three ways to delete: the button, the context menu item and Del on the list.
enum class Route { Button, Menu, DelKey };

class DeleteRoute : public LibraryBrowserDialogTest, public ::testing::WithParamInterface<Route> {
protected:
    // Each parameter value reaches deletion by a different route; the caller has already selected
    // row 1.
    void Delete() {
        switch (GetParam()) {
            case Route::Button: QTest::mouseClick(DeleteButton(), Qt::LeftButton); break;
            case Route::Menu: {
                // A right click selects the item, then the system asks for the menu.
                ClickItem(1, Qt::RightButton);
                QContextMenuEvent event(QContextMenuEvent::Mouse, ItemCentre(1),
                                        List()->viewport()->mapToGlobal(ItemCentre(1)));
                QApplication::sendEvent(List()->viewport(), &event);
                // The menu appears as the active popup; pressing D then fires the item whose text
                // carries the &D mnemonic.
                QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                QTest::keyClick(menu, Qt::Key_D);
                break;
            }
            case Route::DelKey:
                // Del is given to the list with focus on it, unlike the later test where the entry
                // has focus.
                List()->setFocus();
                QTest::keyClick(List(), Qt::Key_Delete);
                break;
        }
    }
};

TEST_P(DeleteRoute, DeletingTheSecondOfThreeAfterYesCompactsAndRefills) {
    Open({"one", "two", "three"});
    const QByteArray before = dir.read("orvan.dat");
    ClickItem(1);
    ScriptedUser script;
    script.Answer(QMessageBox::Yes);
    Delete();
    // The confirmation names the record, and it must be the only message shown.
    EXPECT_EQ(script.seen, (Texts{QStringLiteral("twoを削除してもよろしいですか？")}));
    EXPECT_EQ(script.buttons.at(0), QMessageBox::Yes | QMessageBox::No);
    const QByteArray after = dir.read("orvan.dat");
    // The file shrinks by one record: record 0 stays where it was, and record 2 moves up into slot
    // 1.
    ASSERT_EQ(after.size(), 2 * kRawRecordSize);
    EXPECT_EQ(RecordOf(after, 0), RecordOf(before, 0));
    EXPECT_EQ(RecordOf(after, 1), RecordOf(before, 2));
    // DeletedRecords reports the file number removed, here 1, so the caller can adjust its own
    // state.
    EXPECT_EQ(dialog->DeletedRecords(), std::vector<int>{1});  // for the state's owner
    EXPECT_EQ(Names(), (Texts{"one", "three"}));
    // After the refill, nothing is selected and the entry is empty, yet the dialog stays open.
    EXPECT_TRUE(NothingSelected());
    EXPECT_EQ(NameEntry()->text(), QString());
    EXPECT_FALSE(OkButton()->isEnabled());
    EXPECT_FALSE(DeleteAvailable());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_P(DeleteRoute, AnsweringNoChangesNothing) {
    Open({"one", "two", "three"});
    const QByteArray before = dir.read("orvan.dat");
    ClickItem(1);
    ScriptedUser script;
    script.Answer(QMessageBox::No);
    Delete();
    EXPECT_EQ(script.seen.size(), 1u);
    // Answering No must leave the file's bytes, the list and the entry exactly as they were.
    EXPECT_EQ(dir.read("orvan.dat"), before);
    EXPECT_EQ(Names(), (Texts{"one", "two", "three"}));
    EXPECT_EQ(NameEntry()->text(), QStringLiteral("two"));
}

INSTANTIATE_TEST_SUITE_P(LibraryBrowserDialogTest, DeleteRoute,
                         ::testing::Values(Route::Button, Route::Menu, Route::DelKey));

TEST_F(LibraryBrowserDialogTest, DelDeletesNothingWithoutASelectionOrWhileTypingAName) {
    Open({"one", "two"});
    // No answers are scripted, so any message box would be recorded in seen and fail the last
    // check.
    ScriptedUser script;  // no question may come
    List()->setFocus();
    // Del with nothing selected, and a click on the disabled button, must both do nothing.
    QTest::keyClick(List(), Qt::Key_Delete);
    QTest::mouseClick(DeleteButton(), Qt::LeftButton);
    ClickItem(0);
    // With the entry focused, Home then Del edits the text ("one" becomes "ne") instead of
    // deleting a record.
    NameEntry()->setFocus();
    QTest::keyClick(NameEntry(), Qt::Key_Home);
    QTest::keyClick(NameEntry(), Qt::Key_Delete);
    EXPECT_EQ(NameEntry()->text(), QStringLiteral("ne"));
    EXPECT_EQ(dir.read("orvan.dat").size(), 2 * kRawRecordSize);
    EXPECT_TRUE(script.seen.empty());
}

TEST_F(LibraryBrowserDialogTest, AFailedDeletionShowsTheFileAndReasonAndKeepsTheList) {
    Open({"one", "two", "three"});
    const QByteArray before = dir.read("orvan.dat");
    // The file is made unwritable for the ordinary user that the click runs as, so the deletion
    // fails with access denied.
    MakeReadOnlyForOthers(dir, "orvan.dat");
    ClickItem(1);
    ScriptedUser script;
    // Yes answers the confirmation and OK closes the error box that follows.
    script.Answer(QMessageBox::Yes).Answer(QMessageBox::Ok);
    {
        // The scope keeps the ordinary-user identity to the click alone.
        AsOrdinaryUser user;
        QTest::mouseClick(DeleteButton(), Qt::LeftButton);
    }
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_TRUE(script.seen[1].contains(QStringLiteral("orvan.dat")))
        << script.seen[1].toStdString();
    EXPECT_TRUE(script.seen[1].contains(QStringLiteral("アクセスが拒否されました。")))
        << script.seen[1].toStdString();
    EXPECT_EQ(dir.read("orvan.dat"), before);
    EXPECT_EQ(Names(), (Texts{"one", "two", "three"}));
    // After the failure the list keeps its three rows, one selection and the entry's name.
    EXPECT_EQ(List()->selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(NameEntry()->text(), QStringLiteral("two"));
}

// Another copy of the program deleted a record after the list was read: the row the user
// picks now holds another design, which must survive; the list is read again.
TEST_F(LibraryBrowserDialogTest, AListOlderThanTheFileNeverDeletesAnotherDesign) {
    Open({"one", "two", "three"});
    TEditorState elsewhere;
    // Record 0 is deleted behind the dialog's back, so the file now holds "two" and "three" while
    // the list still shows three rows.
    ASSERT_TRUE(DeleteLibraryRecord(dir.path(), 0, elsewhere));  // "one" goes behind its back
    const QByteArray before = dir.read("orvan.dat");
    ClickItem(1);  // still shows "two"; record 1 is now "three"
    ScriptedUser script;
    script.Answer(QMessageBox::Yes).Answer(QMessageBox::Ok);
    QTest::mouseClick(DeleteButton(), Qt::LeftButton);
    ASSERT_EQ(script.seen.size(), 2u);
    // The error message starts with the name the user picked, which shows the dialog matches names
    // before it deletes.
    EXPECT_TRUE(script.seen[1].startsWith(QStringLiteral("two"))) << script.seen[1].toStdString();
    // Nothing is deleted; the list is reread from the shortened file.
    EXPECT_EQ(dir.read("orvan.dat"), before);
    EXPECT_EQ(Names(), (Texts{"two", "three"}));
}

}  // namespace
