// Whole `orvan-cli list` and `orvan-cli delete` runs on a library of 50,000 records, each
// beside the plain commands a user would compare it with: `cat` of the file, and `cp` of
// it with `sync` of the copy and `mv` over the original (the work a deletion cannot avoid:
// every byte read, written and made durable, then renamed). Each run is a separate
// process; the wall time is the benchmark's time and the children's CPU time a counter.
// Run with random interleaving and repetitions, and compare medians:
//
//   bench_library_commands --benchmark_enable_random_interleaving=true
//       --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
//
// (one command line).
//
// ORVAN_CLI names another orvan-cli to measure (an older build, say).
#include "bench_support.h"
#include "library/library_file.h"
#include "library/record_file.h"
#include "library/seal_record.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 50000;

std::string Tool() {
    const char* other = std::getenv("ORVAN_CLI");
    return other && *other ? other : ORVAN_BINARY_DIR "/src/cli/orvan-cli";
}

// A folder with orvan.dat of kRecords records and a copy of it, master.dat, to restore
// the library from after a deletion.
const QTemporaryDir& Folder() {
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = std::make_unique<QTemporaryDir>();
        orvan_bench::WriteLibrary(d->filePath("master.dat"), kRecords);
        return d;
    }();
    return *dir;
}

std::string Path(const char* name) { return Folder().filePath(name).toStdString(); }

// Runs argv with its output to /dev/null; returns the wall and CPU seconds of the child.
struct TRun {
    double Wall = 0;
    double Cpu = 0;
};
TRun Run(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open("/dev/null", O_WRONLY);
        ::dup2(out, 1);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {std::chrono::duration<double>(end - start).count(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// orvan.dat made again from master.dat and on the disk, so that no run pays for the
// writing of the one before.
void RestoreLibrary() {
    Run({"cp", Path("master.dat"), Path("orvan.dat")});
    Run({"sync", Path("orvan.dat")});
}

template <typename Step>
void Measure(benchmark::State& state, bool restore, Step step) {
    Folder();
    if (!QFile::exists(Folder().filePath("orvan.dat"))) RestoreLibrary();
    double cpu = 0;
    for (auto _ : state) {
        if (restore) RestoreLibrary();
        const TRun run = step();
        state.SetIterationTime(run.Wall);
        cpu += run.Cpu;
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_List(benchmark::State& state) {
    Measure(state, false, [] { return Run({Tool(), "--dir", Path(""), "list"}); });
}

void BM_ListFloorCat(benchmark::State& state) {
    Measure(state, false, [] { return Run({"cat", Path("orvan.dat")}); });
}

void BM_Delete(benchmark::State& state) {
    Measure(state, true, [] {
        return Run({Tool(), "--dir", Path(""), "delete", "Seal number 25000"});
    });
}

void BM_DeleteFloorCpSyncMv(benchmark::State& state) {
    Measure(state, true, [] {
        const std::string copy = Path("copy.dat");
        return Run({"sh", "-c", "cp \"$1\" \"$2\" && sync \"$2\" && mv \"$2\" \"$1\"", "sh",
                    Path("orvan.dat"), copy});
    });
}

BENCHMARK(BM_List)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFloorCat)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteFloorCpSyncMv)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
