/*
 * Times a CSVTiedosto of 100 000 grouped rows three ways: writing it to a temporary file, reading
 * that file back, and building it in memory. A fourth benchmark times adding records one at a time
 * to a QEXvektori subclass that keeps them ordered by their first integer. Each file benchmark
 * reports its throughput in rows per second.
 */
#include "data/CSVTiedosto.h"
#include "data/QEXvektori.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kRows = 100000;

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / "qex_grouped_bench.ene").string();
}

CSVTiedosto ProjectLikeFile() {
    CSVTiedosto tiedosto;
    // Rows go round-robin over groups 401 to 407, so group 401 holds 14 286 of them.
    for (int i = 0; i < kRows; ++i)
        tiedosto.LisaaRivi(401 + i % 7, "Ulkoseinä " + std::to_string(i) + ";0.170;12.500;1.000;1;" +
                                            std::to_string(i % 5) + ";-1");
    return tiedosto;
}

void BM_WriteGroupedFile(benchmark::State& state) {
    CSVTiedosto tiedosto = ProjectLikeFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(tiedosto.Tallenna(BenchFile()));
    state.counters["rows/s"] =
        benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
    // The temporary file is removed once all iterations have written it.
    std::remove(BenchFile().c_str());
}
BENCHMARK(BM_WriteGroupedFile)->Unit(benchmark::kMillisecond);

void BM_ReadGroupedFile(benchmark::State& state) {
    // The file is written once before the loop, so each iteration times only the read.
    ProjectLikeFile().Tallenna(BenchFile());
    for (auto _ : state) {
        CSVTiedosto tiedosto;
        tiedosto.Lue(BenchFile());
        benchmark::DoNotOptimize(tiedosto.RivienMaara(401));
    }
    state.counters["rows/s"] =
        benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
    std::remove(BenchFile().c_str());
}
BENCHMARK(BM_ReadGroupedFile)->Unit(benchmark::kMillisecond);

void BM_BuildGroupedFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectLikeFile().RivienMaara(401));
    state.counters["rows/s"] =
        benchmark::Counter(double(kRows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BuildGroupedFile)->Unit(benchmark::kMillisecond);

// Keeps its records grouped by integer 0, as the component table does.
class GroupedTable : public QEXvektori {
public:
    GroupedTable() : QEXvektori(20, 20) { AsetaMuoto(2, 4, 5); }
    // Returns the first record whose integer 0 is greater than the new one's, so a record lands
    // after every record with an equal key. With keys 1, 1, 2, 3, a new key 2 goes in at index 3.
    // The scan is linear, so each add costs time in proportion to the table's size.
    int LisaysKohta(const QEXalkio& uusi) override {
        for (int i = 0; i < lukumaara(); ++i)
            if (HaeKokonais(i, 0) > uusi.kokonaiset[0])
                return i;
        return lukumaara();
    }
};

void BM_AddToGroupedTable(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    for (auto _ : state) {
        GroupedTable table;
        for (int i = 0; i < records; ++i) {
            const char* texts[] = {"Yläpohja", "?"};
            const double doubles[] = {0.09, 120.0, 1.0, 35.0, 0.0};
            // Keys cycle 1 to 5, so most records are inserted before the end of the table rather
            // than appended.
            const int ints[] = {i % 5 + 1, 0, 1, -1};
            table.Lisaa(texts, doubles, ints);
        }
        benchmark::DoNotOptimize(table.lukumaara());
    }
    state.counters["records/s"] =
        benchmark::Counter(double(records), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AddToGroupedTable)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
