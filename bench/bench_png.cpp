// Our PNG encoder against libpng with the same settings: zlib level 7, memory level 8, a
// 32 KB window, the default strategy, the Sub filter alone and IDAT chunks of 65535
// bytes. Both spend their time in zlib, so the time ratio shows our own overhead; the
// sizes should be equal. The ratios are printed after the runs.
#include "output/png_file.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// A 428 by 428 preview as the renderer leaves it: white, a red ring and red strokes.
QImage SealImage() {
    QImage image(428, 428, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 0, 0), 4));
    p.drawEllipse(QRect(64, 64, 300, 300));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    for (int i = 0; i < 6; ++i) {
        p.drawRect(QRect(150 + i * 22, 110, 9, 200));
        p.drawRect(QRect(140, 130 + i * 30, 150, 7));
        p.drawEllipse(QRect(120 + i * 30, 280 - (i % 3) * 20, 20, 14));
    }
    return image;
}

QImage NoiseImage(int size) {
    std::mt19937 random(12345);
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size; ++x) row[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return image;
}

const QImage& Image(int which) {
    static const QImage seal = SealImage();
    static const QImage noise = NoiseImage(4000);
    return which == 0 ? seal : noise;
}

void EncodeOurs(const QImage& image, std::vector<unsigned char>& out) {
    const QByteArray bytes = orvan::PngBytes(image);
    out.assign(bytes.begin(), bytes.end());
}

void AppendToVector(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}
void FlushNothing(png_structp) {}

void EncodeLibpng(const QImage& image, std::vector<unsigned char>& out) {
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        std::fputs("libpng failed\n", stderr);
        std::abort();
    }
    png_set_write_fn(png, &out, AppendToVector, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, 7);
    png_set_compression_mem_level(png, 8);
    png_set_compression_window_bits(png, 15);
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);  // libpng would pick Z_FILTERED
    png_set_compression_buffer_size(png, 65535);
    png_write_info(png, info);
    // The raster's 32-bit pixels are blue, green, red, unused in memory.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void BM_Ours(benchmark::State& state) {
    const QImage& image = Image(int(state.range(0)));
    std::vector<unsigned char> out;
    for (auto _ : state) {
        EncodeOurs(image, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.size());
}

void BM_Libpng(benchmark::State& state) {
    const QImage& image = Image(int(state.range(0)));
    std::vector<unsigned char> out;
    for (auto _ : state) {
        EncodeLibpng(image, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.size());
}

// range(0): 0 the seal, 1 the 4000 by 4000 noise
BENCHMARK(BM_Ours)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Libpng)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Ours)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Libpng)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Collects the CPU time per run beside the console output, then prints the ratios.
// Our encoder against libpng's: time and size of each image.
void PrintRatios(const orvan_bench::RatioReporter& reporter) {
    for (const char* arg : {"/0", "/1"}) {
        const std::string ours = std::string("BM_Ours") + arg;
        const std::string theirs = std::string("BM_Libpng") + arg;
        if (reporter.Cpu(ours) == 0 || reporter.Cpu(theirs) == 0) continue;
        const double oursBytes = reporter.Counter(ours, "bytes");
        const double theirBytes = reporter.Counter(theirs, "bytes");
        std::printf("%s: time ratio ours/libpng %.3f, size ratio %.4f (%.0f / %.0f bytes)\n",
                    arg[1] == '0' ? "seal 428x428" : "noise 4000x4000",
                    reporter.Cpu(ours) / reporter.Cpu(theirs), oursBytes / theirBytes, oursBytes,
                    theirBytes);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // QPainter on a QImage needs it for the seal
    benchmark::Initialize(&argc, argv);
    // Same output byte for byte, or the comparison means nothing.
    for (int which : {0, 1}) {
        std::vector<unsigned char> ours;
        std::vector<unsigned char> theirs;
        EncodeOurs(Image(which), ours);
        EncodeLibpng(Image(which), theirs);
        const bool same = ours == theirs;
        std::printf("%s: files %s\n", which == 0 ? "seal" : "noise",
                    same ? "identical" : "DIFFER");
    }
    orvan_bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
