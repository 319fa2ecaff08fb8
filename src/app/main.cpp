#include "app/main_window.h"
#include "app/preview_area.h"
#include "app/seal_preview.h"
#include "app/translations.h"
#include "model/qt_message_filter.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>

#include <chrono>

namespace {

// tools/measure-startup names a file in ORVAN_STARTUP_PROBE: the moment the first seal was
// painted goes there, in nanoseconds of the system clock.
void WriteStartupProbe(const QString& path) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QByteArray::number(
        qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
    file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    orvan::InstallQtMessageFilter();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvan"));
    orvan::InstallJapaneseQtTranslations(&app);
    // The library and last-state files are found in the executable's folder by bare name.
    const QString folder = QCoreApplication::applicationDirPath();
    QDir::setCurrent(folder);
    orvan::TOrvanMainform window(folder);
    const QString probe = qEnvironmentVariable("ORVAN_STARTUP_PROBE");
    if (!probe.isEmpty()) {
        QObject::connect(window.Preview->Panel1, &orvan::TSealPreview::FirstSealPainted,
                         [probe] { WriteStartupProbe(probe); });
    }
    window.show();
    return QApplication::exec();
}
