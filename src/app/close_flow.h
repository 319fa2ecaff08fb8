#pragma once
#include <functional>

class QWidget;

namespace orvan {

// The close of the main window, by its menu or its close box, in its two steps. confirm is
// the save prompt with Cancel (SavePrompt with mayCancel): false, or a failure there (shown
// over window), keeps the window open and returns false. Then store keeps the state and
// design for the next start, or deletes last.dat, and true is returned: a failure there is
// shown and the window closes all the same, so that a folder refusing writes never keeps
// the user from quitting.
bool RunCloseFlow(QWidget* window, const std::function<bool()>& confirm,
                  const std::function<void()>& store);

}  // namespace orvan
