// The calculation asks for degree-hours and radiation once per component and period, so one call
// must cost no more than a walk over the table up to its group: doubling the periods may at most
// double the time of a call. Each benchmark sweeps every period (and the whole time, r = 0) of
// five groups; "per_call" is the time of one call, and the Ratio benchmarks report the per-call
// time at 732 periods divided by that at 366.
#include "data/SateilyVektori.h"
#include "data/TarkHetVektori.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int kRyhmia = 5;

void Tayta(TarkHetVektori& t, int jaksoja) {
    const int tagi = 0;
    for (int k = 0; k <= kRyhmia; ++k) {
        const std::string otsikko = "Ryhmä " + std::to_string(k);
        const char* nimi[] = {otsikko.c_str()};
        const double o[] = {-1.0, 1.0, -1.0};
        t.Lisaa(nimi, o, &tagi);
        for (int r = 1; r <= jaksoja; ++r) {
            const char* rivi[] = {"Päivä"};
            const double d[] = {24.0, 21.0, static_cast<double>(r % 40 - 15)};
            t.Lisaa(rivi, d, &tagi);
        }
    }
}

void Tayta(SateilyVektori& s, int jaksoja) {
    const int tagi = 0;
    for (int k = 0; k < kRyhmia; ++k) {
        const char* nimi[] = {"Säteily"};
        const double o[] = {-1, 1, -1, -1, -1, -1};
        s.Lisaa(nimi, o, &tagi);
        for (int r = 1; r <= jaksoja; ++r) {
            const char* rivi[] = {"Päivä"};
            const double d[] = {24.0, 1.0 * r, 2.0, 3.0, 4.0, 5.0};
            s.Lisaa(rivi, d, &tagi);
        }
    }
}

int Kierros(const TarkHetVektori& t, int jaksoja) {
    for (int k = 1; k <= kRyhmia; ++k)
        for (int r = 0; r <= jaksoja; ++r)
            benchmark::DoNotOptimize(t.LaskeAsteTunnit(k, r));
    return kRyhmia * (jaksoja + 1);
}

int Kierros(const SateilyVektori& s, int jaksoja) {
    for (int k = 0; k < kRyhmia; ++k)
        for (int r = 0; r <= jaksoja; ++r)
            benchmark::DoNotOptimize(s.LaskeSateily(k, 1 + r % 5, r));
    return kRyhmia * (jaksoja + 1);
}

template <class Taulu> void Pyyhkaisy(benchmark::State& state, int kapasiteetti) {
    const int jaksoja = static_cast<int>(state.range(0));
    Taulu taulu(kapasiteetti, kapasiteetti);
    Tayta(taulu, jaksoja);
    int kutsuja = 0;
    for (auto _ : state)
        kutsuja = Kierros(taulu, jaksoja);
    state.counters["per_call"] = benchmark::Counter(kutsuja, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}

void BM_LaskeAsteTunnit(benchmark::State& state) {
    Pyyhkaisy<TarkHetVektori>(state, 20);
}
void BM_LaskeSateily(benchmark::State& state) {
    Pyyhkaisy<SateilyVektori>(state, 10);
}

// Per-call time of a sweep, in seconds.
template <class Taulu> double KutsunAika(const Taulu& taulu, int jaksoja) {
    const auto alku = std::chrono::steady_clock::now();
    const int kutsuja = Kierros(taulu, jaksoja);
    const std::chrono::duration<double> kesto = std::chrono::steady_clock::now() - alku;
    return kesto.count() / kutsuja;
}

template <class Taulu> void Suhde(benchmark::State& state, int kapasiteetti) {
    Taulu lyhyt(kapasiteetti, kapasiteetti);
    Taulu pitka(kapasiteetti, kapasiteetti);
    Tayta(lyhyt, 366);
    Tayta(pitka, 732);
    double aika366 = 0.0;
    double aika732 = 0.0;
    for (auto _ : state) {
        aika366 += KutsunAika(lyhyt, 366);
        aika732 += KutsunAika(pitka, 732);
    }
    state.counters["ratio_732_to_366"] = aika732 / aika366;
}

void BM_RatioLaskeAsteTunnit(benchmark::State& state) {
    Suhde<TarkHetVektori>(state, 20);
}
void BM_RatioLaskeSateily(benchmark::State& state) {
    Suhde<SateilyVektori>(state, 10);
}

} // namespace

BENCHMARK(BM_LaskeAsteTunnit)->Arg(366)->Arg(732)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LaskeSateily)->Arg(366)->Arg(732)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioLaskeAsteTunnit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioLaskeSateily)->Unit(benchmark::kMillisecond);
