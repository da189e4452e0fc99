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

// A record changed in place keeps what is known of the order and the groups only while its group
// stays: a paste changes the space of each row right after adding it.
TEST(GroupLookupAfterChange, ChangeInPlaceKeepsOrChangesTheGroups) {
    RakOsaVektori table(10, 10);
    for (const int group : {1, 1, 2, 2})
        AddComponent(table, group, 0);
    ASSERT_EQ(table.RyhmanMaara(1), 2);

    // Another space, the same group: look-ups and the place of the next record stay right.
    const int otherSpace[] = {1, 3, 1, -1, 0, 0};
    table.MuutaTietue(1, nullptr, nullptr, otherSpace);
    EXPECT_EQ(table.RyhmanMaara(1), 2);
    EXPECT_EQ(table.HaeEnsimmainen(2), 2);
    EXPECT_EQ(table.TilanMaara(3, -1), 1);
    const int added[] = {1, 4, 1, -1, 0, 0};
    EXPECT_EQ(table.Lisaa(nullptr, nullptr, added), 2);
    EXPECT_EQ(table.HaeEnsimmainen(2), 3);

    // Another group out of order: the next record goes before the first greater group, found by
    // walking the table, and the groups are counted again.
    const int laterGroup[] = {3, 3, 1, -1, 0, 0};
    table.MuutaTietue(1, nullptr, nullptr, laterGroup);
    EXPECT_EQ(table.RyhmanMaara(1), 2);
    EXPECT_EQ(table.RyhmanMaara(3), 1);
    const int second[] = {2, 0, 1, -1, 0, 0};
    EXPECT_EQ(table.Lisaa(nullptr, nullptr, second), 1);
    EXPECT_EQ(table.TilanMaara(0, -1), 4);
    const int space = 5;
    table.MuutaKentta(0, 1, nullptr, nullptr, &space);
    EXPECT_EQ(table.TilanMaara(5, -1), 1);
    EXPECT_EQ(table.TilanMaara(0, -1), 3);
}

} // namespace
