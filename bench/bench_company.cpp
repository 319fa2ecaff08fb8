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

}  // namespace

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarksWithRatios<QGuiApplication>(
        argc, argv, "代表者印 / two-line personal seal (goal 1.5 at most)",
        {{"62 px", "BM_Representative62", "BM_Personal62"},
         {"200 px", "BM_Representative200", "BM_Personal200"}});
}
