/*
 * takeTables sets each of the six pointers from a non-null table of the given KaikkiData and
 * leaves the rest alone, so haveAllTables can be true through tables taken on earlier calls.
 */
#include "calc/ProjectTables.h"

#include "data/KaikkiData.h"

void ProjectTables::takeTables(const KaikkiData& data) {
    if (data.components)
        components = data.components.get();
    if (data.periods)
        periods = data.periods.get();
    if (data.ventilation)
        ventilation = data.ventilation.get();
    if (data.spaces)
        spaces = data.spaces.get();
    if (data.radiation)
        radiation = data.radiation.get();
    if (data.devices)
        devices = data.devices.get();
}

bool ProjectTables::haveAllTables() const {
    return components && periods && ventilation && spaces && radiation && devices;
}
