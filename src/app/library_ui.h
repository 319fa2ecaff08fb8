#pragma once
#include "library/library_context.h"
#include "model/seal_design.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orvan {

// A confirmation box with the buttons Yes and No only; true for Yes. Closing the box
// answers No.
bool AskYesNo(QWidget* parent, const QString& text);

// An information box with the button OK only.
void Inform(QWidget* parent, const QString& text);

// What the user did in the library browser: the records deleted there, each by its number
// when it went, in that order (for FollowDeletion); after OK the name entry in Shift-JIS,
// after Cancel none.
struct LibraryBrowserResult {
    std::vector<int> Deleted;
    std::optional<std::string> Name;
};

// The browser dialog over parent on the library of folder, with the caption the command
// gives, until the user closes it.
LibraryBrowserResult BrowseLibrary(QWidget* parent, const QString& folder, const QString& caption);

// The library's questions and messages as the window shows them: boxes over parent. The
// browser is not among them: its deletions change the editor state, so the state's owner
// adds it (SealDocument::SetLibraryUi).
TLibraryUi MakeLibraryUi(QWidget* parent);

}  // namespace orvan
