// The first record and the size of a group are remembered between look-ups; every kind of change
// of the table must show in the next look-up.
#include "data/RakOsaVektori.h"

#include <gtest/gtest.h>

namespace {

void AddComponent(RakOsaVektori& table, int group, int space) {
    const int integers[] = {group, space, 1, -1, 0, 0};
    table.Lisaa(nullptr, nullptr, integers);
}

TEST(GroupLookupAfterChange, FollowsEveryChange) {
    RakOsaVektori table(10, 10);
    AddComponent(table, 1, 0);
    AddComponent(table, 2, 0);
    AddComponent(table, 2, 1);
    ASSERT_EQ(table.RyhmanMaara(2), 2);
    ASSERT_EQ(table.HaeEnsimmainen(2), 1);

    AddComponent(table, 1, 1);
    EXPECT_EQ(table.RyhmanMaara(1), 2);
    EXPECT_EQ(table.HaeEnsimmainen(2), 2);

    // A look-up by another field in between does not mix the two.
    EXPECT_EQ(table.TilanMaara(1, -1), 2);
    const int group = 5;
    table.MuutaKentta(3, 0, nullptr, nullptr, &group);
    EXPECT_EQ(table.RyhmanMaara(2), 1);
    EXPECT_EQ(table.RyhmanMaara(5), 1);
    EXPECT_EQ(table.HaeEnsimmainen(5), 3);

    table.Poista(0);
    EXPECT_EQ(table.HaeEnsimmainen(1), 0);
    EXPECT_EQ(table.RyhmanMaara(1), 1);
    EXPECT_EQ(table.HaeEnsimmainen(5), 2);

    table.Tyhjenna();
    EXPECT_EQ(table.RyhmanMaara(1), 0);
    EXPECT_EQ(table.HaeEnsimmainen(5), -1);
}

} // namespace
