#include "app/window_title.h"

namespace orvan {

QString WindowTitleFor(const QString& recordName) {
    static const QString placeholder = QStringLiteral("[*]");
    if (recordName.isEmpty()) return placeholder + QStringLiteral("Orvan");
    // Qt's escape for a literal "[*]" fails after a placeholder at the front; a zero-width
    // space inside looks the same and is no placeholder.
    QString name = recordName;
    name.replace(placeholder, QStringLiteral("[\u200B*]"));
    return placeholder + name + QStringLiteral(" - Orvan");
}

}  // namespace orvan
