#include "app/close_flow.h"

#include "app/guarded.h"
#include "library/library_commands.h"


namespace orvan {

bool RunCloseFlow(QWidget* window, const TLibraryContext& context, TEditorState& state,
                  const QImage& sealImage) {
    // Closing is the one command a user expects to take back at the save question; a save
    // that fails there keeps the window open too.
    bool goOn = false;
    if (!RunGuarded(window, [&] { goOn = SavePrompt(context, state, sealImage, true); }) || !goOn)
        return false;
    // The rest of the close flow: a failure is shown and the window closes all the same.
    RunGuarded(window, [&] { StoreLastState(context, state); });
    return true;
}

}  // namespace orvan
