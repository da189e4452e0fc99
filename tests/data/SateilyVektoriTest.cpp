/*
 * Tests the radiation table, whose records hold a name, six doubles and one integer tag. The
 * helpers write a group as a title record tagged -1, followed by data records tagged 0 that hold
 * hours and five orientation values. Data rows are numbered from 1 within their group. The tests
 * sum values per group and orientation, delete and renumber groups, direct inserts with
 * LisaysRyhma, look groups up by name and copy rows out.
 */
#include "data/SateilyVektori.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void Otsikko(SateilyVektori& s, const char* nimi) {
    const char* tekstit[] = {nimi};
    const double reaalit[] = {-1, 1, -1, -1, -1, -1};
    const int tagi = -1;
    s.Lisaa(tekstit, reaalit, &tagi);
}

// Returns the index Lisaa reports, which follows LisaysRyhma when that is set.
int Rivi(SateilyVektori& s, const char* nimi, double tunnit, double v, double e, double l, double p,
         double i) {
    const char* tekstit[] = {nimi};
    const double reaalit[] = {tunnit, v, e, l, p, i};
    const int tagi = 0;
    return s.Lisaa(tekstit, reaalit, &tagi);
}

// Group 0 with rows A (744 h; 20, 60, 35, 10, 35) and B (672 h; 45, 90, 60, 20, 60).
void YksiRyhma(SateilyVektori& s, const char* nimi = "Helsinki") {
    Otsikko(s, nimi);
    Rivi(s, "A", 744, 20, 60, 35, 10, 35);
    Rivi(s, "B", 672, 45, 90, 60, 20, 60);
}

TEST(SateilyVektori, NewTable) {
    SateilyVektori s(10, 10);
    EXPECT_EQ(s.tekstienMaara(), 1);
    EXPECT_EQ(s.reaalienMaara(), 6);
    EXPECT_EQ(s.kokonaistenMaara(), 1);
    EXPECT_EQ(s.SuuntienMaara, 5);
    EXPECT_EQ(s.Suunnat[0], "Vaakataso");
    EXPECT_EQ(s.Suunnat[1], "Etelä");
    EXPECT_EQ(s.Suunnat[4], "Itä");
    EXPECT_EQ(s.OletusNimi, "Nimetön");
    EXPECT_EQ(s.LisaysRyhma, -1);
    EXPECT_EQ(s.PoistettuRyhma, -1);
}

TEST(SateilyVektori, RadiationSums) {
    SateilyVektori s(10, 10);
    YksiRyhma(s);
    struct Tapaus {
        int k, c, r;
        double odotettu;
    };
    // Orientation c picks the c-th double after the hours: c = 2 gives 60 + 90 = 150 over all
    // rows, or 90 for row 2; c = 4 with row -1 sums 10 + 20. A c outside 1..5, row 3, or a missing
    // group gives 0.
    const Tapaus tapaukset[] = {
        {0, 2, 0, 150},  {0, 2, 2, 90},  {0, 1, 0, 65},  {0, 5, 1, 35},
        {0, 4, -1, 30},  {0, 6, 0, 0.0}, // no orientation 6
        {0, 0, 0, 0.0},                  // orientation 0 is "none", not the duration
        {0, -1, 0, 0.0}, {0, 2, 3, 0.0}, {1, 1, 0, 0.0}, {-1, 2, 0, 0.0},
    };
    for (const auto& c : tapaukset)
        EXPECT_DOUBLE_EQ(s.LaskeSateily(c.k, c.c, c.r), c.odotettu) << c.k << "," << c.c << "," << c.r;

    // The row count of the next group bounds the rows of this one.
    YksiRyhma(s, "Toinen");
    EXPECT_DOUBLE_EQ(s.LaskeSateily(0, 2, 0), 150);
    EXPECT_DOUBLE_EQ(s.LaskeSateily(0, 2, 3), 0.0);
    // Group 1's orientation 3 sums only its own rows, 35 + 60 = 95, while group 0 still ends
    // before group 1's title.
    EXPECT_DOUBLE_EQ(s.LaskeSateily(1, 3, 0), 95);
}

TEST(SateilyVektori, DeletingGroupZeroRenumbersTheRest) {
    SateilyVektori s(10, 10);
    YksiRyhma(s, "Eka");
    Otsikko(s, "Toka");
    Rivi(s, "A", 744, 1, 2, 3, 4, 5);
    // Deleting group 0 makes Toka group 0 and records the deleted index in PoistettuRyhma;
    // deleting group 1, which no longer exists, leaves both records.
    s.PoistaRyhma(0);
    EXPECT_EQ(s.PoistettuRyhma, 0);
    EXPECT_EQ(s.RyhmienMaara(), 1);
    EXPECT_EQ(s.HaeRyhmaNimella("Toka"), 0);
    EXPECT_DOUBLE_EQ(s.LaskeSateily(0, 5, 0), 5);
    s.PoistaRyhma(1);
    EXPECT_EQ(s.lukumaara(), 2);
}

TEST(SateilyVektori, InsertTargetAndNameLookup) {
    SateilyVektori s(10, 10);
    YksiRyhma(s, "Sama");
    YksiRyhma(s, "Sama");
    // With two groups of the same name the later one, 1, is returned, and matching is
    // case-sensitive.
    EXPECT_EQ(s.HaeRyhmaNimella("Sama"), 1);
    EXPECT_EQ(s.HaeRyhmaNimella("sama"), -1);

    s.LisaysRyhma = 1; // the last group: the end of the table
    // With LisaysRyhma 1 the row is appended at index 6; with 0 it goes after group 0's last row,
    // at 3, ahead of group 1's title.
    EXPECT_EQ(Rivi(s, "C", 744, 0, 0, 0, 0, 0), 6);
    s.LisaysRyhma = 0;
    EXPECT_EQ(Rivi(s, "C", 744, 0, 0, 0, 0, 0), 3);
    s.LisaysRyhma = -1;
    EXPECT_EQ(s.RivienMaara(0), 3);
    EXPECT_EQ(s.RivienMaara(1), 3);
}

TEST(SateilyVektori, EmptyingKeepsMarkerAndNames) {
    SateilyVektori s(10, 10);
    YksiRyhma(s);
    s.LisaysRyhma = 0;
    s.PoistettuRyhma = 3;
    s.Suunnat[1] = "South";
    s.OletusNimi = "Untitled";
    // Emptying resets LisaysRyhma to -1 but keeps PoistettuRyhma and the orientation and default
    // names.
    s.Tyhjenna();
    EXPECT_EQ(s.lukumaara(), 0);
    EXPECT_EQ(s.LisaysRyhma, -1);
    EXPECT_EQ(s.PoistettuRyhma, 3);
    EXPECT_EQ(s.Suunnat[1], "South");
    EXPECT_EQ(s.OletusNimi, "Untitled");
}

TEST(SateilyVektori, RowCopyGivesAllSixValues) {
    SateilyVektori s(10, 10);
    YksiRyhma(s);
    std::string nimi;
    double d[6] = {};
    // Row 2 of group 0 is B; HaeRivi returns 0 and fills the name and all six doubles, hours
    // first.
    EXPECT_EQ(s.HaeRivi(2, &nimi, d), 0);
    EXPECT_EQ(nimi, "B");
    const double odotettu[] = {672, 45, 90, 60, 20, 60};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(d[i], odotettu[i]);
}

} // namespace
