// The window's own share of the start-up, without a display: building every control with
// the font lists, the first design and its preview, and one keystroke's edit and redraw.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "app/control_places.h"
#include "app/main_window.h"
#include "app/seal_document.h"
#include "render/font_enumeration.h"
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

// range(0) redraws of the document's seal, steady (Reload) and with the text changing
// every time, as typing does, in one run: `strace -c` of /0 against /100 shows what the
// redraws themselves ask of the system.
void BM_DocumentRedraws(benchmark::State& state) {
    QTemporaryDir folder;
    SealDocument document(folder.path(), BuildFontLists());
    document.EditText(QStringLiteral("山田"));
    for (auto _ : state) {
        for (int n = 0; n < state.range(0); ++n) {
            document.Reload();
            document.EditText(n % 2 ? QStringLiteral("山田") : QStringLiteral("山田太"));
        }
    }
}
BENCHMARK(BM_DocumentRedraws)->Arg(0)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarks<QApplication>(argc, argv);
}
