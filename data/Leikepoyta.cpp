// The internal clipboard: record rows of spaces, components, ventilation and devices kept in
// memory between a copy and a paste.
#include "data/KaikkiData.h"

#include "data/PicturePath.h"

#include <optional>

namespace {

constexpr int kDesimaalit = 3;
constexpr int kTilaryhma = 101;

// Where the clipboard group's records live and which of their fields a copy looks at.
struct ClipboardTable {
    QEXvektori* taulu;
    int tyyppiKentta;
    // -1: the record's own row is its space (the spaces themselves).
    int tilaKentta;
    // Text field of the picture path; -1 when the records have none.
    int kuvaKentta;
    // Integer field of the adjacent unheated space; -1 when the records have none.
    int naapuriKentta;
};

std::optional<ClipboardTable> TableOf(KaikkiData& data, int ryhma) {
    switch (ryhma) {
    case kTilaryhma:
        return ClipboardTable{data.spaces.get(), 0, -1, -1, -1};
    case 401:
        return ClipboardTable{data.components.get(), 0, 1, 1, 3};
    case 501:
        return ClipboardTable{data.ventilation.get(), 0, 1, -1, 3};
    case 601:
        return ClipboardTable{data.devices.get(), 1, 0, 1, -1};
    default:
        return std::nullopt;
    }
}

// The row of record i with a picture path relative to the project folder made whole, so that a
// paste into a project in another folder still finds the picture.
std::string ClipboardRow(const ClipboardTable& kohde, int i) {
    QEXvektori& taulu = *kohde.taulu;
    std::string rivi;
    if (kohde.kuvaKentta < 0) {
        taulu.TietueRiviksi(i, &rivi, kDesimaalit);
        return rivi;
    }
    const QEXalkio& alkio = *taulu.Alkio(i);
    std::vector<const char*> tekstit;
    for (const auto& teksti : alkio.tekstit)
        tekstit.push_back(teksti ? teksti->c_str() : nullptr);
    QEXvektori kopio(2, 1);
    kopio.AsetaMuoto(taulu.tekstienMaara(), taulu.kokonaistenMaara(), taulu.reaalienMaara());
    kopio.projektikansio = taulu.projektikansio;
    kopio.Lisaa(tekstit.data(), alkio.reaalit.data(), alkio.kokonaiset.data());
    ResolvePicturePaths(kopio, kohde.kuvaKentta);
    kopio.TietueRiviksi(0, &rivi, kDesimaalit);
    return rivi;
}

std::vector<std::pair<std::string, int>> SpaceNames(const TilaVektori& tilat) {
    std::vector<std::pair<std::string, int>> nimet;
    for (int i = 0; i < tilat.lukumaara(); ++i) {
        std::string nimi;
        tilat.HaeKentta(i, 0, &nimi, nullptr, nullptr);
        nimet.emplace_back(nimi, tilat.HaeKokonais(i, 0));
    }
    return nimet;
}

// The row now of the space that row p named when the records were copied: the same row while it
// still holds that space, otherwise the space of that name and kind, or -1.
int MappedSpace(const TilaVektori& tilat, const std::vector<std::pair<std::string, int>>& kopioidut, int p) {
    if (p < 0 || static_cast<std::size_t>(p) >= kopioidut.size())
        return -1;
    const std::string& nimi = kopioidut[static_cast<std::size_t>(p)].first;
    const int laji = kopioidut[static_cast<std::size_t>(p)].second;
    const auto sama = [&](int rivi) {
        std::string nykyinen;
        return rivi >= 0 && rivi < tilat.lukumaara() && tilat.HaeKokonais(rivi, 0) == laji &&
               tilat.HaeKentta(rivi, 0, &nykyinen, nullptr, nullptr) == 0 && nykyinen == nimi;
    };
    if (sama(p))
        return p;
    const int loydetty = tilat.HaeNimella(nimi);
    return sama(loydetty) ? loydetty : -1;
}

} // namespace

void KaikkiData::Kopioi(int ryhma, int indeksi, int tyyppi, int tila) {
    const auto kohde = TableOf(*this, ryhma);
    if (!kohde || kohde->taulu->lukumaara() == 0)
        return;
    clipboard->LisaaRyhma(ryhma);
    clipboardSpaces = SpaceNames(*spaces);
    const QEXvektori& taulu = *kohde->taulu;
    for (int i = 0; i < taulu.lukumaara(); ++i) {
        const int laji = taulu.HaeKokonais(i, kohde->tyyppiKentta);
        const int omaTila = kohde->tilaKentta < 0 ? i : taulu.HaeKokonais(i, kohde->tilaKentta);
        const bool lajiSopii = tyyppi < 0 || laji == tyyppi;
        bool valittu = false;
        if (tila >= -1)
            valittu = omaTila == tila && lajiSopii;
        else if (indeksi < 0)
            valittu = lajiSopii;
        else
            valittu = i == indeksi;
        if (valittu)
            clipboard->LisaaRivi(ryhma, ClipboardRow(*kohde, i));
    }
}

void KaikkiData::Liita(int ryhma, int tila) {
    const auto kohde = TableOf(*this, ryhma);
    // A copied space is pasted by the per-space tree, which renames it first.
    if (!kohde || ryhma == kTilaryhma)
        return;
    QEXvektori& taulu = *kohde->taulu;
    for (int n = 1; n <= clipboard->RivienMaara(ryhma); ++n) {
        const int kohta = taulu.LueRivi(clipboard->RiviTeksti(ryhma, n));
        if (kohta < 0)
            continue;
        std::vector<int> viitteet = taulu.Alkio(kohta)->kokonaiset;
        int& oma = viitteet[static_cast<std::size_t>(kohde->tilaKentta)];
        oma = tila >= -1 ? tila : MappedSpace(*spaces, clipboardSpaces, oma);
        if (kohde->naapuriKentta >= 0) {
            int& naapuri = viitteet[static_cast<std::size_t>(kohde->naapuriKentta)];
            naapuri = MappedSpace(*spaces, clipboardSpaces, naapuri);
        }
        taulu.MuutaTietue(kohta, nullptr, nullptr, viitteet.data());
    }
}
