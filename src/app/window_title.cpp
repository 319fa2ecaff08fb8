#include "app/window_title.h"

namespace orvan {

QString WindowTitleFor(const QString& recordName, bool edited) {
    QString title = recordName.isEmpty() ? QStringLiteral("Orvan")
                                         : recordName + QStringLiteral(" - Orvan");
    return edited ? QLatin1Char('*') + title : title;
}

}  // namespace orvan
