/*
 * Reads and writes the Init keys of the settings file at SettingsPath(folder) through the ini
 * helpers, each call opening the file afresh. The editing name is stored as hexadecimal text and
 * is accepted on reading only when encoding it again gives back the stored text in lower case.
 */
#include "model/init_settings.h"

#include "model/char_box_options.h"
#include "model/ini_file.h"

namespace orvan {

bool ReadInitFlag(const QString& folder) {
    return IniReadBool(SettingsPath(folder), "Init", "Init", true);
}

int ReadEditingNr(const QString& folder) {
    return IniReadInteger(SettingsPath(folder), "Init", "EditingNr", -1);
}

bool ReadEditedFlag(const QString& folder) {
    return IniReadBool(SettingsPath(folder), "Init", "Edited", false);
}

std::optional<std::string> ReadEditingName(const QString& folder) {
    const std::optional<std::string> hex = IniReadString(SettingsPath(folder), "Init", "EditingName");
    if (!hex || hex->empty()) return std::nullopt;
    const auto decoded = QByteArray::fromHex(QByteArray::fromStdString(*hex));
    // QByteArray::fromHex skips characters that are not hexadecimal, so text such as "8g1" would
    // still decode to some bytes. Encoding the result again then differs from the stored text, and
    // the name is refused. Upper-case "8A" passes because the stored text is lowered before the
    // comparison.
    if (decoded.toHex() != QByteArray::fromStdString(*hex).toLower()) return std::nullopt;
    return decoded.toStdString();
}

void WriteEditingState(const QString& folder, int editingNr, bool edited,
                       const std::optional<std::string>& editingName) {
    // One write: the number never goes without the name it belongs to.
    std::vector<std::pair<std::string, std::string>> keys = {
        {"EditingNr", std::to_string(editingNr)}, {"Edited", edited ? "1" : "0"}};
    if (editingName)
        keys.emplace_back("EditingName", QByteArray::fromStdString(*editingName).toHex().toStdString());
    IniWriteStrings(SettingsPath(folder), "init", keys);
}

}  // namespace orvan
