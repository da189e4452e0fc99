/*
 * Tests the functions that repair row references after a space, a temperature group or a radiation
 * group is deleted, or after a space is inserted. A delete is signalled by the marker the table
 * holds, and the functions return 101 when they reset or removed a reference and 0 otherwise. The
 * fixture has spaces T0 to T2 of type 1 at rows 0 to 2 and U3 and U4 of type 2 at rows 3 and 4.
 * Components keep space, temperature, neighbour, radiation group and orientation in integers 1 to
 * 5.
 */
#include "data/Viittaukset.h"
#include "data/KaikkiData.h"
#include "tests/data/ProjectRecords.h"

#include <gtest/gtest.h>

namespace {

using Ints = std::vector<int>;
using Lines = std::vector<std::string>;

// Components of one group, so that they keep the order in which a test adds them.
void AddComponents(KaikkiData& data, const std::vector<ComponentRefs>& viitteet) {
    // Every component gets type 2 and the name K followed by its position.
    for (std::size_t i = 0; i < viitteet.size(); ++i)
        AddComponent(data, ("K" + std::to_string(i)).c_str(), 2, viitteet[i]);
}

class Viittaukset : public testing::Test {
protected:
    void SetUp() override {
        for (const char* nimi : {"T0", "T1", "T2"})
            AddSpace(data, nimi, 1);
        for (const char* nimi : {"U3", "U4"})
            AddSpace(data, nimi, 2);
    }
    // Removes the space and sets the marker that the repair functions read.
    void DeleteSpace(int rivi) {
        data.spaces->Poista(rivi);
        data.spaces->PoistettuRivi = rivi;
    }
    KaikkiData data;
};

TEST_F(Viittaukset, DeletedSpaceWithItsRecordsKeptOrDeleted) {
    struct Tapaus {
        int sailyta;
        Lines nimet;
        Ints tilat;
    };
    const Tapaus tapaukset[] = {
        {1, {"K0", "K1", "K2", "K3", "K4"}, {0, -1, -1, 1, -1}},
        {0, {"K0", "K3", "K4"}, {0, 1, -1}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.sailyta);
        data.components->Tyhjenna();
        data.ventilation->Tyhjenna();
        data.devices->Tyhjenna();
        // The tables are emptied first, so each case starts from the same five rows.
        AddComponents(data, {{.tila = 0}, {.tila = 1}, {.tila = 1}, {.tila = 2}, {.tila = -1}});
        for (const int tila : {0, 1, 1, 2, -1})
            AddVentilation(data, ("K" + std::to_string(data.ventilation->lukumaara())).c_str(), 2, tila);
        for (const int tila : {0, 1, 1, 2, -1})
            AddDevice(data, ("K" + std::to_string(data.devices->lukumaara())).c_str(), tila);
        // Only the marker is set, so the space table keeps all five rows.
        data.spaces->PoistettuRivi = 1;

        // With argument 1, rows in space 1 stay with space -1 and space 2 moves down to 1. With 0
        // those rows are removed, leaving K0, K3 and K4.
        EXPECT_EQ(KorjaaRakosaViittaukset(data, t.sailyta), 101);
        EXPECT_EQ(KorjaaIlmastointiViittaukset(data, t.sailyta), 101);
        EXPECT_EQ(KorjaaSlaiteViittaukset(data, t.sailyta), 101);
        EXPECT_EQ(TextsOf(*data.components, 0), t.nimet);
        EXPECT_EQ(IntsOf(*data.components, 1), t.tilat);
        EXPECT_EQ(TextsOf(*data.ventilation, 0), t.nimet);
        EXPECT_EQ(IntsOf(*data.ventilation, 1), t.tilat);
        EXPECT_EQ(TextsOf(*data.devices, 0), t.nimet);
        EXPECT_EQ(IntsOf(*data.devices, 0), t.tilat);
    }
}

TEST_F(Viittaukset, DeletedNeighbourOnlyLosesTheNeighbour) {
    AddComponents(data, {{.tila = 0, .naapuri = 3}, {.tila = 1, .naapuri = 4}});
    AddVentilation(data, "V", 1, 2, 1, 3);
    // Deleting U3 makes neighbour 3 into -1 and neighbour 4 into 3, while spaces 0 and 1 lie
    // before it and stay.
    DeleteSpace(3);
    EXPECT_EQ(KorjaaRakosaViittaukset(data, 0), 101);
    EXPECT_EQ(KorjaaIlmastointiViittaukset(data, 0), 101);
    EXPECT_EQ(IntsOf(*data.components, 1), (Ints{0, 1}));
    EXPECT_EQ(IntsOf(*data.components, 3), (Ints{-1, 3}));
    EXPECT_EQ(IntsOf(*data.ventilation, 3), Ints{-1});

    data.spaces->PoistettuRivi = 2;
    // No device refers to space 2, so nothing is reset and the result is 0.
    EXPECT_EQ(KorjaaSlaiteViittaukset(data, 0), 0) << "no device in the deleted space";
}

TEST_F(Viittaukset, InsertedSpaceMovesTheRowsAfterIt) {
    AddComponents(
        data,
        {{.tila = 0, .naapuri = 3}, {.tila = 1, .naapuri = -1}, {.tila = 2, .naapuri = 4}, {.tila = -1}});
    AddVentilation(data, "V", 1, 1, 1, 3);
    AddDevice(data, "L0", 0);
    AddDevice(data, "L1", 2);
    data.spaces->LisattyRivi = 1;

    // Every space or neighbour reference at 1 or above moves up one; 0 and -1 stay, so space 2
    // becomes 3 and neighbour 4 becomes 5.
    data.KorjaaViittaukset(1);

    EXPECT_EQ(IntsOf(*data.components, 1), (Ints{0, 2, 3, -1}));
    EXPECT_EQ(IntsOf(*data.components, 3), (Ints{4, -1, 5, -1}));
    EXPECT_EQ(IntsOf(*data.ventilation, 1), Ints{2});
    EXPECT_EQ(IntsOf(*data.ventilation, 3), Ints{4});
    EXPECT_EQ(IntsOf(*data.devices, 0), (Ints{0, 3}));
    // An insertion reports 0, since no reference is reset.
    EXPECT_EQ(KorjaaRakosaViittaukset(data, 1), 0) << "an insertion resets nothing";
}

TEST_F(Viittaukset, DeletedTemperatureGroup) {
    struct Tapaus {
        Ints ennen;
        Ints jalkeen;
        int tulos;
    };
    const Tapaus tapaukset[] = {
        {{1, 2, 3, 5, 0, -1}, {0, 1, 2, 0, 0, -1}, 101},
        {{2, 3, 0, -1}, {1, 2, 0, -1}, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::PrintToString(t.ennen));
        KaikkiData d;
        for (const char* nimi : {"Jaksot", "R1", "R2", "R3"}) {
            const double otsikko[] = {-1.0, 1.0, -1.0};
            d.periods->Lisaa(&nimi, otsikko, nullptr);
        }
        // Four headers give the master and three groups; deleting group 1 leaves 3.
        d.periods->PoistaRyhma(1);
        ASSERT_EQ(d.periods->RyhmienMaara(), 3);
        for (const int lampotila : t.ennen) {
            AddComponent(d, "K", 2, {.tila = 0, .lampotila = lampotila});
            AddVentilation(d, "V", 2, 0, lampotila);
        }
        // In the first case reference 1, to the deleted group, and 5, past the remaining groups,
        // both become 0, 2 and 3 move down one, and the result is 101. The second case only moves
        // references and reports 0.
        EXPECT_EQ(KorjaaRakosaViittaukset(d, 1), t.tulos);
        EXPECT_EQ(KorjaaIlmastointiViittaukset(d, 1), t.tulos);
        EXPECT_EQ(IntsOf(*d.components, 2), t.jalkeen);
        EXPECT_EQ(IntsOf(*d.ventilation, 2), t.jalkeen);
    }
}

TEST_F(Viittaukset, DeletedRadiationGroup) {
    struct Tapaus {
        std::vector<ComponentRefs> ennen;
        Ints ryhmat;
        Ints suunnat;
        int tulos;
    };
    const Tapaus tapaukset[] = {
        {{{.sateily = 2, .suunta = 3}, {.sateily = 0, .suunta = 2}, {.sateily = 1, .suunta = 1}},
         {1, 0, 0},
         {3, 0, 1},
         101},
        // A component without an orientation had no radiation reference to lose.
        {{{.sateily = 2, .suunta = 3}, {.sateily = 0, .suunta = 0}}, {1, 0}, {3, 0}, 0},
    };
    for (const auto& t : tapaukset) {
        KaikkiData d;
        for (const char* nimi : {"S0", "S1", "S2"})
            AddRadiationGroup(d, nimi, 2);
        // After group 0 is removed, references 1 and 2 move down one and keep their orientation. A
        // reference to group 0 with orientation 2 loses the orientation and reports 101.
        d.radiation->PoistaRyhma(0);
        AddComponents(d, t.ennen);
        EXPECT_EQ(KorjaaRakosaViittaukset(d, 1), t.tulos);
        EXPECT_EQ(IntsOf(*d.components, 4), t.ryhmat);
        EXPECT_EQ(IntsOf(*d.components, 5), t.suunnat);
    }

    KaikkiData kaikkiPoistettu;
    AddRadiationGroup(kaikkiPoistettu, "S0", 1);
    kaikkiPoistettu.radiation->PoistaRyhma(0);
    AddComponents(kaikkiPoistettu, {{.sateily = 1, .suunta = 4}});
    // With every group gone, a reference to group 1 loses its orientation as well.
    EXPECT_EQ(KorjaaRakosaViittaukset(kaikkiPoistettu, 1), 101) << "a group beyond the remaining ones";
    EXPECT_EQ(IntsOf(*kaikkiPoistettu.components, 5), Ints{0});
}

TEST_F(Viittaukset, NothingChangesWithoutAMarker) {
    AddComponents(data, {{.tila = 1, .lampotila = 7, .naapuri = 9, .sateily = 8, .suunta = 5}});
    AddDevice(data, "L", 12);
    const std::uint64_t muutokset = data.components->muutoslaskuri();
    // Without any marker set, no reference changes and the change counter stays the same.
    EXPECT_EQ(KorjaaRakosaViittaukset(data, 0), 0);
    EXPECT_EQ(KorjaaSlaiteViittaukset(data, 0), 0);
    EXPECT_EQ(data.components->muutoslaskuri(), muutokset);
    EXPECT_EQ(data.components->Alkio(0)->kokonaiset, (Ints{2, 1, 7, 9, 8, 5}));
    EXPECT_EQ(IntsOf(*data.devices, 0), Ints{12});
}

} // namespace
