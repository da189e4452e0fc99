/*
 * Fills the ventilation results window for the selected space: natural (type 1) and then
 * mechanical (type 2) records each get a heading line, one line per record and a subtotal,
 * followed by a grand total and figures per floor area and per volume. Kokonaisuus 1 shows
 * heat-loss coefficients from the shared TEnergiaLaskenta, with a b-factor column when
 * ventilationBColumn asks for it; otherwise airFlow gives air flows in m3/h. Paivita builds the
 * text: it attaches data, refills the space list and queues lines through the base window before
 * showText displays them.
 */
#include "calc/TIVtulosForm.h"

#include "calc/TEnergiaLaskenta.h"
#include "data/KaikkiData.h"
#include "data/NumberFormat.h"
#include "data/TextUtil.h"

#include <QTextEdit>

namespace {

std::string F(double arvo) {
    return FormatFixed(arvo, 2);
}

} // namespace

TIVtulosForm::TIVtulosForm(QWidget* owner, KaikkiData* data)
    : TulosIkkuna(owner, data, {1, 2}, {100, 175, 225, 300, 375}), REtulos(resultView),
      IlmanvaihdonMnu(menu) {
    setWindowTitle("Ilmanvaihto");
}

void TIVtulosForm::AsetaTekstit() {
    setWindowTexts(361, 124);
}

void TIVtulosForm::FormShow() {
    AsetaTekstit();
    fillSubjectList(362, 1, 2);
    Paivita(nullptr);
}

void TIVtulosForm::TaytaTilat() {
    fillSpaceList(Data ? Data->spaces.get() : nullptr, true);
}

double TIVtulosForm::airFlow(int k, int s) const {
    const IvVektori& ilmanvaihto = *Data->ventilation;
    const TilaVektori& tilat = *Data->spaces;
    const double vi = tilat.HaeReaali(s, 0);
    // Type 1: changes per hour times the space volume, e.g. 0.5 x 250 m3 = 125 m3/h. Other types
    // weight the natural rate by the idle share and the mechanical flow plus leakage by the run
    // share, as LaskeIvH does without the 0.34 factor and heat recovery.
    if (ilmanvaihto.HaeKokonais(k, 0) == 1)
        return ilmanvaihto.HaeReaali(k, 0) * vi;
    const double osuus = ilmanvaihto.HaeReaali(k, 2) / 100.0;
    return (1.0 - osuus) * ilmanvaihto.HaeReaali(k, 0) * vi +
           osuus * (ilmanvaihto.HaeReaali(k, 1) + vi * tilat.HaeReaali(s, 1) * tilat.HaeReaali(s, 2));
}

void TIVtulosForm::Paivita(KaikkiData* data) {
    // Freed on close: the project may already be gone.
    if (!calculation)
        return;
    clearText();
    // A null argument keeps the tables already attached, so Paivita(nullptr) recomputes with the
    // current project.
    calculation->AsetaData(data);
    if (data)
        Data = data;
    if (!Data || !Data->spaces || !Data->ventilation)
        return;

    const IvVektori& ilmanvaihto = *Data->ventilation;
    std::string nimet[2] = {resultText(142, 1), resultText(142, 2)};
    for (std::string& nimi : nimet)
        CutChars(nimi, 79);
    TaytaTilat();
    // ValittuTilaNro counts from 1, rows from 0.
    const int s = ValittuTilaNro - 1;
    const int lammitetyt = Data->spaces->TyypinMaara(1);
    const bool hLuvut = Kokonaisuus == 1;
    const bool bSarake = hLuvut && ventilationBColumn(ilmanvaihto, s, lammitetyt);
    const char* yksikko = hLuvut ? "W/K" : "m3/h";
    // Two tabs, or three with the b column, put the subtotal figures under the value column.
    const std::string sisennys = bSarake ? "\t\t\t" : "\t\t";

    writeTitle();
    double yhteensa = 0.0;
    for (int tyyppi = 1; tyyppi <= 2; ++tyyppi) {
        const std::vector<int> listatut = listedVentilation(ilmanvaihto, tyyppi, s, lammitetyt);
        if (listatut.empty())
            continue;

        std::vector<int> sarakkeet;
        if (hLuvut) {
            // Heading result texts start at 4 for natural and at 9 for mechanical ventilation;
            // with b all three in a row are used, without it the first and the fourth, e.g. 9 and
            // 12.
            const int r = tyyppi == 1 ? 4 : 9;
            sarakkeet = bSarake ? std::vector<int>{r, r + 1, r + 2} : std::vector<int>{r, r + 3};
        } else {
            sarakkeet = tyyppi == 1 ? std::vector<int>{14, 15} : std::vector<int>{17, 18};
        }
        std::string otsikko = nimet[tyyppi - 1];
        for (int rivi : sarakkeet)
            otsikko += "\t" + resultText(142, rivi);
        appendColumnHeadings(otsikko);

        double summa = 0.0;
        for (int k : listatut) {
            std::string nimi;
            ilmanvaihto.HaeKentta(k, 0, &nimi, nullptr, nullptr);
            const int naapuri = ilmanvaihto.HaeKokonais(k, 3);
            // Without the b column every record gets its plain coefficient, even one facing an
            // unheated space.
            const bool naapurilla = bSarake && naapuri >= lammitetyt;
            std::string rivi = shortName(nimi, 20, 20);
            rivi += tyyppi == 1 ? "\t" + F(ilmanvaihto.HaeReaali(k, 0)) + " V/h"
                                : "\t" + F(ilmanvaihto.HaeReaali(k, 1)) + " m3/h";
            if (bSarake)
                rivi += "\t" + F(naapurilla ? calculation->LaskeBKerroin(s, naapuri) : 1.0);
            const double arvo = !hLuvut      ? airFlow(k, s)
                                : naapurilla ? calculation->LaskeIvHb(k)
                                             : calculation->LaskeIvH(k);
            rivi += "\t" + F(arvo) + " " + yksikko;
            appendLine(rivi);
            summa += arvo;
        }
        appendLine(sisennys + "========");
        appendSectionEnd(resultText(142, 19) + sisennys + F(summa) + " " + yksikko);
        appendLine(" ");
        yhteensa += summa;
    }
    appendLine(sisennys + "========");
    appendLine(resultText(142, 20) + sisennys + F(yhteensa) + " " + yksikko);
    appendLine(" ");

    // Per-area and per-volume lines appear only for a positive area or volume, so no division by
    // zero takes place.
    const double ala = Data->spaces->HaeReaali(s, 4);
    if (ala > 0.0)
        appendLine(resultText(142, 21) + "\t" + F(yhteensa / ala) + " (" + yksikko + ")/m2\t" +
                   resultText(142, 22));
    const double tilavuus = Data->spaces->HaeReaali(s, 6);
    if (tilavuus > 0.0)
        appendLine(resultText(142, 23) + "\t" + F(yhteensa / tilavuus) + " (" + yksikko + ")/m3\t" +
                   resultText(142, 24));
    showText();
}
