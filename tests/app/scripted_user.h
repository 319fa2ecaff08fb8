#pragma once
// The user at the modal boxes and dialogs that come up while a test drives the window:
// each step handles the next modal widget that appears, and every window seen is recorded
// (a box's text and buttons, another window's caption, its class). Questions asked inside a
// step (a box over a dialog) are answered by the following steps while the step waits, and
// the dialog showing again after them is not taken for a new window; a window that closed
// and opens again is. A modal widget beyond the script fails the test and is closed, so a
// test never hangs.
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

class ScriptedUser {
public:
    using Step = std::function<void(QWidget* modal)>;

    ScriptedUser() {
        hides_.user = this;
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    ~ScriptedUser() {
        timer_.stop();
        EXPECT_TRUE(steps_.empty()) << steps_.size() << " expected modal window(s) never came";
    }
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    ScriptedUser& Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    // A message box answered with this button.
    ScriptedUser& Answer(QMessageBox::StandardButton button) {
        return Then([button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << "expected a message box, got "
                                    << modal->metaObject()->className();
            ASSERT_NE(box->button(button), nullptr) << "the box has no such button";
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        });
    }

    // What the n-th window seen said (see seen); empty when fewer came.
    QString Said(std::size_t n) const { return n < seen.size() ? seen[n] : QString(); }

    // The texts of the message boxes and the captions of the other modal windows, in order.
    std::vector<QString> seen;
    // The buttons of each message box seen, parallel to seen (none for other windows).
    std::vector<QMessageBox::StandardButtons> buttons;
    // The class of each window seen, parallel to seen ("QMessageBox", "orvan::AboutDialog").
    std::vector<QString> classes;

private:
    // Forgets a handled window when it hides, so that its next showing is a new window.
    struct HideWatch : QObject {
        ScriptedUser* user = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Hide)
                user->handled_.removeIf(
                    [watched](const QPointer<QWidget>& w) { return w == watched; });
            return false;
        }
    };

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || handled_.contains(modal)) return;
        handled_.push_back(modal);
        modal->installEventFilter(&hides_);
        classes.push_back(QString::fromLatin1(modal->metaObject()->className()));
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back(box->text());
            buttons.push_back(box->standardButtons());
        } else {
            seen.push_back(modal->windowTitle());
            buttons.push_back(QMessageBox::NoButton);
        }
        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected modal window: " << seen.back().toStdString();
            Dismiss(modal);
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        QPointer<QWidget> guard(modal);
        step(modal);
        // A step that failed half-way must not leave the test waiting on its window.
        if (::testing::Test::HasFatalFailure() && guard && guard->isVisible()) Dismiss(guard);
    }

    static void Dismiss(QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    QTimer timer_;
    std::deque<Step> steps_;
    QList<QPointer<QWidget>> handled_;
    HideWatch hides_;
};
