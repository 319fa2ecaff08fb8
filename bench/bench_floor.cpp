// RenderSeal of "山田" beside the least a bare Qt program does for the same picture: fill
// the raster, draw the ring and the two glyphs with one font made beforehand. The ratio of
// the two is printed after the runs.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

#include "model/char_box_options.h"
#include "model/seal_design.h"
#include "model/sjis.h"
#include "render/seal_render.h"

namespace {

using namespace orvan;

using orvan_bench::SettingsFolder;

TSealDesign Yamada() {
    TSealDesign design = NewDesign("IPAMincho", "IPAPGothic");
    design.Lines = ToSjis(QStringLiteral("山田"));
    return design;
}

void BM_RenderSealYamada(benchmark::State& state) {
    const TSealDesign design = Yamada();
    QImage seal;
    RenderSeal(seal, design, SettingsFolder());
    for (auto _ : state) {
        TRenderResult result = RenderSeal(seal, design, SettingsFolder());
        benchmark::DoNotOptimize(result);
    }
}

// The same picture as the default seal of "山田": a 428 by 428 white raster, a red ring of
// pen 2 on (189, 189, 238, 238), two 21-pixel glyphs in their boxes, all aliased.
void BM_BareQtFloor(benchmark::State& state) {
    QImage image(428, 428, QImage::Format_RGB32);
    QFont font(QStringLiteral("IPAMincho"));
    font.setPixelSize(21);
    font.setStyleStrategy(QFont::NoAntialias);
    const QString yama = QStringLiteral("山");
    const QString da = QStringLiteral("田");
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(190, 190, 46, 46));
        p.setFont(font);
        p.drawText(QPoint(193, 193 + 18), yama);
        p.drawText(QPoint(193, 214 + 18), da);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_RenderSealYamada)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareQtFloor)->Unit(benchmark::kMicrosecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) cpu_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
    void PrintRatio() const {
        const auto seal = cpu_.find("BM_RenderSealYamada");
        const auto floor = cpu_.find("BM_BareQtFloor");
        if (seal == cpu_.end() || floor == cpu_.end()) return;
        std::printf("RenderSeal / bare-Qt floor: %.2f\n", seal->second / floor->second);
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
