#pragma once
#include <QString>

namespace orvan {

// The print dialog's "高精細で印刷" (draw the seal afresh at the printer's resolution), kept
// in the settings file of folder as key "kouseisai" of section "Print"; on by default.
bool ReadHighDefinitionPrint(const QString& folder);
// Throws OrvanError when the settings file cannot be written.
void WriteHighDefinitionPrint(const QString& folder, bool on);

}  // namespace orvan
