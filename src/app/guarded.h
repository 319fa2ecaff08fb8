#pragma once
#include "model/orvan_error.h"

#include <QMessageBox>
#include <QWidget>

#include <exception>
#include <utility>

namespace orvan {

// Runs one handler of the window. Any failure it throws, ours or any std::exception,
// reaches the user in one standard error box with its whole message, and the program goes
// on. Returns false when the handler failed.
template <typename Handler>
bool RunGuarded(QWidget* parent, Handler&& handler) {
    QString message;
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const OrvanError& e) {
        message = e.message();
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    }
    QMessageBox::critical(parent, QStringLiteral("Orvan"), message);
    return false;
}

}  // namespace orvan
