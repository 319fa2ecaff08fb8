#pragma once
#include <QString>

namespace orvan {

// The main window's caption: "Orvan", after the name of the library record being edited
// ("山田 - Orvan") when there is one. It starts with Qt's "[*]" placeholder, so that the
// window's modified state shows the unsaved mark ("*山田 - Orvan"); a "[*]" in a record's
// name is shown as it is, not taken for the placeholder.
QString WindowTitleFor(const QString& recordName);

}  // namespace orvan
