/*
 * Builds the window font from the text box's font, and a fixed-pitch Japanese gothic as a family
 * list. That list holds the named face first, then the preferred families that are installed, then
 * other fixed-pitch Japanese families, then every remaining Japanese family, each once.
 */
#include "app/app_font.h"

#include "render/font_enumeration.h"
#include "render/memo_lines.h"

#include <QFontDatabase>
#include <QStringList>

namespace orvan {

QFont WindowFont() { return MemoFont(); }

QFont MonoGothicFont(int pixelSize) {
    // Fixed-pitch Japanese gothics, most like the named face first.
    static const char16_t* const kPreferred[] = {u"IPAGothic",   u"TakaoGothic", u"VL Gothic",
                                                 u"Noto Sans Mono CJK JP", u"IPAexGothic"};
    QStringList japanese;
    for (const QString& family : QFontDatabase::families())
        if (SupportsJapanese(family))
            japanese << family;

    QStringList families{QStringLiteral("ＭＳ ゴシック")};
    for (const char16_t* name : kPreferred) {
        const QString family = QString::fromUtf16(name);
        if (japanese.contains(family, Qt::CaseInsensitive)) families << family;
    }
    // Every check ignores case, so a family already listed under other capitals is not added a
    // second time.
    for (const QString& family : japanese)
        if (QFontDatabase::isFixedPitch(family) && !families.contains(family, Qt::CaseInsensitive))
            families << family;
    for (const QString& family : japanese)
        if (!families.contains(family, Qt::CaseInsensitive)) families << family;

    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    // The hint lets font matching lean toward a fixed-pitch face when none of the listed families
    // can be used.
    font.setStyleHint(QFont::Monospace);
    return font;
}

}  // namespace orvan
