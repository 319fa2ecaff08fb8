// The settings reader and writer over arbitrary file contents, and the integer forms over
// arbitrary text.
#include "fuzz_check.h"
#include "model/ini_file.h"

#include <string>

using namespace orvan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const IniText ini(text);
    for (const char* section : {"CharBoxSize", "Init", "init", ""})
        for (const char* key : {"1sei_wd", "rect_ht", "Init", "EditingNr", ""}) {
            const auto value = ini.ReadString(section, key);
            const int number = ini.ReadInteger(section, key, 12345);
            if (!value) FUZZ_CHECK(number == 12345);
        }
    // Names taken from the text itself reach deeper into the section and key matching.
    const std::size_t cut = text.find('\n');
    if (cut != std::string::npos) {
        const std::string section = text.substr(0, cut);
        const std::string key = text.substr(cut + 1, 16);
        (void)ini.ReadString(section, key);
    }
    // Setting a key in any file, then reading it back, gives the value set, and leaves
    // every other key of the settings as it read before.
    if (!text.empty()) {
        static const char* const kSections[] = {"CharBoxSize", "Init", "init", "A"};
        static const char* const kKeys[] = {"1sei_wd", "Init", "EditingNr", "x"};
        const char* section = kSections[std::uint8_t(text[0]) % 4];
        const char* key = kKeys[(std::uint8_t(text[0]) / 4) % 4];
        const int value = int(std::uint8_t(text[0])) - 128;
        const IniText written(IniSetValue(text.substr(1), section, key, std::to_string(value)));
        FUZZ_CHECK(written.ReadInteger(section, key, 12345) == value);
        const IniText original(text.substr(1));
        for (const char* other : {"rect_ht", "Edited"})
            FUZZ_CHECK(written.ReadString(section, other) == original.ReadString(section, other));
    }
    if (const auto number = ParseIniInteger(text))
        FUZZ_CHECK(ParseIniInteger(std::to_string(*number)) == number);
    return 0;
}
