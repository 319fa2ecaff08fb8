#include "app/close_flow.h"

#include "app/guarded.h"
#include "library/library_commands.h"

#include <QMessageBox>

namespace orvan {

bool RunCloseFlow(QWidget* window, const TLibraryContext& context, TEditorState& state,
                  const QImage& sealImage) {
    if (state.Edited) {
        // Closing is the one command a user expects to take back at the save question.
        const auto answer = QMessageBox::question(
            window, QStringLiteral("確認"), QStringLiteral("変更を保存しますか？"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer == QMessageBox::Cancel) return false;
        if (answer == QMessageBox::Yes) {
            RunGuarded(window, [&] { SaveCommand(context, state, sealImage); });
            if (state.Edited) return false;
        }
    }
    // The question is answered here, with its Cancel; the rest of the close flow follows.
    RunGuarded(window, [&] { StoreLastState(context, state); });
    return true;
}

}  // namespace orvan
