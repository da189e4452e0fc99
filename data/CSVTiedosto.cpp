/*
 * Keeps a grouped line file as its lines plus a GroupIndex of header lines, ids and row counts.
 * Lue loads the lines, unscrambling them when needed, and Indeksoi rebuilds the index from them.
 * The row and group editors patch the index in place instead of rebuilding it, so the lines and
 * the index must only change together. RiviTeksti and RivienMaara resolve a group id to its last
 * occurrence through Viimeinen. Tallenna writes the lines back, scrambled when a scrambled file
 * was read.
 */
#include "data/CSVTiedosto.h"

#include "data/QEXkryptaus.h"
#include "data/TextFile.h"
#include "data/TextUtil.h"

int CSVTiedosto::Lue(const std::string& tiedostonimi) {
    std::vector<std::string> luetut = ReadTextLines(tiedostonimi);
    nimi_ = tiedostonimi;
    // The lines are unscrambled in place, and salattu_ then makes Tallenna scramble them again on
    // writing.
    if (QEXkryptaus::OnkoSalattu(luetut)) {
        QEXkryptaus::Pura(luetut, luetut);
        salattu_ = true;
    }
    // The index is built only after the lines are moved in, because Indeksoi reads rivit_.
    rivit_ = std::move(luetut);
    return Indeksoi();
}

int CSVTiedosto::Tallenna(const std::string& tiedostonimi) {
    if (!tiedostonimi.empty())
        nimi_ = tiedostonimi;
    if (CharCount(nimi_) < 2)
        return 0;
    // Plain lines that begin like the scrambler's marker would be unscrambled when read; written
    // scrambled they come back exactly.
    if (!salattu_ && !QEXkryptaus::OnkoSalattu(rivit_))
        return WriteTextLines(nimi_, rivit_) ? 0 : -1;
    std::vector<std::string> salatut;
    QEXkryptaus::Salaa(rivit_, salatut);
    return WriteTextLines(nimi_, salatut) ? 0 : -1;
}

int CSVTiedosto::Indeksoi() {
    // With false, rows after a header with a negative id count for no group, so RivienMaara gives
    // 0 for such a group and RiviTeksti reaches none of its rows.
    indeksi.Rakenna(rivit_, false);
    return 0;
}

const std::string& CSVTiedosto::RiviTeksti(int g, int n) const {
    long long rivi = -1;
    if (g < 1) {
        rivi = static_cast<long long>(n) - 1;
    } else {
        const int ryhma = indeksi.Viimeinen(g);
        if (ryhma >= 0 && n >= 1 && n <= indeksi.rivimaarat[static_cast<std::size_t>(ryhma)])
            rivi = indeksi.otsikkorivit[static_cast<std::size_t>(ryhma)] + static_cast<long long>(n);
    }
    if (rivi < 0 || rivi >= static_cast<long long>(rivit_.size()))
        return oletusteksti;
    return rivit_[static_cast<std::size_t>(rivi)];
}

int CSVTiedosto::LisaaRivi(int g, const std::string& teksti) {
    if (!OnkoRyhma(g))
        LisaaRyhma(g);
    // HaeRyhmanLoppu gives the next group's header line, or the file end for the last group, so
    // the row lands just after the group's current last row.
    LisaaRiviKohtaan(HaeRyhmanLoppu(g), indeksi.Viimeinen(g), teksti);
    return 0;
}

// Keeps the index as Indeksoi would build it, without rebuilding it for every appended row.
void CSVTiedosto::LisaaRiviKohtaan(int kohta, int ryhma, std::string teksti) {
    // A row that looks like a header would open a group when the file is read again.
    if (IsGroupHeader(teksti))
        teksti = " " + teksti;
    rivit_.insert(rivit_.begin() + kohta, std::move(teksti));
    // Every header at or after the insert point moves down one line, including the next group's
    // header standing exactly at kohta.
    for (auto& otsikkorivi : indeksi.otsikkorivit)
        if (otsikkorivi >= kohta)
            ++otsikkorivi;
    // Only groups with a non-negative id count rows, as in Rakenna with false.
    if (indeksi.tunnukset[static_cast<std::size_t>(ryhma)] >= 0)
        ++indeksi.rivimaarat[static_cast<std::size_t>(ryhma)];
}

bool CSVTiedosto::OnkoRyhma(int g) const {
    return indeksi.Viimeinen(g) >= 0;
}

int CSVTiedosto::RivienMaara(int g) const {
    const int ryhma = indeksi.Viimeinen(g);
    return ryhma < 0 ? 0 : indeksi.rivimaarat[static_cast<std::size_t>(ryhma)];
}

void CSVTiedosto::Tyhjenna() {
    rivit_.clear();
    indeksi.Tyhjenna();
}

int CSVTiedosto::LisaaRyhma(int g) {
    if (OnkoRyhma(g))
        return -1;
    // A new group always goes to the end of the file, so appending its entries keeps the index in
    // file order.
    rivit_.push_back(GroupHeader(g));
    indeksi.otsikkorivit.push_back(static_cast<int>(rivit_.size()) - 1);
    indeksi.tunnukset.push_back(g);
    indeksi.rivimaarat.push_back(0);
    return 0;
}

int CSVTiedosto::HaeRyhmanLoppu(int g) const {
    const int ryhma = indeksi.Viimeinen(g);
    if (ryhma < 0)
        return -1;
    // The index is in file order, so the next entry's header is where this group ends.
    if (ryhma + 1 < indeksi.ryhmienMaara())
        return indeksi.otsikkorivit[static_cast<std::size_t>(ryhma) + 1];
    return static_cast<int>(rivit_.size());
}
