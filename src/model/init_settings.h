#pragma once
#include <QString>

#include <optional>
#include <string>

// The keys of section Init that carry the state from one run to the next. Each read sees
// the file as it is now; each write reaches it at once (throws OrvanError when refused).
// Section and key names match in any letter case, so "Init" and "init" are one section.
namespace orvan {

// Whether the state is remembered from one run to the next: key "Init" of section "Init",
// read here only, by the options dialog, the start-up and the close alike. On when the
// settings do not say (no file, no key, a value that is not a number): a lost or damaged
// orvan.ini must neither start empty nor let the close write the empty design over the
// remembered one, and the options dialog shows what the program then does.
bool ReadInitFlag(const QString& folder);

int ReadEditingNr(const QString& folder);   // default -1
bool ReadEditedFlag(const QString& folder);  // default false

// The stored name of record EditingNr (Shift-JIS, kept in hexadecimal so that no byte of
// it can break the line); nullopt when the key is missing, empty or not hexadecimal.
std::optional<std::string> ReadEditingName(const QString& folder);

// Written by the close flow under section "init" (the name only when given).
void WriteEditingState(const QString& folder, int editingNr, bool edited,
                       const std::optional<std::string>& editingName = std::nullopt);

}  // namespace orvan
