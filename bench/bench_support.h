#pragma once
// What the benchmark programs share: a settings folder and the main that starts Qt.
#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "library/record_file.h"
#include "library/seal_record.h"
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

// A library file at path of records designs named "Seal number N", each with its own
// thumbnail colour, written and synced once for a whole benchmark program.
inline void WriteLibrary(const QString& path, int records) {
    orvan::TRecordFile file = orvan::TRecordFile::Create(path);
    orvan::TSealRecord record;
    record.Design.Lines = "seal text";
    for (int n = 0; n < records; ++n) {
        record.Name = "Seal number " + std::to_string(n);
        record.Thumbnail.fill(orvan::TColor(n) & 0xFFFFFF);
        file.Write(orvan::EncodeSealRecord(record));
    }
    file.Sync();
    file.Close();
}

// One ratio of CPU times to print after the runs: label, then the benchmark measured and
// its floor ("BM_Name" or "BM_Name/arg").
struct TRatio {
    const char* Label;
    const char* Measured;
    const char* Floor;
};

// The console's report, keeping each benchmark's CPU time and counters: the median when
// the run has repetitions (--benchmark_repetitions), else the single run's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            TKept& kept = (median ? medians_ : singles_)[Key(r)];
            kept.Cpu = r.GetAdjustedCPUTime();
            for (const auto& [name, counter] : r.counters) kept.Counters[name] = counter.value;
        }
    }
    // Prints "heading, label: ratio" for each pair that ran.
    void PrintRatios(const char* heading, const std::vector<TRatio>& ratios) const {
        for (const TRatio& ratio : ratios) {
            const TKept* measured = Find(ratio.Measured);
            const TKept* floor = Find(ratio.Floor);
            if (measured && floor)
                std::printf("%s, %s: %.2f\n", heading, ratio.Label, measured->Cpu / floor->Cpu);
        }
    }
    // A benchmark's CPU time and a counter of it, 0 when it did not run.
    double Cpu(const std::string& key) const {
        const TKept* kept = Find(key);
        return kept ? kept->Cpu : 0;
    }
    double Counter(const std::string& key, const std::string& name) const {
        const TKept* kept = Find(key);
        if (!kept) return 0;
        const auto found = kept->Counters.find(name);
        return found == kept->Counters.end() ? 0 : found->second;
    }

private:
    struct TKept {
        double Cpu = 0;
        std::map<std::string, double> Counters;
    };
    static std::string Key(const Run& r) {
        return r.run_name.args.empty() ? r.run_name.function_name
                                       : r.run_name.function_name + "/" + r.run_name.args;
    }
    const TKept* Find(const std::string& key) const {
        for (const auto* kept : {&medians_, &singles_})
            if (const auto found = kept->find(key); found != kept->end()) return &found->second;
        return nullptr;
    }
    std::map<std::string, TKept> medians_;
    std::map<std::string, TKept> singles_;
};

// RunBenchmarks, printing the ratios after the runs.
template <typename App>
int RunBenchmarksWithRatios(int argc, char** argv, const char* heading,
                            const std::vector<TRatio>& ratios) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(heading, ratios);
    benchmark::Shutdown();
    return 0;
}

}  // namespace orvan_bench
