/*
 * Computes durations and degree-hours over the row ranges that Rivit gives. Keeps temperature
 * groups aligned with master group 0 by rewriting and appending records through the base setters.
 * Doubles 0, 1 and 2 hold the duration, the indoor temperature and the outdoor temperature.
 */
#include "data/TarkHetVektori.h"

#include "data/TextUtil.h"

#include <algorithm>

namespace {
constexpr int kKesto = 0;
constexpr int kSisa = 1;
constexpr int kUlko = 2;
} // namespace

TarkHetVektori::TarkHetVektori(int kapasiteetti, int kasvu) : GroupedTable(kapasiteetti, kasvu, 3) {}

double TarkHetVektori::LaskeKesto(int k, int r) const {
    const Rivialue alue = Rivit(k, r);
    double summa = 0.0;
    for (int i = alue.alku; i < alue.loppu; ++i)
        summa += Alkio(i)->reaalit[kKesto];
    return summa;
}

double TarkHetVektori::LaskeAsteTunnit(int k, int r) const {
    // The master group has no temperatures of its own and gives 0.0. Example: 100 h at 20 indoors
    // and -5 outdoors add 2500 K h.
    if (k <= 0)
        return 0.0;
    const Rivialue alue = Rivit(k, r);
    double summa = 0.0;
    for (int i = alue.alku; i < alue.loppu; ++i) {
        const auto& d = Alkio(i)->reaalit;
        const double ero = d[kSisa] - d[kUlko];
        if (ero > 0.0)
            summa += d[kKesto] * ero;
    }
    return summa;
}

int TarkHetVektori::TasaaRyhma(int k) {
    const Rivialue mestari = Rivit(0, 0);
    const Rivialue ryhma = Rivit(k, 0);
    if (mestari.otsikko < 0 || ryhma.otsikko < 0)
        return 0;
    const int mestarinRivit = mestari.loppu - mestari.alku;
    const int ryhmanRivit = ryhma.loppu - ryhma.alku;
    // Rows are paired by position; each gets the master's name and duration with its own
    // temperatures, and its integers stay unchanged.
    for (int j = 0; j < std::min(mestarinRivit, ryhmanRivit); ++j) {
        const QEXalkio& lahde = *Alkio(mestari.alku + j);
        const QEXalkio& kohde = *Alkio(ryhma.alku + j);
        // The name is copied first because with k = 0 both ranges are the same rows, so lahde and
        // kohde are one record whose text MuutaTietue replaces.
        const std::optional<std::string> nimi = lahde.tekstit[0];
        const char* tekstit[] = {nimi ? nimi->c_str() : nullptr};
        const double reaalit[] = {lahde.reaalit[kKesto], kohde.reaalit[kSisa], kohde.reaalit[kUlko]};
        MuutaTietue(ryhma.alku + j, tekstit, reaalit, nullptr);
    }
    if (ryhmanRivit < mestarinRivit) {
        // Group k lies after the master, so the master rows keep their indexes while k grows.
        LisaysRyhma = k;
        // Appended rows take all three doubles of the master row and tag 0; e.g. with a master of
        // 4 rows, a group of 2 gets 2 rows renamed and 2 appended.
        const int tagi = 0;
        for (int j = ryhmanRivit; j < mestarinRivit; ++j) {
            const QEXalkio& lahde = *Alkio(mestari.alku + j);
            const char* tekstit[] = {lahde.tekstit[0] ? lahde.tekstit[0]->c_str() : nullptr};
            Lisaa(tekstit, lahde.reaalit.data(), &tagi);
        }
        LisaysRyhma = -1;
    }
    return 0;
}

int TarkHetVektori::LisaaRyhma(const std::string& nimi) {
    const Rivialue mestari = Rivit(0, 0);
    if (mestari.otsikko < 0)
        return 0;
    // Every row of the new group gets tag -1, header included; a name of 2 or more characters gets
    // a header with doubles -1, 1, -1, where the negative duration marks a header.
    const int tagi = -1;
    const QEXalkio& mestarinOtsikko = *Alkio(mestari.otsikko);
    if (CharCount(nimi) < 2) {
        const char* tekstit[] = {mestarinOtsikko.tekstit[0] ? mestarinOtsikko.tekstit[0]->c_str() : nullptr};
        Lisaa(tekstit, mestarinOtsikko.reaalit.data(), &tagi);
    } else {
        const char* tekstit[] = {nimi.c_str()};
        const double otsikko[] = {-1.0, 1.0, -1.0};
        Lisaa(tekstit, otsikko, &tagi);
    }
    // Appending leaves the master rows where they are.
    for (int i = mestari.alku; i < mestari.loppu; ++i) {
        const QEXalkio& lahde = *Alkio(i);
        const char* tekstit[] = {lahde.tekstit[0] ? lahde.tekstit[0]->c_str() : nullptr};
        Lisaa(tekstit, lahde.reaalit.data(), &tagi);
    }
    return 0;
}

int TarkHetVektori::LueIlmastotiedosto(const std::string& polku, const std::string& ryhmanNimi, int tunniste,
                                       std::string* viesti, int riviraja) {
    // Row: name; outdoor; indoor; two numbers not kept; hours.
    static const DataFileLayout muoto{5, {4, 1, 0}, {-1.0, 1.0, -1.0}};
    return LueDatatiedosto(polku, ryhmanNimi, tunniste, viesti, riviraja, muoto);
}
