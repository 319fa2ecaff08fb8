#include "app/control_places.h"
#include "app/main_window.h"
#include "app/seal_preview.h"
#include "app/window_style.h"
#include "model/data_folder.h"
#include "model/orvan_error.h"
#include "model/qt_message_filter.h"
#include "model/ui_language.h"
#include "orvan_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QSaveFile>

#include <chrono>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

void SetIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Orvan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVAN_VERSION));
}

// Reads the window's own options after QApplication has taken Qt's (-platform, -style,
// ...). --help and --version print and end the program; an unknown option ends it with
// a message. Qt's texts for its own help options are English, so ours are written here.
void ProcessCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "WindowStart",
        "印影（はんこ）の画像を作成します。保存先は orvan-cli where で確認できます。\n"
        "-platform、-style など Qt のオプションも使えます。"));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("WindowStart", "この説明を表示します。"));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("WindowStart", "版番号を表示します。"));
    parser.addOption(help);
    parser.addOption(version);
    parser.process(app);
    if (parser.isSet(help)) parser.showHelp(0);
    if (parser.isSet(version)) parser.showVersion();
}

// --help and --version are answered without a display: a QCoreApplication is enough.
bool AsksOnlyForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

// Armed while QApplication starts the platform: one that cannot start (xcb without a
// display, Wayland without a compositor, a missing plugin) ends in Qt's fatal message, which
// aborts the program. The user hears why in Japanese instead, and the status is 1.
bool platformStarting = false;
QtMessageHandler handlerBeforeStart = nullptr;

void GuardPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && platformStarting) {
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        // The application is only half made: its translation is not loaded yet.
        //: Shown in place of a variable's value when it is not set.
        const QString unset = orvan::TranslateWithoutApplication(
            "WindowStart", QT_TRANSLATE_NOOP("WindowStart", "（未設定）"));
        const auto shown = [&](const QByteArray& value) {
            return value.isEmpty() ? unset : QString::fromLocal8Bit(value);
        };
        const QString text =
            orvan::TranslateWithoutApplication(
                "WindowStart",
                QT_TRANSLATE_NOOP(
                    "WindowStart",
                    "orvan: 画面（ディスプレイ）に接続できないため、ウィンドウを開けません"
                    "（QT_QPA_PLATFORM=%1、DISPLAY=%2、WAYLAND_DISPLAY=%3）。\n"
                    "デスクトップの中で起動してください。ウィンドウなしで印影を作るには "
                    "orvan-cli を使えます。\n"))
                .arg(shown(platform), shown(display), shown(wayland));
        const QByteArray bytes = text.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
        std::fflush(stderr);
        // Nothing of the half-made application may run its destructors.
        std::_Exit(1);
    }
    if (handlerBeforeStart) handlerBeforeStart(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    orvan::InstallQtMessageFilter();
    if (AsksOnlyForText(argc, argv)) {
        QCoreApplication core(argc, argv);
        SetIdentity();
        orvan::InstallUiTranslations(core);
        ProcessCommandLine(core);
        return 0;
    }
    handlerBeforeStart = qInstallMessageHandler(GuardPlatformStart);
    platformStarting = true;
    QApplication app(argc, argv);
    platformStarting = false;
    QApplication::setStyle(new orvan::WindowStyle(QApplication::style()->name()));
    SetIdentity();
    QApplication::setApplicationDisplayName(QStringLiteral("Orvan"));
    // The launcher entry's name: Wayland desktops find the window's icon through it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvan.Orvan"));
    orvan::InstallUiTranslations(app);
    ProcessCommandLine(app);

    const QString folder = orvan::ChooseDataFolder(QCoreApplication::applicationDirPath());
    try {
        orvan::CreateDataFolders(folder);
    } catch (const orvan::OrvanError& e) {
        // The window still opens: designs can be made and exported, only saving fails.
        QMessageBox::critical(nullptr, QStringLiteral("Orvan"), e.message());
    }
    // Files named by bare name land in the data folder, not wherever the program was started.
    QDir::setCurrent(folder);
    const std::unique_ptr<orvan::MainWindow> window = orvan::MainWindow::ForProgramStart(folder);
    const QString probe = qEnvironmentVariable("ORVAN_STARTUP_PROBE");
    if (!probe.isEmpty()) {
        const auto* preview =
            window->findChild<orvan::SealPreview*>(QLatin1String(orvan::control::kPreview.Name));
        QObject::connect(preview, &orvan::SealPreview::firstSealPainted,
                         [probe] { WriteStartupProbe(probe); });
    }
    window->show();
    return QApplication::exec();
}
