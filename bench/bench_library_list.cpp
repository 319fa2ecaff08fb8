// The library browser with a library that grows: LoadList (every name read in one pass,
// the list refilled) at 1,000 and 10,000 records beside its floor (the file read in
// chunks and 10,000 pixmaps put into a plain list), the same followed by the first paint
// of the list, which is what the user waits for, and the memory it takes.
#include "app/library_browser_dialog.h"
#include "library/library_file.h"
#include "library/library_listing.h"
#include "library/record_file.h"
#include "library/seal_record.h"
#include "model/qt_message_filter.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>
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
    orvan::LibraryBrowserDialog dialog(folder);
    for (auto _ : state) dialog.LoadList();
    auto* list = dialog.findChild<QListView*>();
    if (list->model()->rowCount() != state.range(0)) state.SkipWithError("wrong item count");
}
BENCHMARK(BM_LoadList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The floor of LoadList as plainly written: the file read in chunks of 1 MiB, and for each
// record its name and a pixmap of its thumbnail put into a vector-backed list.
void BM_LoadListFloor(benchmark::State& state) {
    const QString path = orvan::LibraryPath(LibraryFolder(int(state.range(0))));
    constexpr qint64 kSize = 16956;
    for (auto _ : state) {
        std::vector<std::pair<QString, QPixmap>> rows;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QByteArray chunk;
        while (!(chunk = file.read(kSize * 62)).isEmpty()) {
            for (qint64 at = 0; at + kSize <= chunk.size(); at += kSize) {
                const auto* record = reinterpret_cast<const uchar*>(chunk.constData() + at);
                QImage icon(64, 64, QImage::Format_RGB32);
                for (int y = 0; y < 64; ++y) {
                    auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
                    for (int x = 0; x < 64; ++x) {
                        const uchar* p = record + 104 + 4 * (64 * x + y);
                        line[x] = qRgb(p[0], p[1], p[2]);
                    }
                }
                rows.emplace_back(QString::fromLatin1(reinterpret_cast<const char*>(record) + 1,
                                                      std::min<int>(record[0], 100)),
                                  QPixmap::fromImage(icon));
            }
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_LoadListFloor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LoadListAndPaint(benchmark::State& state) {
    const QString folder = LibraryFolder(int(state.range(0)));
    orvan::LibraryBrowserDialog dialog(folder);
    dialog.show();  // loads once
    auto* list = dialog.findChild<QListView*>();
    for (auto _ : state) {
        dialog.LoadList();
        QPixmap shown = list->grab();  // lays the items out and paints the visible ones
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_LoadListAndPaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Resident memory of the browser open on 10,000 designs, above that of the same browser
// open on an empty library (the window alone), each shown and painted once. The counters
// are MiB; the time means nothing here.
long ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

void BM_ResidentAboveTheWindow(benchmark::State& state) {
    const QString full = LibraryFolder(10000);
    QTemporaryDir empty;
    double window = 0, above = 0;
    for (auto _ : state) {
        long before = 0;
        {
            orvan::LibraryBrowserDialog dialog(empty.path());
            dialog.show();
            dialog.grab();
            before = ResidentBytes();
        }
        orvan::LibraryBrowserDialog dialog(full);
        dialog.show();
        dialog.grab();
        window = double(before) / (1 << 20);
        above = double(ResidentBytes() - before) / (1 << 20);
    }
    state.counters["window_MiB"] = window;
    state.counters["above_window_MiB"] = above;
}
BENCHMARK(BM_ResidentAboveTheWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// Scrolling to the end and back, one row at a time as the wheel does, with a paint each.
void BM_ScrollThroughRows(benchmark::State& state) {
    const QString folder = LibraryFolder(10000);
    orvan::LibraryBrowserDialog dialog(folder);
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
