// The window's commands on the keys the desktop gives them, pressed as a user presses them
// while typing in the text box (the copy of the seal from elsewhere: in the box it copies text).
#include "app/main_window.h"
#include "app/memo_edit.h"
#include "app/text_page.h"
#include "find_control.h"
#include "support/temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace orvan;

namespace {

struct CommandKey {
    const char* action;
    QKeySequence::StandardKey standard;
    QKeySequence usual;  // GNOME's and KDE's, for a platform that binds none
};

TEST(Shortcuts, EachCommandRunsFromItsStandardKeysAndShowsThemInTheMenu) {
    const CommandKey table[] = {
        {control::kNewAction, QKeySequence::New, Qt::CTRL | Qt::Key_N},
        {control::kOpenAction, QKeySequence::Open, Qt::CTRL | Qt::Key_O},
        {control::kSaveAction, QKeySequence::Save, Qt::CTRL | Qt::Key_S},
        {control::kSaveAsAction, QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
        {control::kPrintAction, QKeySequence::Print, Qt::CTRL | Qt::Key_P},
        {control::kExportAction, QKeySequence::UnknownKey, Qt::CTRL | Qt::Key_E},
        {control::kStampAction, QKeySequence::UnknownKey, Qt::CTRL | Qt::SHIFT | Qt::Key_P},
        {control::kCopyAction, QKeySequence::Copy, Qt::CTRL | Qt::Key_C},
        {control::kQuitAction, QKeySequence::Quit, Qt::CTRL | Qt::Key_Q},
    };
    TempFolder folder;
    auto window = std::make_unique<MainWindow>(folder.path());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* textBox = Find<MemoEdit>(*window, control::kTextBox);

    // Whatever a command opens (a file dialog, the print dialog, the library) is closed
    // again: this test is about reaching the command, the dialogs have their own.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        else if (modal) modal->close();
    });
    closer.start(10);

    for (const CommandKey& row : table) {
        SCOPED_TRACE(row.action);
        auto* action = Find<QAction>(*window, row.action);
        const QKeySequence keys =
            QKeySequence::keyBindings(row.standard).value(0, row.usual);
        EXPECT_EQ(action->shortcut(), keys);  // what the menu shows beside the caption
        QSignalSpy triggered(action, &QAction::triggered);
        // Back in the window once the last command's dialog has gone.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        window->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == window.get());
        // In the text box Ctrl+C copies the typed text, as in every text field.
        QWidget* target = row.standard == QKeySequence::Copy
                              ? static_cast<QWidget*>(Find<QTabWidget>(*window, control::kPages))
                              : textBox;
        target->setFocus();
        QTest::keySequence(target, keys);
        EXPECT_EQ(triggered.count(), 1);
    }
    EXPECT_FALSE(window->isVisible());  // the last one, Quit, closed the window
}

}  // namespace
