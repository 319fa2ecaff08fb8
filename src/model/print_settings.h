#pragma once
#include <QString>

namespace orvan {

// The print dialog's "高精細で印刷" (draw the seal afresh at the printer's resolution), kept
// in the settings file of folder as key "kouseisai" of section "Print"; on by default.
bool ReadHighDefinitionPrint(const QString& folder);
// Throws OrvanError when the settings file cannot be written.
void WriteHighDefinitionPrint(const QString& folder, bool on);

// The PDF file chosen in the printer setup ("PDF ファイルに出力"), so that the next run prints
// there again: key "pdf" of section "Print", the absolute path in the file system's
// encoding. Empty for a printer of the system, and when nothing or no absolute path is kept.
QString ReadPrintToPdf(const QString& folder);
// Keeps the PDF file, or empty for a printer. A name the file cannot hold whole (not
// absolute, a line break, a space at its end) is kept as empty. Throws OrvanError when the
// settings file cannot be written.
void WritePrintToPdf(const QString& folder, const QString& pdfFile);

}  // namespace orvan
