#pragma once

#include "data/QEXvektori.h"

#include <string>

// The project's spaces: one name, ten doubles (volumes, leakage, shielding, floor area, gains,
// heat capacity, efficiency, energy price) and the kind (1 heated, 2 unheated). Heated spaces
// always come before unheated ones, so a row is unheated exactly when it is at or after
// TyypinMaara(1).
class TilaVektori : public QEXvektori {
public:
    TilaVektori(int kapasiteetti, int kasvu);

    // Before the first record of a greater kind: a heated space goes in front of the unheated ones.
    int LisaysKohta(const QEXalkio& uusi) override;
    // Index of the first space of kind t, or -1.
    int HaeEnsimmainen(int t) const;
    int TyypinMaara(int t) const;
    // Index of the last space whose name equals the text exactly, or -1.
    int HaeNimella(const std::string& nimi) const;

    // Row references to follow after a delete or an insert; -1 when not set. Emptying the table
    // leaves them as they are: the renumbering that consumes them may still be pending.
    int PoistettuRivi = -1;
    int LisattyRivi = -1;
};
