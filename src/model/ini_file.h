#pragma once
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Ini (profile) files in the Windows form: "[Section]" lines open sections, "Key=Value"
// lines follow. Section and key names match without regard to ASCII letter case; the
// first matching section and key win. Reading never fails; every write reaches the file
// at once and keeps every other line of the file byte for byte.
namespace orvan {

// The content of one ini file, read once, for several lookups.
class IniText {
public:
    // Reads the file; a missing or unreadable file gives an empty text.
    static IniText Load(const QString& path);
    explicit IniText(std::string text = {}) : text_(std::move(text)) {}

    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    int ReadInteger(std::string_view section, std::string_view key, int def) const;

private:
    std::string text_;
};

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
// file. Creates the file when missing. Throws OrvanError "<path> に書き込めません" (and the
// system's reason) when the file cannot be written.
void IniWriteString(const QString& path, std::string_view section, std::string_view key,
                    std::string_view value);
void IniWriteInteger(const QString& path, std::string_view section, std::string_view key,
                     int value);
void IniWriteBool(const QString& path, std::string_view section, std::string_view key, bool value);

// Parses an integer in the forms IniReadInteger accepts.
std::optional<int> ParseIniInteger(std::string_view text);

}  // namespace orvan
