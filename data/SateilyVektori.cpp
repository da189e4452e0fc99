/*
 * Sums radiation over the row ranges that Rivit gives, and reads radiation files through
 * LueDatatiedosto with one fixed layout.
 */
#include "data/SateilyVektori.h"

namespace {
constexpr int kSuuntia = 5;
}

SateilyVektori::SateilyVektori(int kapasiteetti, int kasvu)
    : GroupedTable(kapasiteetti, kasvu, 1 + kSuuntia) {}

double SateilyVektori::LaskeSateily(int k, int c, int r) const {
    // Orientations index doubles 1 to 5 directly, so double 0 never enters a sum and any other c
    // returns 0.0; an empty range also gives 0.0.
    if (c < 1 || c > kSuuntia)
        return 0.0;
    const Rivialue alue = Rivit(k, r);
    double summa = 0.0;
    for (int i = alue.alku; i < alue.loppu; ++i)
        summa += Alkio(i)->reaalit[static_cast<std::size_t>(c)];
    return summa;
}

int SateilyVektori::LueSateilytiedosto(const std::string& polku, const std::string& ryhmanNimi, int tunniste,
                                       std::string* viesti, int riviraja) {
    static const DataFileLayout muoto{6, {0, 1, 2, 3, 4, 5}, {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0}};
    return LueDatatiedosto(polku, ryhmanNimi, tunniste, viesti, riviraja, muoto);
}
