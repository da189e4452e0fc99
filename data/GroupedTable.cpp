/*
 * Derives groups from the records themselves: a record whose first double is negative is a header,
 * and its group runs to the next header. Otsikot caches the header indexes and rebuilds them only
 * when muutoslaskuri has changed. Rivit turns a group and row number into a record range, which
 * RivienMaara, PoistaRyhma and LisaysKohta use.
 */
#include "data/GroupedTable.h"

#include <algorithm>

GroupedTable::GroupedTable(int kapasiteetti, int kasvu, int reaalienMaara) : QEXvektori(kapasiteetti, kasvu) {
    // Each record holds one text, one integer and the given number of doubles.
    AsetaMuoto(1, 1, reaalienMaara);
}

void GroupedTable::Tyhjenna() {
    QEXvektori::Tyhjenna();
    LisaysRyhma = -1;
}

int GroupedTable::LisaysKohta(const QEXalkio& uusi) {
    // Headers, and rows when no target group is set, go to the table end.
    if (uusi.reaalit[0] < 0.0 || LisaysRyhma < 0)
        return lukumaara();
    const Rivialue kohde = Rivit(LisaysRyhma, 0);
    // A target group that does not exist also sends the row to the table end.
    return kohde.otsikko < 0 ? lukumaara() : kohde.loppu;
}

const std::vector<int>& GroupedTable::Otsikot() const {
    // The cache is rebuilt whenever the table's change counter differs from the one it was built
    // at.
    if (otsikoidenVersio != muutoslaskuri()) {
        otsikot.clear();
        for (int i = 0; i < lukumaara(); ++i)
            if (OnOtsikko(i))
                otsikot.push_back(i);
        otsikoidenVersio = muutoslaskuri();
    }
    return otsikot;
}

int GroupedTable::HaeRyhmanOtsikko(int k) const {
    const auto& kaikki = Otsikot();
    if (k < 0 || k >= static_cast<int>(kaikki.size()))
        return -1;
    return kaikki[static_cast<std::size_t>(k)];
}

GroupedTable::Rivialue GroupedTable::Rivit(int k, int r) const {
    Rivialue alue;
    alue.otsikko = HaeRyhmanOtsikko(k);
    if (alue.otsikko < 0)
        return alue;
    const auto& kaikki = Otsikot();
    const int ryhmanLoppu =
        k + 1 < static_cast<int>(kaikki.size()) ? kaikki[static_cast<std::size_t>(k) + 1] : lukumaara();
    alue.alku = alue.loppu = alue.otsikko + 1;
    if (r <= 0) {
        alue.loppu = ryhmanLoppu;
    } else if (r <= ryhmanLoppu - alue.alku) {
        alue.alku += r - 1;
        alue.loppu = alue.alku + 1;
    }
    return alue;
}

int GroupedTable::RivienMaara(int k) const {
    const Rivialue alue = Rivit(k, 0);
    return alue.loppu - alue.alku;
}

void GroupedTable::PoistaRyhma(int k) {
    const Rivialue alue = Rivit(k, 0);
    if (alue.otsikko < 0)
        return;
    // Each deletion shifts the following records down, so deleting at the header index loppu -
    // otsikko times removes the header and all its rows.
    for (int i = alue.otsikko; i < alue.loppu; ++i)
        Poista(alue.otsikko);
    PoistettuRyhma = k;
}

int GroupedTable::RyhmienMaara() const {
    return static_cast<int>(Otsikot().size());
}

int GroupedTable::HaeRivi(int i, std::string* nimi, double* arvot) const {
    const QEXalkio* alkio = Alkio(i);
    if (alkio == nullptr)
        return 0;
    if (nimi != nullptr && alkio->tekstit[0])
        *nimi = *alkio->tekstit[0];
    if (arvot != nullptr)
        std::copy(alkio->reaalit.begin(), alkio->reaalit.end(), arvot);
    return 0;
}

int GroupedTable::HaeRyhmaNimella(const std::string& nimi) const {
    const auto& kaikki = Otsikot();
    // The search runs backwards, so the last group with that name wins.
    for (int k = static_cast<int>(kaikki.size()) - 1; k >= 0; --k) {
        const auto& teksti = Alkio(kaikki[static_cast<std::size_t>(k)])->tekstit[0];
        if (teksti && *teksti == nimi)
            return k;
    }
    return -1;
}
