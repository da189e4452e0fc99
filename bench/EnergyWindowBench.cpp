// One full refresh of the energy results window: a project of 5 heated spaces, 100 components and
// 12 monthly periods.
#include "calc/TEnerKulForm.h"
#include "data/KaikkiData.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>
#include <string>

namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "EnergyWindowBench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return application;
}

std::unique_ptr<KaikkiData> Project() {
    auto data = std::make_unique<KaikkiData>();
    const double outdoor[12] = {-4.0, -4.5, -2.6, 4.5, 10.8, 14.2, 17.3, 16.1, 10.5, 6.2, 0.5, -2.2};
    const double hours[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
    for (const char* group : {"Master", "Helsinki"}) {
        const char* header[] = {group};
        const double headerValues[] = {-1.0, 1.0, -1.0};
        data->periods->Lisaa(header, headerValues, nullptr);
        for (int m = 0; m < 12; ++m) {
            const std::string name = "Month " + std::to_string(m + 1);
            const char* texts[] = {name.c_str()};
            const double values[] = {hours[m], 21.0, outdoor[m]};
            data->periods->Lisaa(texts, values, nullptr);
        }
    }
    const char* sunHeader[] = {"Sun"};
    const double sunHeaderValues[] = {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0};
    data->radiation->Lisaa(sunHeader, sunHeaderValues, nullptr);
    for (int m = 0; m < 12; ++m) {
        const std::string name = "Month " + std::to_string(m + 1);
        const char* texts[] = {name.c_str()};
        const double values[] = {hours[m], 0.0, 40.0 + 30.0 * m, 30.0, 20.0, 30.0};
        data->radiation->Lisaa(texts, values, nullptr);
    }
    for (int s = 0; s < 5; ++s) {
        const std::string name = "Space " + std::to_string(s + 1);
        const char* texts[] = {name.c_str()};
        const double values[] = {250.0, 1.5, 0.07, 15.0, 100.0, 5.0, 300.0, 40.0, 0.9, 0.12};
        const int kind = 1;
        data->spaces->Lisaa(texts, values, &kind);
        const int ventilation[][4] = {{1, s, 1, -1}, {2, s, 1, -1}, {3, s, 0, -1}};
        const double ventilationValues[][5] = {
            {0.5, 0, 0, 0, 0}, {0.1, 300.0, 80.0, 60.0, 150.0}, {50.0, 55.0, 5.0, 0.0, 0.0}};
        for (int v = 0; v < 3; ++v) {
            const char* ventilationTexts[] = {name.c_str(), "?"};
            data->ventilation->Lisaa(ventilationTexts, ventilationValues[v], ventilation[v]);
        }
        const char* deviceTexts[] = {name.c_str(), "?", "?", "?"};
        const double deviceValues[] = {60.0, 3.0, 4.0};
        const int deviceIntegers[] = {s, 0, 1};
        data->devices->Lisaa(deviceTexts, deviceValues, deviceIntegers);
    }
    for (int k = 0; k < 100; ++k) {
        const std::string name = "Component " + std::to_string(k + 1);
        const char* texts[] = {name.c_str(), "?", "?", "?", "?"};
        const double values[] = {0.2 + 0.01 * k, 5.0 + k % 7, 0.0, 0.0, 1.0, 0.5, 0.9, 0.7, 40.0, 0.0};
        const int integers[] = {1 + k % 5, k % 5, 1, -1, 0, k % 5 == 3 ? 2 + k % 4 : 0};
        data->components->Lisaa(texts, values, integers);
    }
    return data;
}

// The argument is the position in the subject list: losses, balance or energy to buy.
void Refresh(benchmark::State& state) {
    Application();
    auto data = Project();
    TEnerKulForm form(nullptr, data.get());
    form.Paivita(data.get());
    form.CBmitatark->addItems({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    form.CBmitatark->setCurrentIndex(static_cast<int>(state.range(0)));
    form.CBmitatarkChange();
    for (auto _ : state)
        form.Paivita(data.get());
}
BENCHMARK(Refresh)->Arg(0)->Arg(2)->Arg(12)->Unit(benchmark::kMicrosecond);

} // namespace
