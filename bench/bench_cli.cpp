// One `render --batch` of 200 names against 200 separate `render` runs of the built tool.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kNames = 200;
const QString kTool = QStringLiteral(ORVAN_BINARY_DIR "/src/cli/orvan-cli");

// Starts the tool and waits with no timeout; any nonzero exit code ends the whole benchmark
// through qFatal, printing the child's error output.
void Run(const QStringList& args) {
    QProcess p;
    p.start(kTool, args);
    p.waitForFinished(-1);
    if (p.exitCode() != 0) qFatal("orvan-cli failed: %s", p.readAllStandardError().constData());
}

// Names differ only by their number, e.g. Name(7) is 山田7.
QString Name(int i) { return QStringLiteral("山田%1").arg(i); }

void BM_OneBatchOf200(benchmark::State& state) {
    QTemporaryDir dir;
    QFile names(dir.filePath("names.txt"));
    names.open(QIODevice::WriteOnly);
    // One name per line, written as UTF-8.
    for (int i = 0; i < kNames; ++i) names.write((Name(i) + "\n").toUtf8());
    names.close();
    // The names file is written once, before the loop, so only the batch run itself is timed.
    for (auto _ : state)
        Run({"--dir", dir.path(), "render", "--batch", names.fileName(), "--out",
             dir.filePath("{n}.png")});
}

void BM_200SeparateRuns(benchmark::State& state) {
    QTemporaryDir dir;
    // Each iteration starts 200 processes, writing 0.png to 199.png.
    for (auto _ : state)
        for (int i = 0; i < kNames; ++i)
            Run({"--dir", dir.path(), "render", "--set", "Lines=" + Name(i), "--out",
                 dir.filePath(QString::number(i) + ".png")});
}

}  // namespace

BENCHMARK(BM_OneBatchOf200)->Iterations(3)->Unit(benchmark::kMillisecond);
// One iteration already spans 200 runs, so one is enough here; the batch gets three.
BENCHMARK(BM_200SeparateRuns)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
