#include "app/main_window.h"
#include "app/seal_preview.h"
#include "app/preview_area.h"
#include "model/qt_message_filter.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    orvan::InstallQtMessageFilter();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvan"));
    // The library and last-state files are found in the executable's folder by bare name.
    const QString folder = QCoreApplication::applicationDirPath();
    QDir::setCurrent(folder);
    orvan::TOrvanMainform window(folder);
    window.show();
    return QApplication::exec();
}
