// The company seal's drawing beside a personal seal's: RenderSeal of the 代表者印 (nine
// characters turned round the ring, six inside) against a two-line personal seal (山田 /
// 太郎) of the same diameter, at the template's 18 mm and at 200 pixels. The goal is a
// ratio of at most 1.5; the ratios are printed after the runs.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "model/seal_design.h"
#include "model/sjis.h"
#include "render/seal_render.h"
#include "render/settings_cache.h"

namespace {

using namespace orvan;

using orvan_bench::SettingsFolder;

TSealDesign Representative(int diameter) {
    TSealDesign d = NewCompanyDesign(TCompanyTemplate::Representative, "IPAMincho", "IPAMincho", diameter);
    return d;
}

TSealDesign Personal(int diameter) {
    TSealDesign d = NewDesign("IPAMincho", "IPAMincho");
    d.Lines = ToSjis(QStringLiteral("山田\r\n太郎"));
    d.Direction = VerticalRightToLeft;
    d.DiameterV = d.DiameterH = diameter;
    ApplyCouplings(d);
    return d;
}

void Render(benchmark::State& state, const TSealDesign& design) {
    QImage seal;
    RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
    for (auto _ : state) {
        TRenderResult result = RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
        benchmark::DoNotOptimize(result);
    }
}

// 62 pixels: 18 mm outside at 96 dpi with the frame width 2.
void BM_Representative62(benchmark::State& s) { Render(s, Representative(62)); }
void BM_Personal62(benchmark::State& s) { Render(s, Personal(62)); }
void BM_Representative200(benchmark::State& s) { Render(s, Representative(200)); }
void BM_Personal200(benchmark::State& s) { Render(s, Personal(200)); }

BENCHMARK(BM_Representative62)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Personal62)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Representative200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Personal200)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) cpu_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
    void PrintRatio() const {
        for (const auto& [name, company, personal] :
             {std::tuple{"62 px", "BM_Representative62", "BM_Personal62"},
              std::tuple{"200 px", "BM_Representative200", "BM_Personal200"}}) {
            const auto c = cpu_.find(company);
            const auto p = cpu_.find(personal);
            if (c == cpu_.end() || p == cpu_.end()) continue;
            std::printf("代表者印 / two-line personal seal, %s: %.2f (goal 1.5 at most)\n", name,
                        c->second / p->second);
        }
    }

private:
    std::map<std::string, double> cpu_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
