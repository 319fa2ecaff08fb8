#pragma once
#include "library/library_context.h"
#include "model/seal_design.h"

#include <QString>

class QWidget;

namespace orvan {

// A confirmation box with the buttons Yes and No only; true for Yes. Closing the box
// answers No.
bool AskYesNo(QWidget* parent, const QString& text);

// An information box with the button OK only.
void Inform(QWidget* parent, const QString& text);

// The library's questions, messages and browser as the window shows them: boxes over
// parent and the browser dialog on folder with the caption the command gives. A deletion
// in the browser keeps state's EditingNr on its design, so state must outlive the
// returned callbacks.
TLibraryUi MakeLibraryUi(QWidget* parent, const QString& folder, TEditorState& state);

}  // namespace orvan
