// The term calculators of the energy results window: one worksheet row per item, group or period.
#include "calc/TEnerKulForm.h"

#include "calc/TEnergiaLaskenta.h"
#include "data/IvVektori.h"
#include "data/RakOsaVektori.h"
#include "data/SlaiteVektori.h"
#include "data/TarkHetVektori.h"
#include "data/TextUtil.h"
#include "data/TilaVektori.h"

#include <array>
#include <vector>

namespace {

// Record names in rows and chart labels are cut to 30 characters, group names to 78.
std::string Cut(std::string text, std::size_t characters) {
    CutChars(text, characters);
    return text;
}

// The rows from `first` on, `count` of them, that `included` takes.
template <typename Included> std::vector<int> IncludedRows(int first, int count, const Included& included) {
    // A count of zero or less leaves the list empty, so an empty group or type adds nothing later.
    std::vector<int> rows;
    for (int k = first; k < first + count; ++k)
        if (included(k))
            rows.push_back(k);
    return rows;
}

// Column 0 of the row holds the record's name; only that field is asked for, and it is cut to the
// 30-character record limit.
std::string RecordName(const QEXvektori& table, int row) {
    std::string name;
    table.HaeKentta(row, 0, &name, nullptr, nullptr);
    return Cut(std::move(name), 30);
}

} // namespace

// viite is a 0-based space index stored in a record and s is a 1-based space number, so space 3
// matches viite 2. A negative reference matches no space, and an s of 0 or less matches nothing.
bool TEnerKulForm::inSpace(int viite, int s) const {
    return viite >= 0 && viite == s - 1;
}

std::string TEnerKulForm::periodName(int p) const {
    std::string nimi;
    // Column 0 of a period row holds the label that writePeriodRows puts on both the worksheet row
    // and the bar.
    periods->HaeKentta(p, 0, &nimi, nullptr, nullptr);
    return nimi;
}

// Walks period rows 1 to RivienMaara(0), so row 0 is never written here; the Kuvatyyppi 1 branches
// pass period 0 to the calculators instead. Each sum enters the total before the hours test. With
// sums 5, 2 and 4 where the second period has no hours, two kind "2" rows are written in
// ArvoSarake and 11 is returned.
double TEnerKulForm::writePeriodRows(const std::function<double(int)>& jaksonSumma, int taulukkoon,
                                     QBarSet* pylvaat) {
    double yhteensa = 0.0;
    const int jaksot = periods->RivienMaara(0);
    for (int p = 1; p <= jaksot; ++p) {
        const double summa = jaksonSumma(p);
        yhteensa += summa;
        // A period without hours is left out of the rows and the bars, not out of the total.
        if (periods->HaeReaali(p, 0) <= 0.0)
            continue;
        const std::string nimi = periodName(p);
        if (taulukkoon)
            writeRow("2", nimi, ArvoSarake, summa);
        if (pylvaat)
            addBarPoint(pylvaat, summa, nimi);
    }
    return yhteensa;
}

// The worksheet row and the chart slice can carry different labels. A zero or negative value still
// gets its row but never a pie slice.
void TEnerKulForm::writeItem(const std::string& rivilla, const std::string& kuvassa, double arvo,
                             int taulukkoon, int kuvaan) {
    if (taulukkoon)
        writeRow("2", rivilla, ArvoSarake, arvo);
    if (kuvaan && arvo > 0.0)
        addPiePoint(arvo, kuvassa);
}

// Returns the sum of every included record in [alku, alku + maara), whether or not anything is
// written. The chart label is the cut name with paate appended.
double TEnerKulForm::writeRecordRows(const QEXvektori& taulu, int alku, int maara,
                                     const std::function<bool(int)>& mukana,
                                     const std::function<double(int)>& arvo, int taulukkoon, int kuvaan,
                                     const std::string& paate) {
    double summa = 0.0;
    for (int k = alku; k < alku + maara; ++k) {
        if (!mukana(k))
            continue;
        const double a = arvo(k);
        summa += a;
        const std::string nimi = RecordName(taulu, k);
        writeItem(nimi, nimi + paate, a, taulukkoon, kuvaan);
    }
    return summa;
}

double TEnerKulForm::LaskeRakenneosat(int tila, int taulukkoon, int kuvaan) {
    // A negative tila means the space picked in the window; otherwise tila is the 1-based space
    // number that inSpace compares against.
    const int s = tila < 0 ? ValittuTilaNro : tila;
    // Every value is scaled by the factor of the chosen unit before it is summed or written.
    const double kerroin = Yksikkokertoimet[Yksikko];
    // Subjects 4 to 8 each show one component group, with 4 giving group 1 and 8 giving group 5;
    // any other subject spans groups 1 to 5.
    const bool yksiRyhma = Tarkastelukohde >= 4 && Tarkastelukohde <= 8;
    const int ensimmainen = yksiRyhma ? Tarkastelukohde - 3 : 1;
    const int viimeinen = yksiRyhma ? Tarkastelukohde - 3 : 5;
    // A component counts when it refers to the space and its column 2 is positive.
    const auto mukana = [&](int k) {
        return inSpace(components->HaeKokonais(k, 1), s) && components->HaeKokonais(k, 2) > 0;
    };
    // The components of each group that count, looked up once rather than once per period.
    std::array<std::vector<int>, 6> ryhmat;
    // Slot 0 stays empty so the array is indexed by group number.
    for (int g = ensimmainen; g <= viimeinen; ++g)
        ryhmat[g] = IncludedRows(components->HaeEnsimmainen(g), components->RyhmanMaara(g), mukana);
    const auto ryhmanSumma = [&](int g, int p) {
        double summa = 0.0;
        for (const int k : ryhmat[g])
            summa += calculation->LaskeRakOsaHavio(k, p) * kerroin;
        return summa;
    };
    const auto ryhmanNimi = [&](int g) { return Cut(resultText(123, g), 78); };

    double yhteensa = 0.0;
    // All groups by year: one row per group, labelled with a colon in the worksheet and without it
    // in the pie. An empty group still adds its sum, which is zero, but gets no row.
    if (Kuvatyyppi == 1 && !yksiRyhma) {
        if (taulukkoon)
            writeHeading("1", resultText(123, 6));
        for (int g = ensimmainen; g <= viimeinen; ++g) {
            const double summa = ryhmanSumma(g, 0);
            yhteensa += summa;
            if (components->RyhmanMaara(g) <= 0)
                continue;
            writeItem(ryhmanNimi(g) + ":", ryhmanNimi(g), summa, taulukkoon, kuvaan);
        }
    } else if (Kuvatyyppi == 1) {
        // One group by year lists its components and ends on the subtotal row. It returns early,
        // so no kind "4" total row follows.
        const int g = ensimmainen;
        if (taulukkoon)
            writeHeading("1", ryhmanNimi(g) + ":");
        yhteensa = writeRecordRows(
            *components, components->HaeEnsimmainen(g), components->RyhmanMaara(g), mukana,
            [&](int k) { return calculation->LaskeRakOsaHavio(k, 0) * kerroin; }, taulukkoon, kuvaan, ":");
        if (taulukkoon)
            writeRow("3", resultText(123, 7), ValisummaSarake, yhteensa);
        return yhteensa;
    } else {
        // By periods, the selected groups are summed into a single row and bar per period.
        yhteensa = writePeriodRows(
            [&](int p) {
                double summa = 0.0;
                for (int g = ensimmainen; g <= viimeinen; ++g)
                    summa += ryhmanSumma(g, p);
                return summa;
            },
            taulukkoon, kuvaan ? Series2 : nullptr);
    }
    if (taulukkoon)
        writeRow("4", resultText(123, 8), SummaSarake, yhteensa);
    return yhteensa;
}

double TEnerKulForm::LaskeIlmanvaihto(int tila, int taulukkoon, int kuvaan) {
    const int s = tila < 0 ? ValittuTilaNro : tila;
    const double kerroin = Yksikkokertoimet[Yksikko];
    const auto mukana = [&](int k) {
        return inSpace(ventilation->HaeKokonais(k, 1), s) && ventilation->HaeKokonais(k, 2) > 0;
    };
    // Slot 0 is empty so slots 1 and 2 match ventilation types 1 and 2.
    const std::array<std::vector<int>, 3> tyypit = {
        std::vector<int>(), IncludedRows(ventilation->HaeEnsimmainen(1), ventilation->TyypinMaara(1), mukana),
        IncludedRows(ventilation->HaeEnsimmainen(2), ventilation->TyypinMaara(2), mukana)};
    const auto tyypinSumma = [&](int t, int p) {
        double summa = 0.0;
        for (const int k : tyypit[t])
            summa += calculation->LaskeIvHavio(k, p) * kerroin;
        return summa;
    };

    double yhteensa = 0.0;
    if (Kuvatyyppi == 1) {
        if (taulukkoon)
            writeHeading("1", resultText(124, 1));
        for (int t = 1; t <= 2; ++t) {
            const int maara = ventilation->TyypinMaara(t);
            const std::string& tyyppi = resultText(124, 1 + t);
            // Only subject 9 lists individual records under each type's heading; other subjects
            // show one row per type. A type with no records still adds its zero sum but writes no
            // row.
            if (Tarkastelukohde != 9) {
                const double summa = tyypinSumma(t, 0);
                yhteensa += summa;
                if (maara <= 0)
                    continue;
                writeItem(tyyppi, tyyppi, summa, taulukkoon, kuvaan);
                continue;
            }
            // The heading is written only for a type that has records; writeRecordRows writes
            // nothing for a zero count.
            if (maara > 0 && taulukkoon)
                writeHeading("1", tyyppi);
            yhteensa += writeRecordRows(
                *ventilation, ventilation->HaeEnsimmainen(t), maara, mukana,
                [&](int k) { return calculation->LaskeIvHavio(k, 0) * kerroin; }, taulukkoon, kuvaan);
        }
    } else {
        // Under subject 0, LaskeRakenneosat fills Series2 with the structure losses, so
        // ventilation takes Series3. Under subject 9 it is the only term and takes Series2;
        // elsewhere no bars are drawn.
        QBarSet* pylvaat = nullptr;
        if (kuvaan && Tarkastelukohde == 0)
            pylvaat = Series3;
        else if (kuvaan && Tarkastelukohde == 9)
            pylvaat = Series2;
        yhteensa = writePeriodRows([&](int p) { return tyypinSumma(1, p) + tyypinSumma(2, p); }, taulukkoon,
                                   pylvaat);
    }
    if (taulukkoon)
        writeRow("3", resultText(124, 4), SummaSarake, yhteensa);
    return yhteensa;
}

double TEnerKulForm::LaskeKayttovesi(int tila, int taulukkoon, int kuvaan) {
    const int s = tila < 0 ? ValittuTilaNro : tila;
    const double kerroin = Yksikkokertoimet[Yksikko];
    // Hot water uses ventilation type 3 records and, unlike the loss terms, needs no positive
    // column 2, only a match on the space.
    const int alku = ventilation->HaeEnsimmainen(3);
    const int maara = ventilation->TyypinMaara(3);
    const auto summa = [&](int p) {
        double tulos = 0.0;
        for (int k = alku; k < alku + maara; ++k)
            if (inSpace(ventilation->HaeKokonais(k, 1), s))
                tulos += calculation->LaskeKayttovesi(k, p) * kerroin;
        return tulos;
    };

    double yhteensa = 0.0;
    // Only subjects 11 and 12 compute hot water; for any other subject the total stays 0 and the
    // total row, if written, shows 0.
    const bool passit = Tarkastelukohde == 11 || Tarkastelukohde == 12;
    if (passit && Kuvatyyppi == 1) {
        if (taulukkoon)
            writeHeading("1", resultText(125, 1));
        yhteensa = writeRecordRows(
            *ventilation, alku, maara, [&](int k) { return inSpace(ventilation->HaeKokonais(k, 1), s); },
            [&](int k) { return calculation->LaskeKayttovesi(k, 0) * kerroin; }, taulukkoon, kuvaan);
        if (taulukkoon)
            writeRow("3", resultText(125, 2), ValisummaSarake, yhteensa);
    } else if (passit) {
        yhteensa = writePeriodRows(summa, taulukkoon, kuvaan && Tarkastelukohde == 12 ? Series2 : nullptr);
    }
    // The total row takes the same text as the subtotal; it is kind "4" after a by-year list and
    // kind "3" by periods.
    if (taulukkoon)
        writeRow(Kuvatyyppi == 1 ? "4" : "3", resultText(125, 2), SummaSarake, yhteensa);
    return yhteensa;
}

double TEnerKulForm::LaskeSahko(int tila, int taulukkoon, int kuvaan) {
    const int s = tila < 0 ? ValittuTilaNro : tila;
    const double kerroin = Yksikkokertoimet[Yksikko];
    // Fans are ventilation type 2 records. Devices have their own table, indexed from 0, with the
    // space reference in column 0.
    const int puhaltimet = ventilation->HaeEnsimmainen(2);
    const int puhaltimia = ventilation->TyypinMaara(2);
    // -1 fills the slot of the kind not being asked for, so a fan is passed as the first index and
    // a device as the second.
    const auto puhallin = [&](int k, int p) {
        return inSpace(ventilation->HaeKokonais(k, 1), s) ? calculation->LaskeSahko(k, -1, p) * kerroin : 0.0;
    };
    const auto laite = [&](int d, int p) {
        return inSpace(devices->HaeKokonais(d, 0), s) ? calculation->LaskeSahko(-1, d, p) * kerroin : 0.0;
    };

    double yhteensa = 0.0;
    const bool passit = Tarkastelukohde == 10 || Tarkastelukohde == 11;
    if (passit && Kuvatyyppi == 1) {
        // Fans first, then the devices; each set under its own heading with its own subtotal.
        for (int joukko = 1; joukko <= 2; ++joukko) {
            // The cast gives both branches of the conditional one type, so either table can be
            // bound to the same reference.
            const QEXvektori& taulu = joukko == 1 ? static_cast<const QEXvektori&>(*ventilation) : *devices;
            const int alku = joukko == 1 ? puhaltimet : 0;
            const int maara = joukko == 1 ? puhaltimia : devices->lukumaara();
            if (taulukkoon)
                writeHeading("1", resultText(126, joukko));
            const double joukonSumma = writeRecordRows(
                taulu, alku, maara,
                [&](int k) {
                    return inSpace(joukko == 1 ? ventilation->HaeKokonais(k, 1) : devices->HaeKokonais(k, 0),
                                   s);
                },
                [&](int k) { return joukko == 1 ? puhallin(k, 0) : laite(k, 0); }, taulukkoon, kuvaan);
            if (taulukkoon)
                writeRow("3", resultText(126, 3), ValisummaSarake, joukonSumma);
            yhteensa += joukonSumma;
        }
    } else if (passit) {
        // By periods, fans and devices are summed into one row per period; bars are drawn only for
        // subject 10.
        yhteensa = writePeriodRows(
            [&](int p) {
                double summa = 0.0;
                for (int k = puhaltimet; k < puhaltimet + puhaltimia; ++k)
                    summa += puhallin(k, p);
                for (int d = 0; d < devices->lukumaara(); ++d)
                    summa += laite(d, p);
                return summa;
            },
            taulukkoon, kuvaan && Tarkastelukohde == 10 ? Series2 : nullptr);
    }
    if (taulukkoon)
        writeRow(Kuvatyyppi == 1 ? "4" : "3", resultText(126, 4), SummaSarake, yhteensa);
    return yhteensa;
}

double TEnerKulForm::LaskeSisaKuormat(int tila, int taulukkoon, int kuvaan) {
    const int s = tila < 0 ? ValittuTilaNro : tila;
    const double kerroin = Yksikkokertoimet[Yksikko];
    // Only the first TyypinMaara(1) spaces, from index 0, are scanned. inSpace keeps the one whose
    // index is s - 1, so the loads come from a single space.
    const int lammitetyt = spaces->TyypinMaara(1);
    const auto summa = [&](int p) {
        double tulos = 0.0;
        for (int i = 0; i < lammitetyt; ++i)
            if (inSpace(i, s))
                tulos += calculation->LaskeSisaKuorma(i, p) * kerroin;
        return tulos;
    };

    double yhteensa = 0.0;
    if (Kuvatyyppi == 1) {
        // By year, internal loads are one item, written only when positive; the total row follows
        // either way.
        yhteensa = summa(0);
        if (yhteensa > 0.0)
            writeItem(resultText(127, 1), resultText(127, 1), yhteensa, taulukkoon, kuvaan);
    } else {
        // Series3 is taken under subject 1 because LaskeSateilyKuormat, run first there, fills
        // Series2.
        yhteensa = writePeriodRows(summa, taulukkoon, kuvaan && Tarkastelukohde == 1 ? Series3 : nullptr);
    }
    if (taulukkoon)
        writeRow("3", resultText(127, 2), SummaSarake, yhteensa);
    return yhteensa;
}

double TEnerKulForm::LaskeSateilyKuormat(int tila, int taulukkoon, int kuvaan) {
    const int s = tila < 0 ? ValittuTilaNro : tila;
    const double kerroin = Yksikkokertoimet[Yksikko];
    const auto mukana = [&](int k) {
        return inSpace(components->HaeKokonais(k, 1), s) && components->HaeKokonais(k, 2) > 0;
    };
    // Every component of the five groups, in group order.
    std::vector<int> rivit;
    for (int g = 1; g <= 5; ++g) {
        const std::vector<int> ryhma =
            IncludedRows(components->HaeEnsimmainen(g), components->RyhmanMaara(g), mukana);
        rivit.insert(rivit.end(), ryhma.begin(), ryhma.end());
    }

    double yhteensa = 0.0;
    // Unlike the structure losses, a component with no positive radiation gain gets neither a row
    // nor a slice, though its value still enters the total.
    if (Kuvatyyppi == 1) {
        for (const int k : rivit) {
            const double arvo = calculation->LaskeSateilyKuorma(k, 0) * kerroin;
            yhteensa += arvo;
            if (arvo <= 0.0)
                continue;
            const std::string nimi = RecordName(*components, k);
            writeItem(nimi, nimi + ":", arvo, taulukkoon, kuvaan);
        }
    } else {
        yhteensa = writePeriodRows(
            [&](int p) {
                double summa = 0.0;
                for (const int k : rivit)
                    summa += calculation->LaskeSateilyKuorma(k, p) * kerroin;
                return summa;
            },
            taulukkoon, kuvaan ? Series2 : nullptr);
    }
    if (taulukkoon)
        writeRow("3", resultText(127, 3), SummaSarake, yhteensa);
    return yhteensa;
}
