/*
 * Writes the building-component report of the selected space for one quantity mode: heat-loss
 * coefficients in modes 1 and 5 (5 also adds the space's ventilation), price in 2, mass in 3 and
 * heat capacity in 4. Paivita takes the project tables and lists the components of the space group
 * by group. It writes one line per component, then group and grand sums, then the mean per
 * component area and the totals per floor area and volume. All lines go into the frame's buffer
 * and appear at once through showText at the end.
 */
#include "calc/TYhdKarvoForm.h"

#include "calc/TEnergiaLaskenta.h"
#include "data/KaikkiData.h"
#include "data/NumberFormat.h"
#include "data/TextUtil.h"

#include <QTextEdit>

namespace {

// Every number in both reports is written with two decimals.
std::string F(double arvo) {
    return FormatFixed(arvo, 2);
}

// Per mode: the field of the value column and the units of the value, the total, and the totals
// per floor area and per building volume.
struct Yksikot {
    // The real field of a component record that the value column reads.
    int kentta;
    const char* arvo;
    const char* summa;
    const char* alaa;
    const char* tilavuutta;

    // Modes 1, 5 and any unknown mode fall to the default, which reads field 0 in W/m2K.
    static Yksikot Tilassa(int kokonaisuus) {
        switch (kokonaisuus) {
        case 2:
            return {3, "euro/m2", "euro", "euro/m2", "euro/m3"};
        case 3:
            return {2, "kg/m2", "kg", "kg/m2", "kg/m3"};
        case 4:
            return {8, "kJ/m2K", "kJ/K", "(kJ/K)/m2", "(kJ/K)/m3"};
        default:
            return {0, "W/m2K", "W/K", "(W/K)/m2", "(W/K)/m3"};
        }
    }
};

} // namespace

// Positions 0 to 4 of the quantity list select modes 1, 5, 2, 3, 4; the printed heading gets six
// tab stops, in points.
TYhdKarvoForm::TYhdKarvoForm(QWidget* owner, KaikkiData* data)
    : TulosIkkuna(owner, data, {1, 5, 2, 3, 4}, {130, 220, 280, 340, 400, 460}), YhdKarvoRE(resultView),
      YhdistettyKarvo1(menu) {
    setWindowTitle("Yhdistetty U-arvo");
}

void TYhdKarvoForm::AsetaTekstit() {
    setWindowTexts(161, 122);
}

void TYhdKarvoForm::FormShow() {
    fillSubjectList(162, 2, 6);
    Paivita(Data);
    AsetaTekstit();
}

void TYhdKarvoForm::TaytaTilat() {
    fillSpaceList(spaces, true);
}

// The b column is possible only when the project's component switch is 1 and the mode is 1 or 5. A
// neighbour index at or above the heated-space count marks an unheated neighbour: with 3 heated
// spaces, neighbour 3 is the first unheated one.
bool TYhdKarvoForm::componentBColumn(int s, int lammitetyt) const {
    if (Data->bFactorComponents != 1 || (Kokonaisuus != 1 && Kokonaisuus != 5))
        return false;
    for (int k = 0; k < components->lukumaara(); ++k) {
        const int naapuri = components->HaeKokonais(k, 3);
        if (isListed(components->HaeKokonais(k, 1), components->HaeKokonais(k, 2), s, lammitetyt) &&
            naapuri >= lammitetyt && calculation->LaskeBKerroin(s, naapuri) != 1.0)
            return true;
    }
    return false;
}

void TYhdKarvoForm::Paivita(KaikkiData* data) {
    // Freed on close: the project may already be gone.
    if (!calculation)
        return;
    clearText();
    // With data null, the former Data and its tables stay in use.
    calculation->AsetaData(data);
    if (data) {
        Data = data;
        takeTables(*Data);
    }
    // Without every table nothing is written, and the view cleared above stays empty.
    if (!haveAllTables())
        return;

    TaytaTilat();
    // ValittuTilaNro counts from 1; with 0, s is -1 and isListed lists nothing.
    const int s = ValittuTilaNro - 1;
    const int lammitetyt = spaces->TyypinMaara(1);
    const Yksikot yksikot = Yksikot::Tilassa(Kokonaisuus);
    // In modes 1 and 5 each line's sum comes from the calculation instead of value times area
    // times count.
    const bool hLuvut = Kokonaisuus == 1 || Kokonaisuus == 5;
    const bool bSarake = componentBColumn(s, lammitetyt);
    // The separator lines sit under the area and sum columns; the b column adds one tab before the
    // sum's.
    const std::string viiva = bSarake ? "\t\t========\t\t\t========" : "\t\t========\t\t========";
    const std::string summanSisennys = bSarake ? "\t\t\t" : "\t\t";

    writeTitle();
    std::string otsikot = interfaceText(163, 6);
    std::vector<int> sarakkeet;
    // Heading rows of text group 163 per mode; row 10, the b column, appears only when bSarake is
    // set.
    switch (Kokonaisuus) {
    case 2:
        sarakkeet = {12, 8, 9, 13};
        break;
    case 3:
        sarakkeet = {14, 8, 9, 15};
        break;
    case 4:
        sarakkeet = {16, 8, 9, 17};
        break;
    default:
        sarakkeet = bSarake ? std::vector<int>{7, 8, 9, 10, 11} : std::vector<int>{7, 8, 9, 11};
    }
    for (int rivi : sarakkeet)
        otsikot += "\t" + interfaceText(163, rivi);
    appendColumnHeadings(otsikot);

    double alaYhteensa = 0.0;
    double yhteensa = 0.0;
    // The five component groups; a group with no listed component writes nothing, not even its
    // heading.
    for (int ryhma = 1; ryhma <= 5; ++ryhma) {
        std::vector<int> listatut;
        const int alku = components->HaeEnsimmainen(ryhma);
        // A negative first index means the group has no records, and the loop does not run.
        for (int i = 0; alku >= 0 && i < components->RyhmanMaara(ryhma); ++i)
            if (isListed(components->HaeKokonais(alku + i, 1), components->HaeKokonais(alku + i, 2), s,
                         lammitetyt))
                listatut.push_back(alku + i);
        if (listatut.empty())
            continue;

        std::string otsikko = interfaceText(163, ryhma);
        CutChars(otsikko, 78);
        appendGroupHeading(otsikko);
        double ryhmanAla = 0.0;
        double ryhmanSumma = 0.0;
        for (int k : listatut) {
            std::string nimi;
            components->HaeKentta(k, 0, &nimi, nullptr, nullptr);
            const double arvo = components->HaeReaali(k, yksikot.kentta);
            const double ala = components->HaeReaali(k, 1);
            const double kpl = components->HaeReaali(k, 4);
            const int naapuri = components->HaeKokonais(k, 3);
            const bool naapurilla = bSarake && naapuri >= lammitetyt;
            // For example, 0.25 W/m2K over 10 m2 and 2 pieces gives 5.00 W/K. Modes 1 and 5
            // replace this with the calculation's H, taken with b only when the b column is shown
            // and the neighbour is unheated.
            double summa = arvo * ala * kpl;
            if (hLuvut)
                summa = naapurilla ? calculation->LaskeRakOsaHb(k) : calculation->LaskeRakOsaH(k);
            std::string rivi = shortName(nimi, 20, 20) + "\t" + F(arvo) + " " + yksikot.arvo + "\t" + F(ala) +
                               " m2" + "\t" + F(kpl) + " kpl";
            if (bSarake)
                rivi += "\t" + F(naapurilla ? calculation->LaskeBKerroin(s, naapuri) : 1.0);
            rivi += "\t" + F(summa) + " " + yksikot.summa;
            appendLine(rivi);
            // The area counts every piece: 10 m2 times 2 adds 20 m2.
            ryhmanAla += ala * kpl;
            ryhmanSumma += summa;
        }
        appendLine(viiva);
        appendLine(interfaceText(164, 1) + "\t\t" + F(ryhmanAla) + " m2" + summanSisennys + F(ryhmanSumma) +
                   " " + yksikot.summa);
        appendLine(" ");
        alaYhteensa += ryhmanAla;
        yhteensa += ryhmanSumma;
    }
    appendLine(viiva);
    // The grand total ends the section, so a printed page after it repeats no column headings.
    appendSectionEnd(interfaceText(164, 2) + "\t\t" + F(alaYhteensa) + " m2" + summanSisennys + F(yhteensa) +
                     " " + yksikot.summa);

    // The mean per component area is written in modes 1 to 4, but not in mode 5, and not in mode 4
    // once the space's own capacity has been added.
    bool keskiarvo = Kokonaisuus != 5;
    const double tilavuus = spaces->HaeReaali(s, 6);
    if (Kokonaisuus == 4) {
        const double lampokapasiteetti = spaces->HaeReaali(s, 7);
        if (tilavuus > 0.0 && lampokapasiteetti > 0.0) {
            // For example, a volume of 100 with field 7 at 0.5 gives 100 × 0.5 × 3.6 = 180 kJ/K;
            // the Wh/K figure divides the new total by 3.6.
            const double oma = tilavuus * lampokapasiteetti * 3.6;
            yhteensa += oma;
            appendLine(interfaceText(164, 3) + "\t\t\t\t" + F(oma) + " kJ/K");
            appendLine(interfaceText(164, 4) + " = " + F(yhteensa) + " kJ/K\t(= " + F(yhteensa / 3.6) +
                       " Wh/K)");
            keskiarvo = false;
        }
    }
    // The ventilation H joins the total before the per-area and per-volume lines, so those lines
    // include it.
    if (Kokonaisuus == 5)
        yhteensa += KirjoitaIlmanvaihto(Data);
    appendLine(std::string(43, '='));

    if (keskiarvo) {
        std::string rivi = interfaceText(164, 5);
        rivi += alaYhteensa > 0.0 ? "\t" + F(yhteensa / alaYhteensa) + " " + yksikot.arvo
                                  : std::string("\t?? ") + yksikot.arvo;
        if (Kokonaisuus == 1)
            rivi += "\t" + interfaceText(164, 6);
        appendLine(rivi);
    }
    // Writes nothing for a zero or negative floor area or volume. In mode 4 it adds the Wh/K form:
    // 360 kJ/K over 100 m2 gives 3.60 and 1.00.
    const auto perMaara = [&](double maara, const char* yksikko, const char* per, int selite) {
        if (maara <= 0.0)
            return;
        const double arvo = yhteensa / maara;
        std::string rivi = interfaceText(164, 5) + "\t" + F(arvo) + " " + yksikko;
        if (Kokonaisuus == 4)
            rivi += "\t= " + F(arvo / 3.6) + " (Wh/K)/" + per + " " + interfaceText(164, selite);
        else
            rivi += "\t" + interfaceText(164, selite);
        appendLine(rivi);
    };
    perMaara(spaces->HaeReaali(s, 4), yksikot.alaa, "m2", 7);
    perMaara(tilavuus, yksikot.tilavuutta, "m3", 8);
    // Nothing reaches the view until this single insertion.
    showText();
}

// Lists the space's natural records, then its mechanical ones, one line each. Each line holds the
// air change (V/h) or the flow (m3/h), b when shown, and H. A sum follows each type, and the grand
// total is both written and returned.
double TYhdKarvoForm::KirjoitaIlmanvaihto(KaikkiData* data) {
    if (!data || !data->ventilation || !data->spaces || Kokonaisuus != 5 || !calculation)
        return 0.0;
    const IvVektori& ilmanvaihto = *data->ventilation;
    std::string nimet[2] = {resultText(142, 1), resultText(142, 2)};
    // Both type names are cut to 79 characters.
    for (std::string& nimi : nimet)
        CutChars(nimi, 79);
    appendLine(" ");

    const int s = ValittuTilaNro - 1;
    const int lammitetyt = data->spaces->TyypinMaara(1);
    const bool bSarake = ventilationBColumn(ilmanvaihto, s, lammitetyt);
    const std::string sisennys = bSarake ? "\t\t\t\t\t" : "\t\t\t\t";
    double yhteensa = 0.0;
    for (int tyyppi = 1; tyyppi <= 2; ++tyyppi) {
        const std::vector<int> listatut = listedVentilation(ilmanvaihto, tyyppi, s, lammitetyt);
        if (listatut.empty())
            continue;

        // Rows of the headings: the quantity column, then b and H or H alone.
        const int r = tyyppi == 1 ? 4 : 9;
        std::string otsikko = nimet[tyyppi - 1] + "\t" + resultText(142, r);
        // With b, the headings are rows 5 and 6 (natural) or 10 and 11 (mechanical); without b,
        // row 7 or 12.
        otsikko += bSarake ? "\t\t\t" + resultText(142, r + 1) + "\t" + resultText(142, r + 2)
                           : "\t\t\t" + resultText(142, r + 3);
        appendColumnHeadings(otsikko);
        double summa = 0.0;
        for (int k : listatut) {
            std::string nimi;
            ilmanvaihto.HaeKentta(k, 0, &nimi, nullptr, nullptr);
            const int naapuri = ilmanvaihto.HaeKokonais(k, 3);
            const bool naapurilla = bSarake && naapuri >= lammitetyt;
            const double h = naapurilla ? calculation->LaskeIvHb(k) : calculation->LaskeIvH(k);
            std::string rivi = shortName(nimi, 30, 27);
            // Natural records show real field 0 in V/h; mechanical records show field 1 in m3/h.
            rivi += tyyppi == 1 ? "\t" + F(ilmanvaihto.HaeReaali(k, 0)) + " V/h"
                                : "\t" + F(ilmanvaihto.HaeReaali(k, 1)) + " m3/h";
            if (bSarake)
                rivi += "\t\t\t" + F(naapurilla ? calculation->LaskeBKerroin(s, naapuri) : 1.0) + "\t" +
                        F(h) + " W/K";
            else
                rivi += "\t\t\t" + F(h) + " W/K";
            appendLine(rivi);
            summa += h;
        }
        appendLine(sisennys + "========");
        appendSectionEnd(resultText(142, 19) + sisennys + F(summa) + " W/K");
        appendLine(" ");
        yhteensa += summa;
    }
    appendLine(sisennys + "========");
    // This total, without a section-end mark, is also what Paivita adds to the component total.
    appendLine(resultText(142, 20) + sisennys + F(yhteensa) + " W/K");
    return yhteensa;
}
