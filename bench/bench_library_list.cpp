// The library browser with a library that grows: LoadList (every name and thumbnail read
// in one pass, the icons built, the list refilled) at 1,000 and 10,000 records, and the
// same followed by the first paint of the list, which is what the user waits for.
#include "app/library_browser_dialog.h"
#include "library/library_file.h"
#include "library/library_listing.h"
#include "library/record_file.h"
#include "library/seal_record.h"
#include "model/qt_message_filter.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

// One library per size, written once.
QString LibraryFolder(int records) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    auto& dir = dirs[records];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        orvan::TRecordFile file = orvan::TRecordFile::Create(orvan::LibraryPath(dir->path()));
        orvan::TSealRecord record;
        record.Design.Lines = "seal text";
        for (int n = 0; n < records; ++n) {
            record.Name = "Seal number " + std::to_string(n);
            for (std::size_t e = 0; e < record.Thumbnail.size(); ++e)
                record.Thumbnail[e] = orvan::TColor(std::size_t(n) * 7919 + e) & 0xFFFFFF;
            file.Write(orvan::EncodeSealRecord(record));
        }
        file.Close();
    }
    return dir->path();
}

void BM_ReadLibraryListing(benchmark::State& state) {
    const QString folder = LibraryFolder(int(state.range(0)));
    for (auto _ : state) {
        auto records = orvan::ReadLibraryListing(folder);
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ReadLibraryListing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LoadList(benchmark::State& state) {
    const QString folder = LibraryFolder(int(state.range(0)));
    orvan::TEditorState editor;
    orvan::LibraryBrowserDialog dialog(folder, editor);
    for (auto _ : state) dialog.LoadList();
    auto* list = dialog.findChild<QListView*>();
    if (list->model()->rowCount() != state.range(0)) state.SkipWithError("wrong item count");
}
BENCHMARK(BM_LoadList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LoadListAndPaint(benchmark::State& state) {
    const QString folder = LibraryFolder(int(state.range(0)));
    orvan::TEditorState editor;
    orvan::LibraryBrowserDialog dialog(folder, editor);
    dialog.show();  // loads once
    auto* list = dialog.findChild<QListView*>();
    for (auto _ : state) {
        dialog.LoadList();
        QPixmap shown = list->grab();  // lays the items out and paints the visible ones
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_LoadListAndPaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Scrolling to the end and back, one row at a time as the wheel does, with a paint each.
void BM_ScrollThroughRows(benchmark::State& state) {
    const QString folder = LibraryFolder(10000);
    orvan::TEditorState editor;
    orvan::LibraryBrowserDialog dialog(folder, editor);
    dialog.show();
    auto* list = dialog.findChild<QListView*>();
    QScrollBar* bar = list->verticalScrollBar();
    list->grab();
    for (auto _ : state) {
        bar->setValue(bar->value() + 1 > bar->maximum() ? 0 : bar->value() + 1);
        QPixmap shown = list->grab();
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ScrollThroughRows)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    orvan::InstallQtMessageFilter();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
