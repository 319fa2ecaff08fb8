/*
 * Keeps the print dialog's high-definition switch and the chosen PDF file in section Print of the
 * folder's settings file, reading or writing that file on each call.
 */
#include "model/print_settings.h"

#include "model/char_box_options.h"
#include "model/ini_file.h"

#include <QFile>

namespace orvan {

bool ReadHighDefinitionPrint(const QString& folder) {
    return IniReadBool(SettingsPath(folder), "Print", "kouseisai", true);
}

void WriteHighDefinitionPrint(const QString& folder, bool on) {
    IniWriteBool(SettingsPath(folder), "Print", "kouseisai", on);
}

namespace {

// A value the ini file gives back unchanged: one line, nothing trimmed away at its ends.
bool KeepsWhole(const QString& file) {
    // A path that the ini file's trimming or line splitting would change would read back as
    // another file, so "/tmp/a.pdf " is refused. Starting with '/' also rules out leading spaces
    // and the empty name before back() is reached.
    return file.startsWith(QLatin1Char('/')) && !file.contains(QLatin1Char('\n')) &&
           !file.contains(QLatin1Char('\r')) && !file.back().isSpace();
}

}  // namespace

QString ReadPrintToPdf(const QString& folder) {
    const std::optional<std::string> value = IniReadString(SettingsPath(folder), "Print", "pdf");
    if (!value) return {};
    const QString file = QFile::decodeName(QByteArray::fromStdString(*value));
    return KeepsWhole(file) ? file : QString();
}

void WritePrintToPdf(const QString& folder, const QString& pdfFile) {
    const QByteArray kept = KeepsWhole(pdfFile) ? QFile::encodeName(pdfFile) : QByteArray();
    IniWriteString(SettingsPath(folder), "Print", "pdf", kept.toStdString());
}

}  // namespace orvan
