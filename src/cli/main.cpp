#include "cli/cli_run.h"
#include "model/qt_message_filter.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    // The tool never opens a window: without a chosen platform it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    orvan::InstallQtMessageFilter();
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = orvan::cli::RunCli(args, QCoreApplication::applicationDirPath(), out, err);
    out.flush();
    err.flush();
    return status;
}
