/*
 * Keeps devices sorted by integer 1 through LisaysKohta, and turns each record's usage and unit
 * code into a share of running time.
 */
#include "data/SlaiteVektori.h"

#include "data/PicturePath.h"

namespace {
constexpr int kTekstit = 4;
constexpr int kReaalit = 3;
constexpr int kKokonaiset = 3;

constexpr int kKuva = 1;
constexpr int kTila = 0;
constexpr int kAvain = 1;
constexpr int kYksikko = 2;
constexpr int kKaytto = 1;
} // namespace

SlaiteVektori::SlaiteVektori(int kapasiteetti, int kasvu) : QEXvektori(kapasiteetti, kasvu) {
    AsetaMuoto(kTekstit, kKokonaiset, kReaalit);
}

int SlaiteVektori::LisaysKohta(const QEXalkio& uusi) {
    return EnsimmainenSuurempi(kAvain, uusi.kokonaiset[kAvain]);
}

void SlaiteVektori::LyhennaKuvapolut() {
    RelativePicturePaths(*this, kKuva);
}

void SlaiteVektori::ResolvePicturePaths() {
    ::ResolvePicturePaths(*this, kKuva);
}

int SlaiteVektori::TilanMaara(int tila, int avain) const {
    return ArvonMaara(kTila, tila, kAvain, avain);
}

double SlaiteVektori::UsageLimit(int koodi) {
    switch (koodi) {
    case 0:
        return 100.0;
    case 1:
        return 24.0;
    case 2:
        return 168.0;
    case 3:
        return 744.0;
    default:
        return 1.0;
    }
}

double SlaiteVektori::ShareOfTime(double kaytto, int koodi) {
    // Code 0 is a percentage; other codes divide by UsageLimit, e.g. 6 hours at code 1 give 6 / 24
    // = 0.25, and an unknown code divides by 1.
    if (koodi == 0)
        return kaytto * 0.01;
    return kaytto / UsageLimit(koodi);
}

double SlaiteVektori::UsageShare(int i) const {
    // A record outside the table reads usage 0.0 and code 0, giving 0.0.
    return ShareOfTime(HaeReaali(i, kKaytto), HaeKokonais(i, kYksikko));
}
