// Name lookup in a library of 10,000 records: only the 101-byte name fields are read.
// Listing the whole library (every record read and decoded) is timed beside it.
#include "bench_support.h"
#include "library/library_file.h"
#include "library/record_file.h"
#include "library/seal_record.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kRecords = 10000;

// One library for all runs, written once.
const QTemporaryDir& LibraryFolder() {
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = std::make_unique<QTemporaryDir>();
        orvan_bench::WriteLibrary(orvan::LibraryPath(d->path()), kRecords);
        return d;
    }();
    return *dir;
}

void BM_FindMissingName(benchmark::State& state) {
    const QString folder = LibraryFolder().path();
    for (auto _ : state) {
        auto found = orvan::FindRecordByName(folder, "no such seal");
        benchmark::DoNotOptimize(found);
    }
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_FindMissingName)->Unit(benchmark::kMillisecond);

void BM_FindLastName(benchmark::State& state) {
    const QString folder = LibraryFolder().path();
    for (auto _ : state) {
        auto found = orvan::FindRecordByName(folder, "SEAL NUMBER 9999");
        if (found != kRecords - 1) state.SkipWithError("wrong record");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindLastName)->Unit(benchmark::kMillisecond);

void BM_ListWholeLibrary(benchmark::State& state) {
    const QString folder = LibraryFolder().path();
    for (auto _ : state) {
        auto entries = orvan::ListLibrary(folder);
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_ListWholeLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
