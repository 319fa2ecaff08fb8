#pragma once
#include <QString>
#include <stdexcept>

namespace orvan {

// The one exception type for failures the user must hear about (files, fonts, printing).
// The message is complete and in Japanese: what failed, the file name, the reason.
class OrvanError : public std::runtime_error {
public:
    explicit OrvanError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// "<what>\n<reason>" when a reason is known, else just <what>.
QString WithReason(const QString& what, const QString& reason);

}  // namespace orvan
