// The outputs beyond the preview: one seal at 600 dpi, as vectors, and a batch of 200 seals
// written with a durable flush per file against one flush for the whole batch.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include "model/char_box_options.h"
#include "model/seal_design.h"
#include "model/sjis.h"
#include "output/batch_files.h"
#include "output/export_name.h"
#include "output/export_scaled.h"
#include "output/export_seal.h"
#include "render/settings_cache.h"
#include "render/seal_render.h"

namespace {

using namespace orvan;

using orvan_bench::SettingsFolder;

TSealDesign TwoLines() {
    TSealDesign design = NewDesign("IPAMincho", "IPAPGothic");
    design.Lines = ToSjis(QStringLiteral("山田\r\n太郎"));
    design.DiameterV = design.DiameterH = 60;
    return design;
}

void RunOutput(benchmark::State& state, TScaledOutput output) {
    const TSealDesign design = TwoLines();
    QByteArray bytes = ScaledSealBytes(design, SettingsFolder(), output);
    for (auto _ : state) {
        bytes = ScaledSealBytes(design, SettingsFolder(), output);
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["bytes"] = double(bytes.size());
}

void BM_Png600Dpi(benchmark::State& s) { RunOutput(s, {TOutputKind::Png, 600, false}); }
void BM_AlphaPng600DpiAntialiased(benchmark::State& s) {
    RunOutput(s, {TOutputKind::AlphaPng, 600, true});
}
void BM_Pdf(benchmark::State& s) { RunOutput(s, {TOutputKind::Pdf, 0, false}); }
void BM_Svg(benchmark::State& s) { RunOutput(s, {TOutputKind::Svg, 0, false}); }

// The export dialog's PNG of the same seal, at the screen's pixels.
void BM_Png96DpiExport(benchmark::State& state) {
    const TSealDesign design = TwoLines();
    QImage seal;
    RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
    for (auto _ : state) {
        RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
        QByteArray bytes = ExportBytes(seal, design, TOutputKind::Png);
        benchmark::DoNotOptimize(bytes.constData());
    }
}

constexpr int kBatch = 200;

// A batch as `orvan-cli render --batch` runs it: render, crop, encode, write, per name.
// The time is the whole batch's; a seal costs a 200th of it.
void RunBatch(benchmark::State& state, bool together) {
    QTemporaryDir out;
    TSealDesign design = NewDesign("IPAMincho", "IPAPGothic");
    QImage seal;
    for (auto _ : state) {
        TBatchFiles batch;
        for (int i = 0; i < kBatch; ++i) {
            design.Lines = ToSjis(QStringLiteral("山田%1").arg(i));
            RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
            const QString file = out.filePath(QString::number(i) + QStringLiteral(".png"));
            if (together) ExportSeal(seal, design, file, TOutputKind::Png, batch);
            else ExportSeal(seal, design, file, TOutputKind::Png);
        }
        batch.Commit();
    }
}

void BM_Batch200EachFileFlushed(benchmark::State& s) { RunBatch(s, false); }
void BM_Batch200FlushedTogether(benchmark::State& s) { RunBatch(s, true); }

BENCHMARK(BM_Png96DpiExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Png600Dpi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlphaPng600DpiAntialiased)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch200EachFileFlushed)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Batch200FlushedTogether)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
