#pragma once
#include <QString>

#include <optional>
#include <string>

// The keys of section Init that carry the state from one run to the next. Each read sees
// the file as it is now; each write reaches it at once (throws OrvanError when refused).
// The defaults differ by reader on purpose: see the callers.
namespace orvan {

// The remember-state flag as the options dialog and the start-up read it ("Init"/"Init").
bool ReadInitFlag(const QString& folder, bool def);
// The same flag as the close flow reads it ("init"/"init"); the entries are the same.
bool ReadInitFlagForClose(const QString& folder, bool def);

int ReadEditingNr(const QString& folder);   // default -1
bool ReadEditedFlag(const QString& folder);  // default false

// The stored name of record EditingNr (Shift-JIS, kept in hexadecimal so that no byte of
// it can break the line); nullopt when the key is missing, empty or not hexadecimal.
std::optional<std::string> ReadEditingName(const QString& folder);

// Written by the close flow under section "init" (the name only when given).
void WriteEditingState(const QString& folder, int editingNr, bool edited,
                       const std::optional<std::string>& editingName = std::nullopt);

}  // namespace orvan
