// The print dialog's preview is refreshed on every keystroke in its copies and scale boxes:
// each case is one refresh for an A4 page. The counter peak_rss_growth_MiB is how far the
// process's peak resident size has grown past what it was before the first case ran: a
// page-sized allocation shows there (133 MiB at 600 dpi, 532 MiB at 1200 dpi). The peak
// never goes down, so run each case on its own (--benchmark_filter=...) to read its own.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

#include "model/char_box_options.h"
#include "model/seal_design.h"
#include "model/sjis.h"
#include "output/compose_page.h"
#include "output/crop.h"
#include "render/settings_cache.h"
#include "render/seal_render.h"

namespace {

using namespace orvan;

// The peak before any case ran, with the seal already rendered.
double baselineMiB = 0;

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// A real seal, cropped as the print dialog gets it.
const QImage& Seal() {
    static const QImage seal = [] {
        QTemporaryDir folder;
        SaveCharBoxOptions(folder.path(), TCharBoxOptions{}, true);
        TSealDesign design = NewDesign("IPAMincho", "IPAPGothic");
        design.Lines = ToSjis(QStringLiteral("山田\r\n太郎"));
        QImage image;
        RenderSeal(image, design, CurrentCharBoxOptions(folder.path()));
        return CropToContent(image, design).value_or(QImage());
    }();
    return seal;
}

TPageSetup A4(int dpi) {
    TPageSetup s;
    s.PX = s.PY = dpi;
    // 210 by 297 mm.
    s.PW = int(210.0 / 25.4 * dpi);
    s.PH = int(297.0 / 25.4 * dpi);
    s.OX = s.OY = dpi / 6;
    s.Transparent = clWhite;
    return s;
}

constexpr TColor kFace = 0x00D4D0C8;

void BM_PreviewRefresh(benchmark::State& state) {
    const QImage& seal = Seal();
    TPageSetup setup = A4(int(state.range(0)));
    int scale = 100;
    for (auto _ : state) {
        setup.Scale = scale;  // as typing in the scale box does
        QImage preview = ComposePreview(seal, setup, kFace);
        benchmark::DoNotOptimize(preview);
        scale = scale == 100 ? 250 : 100;
    }
    state.counters["peak_rss_growth_MiB"] = PeakRssMiB() - baselineMiB;
}

// The same refresh through the full page raster, as the reference path draws it.
void BM_PreviewThroughFullPage(benchmark::State& state) {
    const QImage& seal = Seal();
    TPageSetup setup = A4(int(state.range(0)));
    for (auto _ : state) {
        QImage preview = PreviewFromPage(ComposePage(seal, setup), kFace);
        benchmark::DoNotOptimize(preview);
    }
    state.counters["peak_rss_growth_MiB"] = PeakRssMiB() - baselineMiB;
}

BENCHMARK(BM_PreviewRefresh)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviewThroughFullPage)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Seal();
    baselineMiB = PeakRssMiB();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
