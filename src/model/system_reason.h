#pragma once
#include <QString>

namespace orvan {

// The reason for a failed system call, in Japanese, for the user's error box. Common
// causes have their own wording; any other gives the system's text with its number.
QString SystemReason(int errorNumber);

}  // namespace orvan
