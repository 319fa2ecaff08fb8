#pragma once
#include <QByteArray>

#include <chrono>
#include <optional>

namespace orvan::cli {

// The environment variable that sets how long orvan-cli waits for a file another program
// holds (in milliseconds): for tests and for administrators whose scripts must not sit
// out the default wait. Read only by orvan-cli; the window always waits the default.
inline constexpr char kLockWaitVariable[] = "ORVAN_LOCK_WAIT_MS";

// The wait the variable's text asks for: whole milliseconds from 1 to 600000, digits only.
// Anything else (empty, a sign, a unit, too large) is no request, and the default stands.
std::optional<std::chrono::milliseconds> LockWaitFromText(const QByteArray& text);

// Sets the lock wait from the environment, when it asks for one.
void ApplyLockWaitFromEnvironment();

}  // namespace orvan::cli
