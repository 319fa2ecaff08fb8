/*
 * Keeps the message both as QString and as runtime_error text; WithReason joins a failure and its
 * reason.
 */
#include "model/orvan_error.h"

namespace orvan {

OrvanError::OrvanError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

QString WithReason(const QString& what, const QString& reason) {
    return reason.isEmpty() ? what : what + QLatin1Char('\n') + reason;
}

}  // namespace orvan
