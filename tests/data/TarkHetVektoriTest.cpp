/*
 * Tests a table whose header rows split it into groups. The helper writes those header rows with
 * reals -1, 1, -1. Group 0 is the master group, and its rows name the periods. Every row has a
 * name, three reals read as hours, indoor and outdoor temperature, and one integer tag. The cases
 * cover sums of hours and degree-hours, group lookup and counts, where rows land under
 * LisaysRyhma, deletion with PoistettuRyhma, aligning a group to the master rows, adding groups
 * copied from the master, emptying and copying a row out.
 */
#include "data/TarkHetVektori.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Adds a group header with reals -1, 1, -1 and tag -1 unless given; a header always goes to the
// end of the table.
void Otsikko(TarkHetVektori& t, const char* nimi, int tagi = -1) {
    const char* tekstit[] = {nimi};
    const double reaalit[] = {-1.0, 1.0, -1.0};
    t.Lisaa(tekstit, reaalit, &tagi);
}

// Adds a data row of hours, indoor and outdoor temperature and returns the index the table put it
// at, which depends on LisaysRyhma.
int Rivi(TarkHetVektori& t, const char* nimi, double tunnit, double sisa, double ulko, int tagi = 0) {
    const char* tekstit[] = {nimi};
    const double reaalit[] = {tunnit, sisa, ulko};
    return t.Lisaa(tekstit, reaalit, &tagi);
}

std::string Nimi(const TarkHetVektori& t, int i) {
    // Starts from "-" so that a call which leaves the name untouched shows in the result.
    std::string nimi = "-";
    t.HaeRivi(i, &nimi, nullptr);
    return nimi;
}

// Master group A 720 h, B 744 h; group 1 indoor 21 and 21, outdoor -5 and 25.
void KaksiRyhmaa(TarkHetVektori& t) {
    Otsikko(t, "Jaksot");
    Rivi(t, "A", 720, 21, -5);
    Rivi(t, "B", 744, 21, 25);
    // Group 1 repeats the master rows, so headers sit at 0 and 3 and group 1's rows are 4 and 5.
    Otsikko(t, "Ulkoseinät");
    Rivi(t, "A", 720, 21, -5);
    Rivi(t, "B", 744, 21, 25);
}

TEST(TarkHetVektori, NewTable) {
    // A new table holds one text, three reals and one integer per row, no groups and no pending
    // markers.
    TarkHetVektori t(20, 20);
    EXPECT_EQ(t.tekstienMaara(), 1);
    EXPECT_EQ(t.reaalienMaara(), 3);
    EXPECT_EQ(t.kokonaistenMaara(), 1);
    EXPECT_EQ(t.LisaysRyhma, -1);
    EXPECT_EQ(t.PoistettuRyhma, -1);
    EXPECT_DOUBLE_EQ(t.a0, 1.0);
    EXPECT_DOUBLE_EQ(t.tau0, 15.0);
    EXPECT_EQ(t.RyhmienMaara(), 0);
}

TEST(TarkHetVektori, DurationsAndDegreeHours) {
    TarkHetVektori t(20, 20);
    KaksiRyhmaa(t);
    // Group 2 is a header at index 6 with no rows after it.
    Otsikko(t, "Tyhjä");
    struct Tapaus {
        int k, r;
        double kesto, asteTunnit;
    };
    // Group 1 row A gives 720 h × (21 − (−5)) = 18720, and row B counts 0, so the group total and
    // row 1 alone both give 18720; r counts rows from 1 within group k.
    const Tapaus tapaukset[] = {
        {0, 0, 1464, 0.0},   // the master group gives no degree-hours
        {0, -5, 1464, 0.0},  // any r <= 0 means every row
        {1, 0, 1464, 18720}, // row B is warmer outside and adds nothing
        {1, 1, 720, 18720},  {1, 2, 744, 0.0},
        {1, 3, 0.0, 0.0},                      // no row 3: not the header of the next group
        {2, 0, 0.0, 0.0},                      // a group without rows
        {2, 1, 0.0, 0.0},    {3, 0, 0.0, 0.0}, // no group 3
        {-1, 0, 0.0, 0.0},   {1, 2147483647, 0.0, 0.0},
    };
    // Each case checks both sums and prints k and r on failure.
    for (const auto& c : tapaukset) {
        EXPECT_DOUBLE_EQ(t.LaskeKesto(c.k, c.r), c.kesto) << c.k << "," << c.r;
        EXPECT_DOUBLE_EQ(t.LaskeAsteTunnit(c.k, c.r), c.asteTunnit) << c.k << "," << c.r;
    }
}

TEST(TarkHetVektori, EqualTemperaturesAddNoDegreeHours) {
    TarkHetVektori t(20, 20);
    Otsikko(t, "Jaksot");
    Rivi(t, "A", 100, 0, 0);
    Otsikko(t, "Ryhmä");
    // Row B is 0.5 degrees colder outside, so 10 h × 0.5 = 5. Row C is warmer outside (−8 against
    // −10) and adds 0, so the group gives 5 and its row 1 alone gives 0.
    Rivi(t, "A", 100, 20, 20);
    Rivi(t, "B", 10, 20, 19.5);
    Rivi(t, "C", 50, -10, -8);
    EXPECT_DOUBLE_EQ(t.LaskeAsteTunnit(1, 0), 5.0);
    EXPECT_DOUBLE_EQ(t.LaskeAsteTunnit(1, 1), 0.0);
}

TEST(TarkHetVektori, FindsAndCountsGroups) {
    TarkHetVektori t(20, 20);
    KaksiRyhmaa(t);
    Otsikko(t, "Ulkoseinät");
    // The trailing header makes a third group at index 6 even though it has no rows.
    EXPECT_EQ(t.RyhmienMaara(), 3);
    EXPECT_EQ(t.HaeRyhmanOtsikko(0), 0);
    EXPECT_EQ(t.HaeRyhmanOtsikko(1), 3);
    EXPECT_EQ(t.HaeRyhmanOtsikko(2), 6);
    // A group number out of range gives -1 instead of a row index.
    EXPECT_EQ(t.HaeRyhmanOtsikko(-1), -1);
    EXPECT_EQ(t.HaeRyhmanOtsikko(3), -1);
    EXPECT_EQ(t.RivienMaara(0), 2);
    EXPECT_EQ(t.RivienMaara(2), 0);
    EXPECT_EQ(t.RivienMaara(3), 0);
    // Lookup matches whole header names with case kept, so "jaksot" misses.
    EXPECT_EQ(t.HaeRyhmaNimella("Ulkoseinät"), 2);
    EXPECT_EQ(t.HaeRyhmaNimella("Jaksot"), 0);
    EXPECT_EQ(t.HaeRyhmaNimella("jaksot"), -1);
    EXPECT_EQ(t.HaeRyhmaNimella("A"), -1); // rows are not groups
}

TEST(TarkHetVektori, RowsGoToTheEndOfTheTargetGroup) {
    TarkHetVektori t(20, 20);
    KaksiRyhmaa(t);
    // With target group 0 the new row goes after that group's last row, at index 3, and every
    // later row moves down one.
    t.LisaysRyhma = 0;
    EXPECT_EQ(Rivi(t, "C", 744, 0, 0), 3); // just before the header of group 1
    EXPECT_EQ(t.RivienMaara(0), 3);
    // A header always goes to the end, whatever the target.
    Otsikko(t, "Kolmas");
    EXPECT_EQ(t.HaeRyhmanOtsikko(2), t.lukumaara() - 1);
    struct Tapaus {
        int kohde;
        const char* nimi;
    };
    // The last group, a group that does not exist and no target: all at the end of the table.
    for (const Tapaus c : {Tapaus{2, "D"}, Tapaus{7, "E"}, Tapaus{-1, "F"}}) {
        t.LisaysRyhma = c.kohde;
        const int kohta = Rivi(t, c.nimi, 1, 0, 0);
        EXPECT_EQ(kohta, t.lukumaara() - 1) << c.kohde;
    }
    // Group 2 ends with D, E and F, since all three went after its header.
    EXPECT_EQ(t.RivienMaara(2), 3);
}

TEST(TarkHetVektori, DeletingAGroupRenumbersTheLaterOnes) {
    TarkHetVektori t(20, 20);
    KaksiRyhmaa(t);
    Otsikko(t, "Kolmas");
    Rivi(t, "A", 720, 18, -5);
    Rivi(t, "B", 744, 18, 25);
    // Removing group 1 drops its header and both rows, 9 rows to 6, and records the group number
    // in PoistettuRyhma.
    t.PoistaRyhma(1);
    EXPECT_EQ(t.PoistettuRyhma, 1);
    EXPECT_EQ(t.RyhmienMaara(), 2);
    EXPECT_EQ(t.lukumaara(), 6);
    EXPECT_EQ(t.HaeRyhmaNimella("Kolmas"), 1);
    // Kolmas row A is now group 1 row 1: 720 h × (18 − (−5)) = 720 × 23.
    EXPECT_DOUBLE_EQ(t.LaskeAsteTunnit(1, 1), 720 * 23.0);

    t.PoistaRyhma(1); // the last group, up to the end of the table
    // Only the master header and its two rows are left.
    EXPECT_EQ(t.lukumaara(), 3);
    EXPECT_EQ(t.RivienMaara(0), 2);

    // With the marker reset, a group number past the last or a negative one removes nothing and
    // leaves the marker at -1.
    t.PoistettuRyhma = -1;
    t.PoistaRyhma(5);
    t.PoistaRyhma(-1);
    EXPECT_EQ(t.PoistettuRyhma, -1);
    EXPECT_EQ(t.lukumaara(), 3);
}

TEST(TarkHetVektori, AligningTakesMasterNamesAndCompletesTheRows) {
    TarkHetVektori t(20, 20);
    Otsikko(t, "Jaksot");
    Rivi(t, "Tammi", 744, 21, -4);
    Rivi(t, "Helmi", 672, 21, -4.5);
    Rivi(t, "Maalis", 744, 21, -2.6);
    Rivi(t, "Huhti", 720, 21, 4.5);
    Otsikko(t, "Tuotu");
    // Tags 7 and 8 let the aligned rows show which values came from x and y.
    Rivi(t, "x", 1, 20, -10, 7);
    Rivi(t, "y", 2, 19, -11, 8);
    Otsikko(t, "Seuraava");
    Rivi(t, "Tammi", 744, 18, -4);

    // Aligning returns 0 here and leaves LisaysRyhma at -1; group 1 grows from 2 to 4 rows while
    // group 2 keeps its single row.
    EXPECT_EQ(t.TasaaRyhma(1), 0);
    EXPECT_EQ(t.LisaysRyhma, -1);
    ASSERT_EQ(t.RivienMaara(1), 4);
    EXPECT_EQ(t.RivienMaara(2), 1);
    const int h = t.HaeRyhmanOtsikko(1);
    struct Odotettu {
        const char* nimi;
        double tunnit, sisa, ulko;
        int tagi;
    };
    // Existing rows take the master's name and hours but keep their own temperatures and tag, so x
    // becomes Tammi, 744 h, 20, -10, tag 7. The rows the group lacked are copied whole from the
    // master, tag 0 included.
    const Odotettu odotetut[] = {{"Tammi", 744, 20, -10, 7},
                                 {"Helmi", 672, 19, -11, 8},
                                 {"Maalis", 744, 21, -2.6, 0},
                                 {"Huhti", 720, 21, 4.5, 0}};
    for (int j = 0; j < 4; ++j) {
        double d[3] = {};
        std::string nimi;
        // The rows of group 1 follow its header, so row j sits at h + 1 + j.
        t.HaeRivi(h + 1 + j, &nimi, d);
        EXPECT_EQ(nimi, odotetut[j].nimi);
        EXPECT_DOUBLE_EQ(d[0], odotetut[j].tunnit);
        EXPECT_DOUBLE_EQ(d[1], odotetut[j].sisa);
        EXPECT_DOUBLE_EQ(d[2], odotetut[j].ulko);
        EXPECT_EQ(t.HaeKokonais(h + 1 + j, 0), odotetut[j].tagi);
    }
}

TEST(TarkHetVektori, AligningEmptyLongerAndMissingGroups) {
    TarkHetVektori t(20, 20);
    EXPECT_EQ(t.TasaaRyhma(0), 0); // no master group
    Otsikko(t, "Jaksot");
    Rivi(t, "Tammi", 744, 21, -4);
    Rivi(t, "Helmi", 672, 21, -4.5);
    Otsikko(t, "Tyhjä");
    Otsikko(t, "Pitkä");
    Rivi(t, "a", 1, 20, 1);
    Rivi(t, "b", 2, 20, 2);
    Rivi(t, "c", 3, 20, 3);

    // The empty group gets copies of both master rows, giving 744 × (21 + 4) + 672 × (21 + 4.5).
    t.TasaaRyhma(1);
    EXPECT_EQ(t.RivienMaara(1), 2);
    EXPECT_EQ(Nimi(t, t.HaeRyhmanOtsikko(1) + 2), "Helmi");
    EXPECT_DOUBLE_EQ(t.LaskeAsteTunnit(1, 0), 744 * 25 + 672 * 25.5);

    // The longer group renames its first two rows to the master names and keeps its third row as
    // it was, still lasting 3 h.
    t.TasaaRyhma(2);
    EXPECT_EQ(t.RivienMaara(2), 3);
    EXPECT_EQ(Nimi(t, t.HaeRyhmanOtsikko(2) + 2), "Helmi");
    EXPECT_EQ(Nimi(t, t.HaeRyhmanOtsikko(2) + 3), "c"); // beyond the master's rows: kept
    EXPECT_DOUBLE_EQ(t.LaskeKesto(2, 3), 3.0);

    // Group numbers past the last or negative add or remove no row.
    const int ennen = t.lukumaara();
    t.TasaaRyhma(9);
    t.TasaaRyhma(-1);
    EXPECT_EQ(t.lukumaara(), ennen);
}

TEST(TarkHetVektori, AddingAGroupCopiesTheMaster) {
    TarkHetVektori t(20, 20);
    // Without a master group nothing is added and the call returns 0.
    EXPECT_EQ(t.LisaaRyhma("Uusi"), 0);
    EXPECT_EQ(t.lukumaara(), 0); // no master group

    {
        const char* tekstit[] = {"Jaksot"};
        const double reaalit[] = {-2.0, 5.0, 6.0};
        const int tagi = 4;
        t.Lisaa(tekstit, reaalit, &tagi);
    }
    Rivi(t, "Tammi", 744, 21, -4, 3);
    Rivi(t, "Helmi", 672, 21, -4.5, 3);

    // Kellari becomes group 1 and K group 2, each after the earlier groups.
    t.LisaaRyhma("Kellari");
    t.LisaaRyhma("K");
    ASSERT_EQ(t.RyhmienMaara(), 3);
    EXPECT_EQ(t.HaeRyhmaNimella("Kellari"), 1);
    const int kellari = t.HaeRyhmanOtsikko(1);
    double d[3] = {};
    // A new header holds -1, 1, -1 whatever the master header holds.
    t.HaeRivi(kellari, nullptr, d);
    EXPECT_DOUBLE_EQ(d[0], -1.0);
    EXPECT_DOUBLE_EQ(d[1], 1.0);
    EXPECT_DOUBLE_EQ(d[2], -1.0);

    // A name under 2 characters takes the master header's name and doubles.
    const int toinen = t.HaeRyhmanOtsikko(2);
    EXPECT_EQ(Nimi(t, toinen), "Jaksot");
    t.HaeRivi(toinen, nullptr, d);
    EXPECT_DOUBLE_EQ(d[0], -2.0);
    EXPECT_DOUBLE_EQ(d[1], 5.0);

    // Every row of the new groups, header included, has tag -1 instead of the master's 4 or 3.
    for (int i = kellari; i < t.lukumaara(); ++i)
        EXPECT_EQ(t.HaeKokonais(i, 0), -1) << i;
    EXPECT_EQ(t.RivienMaara(2), 2);
    // Both new groups copy the master rows, so their degree-hours match: 744 × 25 + 672 × 25.5.
    EXPECT_DOUBLE_EQ(t.LaskeAsteTunnit(2, 0), t.LaskeAsteTunnit(1, 0));
    EXPECT_DOUBLE_EQ(t.LaskeAsteTunnit(1, 0), 744 * 25 + 672 * 25.5);
}

TEST(TarkHetVektori, EmptyingKeepsMarkerAndParameters) {
    TarkHetVektori t(20, 20);
    KaksiRyhmaa(t);
    // The markers and parameters are moved off their start values so the checks can tell which
    // ones emptying resets.
    t.LisaysRyhma = 1;
    t.PoistettuRyhma = 2;
    t.a0 = 0.8;
    t.tau0 = 28.0;
    t.Tyhjenna();
    EXPECT_EQ(t.lukumaara(), 0);
    EXPECT_EQ(t.LisaysRyhma, -1);
    EXPECT_EQ(t.PoistettuRyhma, 2);
    EXPECT_DOUBLE_EQ(t.a0, 0.8);
    EXPECT_DOUBLE_EQ(t.tau0, 28.0);
}

TEST(TarkHetVektori, RowCopyOutsideTheTableLeavesTheOutputs) {
    TarkHetVektori t(20, 20);
    KaksiRyhmaa(t);
    std::string nimi = "ennallaan";
    double d[3] = {7, 8, 9};
    // The table has rows 0 to 5, so 6 and -1 lie outside it; the call returns 0 either way and
    // leaves name and values as they were.
    EXPECT_EQ(t.HaeRivi(6, &nimi, d), 0);
    EXPECT_EQ(t.HaeRivi(-1, &nimi, d), 0);
    EXPECT_EQ(nimi, "ennallaan");
    EXPECT_DOUBLE_EQ(d[0], 7);
    // Row 5 is the last row, B of group 1.
    EXPECT_EQ(t.HaeRivi(5, &nimi, d), 0);
    EXPECT_EQ(nimi, "B");
    EXPECT_DOUBLE_EQ(d[0], 744);
    EXPECT_DOUBLE_EQ(d[1], 21);
    EXPECT_DOUBLE_EQ(d[2], 25);
}

} // namespace
