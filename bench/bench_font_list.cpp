// Filling a font list at start-up and showing it: with one height for every item the cost
// must grow with the number of names only, not with fonts loaded to measure each one.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QFontDatabase>

#include "app/font_list_view.h"
#include "model/sjis.h"

namespace {

using namespace orvan;

// count names made from the installed families, numbered so that none repeats.
std::vector<std::string> Names(int count) {
    const QStringList families = QFontDatabase::families();
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(ToSjis(families[i % families.size()] + QStringLiteral(" %1").arg(i)));
    return names;
}

void BM_FillShowAndSelectFirst(benchmark::State& state) {
    const std::vector<std::string> names = Names(int(state.range(0)));
    FontListView list;
    list.resize(241, 165);
    list.show();
    for (auto _ : state) {
        list.SetFaces(names);
        list.SelectFace(names.front());
        list.repaint();  // lays out every item and paints the visible ones
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FillShowAndSelectFirst)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return orvan_bench::RunBenchmarks<QApplication>(argc, argv);
}
