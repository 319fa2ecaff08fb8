// RenderSeal runs on every keystroke of the text box: each case repaints one seal in full.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include "model/char_box_options.h"
#include "model/seal_design.h"
#include "model/sjis.h"
#include "render/settings_cache.h"
#include "render/seal_render.h"

namespace {

using namespace orvan;

using orvan_bench::SettingsFolder;

void Run(benchmark::State& state, const TSealDesign& design) {
    QImage seal;
    RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));  // fonts loaded once, as in the window
    for (auto _ : state) {
        TRenderResult result = RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
        benchmark::DoNotOptimize(result);
    }
}

TSealDesign Design(const char* utf8Text) {
    TSealDesign design = NewDesign("IPAMincho", "IPAPGothic");
    design.Lines = ToSjis(QString::fromUtf8(utf8Text));
    return design;
}

void BM_OneCharacter(benchmark::State& state) { Run(state, Design("印")); }

void BM_VerticalTwoLinesFiveCharacters(benchmark::State& state) {
    TSealDesign design = Design("山田\r\n太郎丸");
    design.Direction = VerticalRightToLeft;
    design.DiameterV = design.DiameterH = 120;
    Run(state, design);
}

void BM_HorizontalMergedWord(benchmark::State& state) {
    TSealDesign design = Design("山田 Orvan1");
    design.Direction = HorizontalLeftToRight;
    design.HalfWordUnits = true;
    design.MatchDiameter = false;
    design.DiameterH = 300;
    design.DiameterV = 120;
    Run(state, design);
}

// Typing changes the text on every redraw, so the text box's wrapping is laid out afresh.
void BM_TypingTwoLines(benchmark::State& state) {
    const TSealDesign a = Design("山田\r\n太郎");
    const TSealDesign b = Design("山田\r\n太郎丸");
    QImage seal;
    RenderSeal(seal, a, CurrentCharBoxOptions(SettingsFolder()));
    bool flip = false;
    for (auto _ : state) {
        TRenderResult result = RenderSeal(seal, flip ? a : b, CurrentCharBoxOptions(SettingsFolder()));
        benchmark::DoNotOptimize(result);
        flip = !flip;
    }
}

// Every redraw at another size: no font of an earlier redraw fits (the worst case of typing
// with a changing diameter).
void BM_EveryRedrawAtANewSize(benchmark::State& state) {
    TSealDesign design = Design("山田");
    QImage seal;
    int diameter = 20;
    for (auto _ : state) {
        design.DiameterV = design.DiameterH = diameter;
        diameter = diameter >= 400 ? 20 : diameter + 1;
        TRenderResult result = RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(BM_OneCharacter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerticalTwoLinesFiveCharacters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HorizontalMergedWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypingTwoLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EveryRedrawAtANewSize)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
