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
    void LueTukitiedostot(const std::string& ohjelmapolku);
    // Replaces the file name by the program folder, a separator and the name: 0, or -1 (name
    // unchanged) when the program path is shorter than 3 characters or has no separator.
    int HaeOhjelmapolku(std::string& tiedostonimi) const;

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
