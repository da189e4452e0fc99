#pragma once

#include "data/CSVTiedosto.h"
#include "data/IvVektori.h"
#include "data/KieliSanasto.h"
#include "data/RakOsaVektori.h"
#include "data/SateilyVektori.h"
#include "data/SlaiteVektori.h"
#include "data/TarkHetVektori.h"
#include "data/TilaVektori.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Everything of one project and of the running program's support data: the six project tables,
// the two libraries, the project file, the internal clipboard, the list of ready-made models, the
// language texts and the project settings.
class KaikkiData {
public:
    KaikkiData();
    ~KaikkiData();
    KaikkiData(const KaikkiData&) = delete;
    KaikkiData& operator=(const KaikkiData&) = delete;

    // Starts a new project from the support files beside the program. Throws FileOpenError when a
    // language file or the list of ready-made models cannot be read.
    void Uusi(const std::string& ohjelmapolku);
    // Reads the language texts, the default climate (as the master group and the first temperature
    // group) and the list of ready-made models from the program folder, then takes the radiation
    // names and the currency from the texts. The files are skipped when the path has no folder.
    void LueTukitiedostot(const std::string& ohjelmapolku);
    // Replaces the file name by the program folder, a separator and the name: 0, or -1 (name
    // unchanged) when the program path is shorter than 3 characters or has no separator.
    int HaeOhjelmapolku(std::string& tiedostonimi) const;

    // Writes the whole project into the project file: 0 saved; -1 the file could not be written (the
    // previous file and the project's name stay as they were); -2 nothing done, the name is shorter
    // than 4 characters. Picture paths inside the file's folder become relative, also in memory.
    int TallennaProjekti(const std::string& tiedostonimi);
    // Reads a project file; each bad row is skipped and, when a log is given, reported on one line of
    // it. 0 read; ProjectFile::kOtherVersion for a project file of another format version and
    // ProjectFile::kNotAProjectFile for a file without a version row, both leaving the project as it
    // was. Throws FileOpenError when the file cannot be read (nothing has changed then).
    int LueProjekti(const std::string& tiedostonimi, std::vector<std::string>* loki = nullptr);

    // Appends records of the table of clipboard group g (101 spaces, 401 components, 501
    // ventilation, 601 devices) to that group: with tila >= -1 the records of that space (of kind
    // tyyppi unless it is negative); otherwise record indeksi, or every record of kind tyyppi when
    // indeksi is negative (every record when tyyppi is negative too).
    void Kopioi(int ryhma, int indeksi, int tyyppi, int tila);
    // Reads every row of clipboard group 401, 501 or 601 into its table; with tila >= -1 the pasted
    // records belong to that space, otherwise to the copied one. A copied space reference names the
    // space of the copied name and kind, wherever it stands now, or none when there is no such space
    // (the clipboard outlives the project it was copied from).
    void Liita(int ryhma, int tila);
    // Renumbers the row references of components, ventilation and devices after the change that the
    // tables' markers name; sailyta 0 deletes the records of a deleted space, 1 keeps them spaceless.
    void KorjaaViittaukset(int sailyta);

    std::unique_ptr<TilaVektori> spaces;
    std::unique_ptr<TarkHetVektori> periods;
    std::unique_ptr<SateilyVektori> radiation;
    std::unique_ptr<RakOsaVektori> components;
    std::unique_ptr<RakOsaVektori> structureLibrary;
    std::unique_ptr<IvVektori> ventilation;
    std::unique_ptr<SlaiteVektori> devices;
    std::unique_ptr<SlaiteVektori> deviceLibrary;
    std::unique_ptr<CSVTiedosto> projectFile;
    std::unique_ptr<CSVTiedosto> clipboard;
    // The name and kind of every space, by row, when records were last copied to the clipboard.
    std::vector<std::pair<std::string, int>> clipboardSpaces;
    std::unique_ptr<KieliSanasto> texts;
    std::unique_ptr<CSVTiedosto> models;

    double defaultEnergyPrice = 0.07;
    double defaultEfficiency = 0.75;
    std::string currency = "Euro";
    int bFactorComponents = 1;
    int bFactorVentilation = 1;
    int reserved1 = 0;
    int reserved2 = 0;
    std::string programPath = "?";
    std::string headerText = "?";
    std::string additionalText = "?";
    std::string picturePath = "?";
    int pictureStorageMode = 0;
    int blackAndWhite = 0;
};
