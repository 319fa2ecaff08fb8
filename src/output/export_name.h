#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace orvan {

// The entries of the export dialog's file types, 1-based as the dialog reports them.
enum TExportType : int { ExportBmp = 1, ExportOpaquePng = 2, ExportTransparentPng = 3 };

// ".bmp" for ExportBmp, ".png" for any other index.
QString WantedExtension(int fileTypeIndex);

// The file name with the extension the file type wants: the extension is the text from
// the last "." that comes after the last "\", ":" or "/" to the end (none when there is no
// such dot); when it differs from the wanted one, compared case-sensitively, it is
// replaced, or the wanted one is appended when there is none.
// File names arrive from the dialog as Unicode text, where a character is never half of
// another, so no delimiter can be the second byte of a double-byte character.
QString ForceExtension(const QString& fileName, int fileTypeIndex);
// The same rule with the wanted extension given (".svg", ".pdf" ...).
QString ForceExtensionTo(const QString& fileName, const QString& wanted);

// The same rule on a Shift-JIS byte string: delimiter bytes that are the second byte of
// a double-byte character do not count.
std::string ForceExtensionSjis(std::string_view fileName, int fileTypeIndex);

}  // namespace orvan
