/*
 * Measures and enforces the design text's byte limit: one function counts a box's text in stored
 * form, and another rejects stored text that is over the limit.
 */
#include "model/text_limit.h"

#include "model/orvan_error.h"
#include "model/sjis.h"

#include <QCoreApplication>

#include <string>

namespace orvan {

std::optional<std::size_t> StoredTextBytes(const QString& boxText) {
    QString withBreaks = boxText;
    // Each '\n' becomes CR LF before encoding, so every line break counts two bytes, as the record
    // stores it.
    withBreaks.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    std::string sjis;
    if (!TryToSjis(withBreaks, sjis)) return std::nullopt;
    return sjis.size();
}

QString TextTooLongMessage(std::size_t bytes) {
    return QCoreApplication::translate(
               "TextLimit", "文字列は Shift-JIS で %1 バイトまでです（%2 バイトあります）。")
        .arg(kMaxTextBytes)
        .arg(bytes);
}

void CheckTextLength(std::string_view sjisLines) {
    if (sjisLines.size() > kMaxTextBytes) throw OrvanError(TextTooLongMessage(sjisLines.size()));
}

}  // namespace orvan
