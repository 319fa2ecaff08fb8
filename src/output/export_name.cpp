#include "output/export_name.h"

#include "model/sjis.h"

namespace orvan {
namespace {

constexpr bool IsDelimiter(char32_t c) { return c == '\\' || c == ':' || c == '/'; }

}  // namespace

QString WantedExtension(int fileTypeIndex) {
    return fileTypeIndex == ExportBmp ? QStringLiteral(".bmp") : QStringLiteral(".png");
}

QString ForceExtension(const QString& fileName, int fileTypeIndex) {
    return ForceExtensionTo(fileName, WantedExtension(fileTypeIndex));
}

QString ForceExtensionTo(const QString& fileName, const QString& wanted) {
    qsizetype dot = -1;
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        const char16_t c = fileName[i].unicode();
        if (IsDelimiter(c)) dot = -1;
        else if (c == '.') dot = i;
    }
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    if (extension == wanted) return fileName;
    return (dot < 0 ? fileName : fileName.left(dot)) + wanted;
}

std::string ForceExtensionSjis(std::string_view fileName, int fileTypeIndex) {
    std::size_t dot = std::string_view::npos;
    for (std::size_t i = 0; i < fileName.size(); ++i) {
        const auto b = static_cast<unsigned char>(fileName[i]);
        if (IsLeadRange(b) && i + 1 < fileName.size()) {
            ++i;  // the trail byte is part of the character, whatever its value
            continue;
        }
        if (IsDelimiter(b)) dot = std::string_view::npos;
        else if (b == '.') dot = i;
    }
    const std::string wanted = WantedExtension(fileTypeIndex).toStdString();
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view() : fileName.substr(dot);
    if (extension == wanted) return std::string(fileName);
    return std::string(fileName.substr(0, dot == std::string_view::npos ? fileName.size() : dot)) +
           wanted;
}

}  // namespace orvan
