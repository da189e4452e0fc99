#include "data/KaikkiData.h"

KaikkiData::KaikkiData()
    : spaces(std::make_unique<TilaVektori>(20, 20)), periods(std::make_unique<TarkHetVektori>(20, 20)),
      radiation(std::make_unique<SateilyVektori>(10, 10)), components(std::make_unique<RakOsaVektori>(10, 10)),
      structureLibrary(std::make_unique<RakOsaVektori>(10, 20)), ventilation(std::make_unique<IvVektori>(10, 10)),
      devices(std::make_unique<SlaiteVektori>(10, 10)), deviceLibrary(std::make_unique<SlaiteVektori>(20, 20)),
      projectFile(std::make_unique<CSVTiedosto>()), clipboard(std::make_unique<CSVTiedosto>()),
      texts(std::make_unique<KieliSanasto>()), models(std::make_unique<CSVTiedosto>()) {}

KaikkiData::~KaikkiData() = default;
