#pragma once
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Ini (profile) files in the Windows form: "[Section]" lines open sections, "Key=Value"
// lines follow. Section and key names match without regard to ASCII letter case; the
// first matching section and key win. Reading never fails; every write reaches the file
// at once and keeps every other line of the file byte for byte. Only regular files of at
// most kIniMaxBytes are read; anything else reads as empty (every key gives its default)
// and is never written over.
namespace orvan {

// Far beyond any real settings file (a few hundred bytes), small enough to read at once.
inline constexpr qint64 kIniMaxBytes = 4 * 1024 * 1024;

// The content of one ini file, read once, for several lookups.
class IniText {
public:
    // Reads the file; a missing, unreadable or refused file gives an empty text. problem,
    // when given, receives why an existing file was not read (empty otherwise).
    static IniText Load(const QString& path, QString* problem = nullptr);
    explicit IniText(std::string text = {}) : text_(std::move(text)) {}

    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    int ReadInteger(std::string_view section, std::string_view key, int def) const;

private:
    std::string text_;
};

// Why the file, which exists, cannot be read (not a regular file, too large, no access),
// with its name; empty when it reads or is missing. For telling the user that the
// defaults are in effect.
QString IniFileProblem(const QString& path);

// The raw value of the key, spaces around it removed; nullopt when the file, the section
// or the key is missing or the file cannot be read.
std::optional<std::string> IniReadString(const QString& path, std::string_view section,
                                         std::string_view key);

// Decimal, "$" hexadecimal or "0x"/"0X" hexadecimal, optionally signed, within 32 bits;
// anything else (letters, an empty value, a missing key) gives def.
int IniReadInteger(const QString& path, std::string_view section, std::string_view key, int def);

// An integer read as above, true when non-zero.
bool IniReadBool(const QString& path, std::string_view section, std::string_view key, bool def);

// Writes Key=value: replaces the first matching key's value, or adds the key at the end of
// the first matching section, or adds the section (with this letter case) at the end of the
// file. Creates the file when missing. Holds the file's lock (TFileLock) from reading to
// writing, and writes the file whole (WriteFileWhole). Throws OrvanError
// "<path> に書き込めません" (and the reason) when the file cannot be read whole or written,
// or would grow past kIniMaxBytes; the file then stays as it was.
void IniWriteString(const QString& path, std::string_view section, std::string_view key,
                    std::string_view value);
// Several keys of one section in one write, as IniWriteString writes each: the file has
// all of them or none.
void IniWriteStrings(const QString& path, std::string_view section,
                     const std::vector<std::pair<std::string, std::string>>& keysAndValues);
// The text of an ini file with Key=value set as IniWriteString sets it.
std::string IniSetValue(std::string text, std::string_view section, std::string_view key,
                        std::string_view value);

void IniWriteInteger(const QString& path, std::string_view section, std::string_view key,
                     int value);
void IniWriteBool(const QString& path, std::string_view section, std::string_view key, bool value);

// Parses an integer in the forms IniReadInteger accepts.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace orvan
