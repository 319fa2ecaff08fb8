/*
 * Runs the save prompt, then the store step, each guarded so that a failure is shown.
 */
#include "app/close_flow.h"

#include "app/guarded.h"

namespace orvan {

bool RunCloseFlow(QWidget* window, const std::function<bool()>& confirm,
                  const std::function<void()>& store) {
    bool goOn = false;
    if (!RunGuarded(window, [&] { goOn = confirm(); }) || !goOn) return false;
    RunGuarded(window, store);
    return true;
}

}  // namespace orvan
