/*
 * Tests check TEnergiaLaskenta, which reads a KaikkiData container attached with AsetaData and
 * computes coefficients and energies per record and period. Small structs with defaults describe
 * spaces, components, ventilation or hot-water records and devices. Overloads of Lisaa pack them
 * into the value and code arrays of each table's Lisaa, and Jaksot and Sateily build the period
 * and radiation tables. The fixture's Liita attaches the container. Most tests add records,
 * attach, then call the Laske methods. Period 0 means the sum of all periods, later numbers single
 * periods, and a row or period out of range gives 0.
 */
#include "calc/TEnergiaLaskenta.h"

#include "data/KaikkiData.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

struct Tila {
    // 1 for a heated space; the tests use 2 for an unheated neighbour, which the window's space
    // list also leaves out.
    int laji = 1;
    double tilavuus = 0.0;
    double n50 = 0.0;
    double e = 0.0;
    double ala = 0.0;
    double kuorma = 0.0;
};

struct RakOsa {
    double u = 1.0;
    double ala = 1.0;
    double maara = 1.0;
    std::array<double, 3> aurinko = {0.0, 0.0, 0.0};
    int tila = 0;
    int ryhma = 1;
    // -1 for no neighbour; otherwise the index of the unheated space behind the component, whose b
    // factor scales the loss.
    int naapuri = -1;
    int sateilyryhma = 0;
    int suunta = 0;
};

struct Iv {
    int tyyppi = 1;
    int tila = 0;
    int ryhma = 1;
    int naapuri = -1;
    // Only d[0] matters for type 1: H = 0.34 × d[0] × volume, e.g. 0.34 × 0.5 × 200 = 34 W/K.
    std::array<double, 5> d = {0.0, 0.0, 100.0, 0.0, 220.0};
};

struct Laite {
    double teho = 0.0;
    double kaytto = 0.0;
    double maara = 1.0;
    int yksikko = 0;
    int tila = 0;
};

// Tolerance for sums that need not be exact in floating point.
constexpr double kTarkkuus = 1e-9;

// Volume, n50, e, floor area and load go to slots 0, 1, 2, 4 and 5 of the space row; the kind goes
// as the code.
int Lisaa(KaikkiData& data, const Tila& t) {
    const double d[] = {t.tilavuus, t.n50, t.e, 0.0, t.ala, t.kuorma, 0.0, 0.0, 1.0, 0.0};
    return data.spaces->Lisaa(nullptr, d, &t.laji);
}

int Lisaa(KaikkiData& data, const RakOsa& r) {
    const double d[] = {r.u, r.ala, 0.0, 0.0, r.maara, r.aurinko[0], r.aurinko[1], r.aurinko[2], 0.0, 0.0};
    const int i[] = {2, r.tila, r.ryhma, r.naapuri, r.sateilyryhma, r.suunta};
    return data.components->Lisaa(nullptr, d, i);
}

int Lisaa(KaikkiData& data, const Iv& v) {
    const int i[] = {v.tyyppi, v.tila, v.ryhma, v.naapuri};
    return data.ventilation->Lisaa(nullptr, v.d.data(), i);
}

int Lisaa(KaikkiData& data, const Laite& l) {
    const double d[] = {l.teho, l.kaytto, l.maara};
    const int i[] = {l.tila, 0, l.yksikko};
    return data.devices->Lisaa(nullptr, d, i);
}

// The master group with the given hours and temperature group 1 with indoor 21 degrees and the
// given outdoor temperatures.
void Jaksot(KaikkiData& data, const std::vector<double>& tunnit, const std::vector<double>& ulko) {
    const int tagi = 0;
    // Header row of a group, written before that group's period rows.
    const double otsikko[] = {-1.0, 1.0, -1.0};
    // Group 0 and temperature group 1 get the same periods, so both give the same hours and
    // temperatures.
    for (int ryhma = 0; ryhma < 2; ++ryhma) {
        data.periods->Lisaa(nullptr, otsikko, &tagi);
        for (size_t r = 0; r < tunnit.size(); ++r) {
            const double rivi[] = {tunnit[r], 21.0, ulko[r]};
            data.periods->Lisaa(nullptr, rivi, &tagi);
        }
    }
}

// Radiation group 0: one row per period, MJ/m2 on horizontal, south, west, north and east.
void Sateily(KaikkiData& data, const std::vector<std::array<double, 5>>& rivit) {
    const int tagi = 0;
    const double otsikko[] = {-1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    data.radiation->Lisaa(nullptr, otsikko, &tagi);
    for (const auto& arvot : rivit) {
        // Each radiation row starts with 720, ahead of the five directions.
        const double rivi[] = {720.0, arvot[0], arvot[1], arvot[2], arvot[3], arvot[4]};
        data.radiation->Lisaa(nullptr, rivi, &tagi);
    }
}

class TEnergiaLaskentaTest : public testing::Test {
protected:
    // Attaching reads the tables at call time, so records added afterwards still count, as later
    // tests show.
    void Liita() { laskenta.AsetaData(&data); }

    // Heated space 0 next to unheated space 1, one period of 720 h at 26 degrees difference, and one
    // record of every kind, so that every term has something to give.
    void TaysiProjekti() {
        Lisaa(data, Tila{.tilavuus = 255.0, .n50 = 1.0, .e = 0.07, .ala = 100.0, .kuorma = 5.0});
        Lisaa(data, Tila{.laji = 2, .tilavuus = 50.0});
        Jaksot(data, {720.0}, {-5.0});
        Sateily(data, {{0.0, 100.0, 0.0, 0.0, 0.0}});
        // The window faces direction 2 with 100 MJ/m2 and has unheated space 1 as its neighbour;
        // the wall in space 1 gives the neighbour a loss, so b is below 1.
        Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .aurinko = {0.5, 0.9, 0.7}, .naapuri = 1, .suunta = 2});
        Lisaa(data, RakOsa{.u = 1.0, .ala = 30.0, .tila = 1, .ryhma = -1});
        Lisaa(data, Iv{.tyyppi = 2, .d = {0.1, 300.0, 80.0, 50.0, 100.0}});
        Lisaa(data, Iv{.tyyppi = 3, .d = {50.0, 55.0, 5.0, 0.0, 220.0}});
        Lisaa(data, Laite{.teho = 60.0, .kaytto = 3.0, .maara = 2.0, .yksikko = 1});
    }

    // One term of each kind for the first record, period 0; electricity is asked once for fans and
    // once for devices, and hot water for record 1, the type-3 row.
    std::vector<double> KaikkiTermit() const {
        return {
            laskenta.LaskeRakOsaH(0),       laskenta.LaskeRakOsaHb(0),     laskenta.LaskeRakOsaHavio(0, 0),
            laskenta.LaskeIvH(0),           laskenta.LaskeIvHb(0),         laskenta.LaskeIvHavio(0, 0),
            laskenta.LaskeSahko(0, -1, 0),  laskenta.LaskeSahko(-1, 0, 0), laskenta.LaskeSateilyKuorma(0, 0),
            laskenta.LaskeSisaKuorma(0, 0), laskenta.LaskeTilanH(0),       laskenta.LaskeKayttovesi(1, 0)};
    }

    KaikkiData data;
    TEnergiaLaskenta laskenta;
};

TEST_F(TEnergiaLaskentaTest, EveryTermIsNeutralUntilAllSixTablesAreAttached) {
    TaysiProjekti();
    const auto neutraali = [this] {
        // Until a full container is attached, b is 1 and every term below is 0.
        EXPECT_FALSE(laskenta.DataKunnossa());
        EXPECT_EQ(laskenta.LaskeBKerroin(0, 1), 1.0);
        for (double termi : KaikkiTermit())
            EXPECT_EQ(termi, 0.0);
    };
    neutraali();

    // A null container before any attach stays neutral too.
    laskenta.AsetaData(nullptr);
    neutraali();

    KaikkiData vajaa;
    // Removing the devices table alone is enough to keep everything neutral.
    vajaa.devices.reset();
    laskenta.AsetaData(&vajaa);
    neutraali();

    Liita();
    EXPECT_TRUE(laskenta.DataKunnossa());
    EXPECT_NE(laskenta.LaskeBKerroin(0, 1), 1.0);
    for (double termi : KaikkiTermit())
        EXPECT_GT(termi, 0.0);
}

TEST_F(TEnergiaLaskentaTest, AttachingKeepsTablesTheContainerLacksAndAlwaysTakesTheSwitches) {
    TaysiProjekti();
    Liita();
    // Null after an attach keeps the tables held, so Hb is still 10 × 0.75 = 7.5.
    laskenta.AsetaData(nullptr);
    EXPECT_DOUBLE_EQ(laskenta.LaskeRakOsaHb(0), 7.5);

    KaikkiData muu;
    muu.spaces.reset();
    muu.bFactorComponents = 0;
    Lisaa(muu, Iv{.tyyppi = 1, .d = {1.0}});
    // muu has no spaces table, so the spaces of data stay; its own ventilation and component
    // tables replace those of data, and its switches replace the old ones.
    laskenta.AsetaData(&muu);
    EXPECT_TRUE(laskenta.DataKunnossa());
    // The space's volume still comes from the first project, the record from the second.
    EXPECT_NEAR(laskenta.LaskeIvH(0), 0.34 * 255.0, kTarkkuus);
    EXPECT_EQ(laskenta.LaskeRakOsaH(0), 0.0);

    Lisaa(muu, RakOsa{.u = 0.5, .ala = 20.0, .naapuri = 1});
    Lisaa(muu, RakOsa{.u = 1.0, .ala = 30.0, .tila = 1});
    // Components added after attaching are read; with muu's switch 0, b is not applied and Hb is
    // the full 0.5 × 20.
    EXPECT_DOUBLE_EQ(laskenta.LaskeRakOsaHb(0), 10.0);
}

TEST_F(TEnergiaLaskentaTest, BFactorOfAnUnheatedNeighbour) {
    Lisaa(data, Tila{});
    Lisaa(data, Tila{.laji = 2});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .naapuri = 1});
    Lisaa(data, RakOsa{.u = 1.0, .ala = 30.0, .tila = 1, .ryhma = -1});

    struct Tapaus {
        int kytkin;
        double hb;
    };
    // Only a switch of exactly 1 applies the factor.
    for (const Tapaus& t : {Tapaus{1, 7.5}, Tapaus{0, 10.0}, Tapaus{2, 10.0}, Tapaus{-1, 10.0}}) {
        SCOPED_TRACE(t.kytkin);
        data.bFactorComponents = t.kytkin;
        Liita();
        // b = 30 / (10 + 30) = 0.75 from the neighbour's 30 W/K to outside and the 10 W/K into it;
        // the factor itself does not depend on the switch.
        EXPECT_DOUBLE_EQ(laskenta.LaskeBKerroin(0, 1), 0.75);
        EXPECT_DOUBLE_EQ(laskenta.LaskeRakOsaH(0), 10.0);
        EXPECT_DOUBLE_EQ(laskenta.LaskeRakOsaHb(0), t.hb);
        EXPECT_DOUBLE_EQ(laskenta.LaskeTilanH(0), t.hb);
        // The unheated space's own component has no neighbour.
        EXPECT_DOUBLE_EQ(laskenta.LaskeRakOsaHb(1), 30.0);
    }
}

TEST_F(TEnergiaLaskentaTest, BFactorFollowsEditsWithoutReattaching) {
    Lisaa(data, Tila{});
    Lisaa(data, Tila{.laji = 2});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .naapuri = 1});
    Lisaa(data, RakOsa{.u = 1.0, .ala = 30.0, .tila = 1, .ryhma = -1});
    Liita();
    EXPECT_DOUBLE_EQ(laskenta.LaskeBKerroin(0, 1), 0.75);
    const double ala = 10.0;
    // Area 30 becomes 10, so b = 10 / (10 + 10) = 0.5 with no new attach; removing the record
    // leaves the neighbour losing nothing, and b = 1.
    data.components->MuutaKentta(1, 1, nullptr, &ala, nullptr);
    EXPECT_DOUBLE_EQ(laskenta.LaskeBKerroin(0, 1), 0.5);
    data.components->Poista(1);
    EXPECT_DOUBLE_EQ(laskenta.LaskeBKerroin(0, 1), 1.0);
}

TEST_F(TEnergiaLaskentaTest, BFactorIsOneWhenTheUnheatedSpaceLosesNothing) {
    Lisaa(data, Tila{});
    Lisaa(data, Tila{.laji = 2});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .naapuri = 1});
    Liita();
    EXPECT_EQ(laskenta.LaskeBKerroin(0, 1), 1.0);
    EXPECT_DOUBLE_EQ(laskenta.LaskeRakOsaHb(0), 10.0);
    // A neighbour index with no space also gives b = 1.
    EXPECT_EQ(laskenta.LaskeBKerroin(0, 99), 1.0);
}

TEST_F(TEnergiaLaskentaTest, BFactorStaysDefinedForCoefficientsBeyondTheRangeOfDoubles) {
    Lisaa(data, Tila{});
    Lisaa(data, Tila{.laji = 2});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .naapuri = 1});
    Lisaa(data, RakOsa{.u = std::numeric_limits<double>::max(), .ala = 30.0, .tila = 1});
    Liita();
    // The neighbour's coefficient overflows to infinity, and b falls back to 1 instead of becoming
    // undefined.
    EXPECT_EQ(laskenta.LaskeBKerroin(0, 1), 1.0);
}

// Heated space 0 loses 10 W/K through a wall and 34 W/K by ventilation into unheated space 1, which
// loses 98 W/K through its components and 34 W/K by its own ventilation: b = 132 / 176.
TEST_F(TEnergiaLaskentaTest, EachSwitchAppliesToItsOwnRecords) {
    Lisaa(data, Tila{.tilavuus = 200.0});
    Lisaa(data, Tila{.laji = 2, .tilavuus = 200.0});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .naapuri = 1});
    Lisaa(data, RakOsa{.u = 1.0, .ala = 98.0, .tila = 1, .ryhma = -1});
    Lisaa(data, Iv{.naapuri = 1, .d = {0.5}});
    Lisaa(data, Iv{.tila = 1, .ryhma = -1, .d = {0.5}});

    struct Tapaus {
        int rakenteet;
        int ilmanvaihto;
        double rakOsaHb;
        double ivHb;
    };
    // Hb of ventilation is 34 × 0.75 = 25.5 when its switch is 1; the component and ventilation
    // switches act independently.
    for (const Tapaus& t : {Tapaus{1, 1, 7.5, 25.5}, Tapaus{0, 1, 10.0, 25.5}, Tapaus{1, 0, 7.5, 34.0},
                            Tapaus{0, 0, 10.0, 34.0}}) {
        SCOPED_TRACE(testing::Message() << t.rakenteet << " " << t.ilmanvaihto);
        data.bFactorComponents = t.rakenteet;
        data.bFactorVentilation = t.ilmanvaihto;
        Liita();
        EXPECT_DOUBLE_EQ(laskenta.LaskeBKerroin(0, 1), 0.75);
        EXPECT_DOUBLE_EQ(laskenta.LaskeRakOsaHb(0), t.rakOsaHb);
        EXPECT_NEAR(laskenta.LaskeIvH(0), 34.0, kTarkkuus);
        EXPECT_NEAR(laskenta.LaskeIvHb(0), t.ivHb, kTarkkuus);
        EXPECT_NEAR(laskenta.LaskeTilanH(0), t.rakOsaHb + t.ivHb, kTarkkuus);
    }
}

TEST_F(TEnergiaLaskentaTest, VentilationCoefficientsByType) {
    Lisaa(data, Tila{.tilavuus = 200.0});
    Lisaa(data, Tila{.tilavuus = 255.0, .n50 = 1.0, .e = 0.07});
    struct Tapaus {
        Iv iv;
        double h;
    };
    // Both type-2 rows are in the 255 m3 space and differ only in d[2], 100 against 80. Types 3
    // and 4 give no coefficient.
    const Tapaus tapaukset[] = {
        {Iv{.tyyppi = 1, .d = {0.5}}, 34.0},
        {Iv{.tyyppi = 2, .tila = 1, .d = {0.1, 300.0, 100.0, 50.0, 100.0}}, 57.069},
        {Iv{.tyyppi = 2, .tila = 1, .d = {0.1, 300.0, 80.0, 50.0, 100.0}}, 47.3892},
        {Iv{.tyyppi = 3, .d = {50.0, 55.0, 5.0, 0.0, 220.0}}, 0.0},
        {Iv{.tyyppi = 4, .d = {0.5}}, 0.0},
    };
    for (const Tapaus& t : tapaukset) {
        // The table is emptied each round so that only the case's record is at index 0.
        data.ventilation->Tyhjenna();
        Lisaa(data, t.iv);
        Liita();
        SCOPED_TRACE(t.iv.tyyppi);
        EXPECT_NEAR(laskenta.LaskeIvH(0), t.h, kTarkkuus);
        EXPECT_NEAR(laskenta.LaskeIvHb(0), t.h, kTarkkuus);
    }
}

// Periods of 720 h at 26 degrees difference and 744 h that is warmer outside: 18720 K h in all.
TEST_F(TEnergiaLaskentaTest, HeatLossesFollowTheRecordsTemperatureGroup) {
    Lisaa(data, Tila{.tilavuus = 200.0});
    Lisaa(data, Tila{.laji = 2});
    Jaksot(data, {720.0, 744.0}, {-5.0, 25.0});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .ryhma = 0});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .ryhma = -1});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .ryhma = 7});
    Lisaa(data, RakOsa{.u = 0.5, .ala = 20.0, .naapuri = 1});
    Lisaa(data, RakOsa{.u = 1.0, .ala = 30.0, .tila = 1, .ryhma = -1});
    Lisaa(data, Iv{.d = {0.5}});
    Lisaa(data, Iv{.ryhma = 0, .d = {0.5}});
    Liita();

    // Component 0: 10 W/K × 720 h × 26 K = 187.2 kWh; the warmer period adds nothing, so period 0
    // equals period 1.
    EXPECT_NEAR(laskenta.LaskeRakOsaHavio(0, 0), 187.2, kTarkkuus);
    EXPECT_NEAR(laskenta.LaskeRakOsaHavio(0, 1), 187.2, kTarkkuus);
    // Period 2 is outside warm and period 3 does not exist; both give 0.
    EXPECT_EQ(laskenta.LaskeRakOsaHavio(0, 2), 0.0);
    EXPECT_EQ(laskenta.LaskeRakOsaHavio(0, 3), 0.0);
    // Records 2 and 3 name groups -1 and 7, which have no periods, and record 1 is counted at 0
    // here.
    for (int k : {1, 2, 3})
        EXPECT_EQ(laskenta.LaskeRakOsaHavio(k, 0), 0.0) << k;
    EXPECT_EQ(laskenta.LaskeRakOsaHavio(5, 0), 0.0);
    // The loss through the unheated neighbour is reduced by b.
    EXPECT_NEAR(laskenta.LaskeRakOsaHavio(4, 0), 7.5 * 18.72, kTarkkuus);
    EXPECT_NEAR(laskenta.LaskeIvHavio(0, 0), 34.0 * 18.72, kTarkkuus);
    EXPECT_EQ(laskenta.LaskeIvHavio(1, 0), 0.0);

    // Records without a group lose nothing but still count in the space's coefficient.
    EXPECT_NEAR(laskenta.LaskeTilanH(0), 4 * 10.0 + 7.5 + 2 * 34.0, kTarkkuus);
    EXPECT_NEAR(laskenta.LaskeTilanH(1), 30.0, kTarkkuus);
}

TEST_F(TEnergiaLaskentaTest, SolarGainThroughAWindow) {
    Lisaa(data, Tila{});
    Jaksot(data, {720.0, 720.0}, {-5.0, -5.0});
    Sateily(data, {{0.0, 100.0, 0.0, 0.0, 0.0}, {0.0, 60.0, 0.0, 0.0, 0.0}});
    Lisaa(data, RakOsa{.ala = 2.0, .aurinko = {0.5, 0.9, 0.7}, .suunta = 2});
    Lisaa(data, RakOsa{.ala = 2.0, .aurinko = {0.5, 0.9, 0.7}, .suunta = 0});
    Lisaa(data, RakOsa{.ala = 2.0, .aurinko = {0.5, 0.9, 0.7}, .suunta = 6});
    Lisaa(data, RakOsa{.ala = 2.0, .aurinko = {0.5, 0.9, 0.7}, .sateilyryhma = 1, .suunta = 2});
    Lisaa(data, RakOsa{.ala = 1.0, .maara = 2.0, .aurinko = {0.5, 0.9, 0.7}, .ryhma = 0, .suunta = 2});
    Liita();

    // 2 m2 × 100 MJ/m2 × 0.5 × 0.9 × 0.7 = 63 MJ = 17.5 kWh; period 0 adds the second period's 60,
    // giving a factor of 1.6.
    EXPECT_NEAR(laskenta.LaskeSateilyKuorma(0, 1), 17.5, kTarkkuus);
    EXPECT_NEAR(laskenta.LaskeSateilyKuorma(0, 0), 17.5 * 1.6, kTarkkuus);
    // Period 3 does not exist; records 1 to 3 face direction 0 or 6 or use radiation group 1,
    // which has no rows.
    EXPECT_EQ(laskenta.LaskeSateilyKuorma(0, 3), 0.0);
    EXPECT_EQ(laskenta.LaskeSateilyKuorma(1, 1), 0.0);
    EXPECT_EQ(laskenta.LaskeSateilyKuorma(2, 1), 0.0);
    EXPECT_EQ(laskenta.LaskeSateilyKuorma(3, 1), 0.0);
    // Count multiplies the area; the temperature group plays no part.
    EXPECT_NEAR(laskenta.LaskeSateilyKuorma(4, 1), 17.5, kTarkkuus);
}

TEST_F(TEnergiaLaskentaTest, InternalGainOfASpace) {
    Lisaa(data, Tila{.ala = 100.0, .kuorma = 5.0});
    Jaksot(data, {720.0, 744.0}, {-5.0, 25.0});
    Liita();
    // 100 m2 × 5 W/m2 × 720 h = 360 kWh; period 0 covers 1464 h, though period 2 is warmer
    // outside.
    EXPECT_NEAR(laskenta.LaskeSisaKuorma(0, 1), 360.0, kTarkkuus);
    EXPECT_NEAR(laskenta.LaskeSisaKuorma(0, 0), 0.5 * 1464.0, kTarkkuus);
    EXPECT_EQ(laskenta.LaskeSisaKuorma(0, 3), 0.0);
}

TEST_F(TEnergiaLaskentaTest, ElectricityOfFansAndDevices) {
    Lisaa(data, Tila{});
    Jaksot(data, {720.0}, {-5.0});
    Lisaa(data, Iv{.tyyppi = 1, .d = {0.5, 0.0, 100.0, 0.0, 220.0}});
    Lisaa(data, Iv{.tyyppi = 2, .d = {0.1, 300.0, 80.0, 50.0, 100.0}});
    Lisaa(data, Iv{.tyyppi = 3, .d = {50.0, 55.0, 5.0, 0.0, 220.0}});
    Lisaa(data, Laite{.teho = 60.0, .kaytto = 3.0, .maara = 2.0, .yksikko = 1});
    Liita();

    EXPECT_EQ(laskenta.LaskeSahko(-1, -1, 0), 0.0);
    EXPECT_EQ(laskenta.LaskeSahko(0, -1, 0), 0.0);
    // Record 1, the type-2 row, gives 0.8 × 100 × 0.72 for its period; type 1 (record 0) and type
    // 3 (record 2) give nothing, nor does the missing period 2.
    EXPECT_NEAR(laskenta.LaskeSahko(1, -1, 0), 0.8 * 100.0 * 0.72, kTarkkuus);
    EXPECT_NEAR(laskenta.LaskeSahko(1, -1, 1), 0.8 * 100.0 * 0.72, kTarkkuus);
    EXPECT_EQ(laskenta.LaskeSahko(1, -1, 2), 0.0);
    EXPECT_EQ(laskenta.LaskeSahko(2, -1, 0), 0.0);
    // Device 0 alone gives 10.8, which equals 60 × 3 × 2 × 30 / 1000.
    EXPECT_NEAR(laskenta.LaskeSahko(-1, 0, 0), 10.8, kTarkkuus);
    // A device row replaces the fans; a device row outside the table does not.
    EXPECT_NEAR(laskenta.LaskeSahko(1, 0, 0), 10.8, kTarkkuus);
    EXPECT_NEAR(laskenta.LaskeSahko(1, 1, 0), 0.8 * 100.0 * 0.72, kTarkkuus);
}

TEST_F(TEnergiaLaskentaTest, HotWaterEnergy) {
    Lisaa(data, Tila{});
    Jaksot(data, {8760.0}, {-5.0});
    Lisaa(data, Iv{.tyyppi = 3, .d = {50.0, 55.0, 5.0, 0.0, 220.0}});
    Lisaa(data, Iv{.tyyppi = 3, .d = {50.0, 55.0, 60.0, 0.0, 220.0}});
    Lisaa(data, Iv{.tyyppi = 3, .ryhma = 0, .d = {50.0 / 365.0, 55.0, 5.0, 2.9, 220.0}});
    Lisaa(data, Iv{.tyyppi = 3, .ryhma = -1, .d = {50.0 / 8760.0, 55.0, 5.0, 9.0, 220.0}});
    Liita();

    // Volume 50 times 4180 times the difference 55 − 5, over 3600.
    const double vuosi = 50.0 * 4180.0 * 50.0 / 3600.0;
    EXPECT_NEAR(laskenta.LaskeKayttovesi(0, 0), vuosi, kTarkkuus);
    EXPECT_NEAR(laskenta.LaskeKayttovesi(0, 0), 2902.78, 0.005);
    EXPECT_NEAR(laskenta.LaskeKayttovesi(0, 1), vuosi, kTarkkuus);
    // Record 1 has 60 against 55 in d[1] and gives nothing.
    EXPECT_EQ(laskenta.LaskeKayttovesi(1, 0), 0.0);
    // Per day (2.9 truncated) and an unknown code read as m3/h; no temperature group needed.
    EXPECT_NEAR(laskenta.LaskeKayttovesi(2, 0), vuosi, kTarkkuus);
    EXPECT_NEAR(laskenta.LaskeKayttovesi(3, 0), vuosi, kTarkkuus);
    // A ventilation record sorts in front of the hot water and is none itself.
    Lisaa(data, Iv{.tyyppi = 1, .d = {0.5}});
    EXPECT_EQ(laskenta.LaskeKayttovesi(0, 0), 0.0);
}

TEST_F(TEnergiaLaskentaTest, APeriodOfNoHoursGivesNothing) {
    TaysiProjekti();
    data.periods->Tyhjenna();
    // Period 1 has 720 h and period 2 none; period 0, the sum, then equals period 1.
    Jaksot(data, {720.0, 0.0}, {-5.0, -5.0});
    Liita();
    for (int p : {0, 1}) {
        SCOPED_TRACE(p);
        EXPECT_GT(laskenta.LaskeRakOsaHavio(0, p), 0.0);
        EXPECT_GT(laskenta.LaskeIvHavio(0, p), 0.0);
        EXPECT_GT(laskenta.LaskeSahko(0, -1, p), 0.0);
        EXPECT_GT(laskenta.LaskeSahko(-1, 0, p), 0.0);
        EXPECT_GT(laskenta.LaskeSisaKuorma(0, p), 0.0);
        EXPECT_GT(laskenta.LaskeKayttovesi(1, p), 0.0);
    }
    EXPECT_EQ(laskenta.LaskeRakOsaHavio(0, 2), 0.0);
    EXPECT_EQ(laskenta.LaskeIvHavio(0, 2), 0.0);
    EXPECT_EQ(laskenta.LaskeSahko(0, -1, 2), 0.0);
    EXPECT_EQ(laskenta.LaskeSahko(-1, 0, 2), 0.0);
    EXPECT_EQ(laskenta.LaskeSisaKuorma(0, 2), 0.0);
    EXPECT_EQ(laskenta.LaskeKayttovesi(1, 2), 0.0);
    EXPECT_EQ(laskenta.LaskeSisaKuorma(0, 0), laskenta.LaskeSisaKuorma(0, 1));
}

TEST_F(TEnergiaLaskentaTest, RowsOutsideTheTablesGiveNothing) {
    TaysiProjekti();
    Liita();
    // The project has two records of each list, so 2 and 1000 are past the end and -1 is before
    // it.
    for (int k : {-1, 2, 1000}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(laskenta.LaskeRakOsaH(k), 0.0);
        EXPECT_EQ(laskenta.LaskeRakOsaHb(k), 0.0);
        EXPECT_EQ(laskenta.LaskeRakOsaHavio(k, 0), 0.0);
        EXPECT_EQ(laskenta.LaskeSateilyKuorma(k, 0), 0.0);
        EXPECT_EQ(laskenta.LaskeIvH(k), 0.0);
        EXPECT_EQ(laskenta.LaskeIvHb(k), 0.0);
        EXPECT_EQ(laskenta.LaskeIvHavio(k, 0), 0.0);
        EXPECT_EQ(laskenta.LaskeKayttovesi(k, 0), 0.0);
        EXPECT_EQ(laskenta.LaskeSahko(k, -1, 0), 0.0);
        EXPECT_EQ(laskenta.LaskeSahko(-1, k, 0), 0.0);
        EXPECT_EQ(laskenta.LaskeSisaKuorma(k, 0), 0.0);
        EXPECT_EQ(laskenta.LaskeTilanH(k), 0.0);
    }
}

} // namespace
