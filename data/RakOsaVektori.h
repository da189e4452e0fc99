#pragma once

#include "data/QEXvektori.h"

// Building components of a project, or the rows of a structure library. Records stay grouped by
// component group (integer 0: 1 roofs, 2 walls, 3 base floors, 4 windows and doors, 5 others), each
// group in the order its components were added.
//
// Texts: 0 name, 1 picture, 2 information document, 3 its topic, 4 argument of the heat-loss
// program (2..4 only in library rows). Doubles: 0 U-value, 1 area of one piece, 2 mass per area,
// 3 price per area, 4 count, 5..7 solar factors, 8 heat capacity per area, 9 unused. Integers:
// 0 group, 1 space row, 2 temperature group, 3 unheated neighbour row, 4 radiation group,
// 5 orientation.
class RakOsaVektori : public QEXvektori {
public:
    RakOsaVektori(int kapasiteetti, int kasvu);

    // Before the first component of a higher group; at the end when there is none.
    int LisaysKohta(const QEXalkio& uusi) override;
    // Index of the first component of group g; -1 when none.
    int HaeEnsimmainen(int ryhma) const;
    int RyhmanMaara(int ryhma) const;
    // Components of space s in group g; in any group when g < 0.
    int TilanMaara(int tila, int ryhma) const;
    // Picture paths inside the project folder become relative to it ("\pics\a.bmp").
    void LyhennaKuvapolut();
    // Relative picture paths become full paths in the project folder, so that a save into another
    // folder does not leave them pointing there.
    void ResolvePicturePaths();
};
