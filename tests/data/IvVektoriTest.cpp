/*
 * Tests the ventilation table IvVektori. It checks that records are grouped by ascending type,
 * with a later record of the same type placed after the earlier ones. It also checks lookups of
 * the first index of a type, counts by type and by space, the shape of an eleven-field text row,
 * and hot-water flow derived from consumption and a unit code. LisaaIv fills every field with
 * fixed values except the ones a test varies.
 */
#include "data/IvVektori.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one record from two texts, five reals and four integers. The name is text 0, consumption
// is real 0, the unit code is real 3, the type is integer 0 and the space is integer 1. It returns
// what Lisaa returns, which the tests read as the index where the record landed.
int LisaaIv(IvVektori& taulu, const char* nimi, int tyyppi, int tila = 0, double kulutus = 0.0,
            double yksikko = 0.0) {
    const char* tekstit[] = {nimi, "?"};
    const double reaalit[] = {kulutus, 55.0, 5.0, yksikko, 220.0};
    const int kokonaiset[] = {tyyppi, tila, 1, -1};
    return taulu.Lisaa(tekstit, reaalit, kokonaiset);
}

std::vector<std::string> Nimet(const IvVektori& taulu) {
    std::vector<std::string> nimet;
    for (int i = 0; i < taulu.lukumaara(); ++i) {
        std::string nimi;
        // Only the text output is wanted, so the real and integer outputs are null.
        taulu.HaeKentta(i, 0, &nimi, nullptr, nullptr);
        nimet.push_back(nimi);
    }
    return nimet;
}

TEST(IvVektori, KeepsTypesInOrderOfAddition) {
    IvVektori taulu(10, 10);
    EXPECT_EQ(LisaaIv(taulu, "vesi", 3), 0);
    EXPECT_EQ(LisaaIv(taulu, "kone1", 2), 0);
    EXPECT_EQ(LisaaIv(taulu, "painovoima", 1), 0);
    // vesi (type 3) lands at 0. kone1 (type 2) goes in front of it at 0, and painovoima (type 1)
    // goes in front of both at 0. kone2 follows kone1, so it lands at 2.
    EXPECT_EQ(LisaaIv(taulu, "kone2", 2), 2);
    EXPECT_EQ(Nimet(taulu), (std::vector<std::string>{"painovoima", "kone1", "kone2", "vesi"}));
}

TEST(IvVektori, LookupsByTypeAndSpace) {
    IvVektori taulu(10, 10);
    LisaaIv(taulu, "n0", 1, 0);
    LisaaIv(taulu, "m0", 2, 0);
    LisaaIv(taulu, "m1", 2, 1);
    LisaaIv(taulu, "w0", 3, 0);
    LisaaIv(taulu, "w0b", 3, 0);

    EXPECT_EQ(taulu.HaeEnsimmainen(1), 0);
    EXPECT_EQ(taulu.HaeEnsimmainen(2), 1);
    EXPECT_EQ(taulu.HaeEnsimmainen(3), 3);
    EXPECT_EQ(taulu.HaeEnsimmainen(4), -1);
    EXPECT_EQ(taulu.TyypinMaara(2), 2);
    EXPECT_EQ(taulu.TyypinMaara(0), 0);
    // A type of -1 counts every type in the space: n0, m0, w0 and w0b give 4. The pair (1, 1)
    // gives 0 because m1 is type 2.
    EXPECT_EQ(taulu.TilanMaara(0, -1), 4);
    EXPECT_EQ(taulu.TilanMaara(0, 3), 2);
    EXPECT_EQ(taulu.TilanMaara(1, 1), 0);
    EXPECT_EQ(taulu.TilanMaara(5, -1), 0);

    IvVektori tyhja(10, 10);
    EXPECT_EQ(tyhja.HaeEnsimmainen(1), -1);
    EXPECT_EQ(tyhja.TyypinMaara(1), 0);
}

TEST(IvVektori, RowHasTheVentilationShape) {
    IvVektori taulu(10, 10);
    // Two texts, five reals and four integers make eleven fields. The row written back has reals
    // at three decimals, as requested by the last argument. Dropping the last integer makes the
    // row fail with -1.
    ASSERT_EQ(taulu.LueRivi("Kone;?;0.100;300.000;80.000;50.000;220.000;2;0;1;-1"), 0);
    std::string rivi;
    taulu.TietueRiviksi(0, &rivi, 3);
    EXPECT_EQ(rivi, "Kone;?;0.100;300.000;80.000;50.000;220.000;2;0;1;-1");
    EXPECT_EQ(taulu.LueRivi("Kone;?;0.1;300;80;50;220;2;0;1"), -1);
}

struct YksikkoTapaus {
    double koodi;
    double m3h; // flow of a consumption of 8760 in that unit
};

TEST(IvVektori, HotWaterUnitsGiveCubicMetresPerHour) {
    // The unit code is truncated towards zero, and any code outside 0 to 5 counts as m3/h. For
    // example, code 1 spreads the yearly 8760 over a month of 744 hours, and code 4 also divides
    // by 1000 for litres.
    const YksikkoTapaus tapaukset[] = {
        {0.0, 1.0},               // m3 per year
        {1.0, 8760.0 / 744.0},    // m3 per month
        {2.0, 8760.0 / 24.0},     // m3 per day
        {2.9, 8760.0 / 24.0},     // truncated to a day
        {3.0, 8760.0},            // m3 per hour
        {4.0, 8760.0 / 744000.0}, // litres per month
        {5.0, 8760.0 / 24000.0},  // litres per day
        {5.99, 8760.0 / 24000.0},
        {6.0, 8760.0}, // no unit: taken as m3/h
        {-1.0, 8760.0},
        {-0.5, 1.0},    // truncation towards zero
        {1e12, 8760.0}, // beyond the integers
        {-1e12, 8760.0},
    };
    IvVektori taulu(10, 10);
    for (const auto& t : tapaukset) {
        taulu.Tyhjenna();
        LisaaIv(taulu, "vesi", 3, 0, 8760.0, t.koodi);
        // The tolerance is relative to the expected flow, because the flows span from about 0.01
        // up to 8760.
        EXPECT_NEAR(taulu.HotWaterFlow(0), t.m3h, 1e-9 * t.m3h) << "code " << t.koodi;
    }
    EXPECT_EQ(IvVektori::HotWaterUnitCode(2.9), 2);
    // After the loop the table holds one record, so index 1 is past the end. Both it and a
    // negative index give 0.
    EXPECT_EQ(taulu.HotWaterFlow(1), 0.0);
    EXPECT_EQ(taulu.HotWaterFlow(-1), 0.0);
}

} // namespace
