/*
 * Reads the lock-wait variable as plain decimal digits and, only for a wait of 1 to 600000 ms,
 * makes it the default file-lock timeout.
 */
#include "cli/lock_wait.h"

#include "model/file_lock.h"

#include <QtGlobal>

namespace orvan::cli {

std::optional<std::chrono::milliseconds> LockWaitFromText(const QByteArray& text) {
    constexpr long long kMost = 600000;  // ten minutes: longer is a typo, not a wish
    // Six digits cap the value at 999999, so the sum cannot overflow; "700000" passes this check
    // but fails the range check below.
    if (text.isEmpty() || text.size() > 6) return std::nullopt;
    long long ms = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        ms = ms * 10 + (c - '0');
    }
    if (ms < 1 || ms > kMost) return std::nullopt;
    return std::chrono::milliseconds(ms);
}

void ApplyLockWaitFromEnvironment() {
    if (const auto wait = LockWaitFromText(qgetenv(kLockWaitVariable))) SetDefaultFileLockTimeout(*wait);
}

}  // namespace orvan::cli
