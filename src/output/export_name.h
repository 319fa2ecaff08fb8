#pragma once
#include <QString>

namespace orvan {

// The file name with the wanted extension (".bmp", ".png" ...): the extension is the text
// from the last "." that comes after the last "\", ":" or "/" to the end (none when there
// is no such dot); when it differs from the wanted one, compared case-sensitively, it is
// replaced, or the wanted one is appended when there is none.
// File names arrive from the dialog as Unicode text, where a character is never half of
// another, so no delimiter can be the second byte of a double-byte character.
QString ForceExtensionTo(const QString& fileName, const QString& wanted);

}  // namespace orvan
