/*
 * Drops Qt's XDG_RUNTIME_DIR notice and forwards every other message to the handler installed
 * before this one.
 */
#include "model/qt_message_filter.h"

#include <QString>
#include <QtGlobal>

namespace orvan {
namespace {

QtMessageHandler previousHandler = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void InstallQtMessageFilter() {
    // The static runs the install only once, so repeated calls never record Filter as its own
    // predecessor.
    static const QtMessageHandler installed = qInstallMessageHandler(Filter);
    previousHandler = installed;
}

}  // namespace orvan
