/*
 * Tests the table of spaces. Each row has a name, ten reals and one type, and rows of type 1
 * always sit before rows of type 2. The cases check where new rows land, counting and finding the
 * first row of a type, exact name lookup that returns the last match, emptying that keeps the
 * PoistettuRivi and LisattyRivi markers, and reading a semicolon row with decimal commas.
 */
#include "data/TilaVektori.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int LisaaTila(TilaVektori& tilat, const char* nimi, int tyyppi) {
    const char* tekstit[] = {nimi};
    // The reals are the same for every row; only name and type vary.
    const double reaalit[10] = {100.0, 2.0, 0.07, 15.0, 40.0, 5.0, 120.0, 30.0, 0.9, 0.1};
    return tilat.Lisaa(tekstit, reaalit, &tyyppi);
}

std::vector<std::string> Nimet(const TilaVektori& tilat) {
    std::vector<std::string> nimet;
    for (int i = 0; i < tilat.lukumaara(); ++i) {
        std::string nimi;
        tilat.HaeKentta(i, 0, &nimi, nullptr, nullptr);
        nimet.push_back(nimi);
    }
    return nimet;
}

TEST(TilaVektori, ShapeAndMarkersOfANewTable) {
    TilaVektori tilat(20, 20);
    EXPECT_EQ(tilat.tekstienMaara(), 1);
    EXPECT_EQ(tilat.reaalienMaara(), 10);
    EXPECT_EQ(tilat.kokonaistenMaara(), 1);
    EXPECT_EQ(tilat.PoistettuRivi, -1);
    EXPECT_EQ(tilat.LisattyRivi, -1);
    EXPECT_EQ(tilat.lahdetiedosto, "?");
}

TEST(TilaVektori, HeatedSpacesStayBeforeUnheatedOnes) {
    TilaVektori tilat(20, 20);
    // Autotalli, of type 2, goes to the end, and Sauna, of type 1, goes before it at 1. Varasto
    // lands at 3 and Toimisto before Autotalli at 2.
    EXPECT_EQ(LisaaTila(tilat, "Asunto", 1), 0);
    EXPECT_EQ(LisaaTila(tilat, "Autotalli", 2), 1);
    EXPECT_EQ(LisaaTila(tilat, "Sauna", 1), 1);
    EXPECT_EQ(LisaaTila(tilat, "Varasto", 2), 3);
    // A heated space goes just before the first unheated one and pushes the unheated rows down.
    EXPECT_EQ(LisaaTila(tilat, "Toimisto", 1), 2);
    EXPECT_EQ(Nimet(tilat),
              (std::vector<std::string>{"Asunto", "Sauna", "Toimisto", "Autotalli", "Varasto"}));

    EXPECT_EQ(tilat.TyypinMaara(1), 3);
    EXPECT_EQ(tilat.TyypinMaara(2), 2);
    EXPECT_EQ(tilat.HaeEnsimmainen(1), 0);
    EXPECT_EQ(tilat.HaeEnsimmainen(2), 3);
    EXPECT_EQ(tilat.HaeEnsimmainen(3), -1);
    EXPECT_EQ(tilat.TyypinMaara(3), 0);
}

TEST(TilaVektori, KindMissingFromTheTable) {
    TilaVektori tilat(20, 20);
    EXPECT_EQ(tilat.HaeEnsimmainen(1), -1);
    LisaaTila(tilat, "Asunto", 1);
    LisaaTila(tilat, "Sauna", 1);
    EXPECT_EQ(tilat.HaeEnsimmainen(2), -1);
    EXPECT_EQ(tilat.TyypinMaara(2), 0);
}

TEST(TilaVektori, NameLookupIsExactAndTakesTheLastMatch) {
    TilaVektori tilat(20, 20);
    LisaaTila(tilat, "Asunto", 1);
    LisaaTila(tilat, "Autotalli", 2);
    LisaaTila(tilat, "Asunto", 1);
    // The second Asunto went before Autotalli, to row 1, so the last match is 1 and Autotalli sits
    // at 2.
    EXPECT_EQ(tilat.HaeNimella("Asunto"), 1);
    EXPECT_EQ(tilat.HaeNimella("Autotalli"), 2);
    EXPECT_EQ(tilat.HaeNimella("asunto"), -1);
    EXPECT_EQ(tilat.HaeNimella("Asunto "), -1);
    EXPECT_EQ(tilat.HaeNimella(""), -1);
}

TEST(TilaVektori, EmptyingKeepsTheMarkersForAPendingRenumbering) {
    TilaVektori tilat(20, 20);
    LisaaTila(tilat, "Asunto", 1);
    tilat.PoistettuRivi = 3;
    tilat.LisattyRivi = 1;
    tilat.Tyhjenna();
    EXPECT_EQ(tilat.lukumaara(), 0);
    EXPECT_EQ(tilat.PoistettuRivi, 3);
    EXPECT_EQ(tilat.LisattyRivi, 1);
}

TEST(TilaVektori, ARowReadBackKeepsTheOrder) {
    TilaVektori tilat(20, 20);
    LisaaTila(tilat, "Autotalli", 2);
    // Name, ten reals with decimal commas and type 1; being of type 1 the row goes to 0 before
    // Autotalli, which moves to row 1.
    EXPECT_EQ(tilat.LueRivi("Olohuone;350;2;0,07;15;120;5;350;30;0,9;0,12;1"), 0);
    EXPECT_DOUBLE_EQ(tilat.HaeReaali(0, 9), 0.12);
    EXPECT_EQ(tilat.HaeKokonais(1, 0), 2);
}

} // namespace
