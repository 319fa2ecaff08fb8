// The export dialog's files and a batch's seals against their floors, in one process with
// the cases interleaved at random: a seal rendered, cropped and encoded against the same
// render, a copy of the frame's rectangle and the same encoder; the PDF export right after
// another export against the PDF export after a PDF export. Compare the medians of
// repetitions (--benchmark_repetitions=10 --benchmark_enable_random_interleaving=true).
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgGenerator>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/seal_design.h"
#include "model/sjis.h"
#include "output/crop.h"
#include "output/export_name.h"
#include "output/export_scaled.h"
#include "output/export_seal.h"
#include "output/png_file.h"
#include "render/seal_render.h"
#include "render/settings_cache.h"

namespace {

using namespace orvan;
using orvan_bench::SettingsFolder;

TSealDesign Seal(int i, bool dated) {
    TSealDesign design = NewDesign("IPAMincho", "IPAPGothic");
    design.Lines = dated ? ToSjis(QStringLiteral("山田%1\r\n{日付:yy.mm.dd}").arg(i % 10))
                         : ToSjis(QStringLiteral("山田%1").arg(i % 10));
    return design;
}

// A batch's seal as orvan-cli makes it: render, crop, PNG bytes (the write is not counted).
void BatchSeal(benchmark::State& state, bool dated) {
    QImage seal;
    int i = 0;
    for (auto _ : state) {
        const TSealDesign design = Seal(i++, dated);
        RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
        QByteArray bytes = ExportBytes(seal, design, TOutputKind::Png);
        benchmark::DoNotOptimize(bytes.constData());
    }
}

// The floor: the same render and encoder, the crop a plain copy of the frame's rectangle.
void BatchSealFloor(benchmark::State& state, bool dated) {
    QImage seal;
    int i = 0;
    for (auto _ : state) {
        const TSealDesign design = Seal(i++, dated);
        RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
        const TRect r = FrameRect(design);
        QByteArray bytes = PngBytes(seal.copy(r.Left, r.Top, r.Width(), r.Height()), {});
        benchmark::DoNotOptimize(bytes.constData());
    }
}

void BM_BatchSeal(benchmark::State& s) { BatchSeal(s, false); }
void BM_BatchSealFloor(benchmark::State& s) { BatchSealFloor(s, false); }
void BM_BatchSealDated(benchmark::State& s) { BatchSeal(s, true); }
void BM_BatchSealDatedFloor(benchmark::State& s) { BatchSealFloor(s, true); }

// The crop alone on a rendered seal, against reading every pixel of the raster once.
void BM_CropToContent(benchmark::State& state) {
    const TSealDesign design = Seal(0, false);
    QImage seal;
    RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
    for (auto _ : state) {
        auto crop = CropToContent(seal, design);
        benchmark::DoNotOptimize(crop);
    }
}

void BM_CropFloorCopyFrame(benchmark::State& state) {
    const TSealDesign design = Seal(0, false);
    QImage seal;
    RenderSeal(seal, design, CurrentCharBoxOptions(SettingsFolder()));
    for (auto _ : state) {
        const TRect r = FrameRect(design);
        QImage crop = seal.copy(r.Left, r.Top, r.Width(), r.Height());
        benchmark::DoNotOptimize(crop.constBits());
    }
}

// The PDF export right after another kind of export, and after a PDF export: only the PDF
// is timed. What ran before must not change its time.
void PdfAfter(benchmark::State& state, TOutputKind before, int dpi) {
    const TSealDesign design = Seal(0, false);
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray other = ScaledSealBytes(design, SettingsFolder(), {before, dpi, false});
        benchmark::DoNotOptimize(other.constData());
        state.ResumeTiming();
        QByteArray pdf = ScaledSealBytes(design, SettingsFolder(), {TOutputKind::Pdf, 0, false});
        benchmark::DoNotOptimize(pdf.constData());
    }
}

void BM_PdfAfterPdf(benchmark::State& s) { PdfAfter(s, TOutputKind::Pdf, 0); }

// The PDF export after the processor's caches were filled with other data, as a 600-dpi PNG
// (a 720 KB raster and zlib's tables) fills them: how much of "after a PNG" is the machine's
// caches rather than anything the program keeps.
void BM_PdfAfterCacheSweep(benchmark::State& state) {
    const TSealDesign design = Seal(0, false);
    std::vector<std::uint8_t> other(std::size_t(4) << 20);
    std::uint8_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(other.begin(), other.end(), ++round);
        benchmark::DoNotOptimize(other.data());
        state.ResumeTiming();
        QByteArray pdf = ScaledSealBytes(design, SettingsFolder(), {TOutputKind::Pdf, 0, false});
        benchmark::DoNotOptimize(pdf.constData());
    }
}
void BM_PdfAfterPng600Dpi(benchmark::State& s) { PdfAfter(s, TOutputKind::Png, 600); }
void BM_PdfAfterSvg(benchmark::State& s) { PdfAfter(s, TOutputKind::Svg, 0); }

// The SVG export against Qt's own generator drawing the same paths: the seal's drawing
// recorded once into a QPicture and played into a QSvgGenerator of the same size.
void BM_Svg(benchmark::State& state) {
    const TSealDesign design = Seal(0, false);
    for (auto _ : state) {
        QByteArray svg = ScaledSealBytes(design, SettingsFolder(), {TOutputKind::Svg, 0, false});
        benchmark::DoNotOptimize(svg.constData());
    }
}

void BM_SvgFloorQtGenerator(benchmark::State& state) {
    const TSealDesign design = Seal(0, false);
    const TScreenSeal seal = ScreenSeal(design, SettingsFolder());
    const TContentBounds& b = seal.Bounds;
    QPicture picture;
    {
        QPainter painter(&picture);
        painter.translate(-b.Left, -b.Top);
        PaintSeal(painter, design, seal.Layout, {1.0, true, false});
    }
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setResolution(96);
            svg.setSize(QSize(b.Width(), b.Height()));
            svg.setViewBox(QRect(0, 0, b.Width(), b.Height()));
            QPainter painter(&svg);
            picture.play(&painter);
        }
        benchmark::DoNotOptimize(buffer.data().constData());
    }
}

BENCHMARK(BM_Svg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SvgFloorQtGenerator)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchSeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchSealFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchSealDated)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchSealDatedFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CropToContent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CropFloorCopyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PdfAfterPdf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PdfAfterCacheSweep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PdfAfterPng600Dpi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PdfAfterSvg)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarks<QGuiApplication>(argc, argv);
}
