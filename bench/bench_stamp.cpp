// Stamping PDF documents: one page and every page of a 100-page document through the
// stamping core (read, stamp, write the file whole), each beside the `qpdf --overlay` command
// laying the same seal page over the same pages in the same run; compare their medians
// (goal: within 1.5 times qpdf's). And the stamping dialog's redraw when the seal moves by
// one arrow key after the page is drawn (goal: within one frame, 16 ms).
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/control_places.h"
#include "app/stamp_dialog.h"
#include "app/stamp_page_view.h"
#include "model/seal_design.h"
#include "output/export_scaled.h"
#include "stamp/pdf_document.h"
#include "stamp/pdf_stamp.h"
#include "stamp/stamp_seal.h"
#include "stamp/test_pdfs.h"

namespace {

using namespace orvan;

constexpr int kPages = 100;

TSealDesign BenchDesign() {
    TSealDesign d = NewDesign("IPAGothic", "IPAGothic");
    d.Lines = "\x8e\x52\x93\x63";  // 山田
    d.DiameterV = d.DiameterH = 45;
    return d;
}

// The document, the seal as the program makes it, and the paths, made once.
struct Files {
    QTemporaryDir dir;
    QString input = dir.filePath(QStringLiteral("hundred.pdf"));
    QString seal = dir.filePath(QStringLiteral("seal.pdf"));
    QString output = dir.filePath(QStringLiteral("out.pdf"));
    QByteArray sealPdf;

    Files() {
        std::vector<stamp_test::TestPage> pages(kPages);
        stamp_test::WriteBytes(input, stamp_test::MakePdf(pages));
        sealPdf = ScaledSealBytes(BenchDesign(), orvan_bench::SettingsFolder(),
                                  {TOutputKind::Pdf, 0, false});
        stamp_test::WriteBytes(seal, sealPdf);
    }
};

Files& TheFiles() {
    static Files files;
    return files;
}

void Stamp(benchmark::State& state, TPageChoice pages) {
    Files& f = TheFiles();
    TStampRequest request;
    request.Input = f.input;
    request.Output = f.output;
    request.SealPdf = f.sealPdf;
    request.Pages.Choice = pages;
    for (auto _ : state) benchmark::DoNotOptimize(StampPdfFile(request).Pages.size());
}

void QpdfOverlay(benchmark::State& state, const QString& pages) {
    Files& f = TheFiles();
    // The seal's one page over the chosen pages, written as a new file.
    const QStringList args{QStringLiteral("--overlay"), f.seal, QStringLiteral("--to=") + pages,
                           QStringLiteral("--from="), QStringLiteral("--repeat=1"),
                           QStringLiteral("--"), f.input, f.output};
    for (auto _ : state) {
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), args);
        if (!qpdf.waitForFinished(60000) || qpdf.exitCode() != 0) {
            state.SkipWithError("qpdf --overlay failed");
            return;
        }
    }
}

void BM_StampOnePage(benchmark::State& state) { Stamp(state, TPageChoice::First); }
void BM_QpdfOverlayOnePage(benchmark::State& state) { QpdfOverlay(state, QStringLiteral("1")); }
void BM_StampAllPages(benchmark::State& state) { Stamp(state, TPageChoice::All); }
void BM_QpdfOverlayAllPages(benchmark::State& state) {
    QpdfOverlay(state, QStringLiteral("1-z"));
}
// Five repetitions each, medians compared.
BENCHMARK(BM_StampOnePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_QpdfOverlayOnePage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_StampAllPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_QpdfOverlayAllPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// One arrow key on the page view and the repaint it causes, the page drawn once before.
void BM_DialogRedrawOnMove(benchmark::State& state) {
    Files& f = TheFiles();
    TStampSource source;
    source.Document = std::make_unique<TPdfDocument>(f.input);
    StampDialog dialog(std::move(source),
                       PrepareStampSeal(BenchDesign(), orvan_bench::SettingsFolder()),
                       orvan_bench::SettingsFolder());
    dialog.show();
    auto* view = dialog.findChild<StampPageView*>(QLatin1String(control::stamp::kPageView));
    if (!QTest::qWaitFor([view] { return view->HasPicture(); }, 30000)) {
        state.SkipWithError("the page was never drawn");
        return;
    }
    view->setFocus();
    int n = 0;
    for (auto _ : state) {
        // Back and forth, so that the seal stays on the page.
        const Qt::Key key = (n++ / 20) % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        view->repaint();
    }
}
BENCHMARK(BM_DialogRedrawOnMove)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarks<QApplication>(argc, argv);
}
