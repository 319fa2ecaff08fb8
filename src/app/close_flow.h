#pragma once
#include "library/library_context.h"
#include "model/seal_design.h"

#include <QImage>

class QWidget;

namespace orvan {

// The close of the main window, by its menu or its close box. With unsaved changes the
// user is asked "変更を保存しますか？" with Yes, No and Cancel: Cancel, or a Yes whose save
// did not happen (the name was not given, the overwrite was declined or the write failed),
// keeps the window open and returns false. Otherwise the close flow follows (with the
// flag on, the state into the settings, then the design into last.dat; with it off,
// last.dat deleted) and true is returned: a failure there is shown and the window closes all the
// same, so that a folder refusing writes never keeps the user from quitting.
bool RunCloseFlow(QWidget* window, const TLibraryContext& context, TEditorState& state,
                  const QImage& sealImage);

}  // namespace orvan
