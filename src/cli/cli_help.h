#pragma once
#include <QString>

namespace orvan::cli {

// The usage text: the synopsis of every command.
QString UsageText();
// What `help` prints: the usage text, every option and an example of each.
QString HelpText();

}  // namespace orvan::cli
