#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

// Answers the next modal window from inside its own event loop: the test sets this up,
// then does what opens the window. What the window said is kept for the checks.
class ModalAnswer {
public:
    // answer gets the modal widget and closes it (clicks a button, accepts, rejects).
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : state_(std::make_shared<State>()) {
        state_->answer = std::move(answer);
        Poll(state_);
    }

    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;
    ~ModalAnswer() { state_->stopped = true; }

    // Presses the button of the given role in a message box.
    static ModalAnswer Press(QMessageBox::StandardButton button) {
        return ModalAnswer([button](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                box->button(button)->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
                dialog->reject();
            }
        });
    }

    bool Seen() const { return state_->seen; }
    QString Text() const { return state_->text; }
    QString ClassName() const { return state_->className; }

private:
    struct State {
        std::function<void(QWidget*)> answer;
        bool seen = false;
        QString text;
        QString className;
        int polls = 0;
        bool stopped = false;
    };

    static void Poll(std::shared_ptr<State> state) {
        QTimer::singleShot(10, [state] {
            if (state->stopped) return;
            QWidget* w = QApplication::activeModalWidget();
            if (!w) {
                if (++state->polls < 500) Poll(state);
                return;
            }
            state->seen = true;
            state->className = QString::fromLatin1(w->metaObject()->className());
            if (auto* box = qobject_cast<QMessageBox*>(w)) state->text = box->text();
            state->answer(w);
        });
    }

    std::shared_ptr<State> state_;
};
