#pragma once
#include <QString>

namespace orvan {

// The reason for a failed system call, in Japanese, for the user's error box. Common
// causes have their own wording; any other gives the system's text with its number.
QString SystemReason(int errorNumber);

// Qt's text for a failed file operation (QFileDevice::errorString(), the system's English
// text of the error number) in the wording of SystemReason where it is one of the common
// causes; any other text is returned as it is.
QString SystemReasonOf(const QString& qtErrorString);

}  // namespace orvan
