/*
 * Keeps the spaces ordered by the kind in integer field 0: insertion asks EnsimmainenSuurempi for
 * the first row of a greater kind, and the lookups read the same field or the first text.
 */
#include "data/TilaVektori.h"

namespace {
constexpr int kTyyppi = 0;
}

TilaVektori::TilaVektori(int kapasiteetti, int kasvu) : QEXvektori(kapasiteetti, kasvu) {
    AsetaMuoto(1, 1, 10);
}

int TilaVektori::LisaysKohta(const QEXalkio& uusi) {
    return EnsimmainenSuurempi(kTyyppi, uusi.kokonaiset[kTyyppi]);
}

int TilaVektori::HaeEnsimmainen(int t) const {
    return EnsimmainenArvo(kTyyppi, t);
}

int TilaVektori::TyypinMaara(int t) const {
    return ArvonMaara(kTyyppi, t);
}

int TilaVektori::HaeNimella(const std::string& nimi) const {
    int loydetty = -1;
    for (int i = 0; i < lukumaara(); ++i) {
        const auto& teksti = Alkio(i)->tekstit[0];
        // A row whose text 0 is unset never matches.
        if (teksti && *teksti == nimi)
            loydetty = i;
    }
    return loydetty;
}
