#pragma once
// What the benchmark programs share: a settings folder and the main that starts Qt.
#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include "model/char_box_options.h"

namespace orvan_bench {

// A folder with a real settings file, which the layout reads.
inline const QString& SettingsFolder() {
    static QTemporaryDir folder;
    static const QString path = [] {
        orvan::SaveCharBoxOptions(folder.path(), orvan::TCharBoxOptions{}, true);
        return folder.path();
    }();
    return path;
}

// Runs the program's benchmarks inside a Qt application of type App (QGuiApplication, or
// QApplication for widgets) on the offscreen platform unless another is asked for.
template <typename App>
int RunBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace orvan_bench
