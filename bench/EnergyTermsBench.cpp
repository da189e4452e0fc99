// A refresh of the result windows asks for every term of every record and period. One iteration is
// one full pass over a project of 5 spaces (4 heated, 1 unheated), 100 components, 10 ventilation
// and hot-water records, 10 devices and 12 periods, each term for the whole time and every period.
#include "calc/TEnergiaLaskenta.h"
#include "data/KaikkiData.h"

#include <benchmark/benchmark.h>

namespace {

// The first four spaces are heated and the fifth is not, so index 4 is the only unheated space and
// the only neighbour any component names.
constexpr int kTiloja = 5;
constexpr int kLammitettyja = 4;
constexpr int kRakenteita = 100;
constexpr int kIlmanvaihtoja = 10;
constexpr int kLaitteita = 10;
constexpr int kJaksoja = 12;

// Fills three temperature groups of twelve 720-hour periods each, and one radiation group of
// twelve. Each group opens with a row of {-1, 1, -1} (six values for radiation), as the generated
// projects head their groups.
void Jaksot(KaikkiData& data) {
    const int tagi = 0;
    const double otsikko[] = {-1.0, 1.0, -1.0};
    const double hSateily[] = {-1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    for (int ryhma = 0; ryhma < 3; ++ryhma) {
        data.periods->Lisaa(nullptr, otsikko, &tagi);
        for (int r = 0; r < kJaksoja; ++r) {
            // The outdoor value rises 2 degrees a period and is one degree higher per group: group
            // 2, period 3 gives -10 + 6 + 2 = -2.
            const double rivi[] = {720.0, 21.0, -10.0 + 2.0 * r + ryhma};
            data.periods->Lisaa(nullptr, rivi, &tagi);
        }
    }
    data.radiation->Lisaa(nullptr, hSateily, &tagi);
    for (int r = 0; r < kJaksoja; ++r) {
        const double rivi[] = {720.0, 10.0 * r, 50.0, 30.0, 10.0, 30.0};
        data.radiation->Lisaa(nullptr, rivi, &tagi);
    }
}

void Projekti(KaikkiData& data) {
    for (int s = 0; s < kTiloja; ++s) {
        // Kind 1 marks a heated space and kind 2 the unheated one.
        const int laji = s < kLammitettyja ? 1 : 2;
        const double d[] = {200.0, 2.0, 0.07, 15.0, 80.0, 5.0, 250.0, 40.0, 0.9, 0.07};
        data.spaces->Lisaa(nullptr, d, &laji);
    }
    Jaksot(data);
    for (int k = 0; k < kRakenteita; ++k) {
        const int tila = k % kTiloja;
        const bool lammitetty = tila < kLammitettyja;
        const double d[] = {0.2 + 0.01 * k, 5.0, 100.0, 50.0, 1.0, 0.5, 0.9, 0.7, 40.0, 0.0};
        // For k = 3: group 4, space 3 (heated), temperature group 2, neighbour 4 because 3 % 3 ==
        // 0, and last integer 4 because k % 5 == 3. Components of space 4 get -1 for both
        // temperature group and neighbour.
        const int i[] = {1 + k % 5,
                         tila,
                         lammitetty ? 1 + k % 2 : -1,
                         lammitetty && k % 3 == 0 ? kLammitettyja : -1,
                         0,
                         k % 5 == 3 ? 1 + k % 5 : 0};
        data.components->Lisaa(nullptr, d, i);
    }
    for (int k = 0; k < kIlmanvaihtoja; ++k) {
        const int tyyppi = 1 + k % 3;
        const int tila = k % kTiloja;
        const double d[] = {0.5, 300.0, 80.0, 50.0, 100.0};
        const double vesi[] = {50.0, 55.0, 5.0, 0.0, 220.0};
        const int i[] = {tyyppi, tila, tila < kLammitettyja ? 1 : -1,
                         tila < kLammitettyja ? kLammitettyja : -1};
        // Type 3 records take the hot-water values; types 1 and 2 share d.
        data.ventilation->Lisaa(nullptr, tyyppi == 3 ? vesi : d, i);
    }
    for (int k = 0; k < kLaitteita; ++k) {
        const double d[] = {60.0, 3.0, 2.0};
        // Devices cycle over the four heated spaces only.
        const int i[] = {k % kLammitettyja, 0, 1};
        data.devices->Lisaa(nullptr, d, i);
    }
}

void BM_KaikkiTermit(benchmark::State& state) {
    KaikkiData data;
    Projekti(data);
    TEnergiaLaskenta laskenta;
    laskenta.AsetaData(&data);
    for (auto _ : state) {
        double summa = 0.0;
        for (int s = 0; s < kTiloja; ++s) {
            summa += laskenta.LaskeTilanH(s);
            // u runs only over index 4, so each space gets one b-factor against the unheated
            // space.
            for (int u = kLammitettyja; u < kTiloja; ++u)
                summa += laskenta.LaskeBKerroin(s, u);
        }
        for (int k = 0; k < kRakenteita; ++k)
            summa += laskenta.LaskeRakOsaH(k) + laskenta.LaskeRakOsaHb(k);
        for (int k = 0; k < kIlmanvaihtoja; ++k)
            summa += laskenta.LaskeIvH(k) + laskenta.LaskeIvHb(k);
        // p runs 0 to 12 inclusive, 13 passes: p = 0 is the whole time and 1 to 12 the periods.
        for (int p = 0; p <= kJaksoja; ++p) {
            for (int k = 0; k < kRakenteita; ++k)
                summa += laskenta.LaskeRakOsaHavio(k, p) + laskenta.LaskeSateilyKuorma(k, p);
            for (int k = 0; k < kIlmanvaihtoja; ++k)
                summa += laskenta.LaskeIvHavio(k, p) + laskenta.LaskeKayttovesi(k, p) +
                         laskenta.LaskeSahko(k, -1, p);
            for (int d = 0; d < kLaitteita; ++d)
                summa += laskenta.LaskeSahko(-1, d, p);
            for (int s = 0; s < kTiloja; ++s)
                summa += laskenta.LaskeSisaKuorma(s, p);
        }
        // The sum is kept so that no call can be dropped as unused.
        benchmark::DoNotOptimize(summa);
    }
}

} // namespace

BENCHMARK(BM_KaikkiTermit)->Unit(benchmark::kMicrosecond);
