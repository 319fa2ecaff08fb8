#pragma once
#include <QString>
#include <stdexcept>

namespace orvan::cli {

// A wrong call: unknown command, field or face, a bad value, a missing record. The
// command-line tool exits with status 1 and prints the message on one line.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    QString message() const { return message_; }

private:
    QString message_;
};

}  // namespace orvan::cli
