#pragma once

namespace orvan {

// Drops Qt's notice about a missing XDG_RUNTIME_DIR, which says nothing about what the
// program does (it is usual under CI and cron), and passes every other message on.
void InstallQtMessageFilter();

}  // namespace orvan
