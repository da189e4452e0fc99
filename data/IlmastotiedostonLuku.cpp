/*
 * Reads a semicolon-separated data file into records: each line splits into a name and numbers,
 * and muoto picks which numbers become the record's doubles. Rows whose first stored double is not
 * negative are added through Lisaa, optionally after a new group header. Rows with a negative
 * first double are not stored; their name becomes the title in viesti.
 */
#include "data/GroupedTable.h"

#include "data/LineReader.h"
#include "data/NumberReader.h"
#include "data/TextUtil.h"

namespace {
// A data file covers at most a year of days; the limit counts passes, not stored rows.
constexpr int kMaxPasses = 366;
constexpr std::size_t kTitleChars = 98;
} // namespace

int GroupedTable::LueDatatiedosto(const std::string& polku, const std::string& ryhmanNimi, int tunniste,
                                  std::string* viesti, int riviraja, const DataFileLayout& muoto) {
    LineReader tiedosto(polku);
    if (!tiedosto.isOpen())
        return -1;
    // A group of that name already exists, so nothing is read and the result is still 0.
    if (HaeRyhmaNimella(ryhmanNimi) >= 0)
        return 0;
    lahdetiedosto = polku;

    // Any negative tag becomes -1.
    const int tagi = tunniste < 0 ? -1 : tunniste;
    // A limit of 0 or less means the 366-pass limit alone.
    const int raja = riviraja <= 0 ? kMaxPasses : riviraja;
    const bool uusiRyhma = CharCount(ryhmanNimi) >= 2;
    std::vector<int> tyypit(1, Teksti);
    tyypit.insert(tyypit.end(), static_cast<std::size_t>(muoto.numbersOnRow), Reaali);
    std::string nimi[1];
    std::vector<double> luvut(static_cast<std::size_t>(muoto.numbersOnRow));
    std::vector<double> reaalit(muoto.storedNumbers.size());

    int tallennettu = 0;
    std::string rivi;
    // kMaxPasses bounds the passes even when riviraja is larger; raja bounds only the stored rows.
    for (int kierros = 0; kierros < kMaxPasses && tallennettu < raja; ++kierros) {
        bool luettu = tiedosto.ReadLine(rivi);
        // Each pass skips at most one line beginning with "[", so a second such line directly
        // after it is read as data.
        if (luettu && StartsWith(rivi, "["))
            luettu = tiedosto.ReadLine(rivi);
        if (!luettu)
            break;
        // The header is added only after a first data line has been read, so an empty file adds no
        // group.
        if (kierros == 0 && uusiRyhma) {
            const char* otsikko[] = {ryhmanNimi.c_str()};
            Lisaa(otsikko, muoto.headerDoubles.data(), &tagi);
        }
        const int koodi = JaaKentat(';', rivi, tyypit, nimi, luvut, {});
        // Records added before the bad row stay in the table.
        if (koodi < 0)
            return koodi;
        for (std::size_t j = 0; j < reaalit.size(); ++j)
            reaalit[j] = luvut[static_cast<std::size_t>(muoto.storedNumbers[j])];
        // A stored row with a negative first double would read as a group header, so such rows
        // only set the title.
        if (reaalit[0] >= 0.0) {
            const char* tekstit[] = {nimi[0].c_str()};
            Lisaa(tekstit, reaalit.data(), &tagi);
            ++tallennettu;
        } else if (viesti != nullptr) {
            *viesti = nimi[0];
            CutChars(*viesti, kTitleChars);
        }
    }
    return 0;
}
