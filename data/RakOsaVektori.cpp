/*
 * Fixes the component shape at 5 texts, 10 doubles and 6 integers and keeps components grouped by
 * integer 0. Each new component goes before the first one of a higher group, and the group queries
 * use the base's cached value places.
 */
#include "data/RakOsaVektori.h"

#include "data/PicturePath.h"

namespace {
constexpr int kTekstit = 5;
constexpr int kReaalit = 10;
constexpr int kKokonaiset = 6;

constexpr int kKuva = 1;
constexpr int kRyhma = 0;
constexpr int kTila = 1;
} // namespace

RakOsaVektori::RakOsaVektori(int kapasiteetti, int kasvu) : QEXvektori(kapasiteetti, kasvu) {
    // AsetaMuoto takes the integer count before the double count.
    AsetaMuoto(kTekstit, kKokonaiset, kReaalit);
}

int RakOsaVektori::LisaysKohta(const QEXalkio& uusi) {
    return EnsimmainenSuurempi(kRyhma, uusi.kokonaiset[kRyhma]);
}

int RakOsaVektori::HaeEnsimmainen(int ryhma) const {
    return EnsimmainenArvo(kRyhma, ryhma);
}

int RakOsaVektori::RyhmanMaara(int ryhma) const {
    return ArvonMaara(kRyhma, ryhma);
}

int RakOsaVektori::TilanMaara(int tila, int ryhma) const {
    return ArvonMaara(kTila, tila, kRyhma, ryhma);
}

void RakOsaVektori::LyhennaKuvapolut() {
    RelativePicturePaths(*this, kKuva);
}

void RakOsaVektori::ResolvePicturePaths() {
    ::ResolvePicturePaths(*this, kKuva);
}
