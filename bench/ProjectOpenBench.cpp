// Opening a project whose one space holds 2 000, 4 000 or 16 000 copies of a wall, stage by stage as
// the program goes: reading the file into the tables, filling the two trees, the first refresh of
// each of the four child windows; then the whole way from the main window's start to its first
// paint, and saving the project. Targets: 16 000 components open in under 1 s and save in under
// 0.2 s; every stage grows linearly, doubling the components at most x2.3 its time.
#include "OffscreenApplication.h"
#include "ProgramStart.h"
#include "WallsProject.h"
#include "calc/TEnerKulForm.h"
#include "calc/TIVtulosForm.h"
#include "calc/TYhdKarvoForm.h"
#include "data/KaikkiData.h"
#include "ui/AllInOnePuu.h"
#include "ui/TKuvaikkunaForm.h"
#include "ui/TarkhetPuu.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <type_traits>

namespace {

const QString kProgram = QStringLiteral(QEX_BIN_DIR "/qexenergy");
const std::string kModel = QEX_BIN_DIR "/apartment-building.ene";
constexpr int kSizes[] = {2000, 4000, 16000};

const std::string& WallsProject(int walls) {
    return ::WallsProject(kProgram, kModel, walls);
}

// A project as the program holds it after opening the file.
std::unique_ptr<KaikkiData> OpenedProject(int walls) {
    auto data = std::make_unique<KaikkiData>();
    data->Uusi(kProgram.toStdString());
    data->LueProjekti(WallsProject(walls));
    return data;
}

void Read(benchmark::State& state) {
    const std::string& file = WallsProject(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        KaikkiData data;
        data.Uusi(kProgram.toStdString());
        state.ResumeTiming();
        data.LueProjekti(file);
    }
}

void FillTree(benchmark::State& state, void (*fill)(QTreeWidget*, KaikkiData*)) {
    const auto data = OpenedProject(static_cast<int>(state.range(0)));
    QTreeWidget tree;
    tree.resize(320, 700);
    tree.show();
    for (auto _ : state) {
        fill(&tree, data.get());
        QCoreApplication::processEvents();
    }
}

void ClimateTree(benchmark::State& state) {
    FillTree(state, [](QTreeWidget* tree, KaikkiData* data) { TaytaTarkhetPuu(nullptr, tree, data); });
}

void SpaceTree(benchmark::State& state) {
    static AllInOnePuu puu;
    FillTree(state, [](QTreeWidget* tree, KaikkiData* data) { puu.Tayta(nullptr, tree, data); });
}

// A child window made, shown (its first fill) and refreshed as the main window does after opening.
template <typename Window> void FirstRefresh(benchmark::State& state) {
    const auto data = OpenedProject(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto window = std::make_unique<Window>(nullptr, data.get());
        window->show();
        if constexpr (std::is_same_v<Window, TKuvaikkunaForm>)
            window->Paivita();
        else
            window->Paivita(data.get());
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// The program's own way: the main window given the file on its command line, shown and painted.
void Whole(benchmark::State& state) {
    StartProgram(state, kProgram, QString::fromStdString(WallsProject(static_cast<int>(state.range(0)))));
}

void Save(benchmark::State& state) {
    const auto data = OpenedProject(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("saved.ene")).toStdString();
    for (auto _ : state)
        data->TallennaProjekti(file);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (const int walls : kSizes)
        benchmark->Arg(walls);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(Read)->Apply(Sizes);
BENCHMARK(ClimateTree)->Apply(Sizes);
BENCHMARK(SpaceTree)->Apply(Sizes);
BENCHMARK(FirstRefresh<TKuvaikkunaForm>)->Name("ProjectWindow")->Apply(Sizes);
BENCHMARK(FirstRefresh<TYhdKarvoForm>)->Name("ComponentWindow")->Apply(Sizes);
BENCHMARK(FirstRefresh<TEnerKulForm>)->Name("EnergyWindow")->Apply(Sizes);
BENCHMARK(FirstRefresh<TIVtulosForm>)->Name("VentilationWindow")->Apply(Sizes);
BENCHMARK(Whole)->Apply(Sizes);
BENCHMARK(Save)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOffscreen(argc, argv);
}
