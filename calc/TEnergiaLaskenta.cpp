/*
 * Computes heat-balance terms from six tables whose pointers AsetaData copies from the data
 * container; each public method checks that all six are attached, then reads record fields through
 * the index constants below. Losses go in three steps: a coefficient H, then Hb through KanssaB,
 * which multiplies by LaskeBKerroin when the switch is 1 and the neighbour row is unheated, then
 * Havio, which multiplies by the degree-hours of the record's group. Gains, electricity and hot
 * water multiply a power by the hours of group 0. b-factors sit in a mutable map emptied by
 * AsetaData or when a change counter of the component, ventilation or space table moves.
 */
#include "calc/TEnergiaLaskenta.h"

#include "data/KaikkiData.h"

#include <cmath>

namespace {
// Component fields.
constexpr int kRoU = 0;
constexpr int kRoAla = 1;
constexpr int kRoMaara = 4;
constexpr int kRoAurinko1 = 5;
constexpr int kRoAurinko2 = 6;
constexpr int kRoAurinko3 = 7;
// Integer fields have their own indices, read by HaeKokonais, so kRoTila can share index 1 with
// the real field kRoAla.
constexpr int kRoTila = 1;
constexpr int kRoRyhma = 2;
constexpr int kRoNaapuri = 3;
constexpr int kRoSateilyryhma = 4;
constexpr int kRoSuunta = 5;

// Ventilation and hot-water fields; the doubles mean different things by type.
constexpr int kIvTyyppi = 0;
constexpr int kIvTila = 1;
constexpr int kIvRyhma = 2;
constexpr int kIvNaapuri = 3;
// Real fields of ventilation records; index 0 here is read by HaeReaali and is unrelated to the
// integer type field.
constexpr int kIvIlmanvaihtuvuus = 0;
constexpr int kIvIlmavirta = 1;
constexpr int kIvKayntiaika = 2;
constexpr int kIvLto = 3;
constexpr int kIvTeho = 4;
// Hot-water records reuse real fields 1 and 2 for the hot and the incoming water temperature.
constexpr int kVesiKuuma = 1;
constexpr int kVesiTuleva = 2;

constexpr int kPainovoimainen = 1;
constexpr int kKoneellinen = 2;
constexpr int kKayttovesi = 3;

// Space fields.
constexpr int kTilaIlmatilavuus = 0;
constexpr int kTilaN50 = 1;
constexpr int kTilaSuojausE = 2;
constexpr int kTilaPintaAla = 4;
constexpr int kTilaSisakuorma = 5;
// Type code whose row count TyypinMaara gives; rows below that count are heated spaces.
constexpr int kLammitetty = 1;

// Device fields.
constexpr int kSlTeho = 0;
constexpr int kSlMaara = 2;

constexpr int kMasterGroup = 0;

constexpr double kProsentti = 0.01;
constexpr double kWhToKWh = 0.001;
// One kWh is 3.6 MJ, so dividing by this turns megajoules into kilowatt-hours.
constexpr double kMJPerKWh = 3.6;
// Heat capacity of air, Wh/(m3 K).
constexpr double kIlmanLampokapasiteetti = 0.34;
constexpr double kVedenTiheys = 1000.0;       // kg/m3
constexpr double kVedenOminaislampo = 4180.0; // J/(kg K)
constexpr double kSekuntejaTunnissa = 3600.0;
} // namespace

void TEnergiaLaskenta::AsetaData(const KaikkiData* data) {
    if (data == nullptr)
        return;
    if (data->components)
        components = data->components.get();
    if (data->periods)
        periods = data->periods.get();
    if (data->ventilation)
        ventilation = data->ventilation.get();
    if (data->spaces)
        spaces = data->spaces.get();
    if (data->radiation)
        radiation = data->radiation.get();
    if (data->devices)
        devices = data->devices.get();
    bFactorComponents = data->bFactorComponents;
    bFactorVentilation = data->bFactorVentilation;
    // The cache is emptied here as well, since the change counters of newly attached tables could
    // equal those stored for the previous ones.
    bKertoimet.clear();
}

bool TEnergiaLaskenta::DataKunnossa() const {
    return components && periods && ventilation && spaces && radiation && devices;
}

double TEnergiaLaskenta::LaskeBKerroin(int i, int u) const {
    if (!DataKunnossa())
        return 1.0;
    // The three change counters act as a version; any difference drops every cached factor before
    // the lookup.
    const std::array<std::uint64_t, 3> versio = {components->muutoslaskuri(), ventilation->muutoslaskuri(),
                                                 spaces->muutoslaskuri()};
    if (versio != bKertoimienVersio) {
        bKertoimet.clear();
        bKertoimienVersio = versio;
    }
    // try_emplace inserts a placeholder only for a new (i, u) pair, so each pair is computed once
    // per version.
    const auto [paikka, uusi] = bKertoimet.try_emplace({i, u}, 0.0);
    if (uusi)
        paikka->second = LaskeBKerroinSuoraan(i, u);
    return paikka->second;
}

double TEnergiaLaskenta::LaskeBKerroinSuoraan(int i, int u) const {
    // hIu sums the coefficients of records in space i facing u, hUe those of every record of space
    // u, whatever it faces; plain H is used, not Hb, so computing a b-factor needs no other
    // b-factor. Example: hIu 20 and hUe 60 W/K give b = 60 / 80 = 0.75.
    double hIu = 0.0;
    double hUe = 0.0;
    for (int k = 0; k < components->lukumaara(); ++k) {
        const int tila = components->HaeKokonais(k, kRoTila);
        if (tila == i && components->HaeKokonais(k, kRoNaapuri) == u)
            hIu += LaskeRakOsaH(k);
        if (tila == u)
            hUe += LaskeRakOsaH(k);
    }
    for (int k = 0; k < ventilation->lukumaara(); ++k) {
        const int tila = ventilation->HaeKokonais(k, kIvTila);
        if (tila == i && ventilation->HaeKokonais(k, kIvNaapuri) == u)
            hIu += LaskeIvH(k);
        if (tila == u)
            hUe += LaskeIvH(k);
    }
    const double summa = hIu + hUe;
    // The negated comparison also sends a NaN sum to 1.0.
    if (hUe == 0.0 || !(summa > 0.0))
        return 1.0;
    // Only coefficients beyond the range of doubles make this undefined; b then tends to 1.
    const double b = hUe / summa;
    return std::isfinite(b) ? b : 1.0;
}

double TEnergiaLaskenta::LaskeRakOsaH(int k) const {
    if (!DataKunnossa())
        return 0.0;
    return components->HaeReaali(k, kRoU) * components->HaeReaali(k, kRoAla) *
           components->HaeReaali(k, kRoMaara);
}

double TEnergiaLaskenta::LaskeRakOsaHb(int k) const {
    if (!DataKunnossa())
        return 0.0;
    return KanssaB(LaskeRakOsaH(k), bFactorComponents, components->HaeKokonais(k, kRoTila),
                   components->HaeKokonais(k, kRoNaapuri));
}

double TEnergiaLaskenta::LaskeRakOsaHavio(int k, int p) const {
    if (!DataKunnossa())
        return 0.0;
    return Havio(LaskeRakOsaHb(k), components->HaeKokonais(k, kRoRyhma), p);
}

double TEnergiaLaskenta::LaskeIvH(int k) const {
    if (!DataKunnossa())
        return 0.0;
    const int tila = ventilation->HaeKokonais(k, kIvTila);
    const double v = spaces->HaeReaali(tila, kTilaIlmatilavuus);
    // Example for natural ventilation: 250 m3 at 0.5 changes per hour gives 0.34 x 250 x 0.5 =
    // 42.5 W/K. Types other than 1 and 2, hot water among them, give 0.0.
    switch (ventilation->HaeKokonais(k, kIvTyyppi)) {
    case kPainovoimainen:
        return kIlmanLampokapasiteetti * v * ventilation->HaeReaali(k, kIvIlmanvaihtuvuus);
    case kKoneellinen: {
        // Run time and heat recovery are stored as percentages. Example: f 0.5, eta 0.6, rate 0.3,
        // flow 200, V 250, n50 2 and e 0.07 give 0.34 x (37.5 + 0.5 x (80 + 35)) = 32.3 W/K.
        const double f = ventilation->HaeReaali(k, kIvKayntiaika) * kProsentti;
        const double eta = ventilation->HaeReaali(k, kIvLto) * kProsentti;
        const double nPois = ventilation->HaeReaali(k, kIvIlmanvaihtuvuus);
        const double vf = ventilation->HaeReaali(k, kIvIlmavirta);
        const double n50 = spaces->HaeReaali(tila, kTilaN50);
        const double e = spaces->HaeReaali(tila, kTilaSuojausE);
        // While the unit runs: the unrecovered supply air plus leakage; while off: natural ventilation.
        return kIlmanLampokapasiteetti * ((1.0 - f) * v * nPois + f * ((1.0 - eta) * vf + v * n50 * e));
    }
    default:
        return 0.0;
    }
}

double TEnergiaLaskenta::LaskeIvHb(int k) const {
    if (!DataKunnossa())
        return 0.0;
    return KanssaB(LaskeIvH(k), bFactorVentilation, ventilation->HaeKokonais(k, kIvTila),
                   ventilation->HaeKokonais(k, kIvNaapuri));
}

double TEnergiaLaskenta::LaskeIvHavio(int k, int p) const {
    if (!DataKunnossa())
        return 0.0;
    return Havio(LaskeIvHb(k), ventilation->HaeKokonais(k, kIvRyhma), p);
}

double TEnergiaLaskenta::LaskeSahko(int v, int d, int p) const {
    if (!DataKunnossa())
        return 0.0;
    const double h = Tunnit(p);
    double sahko = 0.0;
    // A row outside the table reads type 0, so it has no fans.
    if (ventilation->HaeKokonais(v, kIvTyyppi) == kKoneellinen)
        sahko = ventilation->HaeReaali(v, kIvKayntiaika) * kProsentti * ventilation->HaeReaali(v, kIvTeho) *
                h * kWhToKWh;
    // A valid device row replaces the fan figure rather than adding to it. Example: 2 devices used
    // half the time at 100 W over 1000 h give 100 kWh.
    if (d >= 0 && d < devices->lukumaara())
        sahko = devices->HaeReaali(d, kSlMaara) * devices->UsageShare(d) * devices->HaeReaali(d, kSlTeho) *
                h * kWhToKWh;
    return sahko;
}

double TEnergiaLaskenta::LaskeSateilyKuorma(int k, int p) const {
    if (!DataKunnossa())
        return 0.0;
    const int suunta = components->HaeKokonais(k, kRoSuunta);
    // A direction of 0 or less means the component takes no solar radiation.
    if (suunta <= 0)
        return 0.0;
    const double kertoimet = components->HaeReaali(k, kRoAurinko1) * components->HaeReaali(k, kRoAurinko2) *
                             components->HaeReaali(k, kRoAurinko3);
    const double ala = components->HaeReaali(k, kRoAla) * components->HaeReaali(k, kRoMaara);
    return kertoimet * ala * radiation->LaskeSateily(components->HaeKokonais(k, kRoSateilyryhma), suunta, p) /
           kMJPerKWh;
}

double TEnergiaLaskenta::LaskeSisaKuorma(int s, int p) const {
    if (!DataKunnossa())
        return 0.0;
    return spaces->HaeReaali(s, kTilaPintaAla) * spaces->HaeReaali(s, kTilaSisakuorma) * Tunnit(p) * kWhToKWh;
}

double TEnergiaLaskenta::LaskeTilanH(int s) const {
    if (!DataKunnossa())
        return 0.0;
    double h = 0.0;
    for (int k = 0; k < components->lukumaara(); ++k)
        if (components->HaeKokonais(k, kRoTila) == s)
            h += LaskeRakOsaHb(k);
    for (int k = 0; k < ventilation->lukumaara(); ++k)
        if (ventilation->HaeKokonais(k, kIvTila) == s)
            h += LaskeIvHb(k);
    return h;
}

double TEnergiaLaskenta::LaskeKayttovesi(int k, int p) const {
    if (!DataKunnossa())
        return 0.0;
    // A row outside the table reads type 0.
    if (ventilation->HaeKokonais(k, kIvTyyppi) != kKayttovesi)
        return 0.0;
    const double q = ventilation->HotWaterFlow(k);
    const double kuuma = ventilation->HaeReaali(k, kVesiKuuma);
    const double tuleva = ventilation->HaeReaali(k, kVesiTuleva);
    // An incoming temperature above the hot one gives no heating. Example: 0.01 m3/h heated by 45
    // K is 522.5 W, so 100 hours give 52.25 kWh.
    const double dT = tuleva <= kuuma ? kuuma - tuleva : 0.0;
    const double teho = q * kVedenTiheys * kVedenOminaislampo * dT / kSekuntejaTunnissa;
    return teho * Tunnit(p) * kWhToKWh;
}

bool TEnergiaLaskenta::OnLammittamaton(int tila) const {
    // Reached from KanssaB only after the callers' DataKunnossa check, since it reads spaces.
    return tila >= spaces->TyypinMaara(kLammitetty);
}

double TEnergiaLaskenta::KanssaB(double h, int kytkin, int tila, int naapuri) const {
    // Heated spaces come first, so a neighbour row at or after them is unheated; -1 never is.
    if (kytkin == 1 && OnLammittamaton(naapuri))
        return h * LaskeBKerroin(tila, naapuri);
    return h;
}

double TEnergiaLaskenta::Havio(double hb, int ryhma, int p) const {
    // Group 0 is no group; -1 marks a record of an unheated space.
    if (ryhma <= 0)
        return 0.0;
    // W/K times degree-hours gives Wh. Example: 100 W/K over 80,000 Kh is 8000 kWh.
    return hb * periods->LaskeAsteTunnit(ryhma, p) * kWhToKWh;
}

double TEnergiaLaskenta::Tunnit(int p) const {
    return periods->LaskeKesto(kMasterGroup, p);
}
