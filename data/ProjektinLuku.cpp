// Reading the project file.
#include "data/KaikkiData.h"

#include "data/LeadingNumber.h"

#include "data/NumberReader.h"
#include "data/PicturePath.h"
#include "data/ProjectFileLayout.h"
#include "data/TextUtil.h"
#include <cmath>

using namespace ProjectFile;

namespace {

constexpr std::size_t kCurrencyChars = 18;
constexpr std::size_t kLoggedChars = 200;
constexpr double kRecordLimit = 1e12;

// Space doubles 8 and 9.
constexpr int kHyotysuhde = 8;
constexpr int kHinta = 9;

class ProjectReader {
public:
    ProjectReader(const CSVTiedosto& tiedosto, std::vector<std::string>* loki)
        : tiedosto(tiedosto), loki(loki) {}

    int Rows(int ryhma) const { return tiedosto.RivienMaara(ryhma); }
    const std::string& Row(int ryhma, int n) const { return tiedosto.RiviTeksti(ryhma, n); }

    void Log(int n, int koodi) const {
        if (loki == nullptr)
            return;
        std::string teksti = Row(ryhmaNyt, n);
        CutChars(teksti, kLoggedChars);
        loki->push_back("ryhmaID, rivi " + std::to_string(n) + ": pal=" + std::to_string(koodi) + " (" +
                        teksti + ")");
    }

    void ReadTable(int ryhma, QEXvektori& taulu) {
        ryhmaNyt = ryhma;
        for (int n = 1; n <= Rows(ryhma); ++n)
            if (const int koodi = taulu.LueRivi(Row(ryhma, n)); koodi < 0)
                Log(n, koodi);
    }

    // Spaces of the earlier layout: name, six doubles (no building volume, heat capacity, efficiency
    // or price) and the kind.
    void ReadEarlierSpaces(TilaVektori& tilat) {
        ryhmaNyt = kVanhatTilat;
        static const std::vector<int> tyypit{Teksti, Reaali, Reaali, Reaali,
                                             Reaali, Reaali, Reaali, Kokonais};
        for (int n = 1; n <= Rows(kVanhatTilat); ++n) {
            std::string nimi[1];
            double luvut[6] = {};
            int tyyppi[1] = {};
            int koodi = JaaKentat(';', Row(kVanhatTilat, n), tyypit, nimi, luvut, tyyppi);
            if (koodi >= 0) {
                const char* tekstit[] = {nimi[0].c_str()};
                const double reaalit[] = {luvut[0], luvut[1], luvut[2], luvut[3], luvut[4],
                                          luvut[5], luvut[0], 0.0,      0.0,      0.0};
                koodi = tilat.Lisaa(tekstit, reaalit, tyyppi);
            }
            if (koodi < 0)
                Log(n, koodi);
        }
    }

    // The rows of a text group joined by line feeds; a group without rows leaves the text as it was.
    void Text(int ryhma, std::string& teksti) const {
        if (Rows(ryhma) < 1)
            return;
        teksti = Row(ryhma, 1);
        for (int n = 2; n <= Rows(ryhma); ++n)
            teksti += "\n" + Row(ryhma, n);
    }

private:
    const CSVTiedosto& tiedosto;
    std::vector<std::string>* loki;
    int ryhmaNyt = 0;
};

// A project file of any version names its version in the first row of group 1, as a number; a file
// without such a row (empty, text, bytes of another kind) is no project file at all.
bool HasVersionRow(const CSVTiedosto& tiedosto) {
    return tiedosto.RivienMaara(kVersioRyhma) >= 1 && StartsWithInteger(tiedosto.RiviTeksti(kVersioRyhma, 1));
}

} // namespace

int KaikkiData::LueProjekti(const std::string& tiedostonimi, std::vector<std::string>* loki) {
    CSVTiedosto edellinen = *projectFile;
    projectFile->Lue(tiedostonimi);
    const CSVTiedosto& tiedosto = *projectFile;

    const bool projekti = HasVersionRow(tiedosto);
    if (!projekti || LeadingInteger(tiedosto.RiviTeksti(kVersioRyhma, 1)) != kVersio) {
        // A rejected file leaves no trace, not even a scrambled flag that would scramble later saves.
        *projectFile = std::move(edellinen);
        projectFile->Tyhjenna();
        return projekti ? kOtherVersion : kNotAProjectFile;
    }

    const std::string kansio = ProjectFile::Folder(tiedostonimi);
    ProjectReader lukija(tiedosto, loki);

    const bool aiempiMuoto = lukija.Rows(kVanhatTilat) > 0;
    if (aiempiMuoto) {
        spaces->Tyhjenna();
        lukija.ReadEarlierSpaces(*spaces);
    }
    if (lukija.Rows(kTilat) > 0) {
        spaces->Tyhjenna();
        lukija.ReadTable(kTilat, *spaces);
    }
    if (lukija.Rows(kJaksot) > 0) {
        periods->Tyhjenna();
        lukija.ReadTable(kJaksot, *periods);
    }
    radiation->Tyhjenna();
    lukija.ReadTable(kSateily, *radiation);
    // Picture paths stay as stored; the tables' users resolve them against the project folder.
    components->Tyhjenna();
    components->projektikansio = kansio;
    lukija.ReadTable(kRakenteet, *components);
    ventilation->Tyhjenna();
    lukija.ReadTable(kIlmanvaihto, *ventilation);
    devices->Tyhjenna();
    devices->projektikansio = kansio;
    lukija.ReadTable(kLaitteet, *devices);

    double* oletukset[] = {&defaultEnergyPrice, &defaultEfficiency, &periods->a0, &periods->tau0};
    for (int n = 1; n <= 4 && n <= lukija.Rows(kOletukset); ++n) {
        const double arvo = LeadingNumber(lukija.Row(kOletukset, n));
        // The price and efficiency go into space records, whose rows hold no number beyond 1e12: such
        // a value would make the saved project lose its spaces when read again. a0 and tau0 go nowhere
        // else and are taken as they stand.
        const bool tietueeseen = n <= 2;
        *oletukset[n - 1] = !tietueeseen || std::fabs(arvo) <= kRecordLimit ? arvo : 0.0;
    }
    if (aiempiMuoto) {
        for (int i = 0; i < spaces->lukumaara(); ++i) {
            spaces->MuutaKentta(i, kHyotysuhde, nullptr, &defaultEfficiency, nullptr);
            spaces->MuutaKentta(i, kHinta, nullptr, &defaultEnergyPrice, nullptr);
        }
    }

    if (lukija.Rows(kValuutta) > 0) {
        currency = lukija.Row(kValuutta, 1);
        CutChars(currency, kCurrencyChars);
    }
    int* asetukset[] = {&reserved1,          &reserved2,          &bFactorComponents,
                        &bFactorVentilation, &pictureStorageMode, &blackAndWhite};
    for (int n = 1; n <= 6 && n <= lukija.Rows(kAsetukset); ++n)
        *asetukset[n - 1] = LeadingInteger(lukija.Row(kAsetukset, n));

    lukija.Text(kOtsikko, headerText);
    lukija.Text(kLisateksti, additionalText);
    if (lukija.Rows(kKuva) > 0)
        picturePath = ResolvePicturePath(lukija.Row(kKuva, 1), kansio);
    return 0;
}
