#pragma once
#include "model/font_lists.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace orvan {

// How the library operations talk to the user; the window gives message boxes and the
// browser dialog, tests give scripted answers.
struct TLibraryUi {
    // A confirmation box with Yes and No; true for Yes.
    std::function<bool(const QString& text)> AskYesNo;
    // The same with Cancel too: true for Yes, false for No, nullopt for Cancel. Where it is
    // not given, AskYesNo stands in (no Cancel).
    std::function<std::optional<bool>(const QString& text)> AskYesNoCancel;
    // An information box with OK.
    std::function<void(const QString& text)> Inform;
    // The browser dialog with this caption; the name entry (Shift-JIS) after OK, nullopt
    // after Cancel.
    std::function<std::optional<std::string>(const QString& caption)> BrowseName;
};

// What every library operation works with besides the editor state.
struct TLibraryContext {
    QString Folder;  // holds orvan.dat, last.dat and orvan.ini
    const TFontLists& Fonts;
    TLibraryUi Ui;
};

}  // namespace orvan
