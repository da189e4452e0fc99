// The worksheet of the energy results window: clearing, headings, rows and column operations.
#include "calc/TEnerKulForm.h"

#include "data/KaikkiData.h"
#include "data/NumberFormat.h"
#include "data/NumberReader.h"
#include "data/TextUtil.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <vector>

namespace {

// A line or a name is at most 255 characters.
constexpr std::size_t kLineLimit = 255;

// Label writes only the unit, as in "[kWh]"; WithUnit writes the result text, a space, the unit
// and a colon; Plain writes the result text alone.
enum class Heading { Label, WithUnit, Plain };

struct ColumnHeadings {
    int subjectByGroups;                         // result text (128, row) of column 2 with chart kind 1
    int subjectByPeriods;                        // the same with chart kind 2
    std::vector<std::pair<int, Heading>> values; // columns 3 and on; a label has no text of its own
    int shown;                                   // columns 2 to shown + 1 appear in the result text
};

// Any chart kind other than 1 selects the second set for subjects 0 and 1, and subjects 4 to 8 or
// any unlisted number fall to oneGroup. The sets are function statics built on the first call, so
// the returned reference stays valid. Example: subject 2 puts text 11 in column 2 and headings 12
// to 15 in columns 3 to 6, and shown 5 flags columns 2 to 6.
const ColumnHeadings& HeadingsOf(int subject, int chartKind) {
    static const std::vector<std::pair<int, Heading>> twoLabels = {{0, Heading::Label}, {0, Heading::Label}};
    static const ColumnHeadings losses1 = {1, 1, twoLabels, 3};
    static const ColumnHeadings losses2 = {
        2, 2, {{3, Heading::WithUnit}, {4, Heading::WithUnit}, {5, Heading::WithUnit}}, 4};
    static const ColumnHeadings gains1 = {6, 6, twoLabels, 3};
    static const ColumnHeadings gains2 = {
        7, 7, {{8, Heading::WithUnit}, {9, Heading::WithUnit}, {10, Heading::WithUnit}}, 4};
    static const ColumnHeadings balance = {
        11,
        11,
        {{12, Heading::WithUnit}, {13, Heading::WithUnit}, {14, Heading::Plain}, {15, Heading::WithUnit}},
        5};
    static const ColumnHeadings groups = {16, 17, twoLabels, 3};
    static const ColumnHeadings oneGroup = {18, 19, twoLabels, 3};
    static const ColumnHeadings air = {20, 21, twoLabels, 3};
    static const ColumnHeadings electricity = {22, 23, twoLabels, 3};
    static const ColumnHeadings purchase = {24, 24, {{25, Heading::WithUnit}, {26, Heading::WithUnit}}, 3};
    static const ColumnHeadings water = {27, 28, twoLabels, 3};
    switch (subject) {
    case 0:
        return chartKind == 1 ? losses1 : losses2;
    case 1:
        return chartKind == 1 ? gains1 : gains2;
    case 2:
        return balance;
    case 3:
        return groups;
    case 9:
        return air;
    case 10:
        return electricity;
    case 11:
        return purchase;
    case 12:
        return water;
    default:
        return oneGroup;
    }
}

} // namespace

// Blanks the whole TaulukonSarakkeet by TaulukonRivit area and numbers column 0 from row 2 as 1, 2
// and on; row 1 stays blank, so every column counts as hidden until AsetaSarakeotsikot writes its
// flags there.
void TEnerKulForm::AlustaTaulukko() {
    for (int c = 0; c < TaulukonSarakkeet; ++c)
        for (int r = 0; r < TaulukonRivit; ++r)
            StringGrid1.SetCell(c, r, c == 0 && r >= 2 ? std::to_string(r - 1) : std::string());
    StringGrid1.SetCell(0, 0, "Rivi");
}

void TEnerKulForm::SeuraavaRivi() {
    ++NykyinenRivi;
    if (NykyinenRivi < TaulukonRivit)
        return;
    // Grows by 20 rows at once when the cursor reaches the end, then renumbers column 0 over all
    // rows; with 40 rows, reaching row 40 gives 60 rows numbered 1 to 58.
    TaulukonRivit += 20;
    StringGrid1.SetRowCount(TaulukonRivit);
    for (int r = 2; r < TaulukonRivit; ++r)
        StringGrid1.SetCell(0, r, std::to_string(r - 1));
}

void TEnerKulForm::AsetaSarakeotsikot() {
    std::string yksikko = "[kWh]";
    if (Yksikko == 2)
        yksikko = "[" + Data->currency + "]";
    else if (Yksikko == 3)
        yksikko = "[MJ]";

    const ColumnHeadings& otsikot = HeadingsOf(Tarkastelukohde, Kuvatyyppi);
    std::string aihe = resultText(128, Kuvatyyppi == 1 ? otsikot.subjectByGroups : otsikot.subjectByPeriods);
    CutChars(aihe, kLineLimit);
    StringGrid1.SetCell(2, NykyinenRivi, aihe);
    int sarake = 3;
    for (const auto& [rivi, laji] : otsikot.values) {
        std::string otsikko = yksikko;
        if (laji == Heading::WithUnit)
            otsikko = resultText(128, rivi) + " " + yksikko + ":";
        else if (laji == Heading::Plain)
            otsikko = resultText(128, rivi);
        CutChars(otsikko, kLineLimit);
        StringGrid1.SetCell(sarake++, NykyinenRivi, otsikko);
    }
    // Row 1 holds the column flags that the result text reads: with shown 3, columns 2 to 4 get
    // "1" and the rest "0".
    for (int c = 2; c < TaulukonSarakkeet; ++c)
        StringGrid1.SetCell(c, 1, c - 1 <= otsikot.shown ? "1" : "0");
    // Kind 11 marks this row as the column headings for the text output; every cell must be filled
    // before SeuraavaRivi moves the cursor on.
    StringGrid1.SetCell(1, NykyinenRivi, "11");
    SeuraavaRivi();
}

void TEnerKulForm::writeHeading(const char* laji, const std::string& nimi) {
    std::string rivinNimi = nimi;
    CutChars(rivinNimi, kLineLimit);
    StringGrid1.SetCell(1, NykyinenRivi, laji);
    StringGrid1.SetCell(NimiSarake, NykyinenRivi, std::move(rivinNimi));
    SeuraavaRivi();
}

void TEnerKulForm::writeRow(const char* laji, const std::string& nimi, int sarake, double arvo) {
    // The value goes in before writeHeading, which moves the cursor to the next row.
    StringGrid1.SetCell(sarake, NykyinenRivi, FormatFixed(arvo, 3));
    writeHeading(laji, nimi);
}

double TEnerKulForm::cellNumber(int sarake, int rivi) const {
    std::string teksti = StringGrid1.Cell(sarake, rivi);
    double arvo = 0.0;
    // What the reader refuses (a blank) counts as 0, as the C library's conversion has it.
    LueLuku(teksti, arvo, -DBL_MAX, DBL_MAX);
    return arvo;
}

// from_chars leaves arvo at 0 when column 1 does not begin with digits, so a blank or textual kind
// reads as 0.
int TEnerKulForm::rowKind(int rivi) const {
    const std::string& laji = StringGrid1.Cell(1, rivi);
    int arvo = 0;
    std::from_chars(laji.data(), laji.data() + laji.size(), arvo);
    return arvo;
}

// Fills column kohde on each value row (kinds 2, 3 and 4); group headings, column headings and
// blank rows are left alone.
void TEnerKulForm::LaskeSarake(int sarakeA, int sarakeB, double kerroin, int operaatio, int tyhjenna,
                               int kohde) {
    // a and b live across rows: a blank source cell leaves the value read on an earlier row, and a
    // negative column keeps 0.
    double a = 0.0;
    double b = 0.0;
    double juokseva = 0.0;
    for (int r = 2; r < StringGrid1.RowCount(); ++r) {
        if (StringGrid1.Cell(1, r).empty())
            continue;
        const int laji = rowKind(r);
        if (laji != 2 && laji != 3 && laji != 4)
            continue;
        if (sarakeA >= 0 && !StringGrid1.Cell(sarakeA, r).empty())
            a = cellNumber(sarakeA, r);
        if (sarakeB >= 0 && !StringGrid1.Cell(sarakeB, r).empty())
            b = cellNumber(sarakeB, r);
        double tulos = 0.0;
        switch (operaatio) {
        case 1:
            tulos = a + b;
            break;
        case 2:
            tulos = a - b;
            break;
        case 3:
            // A zero divisor yields 999.999 rather than an infinity in the cell.
            tulos = b == 0.0 ? 999.999 : a / b;
            break;
        case 4:
            tulos = a * b;
            break;
        case 5:
            // Running total: a kind-2 row adds the positive part of a - b and shows that part,
            // while a kind-3 or kind-4 row shows the total so far, which is never reset. Example:
            // differences 5, -2 and 3 show 5, 0 and 3, and a following total row shows 8.
            if (laji == 2) {
                tulos = std::max(a - b, 0.0);
                juokseva += tulos;
            } else {
                tulos = juokseva;
            }
            break;
        case 6:
            tulos = a * kerroin;
            break;
        default:
            break;
        }
        // The sources are blanked before the target is written, so a target that is also a source
        // keeps the result.
        if (tyhjenna) {
            if (sarakeA >= 0)
                StringGrid1.SetCell(sarakeA, r, std::string());
            if (sarakeB >= 0)
                StringGrid1.SetCell(sarakeB, r, std::string());
        }
        StringGrid1.SetCell(kohde, r, FormatFixed(tulos, 3));
    }
}
