/*
 * Keeps the records ordered by type, because LisaysKohta inserts each new record before the first
 * record of a higher type. The counts and lookups go through the base class's searches on the type
 * and space integers. HotWaterFlow multiplies the consumption by a factor chosen from the unit
 * code that is stored as a double.
 */
#include "data/IvVektori.h"

#include <cmath>
#include <limits>

namespace {
constexpr int kTekstit = 2;
constexpr int kReaalit = 5;
constexpr int kKokonaiset = 4;

constexpr int kTyyppi = 0;
constexpr int kTila = 1;
constexpr int kKulutus = 0;
constexpr int kYksikko = 3;

constexpr double kTunnitKuukaudessa = 744.0;
constexpr double kTunnitVuodessa = 8760.0;
constexpr double kTunnitPaivassa = 24.0;
constexpr double kLitroja = 1000.0;
} // namespace

IvVektori::IvVektori(int kapasiteetti, int kasvu) : QEXvektori(kapasiteetti, kasvu) {
    AsetaMuoto(kTekstit, kKokonaiset, kReaalit);
}

int IvVektori::LisaysKohta(const QEXalkio& uusi) {
    // Example: with types 1, 1, 2, 3 a new type-2 record goes to index 3, after the existing
    // type-2 record, so each type keeps its adding order.
    return EnsimmainenSuurempi(kTyyppi, uusi.kokonaiset[kTyyppi]);
}

int IvVektori::HaeEnsimmainen(int tyyppi) const {
    return EnsimmainenArvo(kTyyppi, tyyppi);
}

int IvVektori::TyypinMaara(int tyyppi) const {
    return ArvonMaara(kTyyppi, tyyppi);
}

int IvVektori::TilanMaara(int tila, int tyyppi) const {
    return ArvonMaara(kTila, tila, kTyyppi, tyyppi);
}

int IvVektori::HotWaterUnitCode(double koodi) {
    // A code beyond the integers (only from a hand-edited file) is no unit at all.
    const double kokonainen = std::trunc(koodi);
    // The negated test also rejects NaN, because every comparison with NaN is false.
    if (!(kokonainen >= std::numeric_limits<int>::min() && kokonainen <= std::numeric_limits<int>::max()))
        return -1;
    return static_cast<int>(kokonainen);
}

double IvVektori::HotWaterUnitFactor(int koodi) {
    switch (koodi) {
    case 0:
        return 1.0 / kTunnitVuodessa;
    case 1:
        return 1.0 / kTunnitKuukaudessa;
    case 2:
        return 1.0 / kTunnitPaivassa;
    case 3:
        return 1.0;
    case 4:
        // Example: 744000 litres per month gives 744000 / (744 * 1000) = 1 m3/h.
        return 1.0 / (kTunnitKuukaudessa * kLitroja);
    case 5:
        return 1.0 / (kTunnitPaivassa * kLitroja);
    default:
        return 1.0;
    }
}

double IvVektori::HotWaterFlow(int i) const {
    // An out-of-range code becomes -1 and falls to the default factor of 1.0.
    return HaeReaali(i, kKulutus) * HotWaterUnitFactor(HotWaterUnitCode(HaeReaali(i, kYksikko)));
}
