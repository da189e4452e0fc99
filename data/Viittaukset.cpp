#include "data/Viittaukset.h"

#include "data/KaikkiData.h"

#include <vector>

namespace {

constexpr int kNollattu = 101;

// Integer fields holding references; -1 where a table has no such field.
struct ReferenceFields {
    int tila;
    int naapuri;
    int lampotila;
    // The radiation group; the orientation follows it.
    int sateily;
};

// The change just made, as the tables' markers tell it (-1: not this change).
struct Change {
    int poistettuTila;
    int lisattyTila;
    int poistettuLampo;
    int lampoRyhmia;
    int poistettuSateily;
    int sateilyRyhmia;
};

Change CurrentChange(const KaikkiData& data) {
    return {data.spaces->PoistettuRivi,   data.spaces->LisattyRivi,       data.periods->PoistettuRyhma,
            data.periods->RyhmienMaara(), data.radiation->PoistettuRyhma, data.radiation->RyhmienMaara()};
}

// Temperature group t after group d was deleted; true when a group reference became none.
bool TemperatureStep(int& t, int d, int ryhmia) {
    const bool viittasi = t > 0;
    if (t == d)
        t = 0;
    else if (t > d)
        --t;
    if (t >= ryhmia)
        t = 0;
    return viittasi && t == 0;
}

// A row reference p after space s was deleted; true when it was the deleted space.
bool DeletedSpaceStep(int& p, int s) {
    if (p == s) {
        p = -1;
        return true;
    }
    if (p > s)
        --p;
    return false;
}

void InsertedSpaceStep(int& p, int lisatty) {
    if (p != -1 && p >= lisatty)
        ++p;
}

// Radiation group r and orientation o after group g was deleted; true when a radiation
// reference (an orientation) became none.
bool RadiationStep(int& r, int& o, int g, int ryhmia) {
    const bool viittasi = o != 0;
    if (r >= 0 && r == g) {
        r = 0;
        o = 0;
    } else if (r > g) {
        --r;
    }
    if (r >= ryhmia) {
        r = 0;
        o = 0;
    }
    return viittasi && o == 0;
}

int Renumber(QEXvektori& taulu, const ReferenceFields& kentat, const Change& muutos, int sailyta) {
    bool nollattu = false;
    for (int i = 0; i < taulu.lukumaara();) {
        std::vector<int> arvot = taulu.Alkio(i)->kokonaiset;
        const auto kentta = [&arvot](int k) -> int& { return arvot[static_cast<std::size_t>(k)]; };

        if (kentat.lampotila >= 0 && muutos.poistettuLampo >= 0)
            nollattu |= TemperatureStep(kentta(kentat.lampotila), muutos.poistettuLampo, muutos.lampoRyhmia);

        bool poistetunTilan = false;
        if (muutos.poistettuTila >= 0) {
            poistetunTilan = DeletedSpaceStep(kentta(kentat.tila), muutos.poistettuTila);
            nollattu |= poistetunTilan;
            if (kentat.naapuri >= 0 && kentta(kentat.naapuri) != -1)
                nollattu |= DeletedSpaceStep(kentta(kentat.naapuri), muutos.poistettuTila);
        }
        if (muutos.lisattyTila >= 0) {
            InsertedSpaceStep(kentta(kentat.tila), muutos.lisattyTila);
            if (kentat.naapuri >= 0)
                InsertedSpaceStep(kentta(kentat.naapuri), muutos.lisattyTila);
        }
        if (poistetunTilan && sailyta == 0) {
            // The record moving into this row is visited next.
            taulu.Poista(i);
            continue;
        }

        if (kentat.sateily >= 0 && muutos.poistettuSateily >= 0)
            nollattu |= RadiationStep(kentta(kentat.sateily), kentta(kentat.sateily + 1),
                                      muutos.poistettuSateily, muutos.sateilyRyhmia);

        if (arvot != taulu.Alkio(i)->kokonaiset)
            taulu.MuutaTietue(i, nullptr, nullptr, arvot.data());
        ++i;
    }
    return nollattu ? kNollattu : 0;
}

} // namespace

int KorjaaRakosaViittaukset(KaikkiData& data, int sailyta) {
    return Renumber(*data.components, {1, 3, 2, 4}, CurrentChange(data), sailyta);
}

int KorjaaIlmastointiViittaukset(KaikkiData& data, int sailyta) {
    return Renumber(*data.ventilation, {1, 3, 2, -1}, CurrentChange(data), sailyta);
}

int KorjaaSlaiteViittaukset(KaikkiData& data, int sailyta) {
    return Renumber(*data.devices, {0, -1, -1, -1}, CurrentChange(data), sailyta);
}

void KaikkiData::KorjaaViittaukset(int sailyta) {
    KorjaaRakosaViittaukset(*this, sailyta);
    KorjaaIlmastointiViittaukset(*this, sailyta);
    KorjaaSlaiteViittaukset(*this, sailyta);
}
