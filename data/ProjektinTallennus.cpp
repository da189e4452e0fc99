// Writing the project file.
#include "data/KaikkiData.h"

#include "data/NumberFormat.h"
#include "data/PicturePath.h"
#include "data/ProjectFileLayout.h"
#include "data/TextUtil.h"

using namespace ProjectFile;

namespace {

// The lines of a text; a text that holds line ends goes to the file as several rows.
std::vector<std::string> TextLines(const std::string& teksti) {
    std::vector<std::string> rivit(1);
    for (std::size_t i = 0; i < teksti.size(); ++i) {
        if (teksti[i] == '\r' || teksti[i] == '\n') {
            if (teksti[i] == '\r' && i + 1 < teksti.size() && teksti[i + 1] == '\n')
                ++i;
            rivit.emplace_back();
        } else {
            rivit.back() += teksti[i];
        }
    }
    return rivit;
}

void WriteTable(CSVTiedosto& tiedosto, int ryhma, QEXvektori& taulu) {
    std::string rivi;
    for (int i = 0; i < taulu.lukumaara(); ++i) {
        taulu.TietueRiviksi(i, &rivi, kDesimaalit);
        tiedosto.LisaaRivi(ryhma, rivi);
    }
}

} // namespace

int KaikkiData::TallennaProjekti(const std::string& tiedostonimi) {
    if (CharCount(tiedostonimi) < 4)
        return -2;
    const std::string kansio = ProjectFile::Folder(tiedostonimi);

    // Relative paths follow the folder they were made for, so that a save into another folder
    // does not leave them pointing there.
    components->ResolvePicturePaths();
    components->projektikansio = kansio;
    components->LyhennaKuvapolut();
    devices->ResolvePicturePaths();
    devices->projektikansio = kansio;
    devices->LyhennaKuvapolut();

    CSVTiedosto edellinen = *projectFile;
    CSVTiedosto& tiedosto = *projectFile;
    tiedosto.Tyhjenna();
    tiedosto.LisaaRivi(kVersioRyhma, std::to_string(kVersio));
    tiedosto.LisaaRivi(kToinenRyhma, "13");
    WriteTable(tiedosto, kTilat, *spaces);
    WriteTable(tiedosto, kJaksot, *periods);
    WriteTable(tiedosto, kSateily, *radiation);
    WriteTable(tiedosto, kRakenteet, *components);
    WriteTable(tiedosto, kIlmanvaihto, *ventilation);
    WriteTable(tiedosto, kLaitteet, *devices);

    for (const double arvo : {defaultEnergyPrice, defaultEfficiency, periods->a0, periods->tau0})
        tiedosto.LisaaRivi(kOletukset, FormatFixed(arvo, kDesimaalit));
    tiedosto.LisaaRivi(kValuutta, FileText(currency));
    for (const int arvo :
         {reserved1, reserved2, bFactorComponents, bFactorVentilation, pictureStorageMode, blackAndWhite})
        tiedosto.LisaaRivi(kAsetukset, std::to_string(arvo));
    for (const auto& rivi : TextLines(FileText(headerText)))
        tiedosto.LisaaRivi(kOtsikko, rivi);
    for (const auto& rivi : TextLines(FileText(additionalText)))
        tiedosto.LisaaRivi(kLisateksti, rivi);
    tiedosto.LisaaRivi(kKuva, FileText(RelativePicturePath(picturePath, kansio)));

    if (tiedosto.Tallenna(tiedostonimi) < 0) {
        // The project keeps the name of the file that still holds it.
        *projectFile = std::move(edellinen);
        return -1;
    }
    return 0;
}
