/*
 * Owns every table, library, file and text set of one project and its program. Uusi clears the
 * project tables and the project file, reloads the support files and adds one starting space. The
 * libraries, the clipboard and the copied space list are not cleared by Uusi. Support file paths
 * are joined from the program folder through ProgramFolder and InFolder.
 */
#include "data/KaikkiData.h"

#include "data/TextUtil.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t kCurrencyChars = 19;

// The program folder: the program path up to its last separator; none without a separator.
std::optional<std::string> ProgramFolder(const std::string& ohjelmapolku) {
    // Both backslash and slash count as separators.
    const std::size_t viimeinen = ohjelmapolku.find_last_of("\\/");
    if (viimeinen == std::string::npos)
        return std::nullopt;
    return ohjelmapolku.substr(0, viimeinen);
}

// The support files are named like "\lang001.dat"; a name without the leading separator joins the
// same way, so either form of a name taken from the language texts works.
std::string InFolder(const std::string& kansio, std::string nimi) {
    // Example: folder "C:/app" and name "\lang001.dat" give "C:/app/lang001.dat", as does
    // "lang001.dat".
    std::replace(nimi.begin(), nimi.end(), '\\', '/');
    nimi.erase(0, nimi.find_first_not_of('/'));
    return kansio + "/" + nimi;
}

} // namespace

KaikkiData::KaikkiData()
    : spaces(std::make_unique<TilaVektori>(20, 20)), periods(std::make_unique<TarkHetVektori>(20, 20)),
      radiation(std::make_unique<SateilyVektori>(10, 10)),
      components(std::make_unique<RakOsaVektori>(10, 10)),
      structureLibrary(std::make_unique<RakOsaVektori>(10, 20)),
      ventilation(std::make_unique<IvVektori>(10, 10)), devices(std::make_unique<SlaiteVektori>(10, 10)),
      deviceLibrary(std::make_unique<SlaiteVektori>(20, 20)), projectFile(std::make_unique<CSVTiedosto>()),
      clipboard(std::make_unique<CSVTiedosto>()), texts(std::make_unique<KieliSanasto>()),
      models(std::make_unique<CSVTiedosto>()) {}

KaikkiData::~KaikkiData() = default;

void KaikkiData::Uusi(const std::string& ohjelmapolku) {
    headerText = "?";
    additionalText = "?";
    picturePath = "?";

    spaces->Tyhjenna();
    periods->Tyhjenna();
    radiation->Tyhjenna();
    components->Tyhjenna();
    ventilation->Tyhjenna();
    devices->Tyhjenna();
    projectFile->Tyhjenna();

    // The support files are read before the starting space, because its name comes from the
    // freshly read texts.
    LueTukitiedostot(ohjelmapolku);

    const std::string nimi = texts->HaeTeksti(351, 1);
    const char* tekstit[] = {nimi.c_str()};
    // The last two doubles take the current default efficiency and energy price.
    const double reaalit[] = {
        255.0, 1.0, 0.07, 15.0, 100.0, 5.0, 300.0, 0.0, defaultEfficiency, defaultEnergyPrice};
    const int kokonaiset[] = {1};
    spaces->Lisaa(tekstit, reaalit, kokonaiset);
}

void KaikkiData::LueTukitiedostot(const std::string& ohjelmapolku) {
    programPath = ohjelmapolku;
    if (const auto kansio = ProgramFolder(ohjelmapolku)) {
        texts->LueTekstit(InFolder(*kansio, "\\lang001.dat"));
        texts->LueTulosTekstit(InFolder(*kansio, "\\lang101.dat"));

        // The first reading makes the master group, the second the first temperature group.
        const std::string ilmasto = InFolder(*kansio, "\\default.kau");
        periods->LueIlmastotiedosto(ilmasto, texts->HaeTeksti(351, 2), -1, nullptr, 0);
        periods->LueIlmastotiedosto(ilmasto, texts->HaeTeksti(351, 3), -1, nullptr, 0);

        // The file name of the ready-made models list is itself read from the language texts, so
        // the texts must be loaded first.
        models->Lue(InFolder(*kansio, texts->HaeTeksti(12, 2)));
    }

    // These names are set even when the path has no folder, from whatever texts are then loaded.
    radiation->OletusNimi = texts->HaeTeksti(301, 1);
    for (std::size_t c = 0; c < radiation->Suunnat.size(); ++c)
        radiation->Suunnat[c] = texts->HaeTeksti(301, static_cast<int>(c) + 2);

    currency = texts->HaeTeksti(351, 4);
    CutChars(currency, kCurrencyChars);
}

int KaikkiData::HaeOhjelmapolku(std::string& tiedostonimi) const {
    const auto kansio = ProgramFolder(programPath);
    // On failure tiedostonimi is left untouched.
    if (CharCount(programPath) < 3 || !kansio)
        return -1;
    tiedostonimi = InFolder(*kansio, tiedostonimi);
    return 0;
}
