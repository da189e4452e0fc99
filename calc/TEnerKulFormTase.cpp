// The heat balance of the energy results window: gain utilisation, the totals of the balance
// subjects and the worksheet programme of every subject.
#include "calc/TEnerKulForm.h"

#include "calc/GainUtilisation.h"
#include "calc/TEnergiaLaskenta.h"
#include "data/NumberFormat.h"
#include "data/RakOsaVektori.h"
#include "data/TarkHetVektori.h"
#include "data/TilaVektori.h"

#include <limits>

void TEnerKulForm::LaskeHyodyntamisaste(int tila) {
    const int s = tila < 0 ? ValittuTilaNro : tila;
    const double h = calculation->LaskeTilanH(s - 1);
    // Effective heat capacity, Wh/K: the space's volume and the components' own capacity (kJ/m2K).
    double c = 0.0;
    if (s >= 1 && s <= spaces->lukumaara()) {
        c = spaces->HaeReaali(s - 1, 6) * spaces->HaeReaali(s - 1, 7);
        for (int k = 0; k < components->lukumaara(); ++k) {
            const int tilaviite = components->HaeKokonais(k, 1);
            if (tilaviite == s - 1 && tilaviite != -1)
                c += components->HaeReaali(k, 8) * (1.0 / 3.6) * components->HaeReaali(k, 1) *
                     components->HaeReaali(k, 4);
        }
    }
    const double tau = h > 0.0 ? c / h : 1000.0;
    // A tau0 of 0 makes a infinite; the factor then takes the limit of its branches.
    const double a =
        periods->tau0 != 0.0 ? periods->a0 + tau / periods->tau0 : std::numeric_limits<double>::infinity();

    const int jaksot = periods->RivienMaara(0);
    for (int p = 1; p <= jaksot; ++p) {
        if (periods->HaeReaali(p, 0) <= 0.0)
            continue;
        const double gamma = cellNumber(ArvoSarake - 1, NykyinenRivi);
        StringGrid1.SetCell(ArvoSarake, NykyinenRivi, FormatFixed(GainUtilisationFactor(gamma, a), 3));
        SeuraavaRivi();
    }
}

double TEnerKulForm::LaskeYhteensa() {
    if (Tarkastelukohde != 2 && Tarkastelukohde != 11)
        return 0.0;
    // Subject 2: heating need and utilised gains; subject 11: heating and hot water to buy.
    double ensimmainen = 0.0;
    double toinen = 0.0;
    for (int r = 2; r < StringGrid1.RowCount(); ++r) {
        if (StringGrid1.Cell(1, r).empty() || rowKind(r) != 2)
            continue;
        const double lampo = cellNumber(Tarkastelukohde == 2 ? 6 : 3, r);
        const double muu = Tarkastelukohde == 2 ? cellNumber(5, r) * cellNumber(4, r) : cellNumber(4, r);
        ensimmainen += lampo;
        toinen += muu;
        if (Kuvatyyppi == 2) {
            addBarPoint(Series2, lampo, StringGrid1.Cell(2, r));
            addBarPoint(Series3, muu, StringGrid1.Cell(2, r));
        }
    }
    if (Kuvatyyppi == 1) {
        const int rivi = Tarkastelukohde == 2 ? 1 : 3;
        if (ensimmainen > 0.0)
            addPiePoint(ensimmainen, resultText(129, rivi));
        if (toinen > 0.0)
            addPiePoint(toinen, resultText(129, rivi + 1));
    }
    return Tarkastelukohde == 2 ? ensimmainen : ensimmainen + toinen;
}

void TEnerKulForm::startAtRow3(int sarake) {
    NykyinenRivi = 3;
    ArvoSarake = ValisummaSarake = SummaSarake = sarake;
}

double TEnerKulForm::heatBalance(bool ostettava, double hyotysuhde) {
    // One row per period whichever chart kind is shown; only the chart follows the kind.
    const int kuvatyyppi = Kuvatyyppi;
    Kuvatyyppi = 2;
    startAtRow3(3);
    LaskeRakenneosat(-1, 1, 0);
    startAtRow3(4);
    LaskeIlmanvaihto(-1, 1, 0);
    LaskeSarake(3, 4, 1.0, 1, 1, 3);
    startAtRow3(4);
    LaskeSateilyKuormat(-1, 1, 0);
    startAtRow3(5);
    LaskeSisaKuormat(-1, 1, 0);
    LaskeSarake(4, 5, 1.0, 1, 1, 4);
    LaskeSarake(4, 3, 1.0, 3, 0, 5);
    startAtRow3(6);
    LaskeHyodyntamisaste(-1);
    LaskeSarake(4, 6, 1.0, 4, 0, 7);
    LaskeSarake(3, 7, 1.0, 5, 0, 7);
    if (!ostettava) {
        // The total row shows no ratio and no factor.
        StringGrid1.SetCell(5, NykyinenRivi, " ");
        StringGrid1.SetCell(6, NykyinenRivi, " ");
        LaskeSarake(6, -1, 1.0, 1, 1, 5);
        LaskeSarake(7, -1, 1.0, 1, 1, 6);
        StringGrid1.SetCell(5, NykyinenRivi, " ");
    } else {
        StringGrid1.SetCell(5, NykyinenRivi, std::string());
        StringGrid1.SetCell(6, NykyinenRivi, std::string());
        LaskeSarake(6, -1, 1.0, 1, 1, 5);
        LaskeSarake(7, -1, 1.0, 1, 1, 6);
        startAtRow3(7);
        LaskeKayttovesi(-1, 1, 0);
        if (hyotysuhde <= 0.0)
            hyotysuhde = 1.0;
        LaskeSarake(6, -1, 1.0, 1, 1, 3);
        LaskeSarake(3, -1, 1.0 / hyotysuhde, 6, 0, 3);
        LaskeSarake(7, -1, 1.0, 1, 1, 4);
        LaskeSarake(4, -1, 1.0 / hyotysuhde, 6, 0, 4);
    }
    Kuvatyyppi = kuvatyyppi;
    return LaskeYhteensa();
}

double TEnerKulForm::twoTerms(Laskin ensimmainen, Laskin toinen) {
    // By periods the second term goes into column 4 beside the first, and column 5 gets their sum.
    double yhteensa = (this->*ensimmainen)(-1, 1, 1);
    if (Kuvatyyppi == 2)
        startAtRow3(4);
    yhteensa += (this->*toinen)(-1, 1, 1);
    if (Kuvatyyppi == 2)
        LaskeSarake(3, 4, 1.0, 1, 0, 5);
    return yhteensa;
}

double TEnerKulForm::runProgramme(double hyotysuhde) {
    switch (Tarkastelukohde) {
    case 0:
        return twoTerms(&TEnerKulForm::LaskeRakenneosat, &TEnerKulForm::LaskeIlmanvaihto);
    case 1:
        ArvoSarake = 3;
        ValisummaSarake = SummaSarake = Kuvatyyppi == 2 ? 3 : 4;
        return twoTerms(&TEnerKulForm::LaskeSateilyKuormat, &TEnerKulForm::LaskeSisaKuormat);
    case 2:
        return heatBalance(false, hyotysuhde);
    case 11:
        return heatBalance(true, hyotysuhde);
    case 9:
        return LaskeIlmanvaihto(-1, 1, 1);
    case 10:
        return LaskeSahko(-1, 1, 1);
    case 12:
        return LaskeKayttovesi(-1, 1, 1);
    default:
        return LaskeRakenneosat(-1, 1, 1);
    }
}
