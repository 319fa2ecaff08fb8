#pragma once
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// Answers the modal windows that one call opens, as a user would, one step per window in the
// order they appear: a timer watches for a new active modal widget and hands it to the next
// step. Steps run inside the modal loops, so a step may open a further window (the next step
// gets it). Windows beyond the steps are rejected so that a test never hangs.
class ModalScript {
public:
    using Step = std::function<void(QWidget*)>;

    explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    }

    // Runs call with the script answering; returns how many windows appeared.
    template <typename Call>
    int Run(Call&& call) {
        next_ = 0;
        seen_ = 0;
        last_ = nullptr;
        timer_.start();
        std::forward<Call>(call)();
        timer_.stop();
        return seen_;
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_) return;
        last_ = modal;
        ++seen_;
        if (next_ < steps_.size()) {
            const Step step = steps_[next_++];
            step(modal);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int seen_ = 0;
    QPointer<QWidget> last_;
    QTimer timer_;
};

// A step for a message box: records its text and clicks the button.
inline ModalScript::Step AnswerMessage(QString* text, QMessageBox::StandardButton button) {
    return [text, button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            if (text) *text = QStringLiteral("<not a message box: %1>").arg(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        if (text) *text = box->text();
        QAbstractButton* b = box->button(button);
        if (!b) {
            box->reject();
            return;
        }
        QTest::mouseClick(b, Qt::LeftButton);
    };
}
