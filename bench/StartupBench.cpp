// The program from its entry to the first window shown, with the larger ready-made model on its
// command line; and the full refresh of the main window after one change, on the large generated
// project of the energy window benchmark. Targets: start under 1 s, full refresh under 100 ms.
#include "GeneratedProject.h"
#include "OffscreenApplication.h"
#include "ProgramStart.h"
#include "data/KaikkiData.h"
#include "ui/TMainForm.h"

#include <benchmark/benchmark.h>

namespace {

const QString kProgram = QStringLiteral(QEX_BIN_DIR "/qexenergy");
const QString kLargerModel = QStringLiteral(QEX_BIN_DIR "/apartment-building.ene");

void Startup(benchmark::State& state) {
    StartProgram(state, kProgram, kLargerModel);
}
BENCHMARK(Startup)->Unit(benchmark::kMillisecond);

void FullRefreshAfterChange(benchmark::State& state) {
    TMainForm mainForm(kProgram, {});
    mainForm.show();
    KaikkiData& data = *mainForm.Data;
    for (QEXvektori* table : std::initializer_list<QEXvektori*>{data.spaces.get(), data.periods.get(),
                                                                data.radiation.get(), data.components.get(),
                                                                data.ventilation.get(), data.devices.get()})
        table->Tyhjenna();
    GeneratedProject::Fill(data, GeneratedProject::kLarge);
    mainForm.RefreshAll();

    double uValue = 0.2;
    for (auto _ : state) {
        uValue = uValue > 0.3 ? 0.2 : uValue + 0.01;
        data.components->MuutaKentta(0, 0, nullptr, &uValue, nullptr);
        mainForm.RefreshAll();
    }
}
BENCHMARK(FullRefreshAfterChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOffscreen(argc, argv);
}
