/*
 * Holds two grouped text files, the interface texts and the result texts, each as lines plus a
 * GroupIndex. Each load replaces the lines, unscrambles them when needed and rebuilds the index.
 * All lookups go through Hae, which turns a group id and row into a line or the default text.
 */
#include "data/KieliSanasto.h"

#include "data/QEXkryptaus.h"
#include "data/TextFile.h"

void KieliSanasto::Lataa(Tiedosto& tiedosto, const std::string& polku) {
    std::vector<std::string> rivit = ReadTextLines(polku);
    if (QEXkryptaus::OnkoSalattu(rivit))
        QEXkryptaus::Pura(rivit, rivit);
    tiedosto.rivit = std::move(rivit);
    // With true, rows after headers with a negative id count too, so those groups can be looked
    // up.
    tiedosto.indeksi.Rakenna(tiedosto.rivit, true);
}

int KieliSanasto::LueTekstit(const std::string& polku) {
    Lataa(kayttoliittyma, polku);
    return 0;
}

int KieliSanasto::LueTulosTekstit(const std::string& polku) {
    Lataa(tulokset, polku);
    return 0;
}

// A group may occur more than once: the last occurrence that has the row gives it.
const std::string& KieliSanasto::Hae(const Tiedosto& tiedosto, int ryhma, int rivi) const {
    long long indeksi = -1;
    if (ryhma < 1) {
        // For a group below 1, the row counts lines of the whole file from 1.
        indeksi = static_cast<long long>(rivi) - 1;
    } else if (rivi >= 1) {
        const GroupIndex& ryhmat = tiedosto.indeksi;
        // Unlike Viimeinen, an occurrence too short for the row is passed over. Example: group 5
        // twice, first with 4 rows and then with 2; row 3 comes from the first.
        for (int g = ryhmat.ryhmienMaara() - 1; g >= 0 && indeksi < 0; --g) {
            const auto i = static_cast<std::size_t>(g);
            if (ryhmat.tunnukset[i] == ryhma && ryhmat.rivimaarat[i] >= rivi)
                indeksi = ryhmat.otsikkorivit[i] + static_cast<long long>(rivi);
        }
    }
    if (indeksi < 0 || indeksi >= static_cast<long long>(tiedosto.rivit.size()))
        return oletusteksti;
    return tiedosto.rivit[static_cast<std::size_t>(indeksi)];
}

const std::string& KieliSanasto::HaeTeksti(int ryhma, int rivi) const {
    return Hae(kayttoliittyma, ryhma, rivi);
}

const std::string& KieliSanasto::HaeTulosTeksti(int ryhma, int rivi) const {
    return Hae(tulokset, ryhma, rivi);
}

int KieliSanasto::RivienMaara(int ryhma) const {
    // Only the last occurrence counts here, so this can be less than the rows HaeTeksti reaches.
    const int g = kayttoliittyma.indeksi.Viimeinen(ryhma);
    return g < 0 ? 0 : kayttoliittyma.indeksi.rivimaarat[static_cast<std::size_t>(g)];
}
