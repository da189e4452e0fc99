#include "ui/ProjectChanges.h"

#include "data/KaikkiData.h"

void ProjectChanges::Reset(const KaikkiData& data) {
    saved = StateOf(data);
}

bool ProjectChanges::Changed(const KaikkiData& data) const {
    return !(StateOf(data) == saved);
}

ProjectChanges::State ProjectChanges::StateOf(const KaikkiData& data) {
    State state;
    state.tableChanges = {data.spaces->muutoslaskuri(),      data.periods->muutoslaskuri(),
                          data.radiation->muutoslaskuri(),   data.components->muutoslaskuri(),
                          data.ventilation->muutoslaskuri(), data.devices->muutoslaskuri()};
    state.numbers = {data.defaultEnergyPrice, data.defaultEfficiency, data.periods->a0, data.periods->tau0};
    state.switches = {data.bFactorComponents, data.bFactorVentilation, data.pictureStorageMode,
                      data.blackAndWhite};
    state.texts = {data.currency, data.headerText, data.additionalText, data.picturePath};
    return state;
}
