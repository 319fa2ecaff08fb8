#pragma once
#include <QString>

namespace orvan {

// The main window's caption: "Orvan", after the name of the library record being edited
// ("山田 - Orvan") when there is one, with "*" in front while there are unsaved changes.
QString WindowTitleFor(const QString& recordName, bool edited);

}  // namespace orvan
