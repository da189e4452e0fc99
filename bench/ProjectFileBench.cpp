/*
 * Times TallennaProjekti and LueProjekti on a KaikkiData filled by FillProject, both through one
 * file in the system temporary folder. BM_SaveProject fills once and writes the file on every
 * iteration. BM_ReadProject writes the file once from a separate object, then reads it into the
 * same KaikkiData on every iteration, and fails the run if the component count differs afterwards.
 * Each benchmark removes the file when it ends.
 */
#include "data/KaikkiData.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kPeriods = 12;
// Spaces 0 to 39 get kind 1 and spaces 40 to 49 kind 2; components and ventilation records point
// only at spaces 0 to 39.
constexpr int kHeatedSpaces = 40;
constexpr int kSpaces = 50;
constexpr int kComponents = 2000;
constexpr int kVentilation = 200;
constexpr int kDevices = 500;

std::string BenchFile() {
    // Gives the same name on every call, so both benchmarks write, read and remove one file.
    return (std::filesystem::temp_directory_path() / "qex_project_bench.ene").string();
}

// A group header and one row per period, in the period or radiation table (each takes the doubles
// of its shape).
void AddGroup(QEXvektori& table, const std::string& name) {
    const double header[] = {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0};
    const char* headerText[] = {name.c_str()};
    const int tag = 0;
    table.Lisaa(headerText, header, &tag);
    for (int r = 1; r <= kPeriods; ++r) {
        const std::string period = "Period " + std::to_string(r);
        const char* texts[] = {period.c_str()};
        // Row r = 3 gives {723, 21, -2, 120, 60, 30}.
        const double row[] = {720.0 + r, 21.0, -5.0 + r, 40.0 * r, 20.0 * r, 10.0 * r};
        table.Lisaa(texts, row, &tag);
    }
}

// A large project: 50 spaces (the last ten unheated), 2 000 components over the five groups,
// 200 ventilation records of the three types and 500 devices over 12 periods.
void FillProject(KaikkiData& data) {
    AddGroup(*data.periods, "Periods");
    AddGroup(*data.periods, "Temperature group 1");
    AddGroup(*data.radiation, "Radiation");
    for (int s = 0; s < kSpaces; ++s) {
        const std::string name = "Space " + std::to_string(s);
        const char* texts[] = {name.c_str()};
        const double doubles[] = {255.0, 1.0, 0.07, 15.0, 100.0, 5.0, 300.0, 20.0, 0.9, 0.12};
        const int kind = s < kHeatedSpaces ? 1 : 2;
        data.spaces->Lisaa(texts, doubles, &kind);
    }
    for (int k = 0; k < kComponents; ++k) {
        const std::string name = "External wall, timber frame, 250 mm mineral wool " + std::to_string(k);
        const char* texts[] = {name.c_str(), "?", "?", "?", "?"};
        const double doubles[] = {0.17, 12.5 + k % 7, 60.0, 190.0, 1.0, 0.5, 0.75, 0.75, 20.0, 0.0};
        const int space = k % kHeatedSpaces;
        // Every third component gets a fourth integer in 40 to 49, one of the unheated spaces (k =
        // 13 gives 43); the others get -1. The first integer cycles from 1 to 5.
        const int ints[] = {k % 5 + 1, space, 1, k % 3 == 0 ? kHeatedSpaces + k % 10 : -1, 0, k % 6};
        data.components->Lisaa(texts, doubles, ints);
    }
    for (int k = 0; k < kVentilation; ++k) {
        const std::string name = "Ventilation " + std::to_string(k);
        const char* texts[] = {name.c_str(), "?"};
        const double doubles[] = {0.1, 182.0, 100.0, 75.0, 80.0};
        const int ints[] = {k % 3 + 1, k % kHeatedSpaces, 1, -1};
        data.ventilation->Lisaa(texts, doubles, ints);
    }
    for (int d = 0; d < kDevices; ++d) {
        const std::string name = "Device " + std::to_string(d);
        const char* texts[] = {name.c_str(), "?", "?", "?"};
        const double doubles[] = {100.0, 5.0, 1.0 + d % 3};
        // Devices cycle over all 50 spaces, the unheated ones included.
        const int ints[] = {d % kSpaces, 0, d % 4};
        data.devices->Lisaa(texts, doubles, ints);
    }
}

void BM_SaveProject(benchmark::State& state) {
    KaikkiData data;
    FillProject(data);
    for (auto _ : state)
        benchmark::DoNotOptimize(data.TallennaProjekti(BenchFile()));
    std::remove(BenchFile().c_str());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State& state) {
    {
        KaikkiData source;
        FillProject(source);
        source.TallennaProjekti(BenchFile());
    }
    KaikkiData data;
    for (auto _ : state) {
        data.LueProjekti(BenchFile());
        benchmark::DoNotOptimize(data.components->lukumaara());
    }
    // The count is checked after all reads, so the run also fails if a repeated read into the same
    // object adds to what an earlier read left.
    if (data.components->lukumaara() != kComponents)
        state.SkipWithError("the project did not read back whole");
    std::remove(BenchFile().c_str());
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

} // namespace
