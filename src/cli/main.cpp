#include "cli/cli_run.h"
#include "cli/lock_wait.h"
#include "model/data_folder.h"
#include "model/qt_message_filter.h"
#include "model/ui_language.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    // The tool never opens a window: whatever platform the environment names (one without
    // a display aborts the program), it needs none but offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvan::InstallQtMessageFilter();
    orvan::cli::ApplyLockWaitFromEnvironment();
    // Qt sees only the program's name: otherwise it takes arguments such as "-platform"
    // or "-display" (a record name, say) as its own, or aborts on them.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    // Every message is made after this point: its translation needs the application.
    orvan::InstallUiTranslations(app);

    QStringList args;
    for (int i = 1; i < argc; ++i) args << QFile::decodeName(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // --dir, when given, takes the place of this folder.
    const QString folder = orvan::ChooseDataFolder(QCoreApplication::applicationDirPath());
    const int status = orvan::cli::RunCli(args, folder, out, err);
    out.flush();
    err.flush();
    return status;
}
