// The window's own share of the start-up, without a display: building every control with
// the font lists, the first design and its preview, and one keystroke's edit and redraw.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "app/control_places.h"
#include "app/main_window.h"
#include "app/memo_edit.h"

namespace {

using namespace orvan;

void BM_OpenWindowToFirstPreview(benchmark::State& state) {
    QTemporaryDir folder;
    for (auto _ : state) {
        MainWindow window(folder.path());
        window.show();     // runs the first design's set-up and redraw
        window.repaint();  // paints every control and the preview
    }
}
BENCHMARK(BM_OpenWindowToFirstPreview)->Unit(benchmark::kMillisecond);

void BM_TypeOneCharacter(benchmark::State& state) {
    QTemporaryDir folder;
    MainWindow window(folder.path());
    window.show();
    auto* memo = window.findChild<MemoEdit*>(QLatin1String(control::kTextBox.Name));
    int n = 0;
    for (auto _ : state) {
        if (++n % 8 == 0) memo->clear();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("山"));
        QApplication::sendEvent(memo, &press);
    }
}
BENCHMARK(BM_TypeOneCharacter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarks<QApplication>(argc, argv);
}
