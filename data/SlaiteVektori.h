#pragma once

#include "data/QEXvektori.h"

// Electrical devices of a project, or the rows of a device library. Records stay in ascending
// order of their sort key (integer 1), equal keys in the order they were added.
//
// Texts: 0 name, 1 picture, 2 information document, 3 its topic (2 and 3 only in library rows).
// Doubles: 0 power of one device (W), 1 usage in the unit of integer 2, 2 count. Integers: 0 space
// row, 1 sort key, 2 usage unit code.
class SlaiteVektori : public QEXvektori {
public:
    SlaiteVektori(int kapasiteetti, int kasvu);

    // Before the first record with a greater sort key; at the end when there is none.
    int LisaysKohta(const QEXalkio& uusi) override;
    // Picture paths inside the project folder become relative to it ("\pics\a.bmp").
    void LyhennaKuvapolut();
    // Relative picture paths become full paths in the project folder, so that a save into another
    // folder does not leave them pointing there.
    void ResolvePicturePaths();
    // Devices of space s with sort key k; with any key when k < 0.
    int TilanMaara(int tila, int avain) const;

    // Share of the time a device runs, from its usage in unit code: 0 % of the time, 1 hours per
    // day, 2 hours per week, 3 hours per month (744 h); any other code: the usage itself.
    static double ShareOfTime(double kaytto, int koodi);
    // The largest usage of a unit: the usage that means running all the time.
    static double UsageLimit(int koodi);
    // Share of the time the devices of record i run; 0.0 when i lies outside the table.
    double UsageShare(int i) const;
};
