#pragma once

#include "data/QEXvektori.h"

// Ventilation and domestic hot water of a project, kept grouped by type (integer 0: 1 natural
// ventilation, 2 mechanical ventilation, 3 heated domestic water), each type in the order its
// records were added.
//
// Texts: 0 name, 1 unused. Integers: 0 type, 1 space row, 2 temperature group, 3 unheated
// neighbour row. Doubles by type: natural 0 air change rate; mechanical 0 rate while off, 1 air
// flow, 2 running share %, 3 heat recovery %, 4 fan power; hot water 0 consumption, 1 hot-water
// temperature, 2 entering temperature, 3 unit code of the consumption.
class IvVektori : public QEXvektori {
public:
    IvVektori(int kapasiteetti, int kasvu);

    // Before the first record of a higher type; at the end when there is none.
    int LisaysKohta(const QEXalkio& uusi) override;
    // Index of the first record of type t; -1 when none.
    int HaeEnsimmainen(int tyyppi) const;
    int TyypinMaara(int tyyppi) const;
    // Records of space s of type t; of any type when t < 0.
    int TilanMaara(int tila, int tyyppi) const;

    // The unit code of a hot-water consumption, held as a double: truncated towards zero.
    static int HotWaterUnitCode(double koodi);
    // Factor from the unit to m3/h: 0 m3 per year, 1 m3 per month, 2 m3 per day, 3 m3 per hour,
    // 4 litres per month, 5 litres per day (a month 744 h, a year 8760 h); 1 for any other code.
    static double HotWaterUnitFactor(int koodi);
    // Hot-water consumption of record i in m3/h; 0.0 when i lies outside the table.
    double HotWaterFlow(int i) const;
};
