/*
 * Finds a file name's extension in one pass over its UTF-16 units and puts the wanted extension in
 * its place.
 */
#include "output/export_name.h"

namespace orvan {
namespace {

constexpr bool IsDelimiter(char32_t c) { return c == '\\' || c == ':' || c == '/'; }

}  // namespace

QString ForceExtensionTo(const QString& fileName, const QString& wanted) {
    qsizetype dot = -1;
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        const char16_t c = fileName[i].unicode();
        // A delimiter discards any dot seen before it: in "a.b/c" there is no extension, so ".png"
        // gives "a.b/c.png".
        if (IsDelimiter(c)) dot = -1;
        else if (c == '.') dot = i;
    }
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    if (extension == wanted) return fileName;
    return (dot < 0 ? fileName : fileName.left(dot)) + wanted;
}

}  // namespace orvan
