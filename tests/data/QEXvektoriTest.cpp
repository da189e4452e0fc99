/*
 * Exercises the generic record table through a test table whose rows read text;double;double;int.
 * It checks growth, insertion at a chosen position, deletion, the row text form, field access and
 * reading row files. Ryhmitelty overrides the insertion point, so Lisaa places each record by its
 * integer. The Rivi and Lisaa helpers wrap TietueRiviksi and Lisaa with one-element arrays. Each
 * test builds its own tables, so nothing carries over between tests.
 */
#include "data/QEXvektori.h"
#include "data/NumberFormat.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A table of one text, two doubles and one integer.
class Taulukko : public QEXvektori {
public:
    // Every table in this file is built through this constructor, so every row is written as
    // text;double;double;int.
    Taulukko(int kapasiteetti = 20, int kasvu = 20) : QEXvektori(kapasiteetti, kasvu) { AsetaMuoto(1, 1, 2); }
};

// Keeps its records sorted by their integer, as the project tables keep theirs grouped.
class Ryhmitelty : public Taulukko {
public:
    // Scans from the top and returns the index of the first record whose integer is greater than
    // the new one, so equal keys go after the ones already there; with keys 1, 2, 2 a new 1
    // returns 1 and a new 2 returns 3.
    int LisaysKohta(const QEXalkio& uusi) override {
        for (int i = 0; i < lukumaara(); ++i)
            if (HaeKokonais(i, 0) > uusi.kokonaiset[0])
                return i;
        // With no greater key, or an empty table, the record goes at the end.
        return lukumaara();
    }
};

std::string Rivi(QEXvektori& taulukko, int i) {
    // Prefilled so that a call that writes nothing, as for a record outside the table, shows up as
    // "untouched"; precision 3 gives three decimals.
    std::string rivi = "untouched";
    taulukko.TietueRiviksi(i, &rivi, 3);
    return rivi;
}

// Builds one-element arrays in the table's shape and returns what Lisaa returns: the index the
// record went to, or -1 when it was not added.
int Lisaa(QEXvektori& taulukko, const char* nimi, double a, double b, int n) {
    const char* tekstit[] = {nimi};
    const double reaalit[] = {a, b};
    const int kokonaiset[] = {n};
    return taulukko.Lisaa(tekstit, reaalit, kokonaiset);
}

TEST(QEXvektori, GrowsBeforeTheCountReachesTheCapacity) {
    Taulukko taulukko(20, 20);
    for (int i = 0; i < 19; ++i)
        Lisaa(taulukko, "x", 0, 0, i);
    // Nineteen records in room for 20 leave the capacity alone; the twentieth add grows it by the
    // growth step, 20 + 20 = 40.
    EXPECT_EQ(taulukko.kapasiteetti(), 20);
    Lisaa(taulukko, "x", 0, 0, 19);
    EXPECT_EQ(taulukko.kapasiteetti(), 40);
    EXPECT_EQ(taulukko.lukumaara(), 20);
    // Growing keeps every record and keeps their order.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(taulukko.HaeKokonais(i, 0), i);

    Taulukko ilmanPaikkoja(0, 10);
    // With capacity 0 the add fails with -1 and the count stays 0.
    EXPECT_EQ(Lisaa(ilmanPaikkoja, "x", 0, 0, 0), -1);
    EXPECT_EQ(ilmanPaikkoja.lukumaara(), 0);
}

TEST(QEXvektori, InsertsWhereTheTableSaysAndDeletesClosingTheGap) {
    Ryhmitelty taulukko;
    EXPECT_EQ(Lisaa(taulukko, "a", 0, 0, 2), 0);
    EXPECT_EQ(Lisaa(taulukko, "b", 0, 0, 1), 0);
    // No stored key exceeds 2, so c goes to the end at 2; d then goes before a, the first key
    // above 1, giving b, d, a, c.
    EXPECT_EQ(Lisaa(taulukko, "c", 0, 0, 2), 2);
    EXPECT_EQ(Lisaa(taulukko, "d", 0, 0, 1), 1);
    EXPECT_EQ(Rivi(taulukko, 0), "b;0.000;0.000;1");
    EXPECT_EQ(Rivi(taulukko, 1), "d;0.000;0.000;1");
    EXPECT_EQ(Rivi(taulukko, 3), "c;0.000;0.000;2");
    // Deleting d shifts a and c up; with three records left, both index 3 and -1 are refused with
    // -1.
    EXPECT_EQ(taulukko.Poista(1), 0);
    EXPECT_EQ(taulukko.Poista(3), -1);
    EXPECT_EQ(taulukko.Poista(-1), -1);
    EXPECT_EQ(Rivi(taulukko, 1), "a;0.000;0.000;2");
    const int kapasiteetti = taulukko.kapasiteetti();
    // Emptying drops the records but keeps the grown storage.
    taulukko.Tyhjenna();
    EXPECT_EQ(taulukko.lukumaara(), 0);
    EXPECT_EQ(taulukko.kapasiteetti(), kapasiteetti);
}

TEST(QEXvektori, WritesDoublesInTheRowForm) {
    const std::pair<double, const char*> tapaukset[] = {
        {0.0, "0.000"},
        {0.0004, "0.000"},
        {-0.0001, "-0.000"},
        {10000000, "10000000.000"},
        {12345678.9, "1.234568E+07"},
        {0.00000005, "5.000000E-08"},
        {-12345678.9, "-1.234568E+07"},
        {1.5, "1.500"},
    };
    // 10000000 stays in fixed form with three decimals, while 12345678.9 and 0.00000005 switch to
    // a six-digit mantissa with a signed two-digit exponent; a negative value that rounds to zero
    // keeps its minus sign.
    for (const auto& [arvo, teksti] : tapaukset)
        EXPECT_EQ(FormatRowDouble(arvo, 3), teksti) << arvo;
}

TEST(QEXvektori, RowOfNullTextsAndOutsideRecords) {
    Taulukko taulukko;
    const int kokonais = 2147483647;
    // Null text and double arrays leave the text as "?" and the doubles as 0 in the row.
    taulukko.Lisaa(nullptr, nullptr, &kokonais);
    std::string rivi;
    // Without an output string TietueRiviksi still returns the same count, which the next checks
    // show is the row's character count plus one.
    EXPECT_EQ(taulukko.TietueRiviksi(0, nullptr, 3), taulukko.TietueRiviksi(0, &rivi, 3));
    EXPECT_EQ(rivi, "?;0.000;0.000;2147483647");
    EXPECT_EQ(taulukko.TietueRiviksi(0, nullptr, 3), static_cast<int>(rivi.size()) + 1);
    // Record 1 does not exist, so nothing is written and 0 is returned.
    EXPECT_EQ(Rivi(taulukko, 1), "untouched");
    EXPECT_EQ(taulukko.TietueRiviksi(1, nullptr, 3), 0);

    Taulukko luettu;
    // The row holding 2147483647 is refused with -102, while the same shape holding 1 reads.
    EXPECT_EQ(luettu.LueRivi(rivi), -102);
    EXPECT_EQ(luettu.LueRivi("?;0;0;1"), 0);
    std::string teksti = "x";
    EXPECT_EQ(luettu.HaeKentta(0, 0, &teksti, nullptr, nullptr), 0);
    EXPECT_EQ(teksti, "?") << "a null text comes back as the text \"?\"";
}

TEST(QEXvektori, EmptyTextIsWrittenEmptyAndFailsOnReading) {
    Taulukko taulukko;
    Lisaa(taulukko, "", 1, 2, 3);
    EXPECT_EQ(Rivi(taulukko, 0), ";1.000;2.000;3");
    // A row whose text is empty is refused with -1, so an empty name does not survive writing and
    // reading back.
    EXPECT_EQ(taulukko.LueRivi(Rivi(taulukko, 0)), -1);
}

TEST(QEXvektori, FieldAccessOutsideTheTableOrShape) {
    Taulukko taulukko;
    Lisaa(taulukko, "nimi", 1.5, 2.5, 7);
    EXPECT_EQ(taulukko.HaeReaali(0, 1), 2.5);
    // A field past the shape, or a record past the table, reads as 0 rather than failing.
    EXPECT_EQ(taulukko.HaeReaali(0, 2), 0.0);
    EXPECT_EQ(taulukko.HaeReaali(1, 0), 0.0);
    EXPECT_EQ(taulukko.HaeKokonais(0, 1), 0);
    EXPECT_EQ(taulukko.HaeKokonais(-1, 0), 0);

    std::string teksti;
    double reaali = 0;
    int kokonais = 0;
    // HaeKentta reports -2 for a missing record, and -1 at the last check for a field index that
    // no part of the shape has.
    EXPECT_EQ(taulukko.HaeKentta(1, 0, &teksti, &reaali, &kokonais), -2);
    EXPECT_EQ(taulukko.HaeKentta(0, 1, &teksti, &reaali, &kokonais), 0);
    EXPECT_EQ(reaali, 2.5) << "the first output whose part has field 1 is the double";
    // Field 0 exists in every part, but only the integer output is given, so it alone is filled.
    EXPECT_EQ(taulukko.HaeKentta(0, 0, nullptr, nullptr, &kokonais), 0);
    EXPECT_EQ(kokonais, 7);
    EXPECT_EQ(taulukko.HaeKentta(0, 2, &teksti, nullptr, &kokonais), -1);

    const double uusi = 9.0;
    // Field 1 exists only among the doubles, so the text argument is ignored and 9.0 replaces 2.5;
    // the change aimed at record 5 does nothing.
    taulukko.MuutaKentta(0, 1, "muutettu", &uusi, nullptr);
    taulukko.MuutaKentta(5, 0, "ei", nullptr, nullptr);
    EXPECT_EQ(Rivi(taulukko, 0), "nimi;1.500;9.000;7");
    taulukko.MuutaKentta(0, 0, "uusi;nimi", nullptr, nullptr);
    EXPECT_EQ(Rivi(taulukko, 0), "uusi,nimi;1.500;9.000;7") << "a text never splits its row";

    const char* tekstit[] = {nullptr};
    // A null entry in the text array sets "?", while the null double and integer arrays leave
    // 9.000 and 7 as they were.
    taulukko.MuutaTietue(0, tekstit, nullptr, nullptr);
    EXPECT_EQ(Rivi(taulukko, 0), "?;1.500;9.000;7");
}

// One file case: its name, its bytes, the return LueTiedosto must give and the number of records
// it must leave.
struct TiedostoTapaus {
    const char* nimi;
    std::string sisalto;
    int tulos;
    int tietueita;
};

TEST(QEXvektori, ReadsRowFiles) {
    std::string pitka = "pitka";
    pitka.append(300, 'x');
    std::string tuhatviisisataa;
    for (int i = 0; i < 1500; ++i)
        tuhatviisisataa += "r" + std::to_string(i) + ";1;2;3\r\n";
    // One leading [NIMI] title is skipped, but a second one fails. A line starting with [ after
    // the title is a row. An empty line or a bad double stops reading, keeping the rows before it.
    // A long line or unreadable bytes fail with nothing kept. 1500 rows stop at 1000 and still
    // return 0. The explicit length 19 keeps the bytes after the NUL, which the const char*
    // constructor would cut off.
    const TiedostoTapaus tapaukset[] = {
        {"title", "[NIMI]\r\na;1;2;3\r\nb;4;5;6\r\n", 0, 2},
        {"two titles", "[NIMI]\r\n[NIMI]\r\na;1;2;3\r\n", -1, 0},
        {"second title is a row", "[NIMI]\r\n[X];1;2;3\r\n", 0, 1},
        {"empty line ends", "a;1;2;3\r\n\r\nb;1;2;3\r\n", -1, 1},
        {"bad double", "a;1;2;3\r\nb;1;x;3\r\nc;1;2;3\r\n", -11, 1},
        {"no line end", "a;1;2;3", 0, 1},
        {"long line is cut", pitka + ";1;2;3\r\n", -1, 0},
        {"1500 rows", tuhatviisisataa, 0, 1000},
        {"nul bytes", std::string("a;1;2;3\r\nb\0;1;2;3\r\n", 19), 0, 2},
        {"binary junk", "\xFF\xFE\x01;\x80;\x90;\r\n", -1, 0},
    };
    TempFolder folder;
    for (const auto& t : tapaukset) {
        Taulukko taulukko;
        const auto tiedosto = folder.WriteBytes(std::string(t.nimi) + ".rak", t.sisalto);
        EXPECT_EQ(taulukko.LueTiedosto(tiedosto), t.tulos) << t.nimi;
        EXPECT_EQ(taulukko.lukumaara(), t.tietueita) << t.nimi;
        // lahdetiedosto takes the path whenever the file exists, even when reading then fails; for
        // a missing file it is "?".
        EXPECT_EQ(taulukko.lahdetiedosto, tiedosto);
    }
    Taulukko taulukko;
    EXPECT_EQ(taulukko.LueTiedosto(folder.File("missing.rak")), -1);
    EXPECT_EQ(taulukko.lahdetiedosto, "?");
}

TEST(QEXvektori, KeepsRecordsGroupedForManyInsertions) {
    Ryhmitelty taulukko;
    for (int i = 0; i < 200; ++i)
        Lisaa(taulukko, "x", i, 0, (i * 7) % 5);
    for (int i = 1; i < taulukko.lukumaara(); ++i) {
        EXPECT_LE(taulukko.HaeKokonais(i - 1, 0), taulukko.HaeKokonais(i, 0));
        if (taulukko.HaeKokonais(i - 1, 0) == taulukko.HaeKokonais(i, 0)) {
            EXPECT_LT(taulukko.HaeReaali(i - 1, 0), taulukko.HaeReaali(i, 0)) << "order of adding kept";
        }
    }
}

} // namespace
