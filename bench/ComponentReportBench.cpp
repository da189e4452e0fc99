// The print preview of the component data of one space holding 2 000, 8 000 or 32 000 copies of a
// wall: the report laid out over its pages and every page painted, as the preview does before it
// shows the first one. Target: four times the components take at most 4.5 times as long.
#include "OffscreenApplication.h"
#include "WallsProject.h"
#include "calc/TQRkeskiarvoU.h"
#include "calc/TYhdKarvoForm.h"
#include "platform/ReportPreview.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

#include <benchmark/benchmark.h>

namespace {

const QString kProgram = QStringLiteral(QEX_BIN_DIR "/qexenergy");
const std::string kModel = QEX_BIN_DIR "/detached-house.ene";
constexpr int kSizes[] = {2000, 8000, 32000};

void Preview(benchmark::State& state) {
    const int walls = static_cast<int>(state.range(0));
    KaikkiData data;
    data.Uusi(kProgram.toStdString());
    data.LueProjekti(WallsProject(kProgram, kModel, walls));
    TQRkeskiarvoU report;
    QRkeskiarvoU = &report;
    TYhdKarvoForm form(nullptr, &data);
    form.show();
    form.Paivita(&data);
    int pages = 0;
    const ReportPreviewRunner previous = SetReportPreviewRunner([&](ReportPage& page) {
        const auto dialog = CreateReportPreview(page);
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        preview->updatePreview();
        pages = preview->pageCount();
    });
    for (auto _ : state)
        form.Tulostalaskelmat1Click();
    SetReportPreviewRunner(previous);
    state.counters["pages"] = pages;
}

BENCHMARK(Preview)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2])->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOffscreen(argc, argv);
}
