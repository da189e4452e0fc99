// Filling the per-space project tree for the large generated project of the energy window benchmark
// (25 spaces, 1 000 components, 50 ventilation records, 200 devices) and for the same project with
// its components doubled, each time with the tree shown and its layout and painting done.
// Target: under 20 ms, and at most twice that with the components doubled.
#include "GeneratedProject.h"
#include "OffscreenApplication.h"
#include "ui/AllInOnePuu.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

void Fill(benchmark::State& state, const GeneratedProject::ProjectSize* size) {
    KaikkiData data;
    GeneratedProject::Fill(data, *size);
    QTreeWidget tree;
    tree.resize(320, 700);
    tree.show();
    AllInOnePuu puu;
    for (auto _ : state) {
        puu.Tayta(nullptr, &tree, &data);
        QCoreApplication::processEvents();
    }
    state.counters["components"] = data.components->lukumaara();
}

BENCHMARK_CAPTURE(Fill, large, &GeneratedProject::kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fill, large_2x_components, &GeneratedProject::kLargeComponents)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOffscreen(argc, argv);
}
