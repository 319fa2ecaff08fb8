// The pressed look on a 600-dpi 18 mm seal: drawing the ink, the effects alone on the drawn
// ink, and the whole pressed output. The effects are to cost less than the drawing.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>

#include "model/seal_design.h"
#include "model/seal_size.h"
#include "model/sjis.h"
#include "output/export_scaled.h"
#include "output/ink_turn.h"
#include "output/press_parts.h"
#include "output/pressed_look.h"
#include "output/pressed_output.h"
#include "render/screen_dpi.h"

namespace {

using namespace orvan;

using orvan_bench::SettingsFolder;

constexpr double kScale600 = 600.0 / 96.0;

TSealDesign Seal18() {
    TSealDesign design = NewDesign("IPAMincho", "IPAMincho");
    design.Lines = ToSjis(QStringLiteral("山田"));
    const TDiameterChoice size = DiametersForSize({18, 18}, ScreenLogicalDpi(), design.FrameWidth);
    SetDiameters(design, size.Vertical, size.Horizontal);
    return design;
}

const TPressedLook kLook{40, 20, -2, 7};

// Drawing the seal at 600 dpi from its design, as every 600-dpi output does (the layout at
// the screen's pixels, then the smooth ink): what the effects are measured against.
void BM_DrawSeal600(benchmark::State& state) {
    const TSealDesign design = Seal18();
    for (auto _ : state) {
        QImage ink = ScaledSealImage(design, SettingsFolder(), 600, true, true);
        benchmark::DoNotOptimize(ink.constBits());
    }
}

// The smooth ink at 600 dpi from a layout made once: the painting alone.
void BM_DrawInk600(benchmark::State& state) {
    const TSealDesign design = Seal18();
    const TScreenSeal seal = ScreenSeal(design, SettingsFolder());
    for (auto _ : state) {
        QImage ink = PressedInkImage(design, seal, kScale600, {});
        benchmark::DoNotOptimize(ink.constBits());
    }
}

// The effects alone, on the drawn ink (a fresh copy each time, made outside the timing), in
// the newest version and in the first.
void BM_EffectsOnInk600(benchmark::State& state) {
    const TSealDesign design = Seal18();
    const TScreenSeal seal = ScreenSeal(design, SettingsFolder());
    const QImage drawn = PressedInkImage(design, seal, kScale600, {});
    TPressScale scale{600 / 25.4, 18};
    for (auto _ : state) {
        state.PauseTiming();
        QImage ink = drawn.copy();
        state.ResumeTiming();
        PressInk(ink, {int(state.range(0)), int(state.range(1)), 0, 7, int(state.range(2))}, scale);
        benchmark::DoNotOptimize(ink.constBits());
    }
}

// The tilted ink alone: the turn's own cost, drawn turned (version 2) or turned as pixels
// (version 3).
void BM_TiltedInk600(benchmark::State& state) {
    const TSealDesign design = Seal18();
    const TScreenSeal seal = ScreenSeal(design, SettingsFolder());
    for (auto _ : state) {
        const TPressedLook tilt{0, 0, kLook.Tilt, kLook.Seed, int(state.range(0))};
        QImage ink = PressedInkImage(design, seal, kScale600, tilt);
        benchmark::DoNotOptimize(ink.constBits());
    }
}

// The drawn ink's alpha, as the effects and the turn take it.
TAlphaPlane DrawnAlpha(const TSealDesign& design, const TScreenSeal& seal) {
    const QImage drawn = PressedInkImage(design, seal, kScale600, {});
    return {ReadAlpha(drawn), drawn.width(), drawn.height()};
}

// The effects on the drawn ink's alpha alone, as the pressed outputs apply them (without
// reading the alpha out of an image and writing it back), in the newest version.
void BM_PressAlpha600(benchmark::State& state) {
    const TSealDesign design = Seal18();
    const TAlphaPlane drawn = DrawnAlpha(design, ScreenSeal(design, SettingsFolder()));
    const TPressScale scale{600 / 25.4, 18};
    const TPressedLook look{int(state.range(0)), int(state.range(1)), 0, 7};
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> alpha = drawn.Alpha;
        state.ResumeTiming();
        PressAlpha(alpha, drawn.Width, drawn.Height, look, scale);
        benchmark::DoNotOptimize(alpha.data());
    }
}

// Turning the drawn ink's alpha by the tilt alone, as the newest version does at 600 dpi.
void BM_TurnInk600(benchmark::State& state) {
    const TSealDesign design = Seal18();
    const TScreenSeal seal = ScreenSeal(design, SettingsFolder());
    const TAlphaPlane upright = DrawnAlpha(design, seal);
    const QSize turned = PressedRasterOf(seal.Bounds, kScale600, kLook.Tilt).Size;
    for (auto _ : state) {
        TAlphaPlane plane = TurnedAlpha(upright, turned.width(), turned.height(), kLook.Tilt);
        benchmark::DoNotOptimize(plane.Alpha.data());
    }
}

// The tilted ink with the look, drawn and pressed.
void BM_PressedInk600(benchmark::State& state) {
    const TSealDesign design = Seal18();
    const TScreenSeal seal = ScreenSeal(design, SettingsFolder());
    for (auto _ : state) {
        QImage ink = PressedInkImage(design, seal, kScale600, kLook);
        benchmark::DoNotOptimize(ink.constBits());
    }
}

// The goal in one figure: what the look adds to the pressed path's plain ink, against the
// drawing of the seal. Each iteration does all three, so that the machine's drift from one
// moment to the next (a third on some machines) falls on them alike, where separate
// benchmarks would each catch a different moment; in all six orders in turn, for each finds
// the caches as the one before it left them.
void BM_EffectsAgainstDrawing600(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const TSealDesign design = Seal18();
    const TScreenSeal seal = ScreenSeal(design, SettingsFolder());
    const std::function<void()> work[3] = {
        [&] { benchmark::DoNotOptimize(ScaledSealImage(design, SettingsFolder(), 600, true, true).constBits()); },
        [&] { benchmark::DoNotOptimize(PressedInkImage(design, seal, kScale600, {}).constBits()); },
        [&] { benchmark::DoNotOptimize(PressedInkImage(design, seal, kScale600, kLook).constBits()); },
    };
    std::array<int, 3> order{0, 1, 2};
    Clock::duration spent[3]{};
    for (auto _ : state) {
        Clock::duration all{};
        for (const int k : order) {
            const Clock::time_point start = Clock::now();
            work[k]();
            const Clock::duration took = Clock::now() - start;
            spent[k] += took;
            all += took;
        }
        state.SetIterationTime(std::chrono::duration<double>(all).count());
        if (!std::next_permutation(order.begin(), order.end())) order = {0, 1, 2};
    }
    const double n = double(state.iterations());
    auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
    state.counters["drawing_ms"] = ms(spent[0]);
    state.counters["added_ms"] = ms(spent[2] - spent[1]);
    state.counters["added_per_drawing"] = ms(spent[2] - spent[1]) / ms(spent[0]);
}

// The files, plain and pressed: what the command line and the export dialog pay.
void RunBytes(benchmark::State& state, TScaledOutput output) {
    const TSealDesign design = Seal18();
    for (auto _ : state) {
        QByteArray bytes = ScaledSealBytes(design, SettingsFolder(), output);
        benchmark::DoNotOptimize(bytes.constData());
    }
}
void BM_AlphaPng600Plain(benchmark::State& s) { RunBytes(s, {TOutputKind::AlphaPng, 600, true}); }
void BM_AlphaPng600Pressed(benchmark::State& s) { RunBytes(s, {TOutputKind::AlphaPng, 600, true, kLook}); }
void BM_PdfPressed(benchmark::State& s) { RunBytes(s, {TOutputKind::Pdf, 0, false, kLook}); }

}  // namespace

BENCHMARK(BM_DrawSeal600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawInk600)->Unit(benchmark::kMillisecond);
// Arguments: かすれ, にじみ, the pattern's version.
BENCHMARK(BM_EffectsOnInk600)
    ->Args({40, 0, 2})->Args({0, 20, 2})->Args({40, 20, 2})->Args({100, 100, 2})
    ->Args({40, 0, 1})->Args({0, 20, 1})->Args({40, 20, 1})->Args({100, 100, 1})
    ->Unit(benchmark::kMillisecond);
// Arguments: かすれ, にじみ.
BENCHMARK(BM_PressAlpha600)->Args({40, 20})->Args({40, 0})->Args({0, 20})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiltedInk600)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnInk600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressedInk600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectsAgainstDrawing600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlphaPng600Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlphaPng600Pressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PdfPressed)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
