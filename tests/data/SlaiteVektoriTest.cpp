/*
 * Checks the device table, whose row holds four texts, three doubles and three integers. The usage
 * test reads the doubles as power, usage and count, and the integers as space, sort key and usage
 * unit. Records stay ordered by the sort key, ties kept in order of adding, and TilanMaara counts
 * by space and key. The static ShareOfTime and UsageLimit turn a usage in a unit into a share of
 * time. Picture paths in text 1 are shortened and resolved against projektikansio.
 */
#include "data/SlaiteVektori.h"
#include "data/PicturePath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int LisaaLaite(SlaiteVektori& taulu, const char* nimi, int avain, int tila = 0, const char* kuva = "?") {
    const char* tekstit[] = {nimi, kuva, "?", "?"};
    const double reaalit[] = {60.0, 50.0, 1.0};
    // The integers are the space, the sort key and usage unit 0.
    const int kokonaiset[] = {tila, avain, 0};
    return taulu.Lisaa(tekstit, reaalit, kokonaiset);
}

std::vector<std::string> Tekstit(const SlaiteVektori& taulu, int kentta) {
    std::vector<std::string> tulos;
    for (int i = 0; i < taulu.lukumaara(); ++i) {
        std::string teksti;
        taulu.HaeKentta(i, kentta, &teksti, nullptr, nullptr);
        tulos.push_back(teksti);
    }
    return tulos;
}

TEST(SlaiteVektori, KeepsSortKeyOrderAndOrderOfAddition) {
    SlaiteVektori taulu(10, 10);
    EXPECT_EQ(LisaaLaite(taulu, "a", 0), 0);
    EXPECT_EQ(LisaaLaite(taulu, "b", 0), 1);
    EXPECT_EQ(LisaaLaite(taulu, "c", 0), 2);
    // A read row goes through the same ordering, so key 1 lands after the three key-0 records.
    EXPECT_EQ(taulu.LueRivi("avain1;?;?;?;10;1;1;0;1;0"), 3);
    // d, with key 0, goes after the other key-0 records and before avain1.
    EXPECT_EQ(LisaaLaite(taulu, "d", 0), 3);
    // -5 is below every key, so the record goes to index 0.
    EXPECT_EQ(LisaaLaite(taulu, "negatiivinen", -5), 0);
    EXPECT_EQ(Tekstit(taulu, 0), (std::vector<std::string>{"negatiivinen", "a", "b", "c", "d", "avain1"}));
}

TEST(SlaiteVektori, CountsDevicesOfASpace) {
    SlaiteVektori taulu(10, 10);
    LisaaLaite(taulu, "a", 0, 2);
    LisaaLaite(taulu, "b", 1, 2);
    LisaaLaite(taulu, "c", 0, 3);
    LisaaLaite(taulu, "d", 0, -1);
    // The second argument is matched against the sort key, with -1 meaning any; a space of -1 is
    // matched as a value, which counts d.
    EXPECT_EQ(taulu.TilanMaara(2, -1), 2);
    EXPECT_EQ(taulu.TilanMaara(2, 0), 1);
    EXPECT_EQ(taulu.TilanMaara(2, 1), 1);
    EXPECT_EQ(taulu.TilanMaara(3, 1), 0);
    EXPECT_EQ(taulu.TilanMaara(-1, -1), 1);
    EXPECT_EQ(taulu.TilanMaara(9, -1), 0);
}

TEST(SlaiteVektori, RowHasTheDeviceShape) {
    SlaiteVektori taulu(20, 20);
    ASSERT_EQ(taulu.LueRivi("Lamppu;?;?;?;60.000;3.000;2.000;1;0;1"), 0);
    std::string rivi;
    taulu.TietueRiviksi(0, &rivi, 3);
    // The row written back equals the row read, with three decimals on each double.
    EXPECT_EQ(rivi, "Lamppu;?;?;?;60.000;3.000;2.000;1;0;1");
}

struct KayttoTapaus {
    double kaytto;
    int koodi;
    double osuus;
    double raja;
};

TEST(SlaiteVektori, UsageUnitsGiveTheShareOfTime) {
    const KayttoTapaus tapaukset[] = {
        {50.0, 0, 0.5, 100.0},  {3.0, 1, 0.125, 24.0}, {84.0, 2, 0.5, 168.0},
        {372.0, 3, 0.5, 744.0}, {0.3, 4, 0.3, 1.0},    {0.3, -1, 0.3, 1.0},
    };
    for (const auto& t : tapaukset) {
        // ShareOfTime divides the usage by its unit's UsageLimit: 100 for code 0, 24 for 1, 168
        // for 2, 744 for 3, and 1 for 4 and -1. So 3 at code 1 gives 0.125, and the limit itself
        // always gives 1.
        EXPECT_DOUBLE_EQ(SlaiteVektori::ShareOfTime(t.kaytto, t.koodi), t.osuus) << "code " << t.koodi;
        EXPECT_DOUBLE_EQ(SlaiteVektori::ShareOfTime(SlaiteVektori::UsageLimit(t.koodi), t.koodi), 1.0);
        EXPECT_EQ(SlaiteVektori::UsageLimit(t.koodi), t.raja);
    }
}

TEST(SlaiteVektori, UsageShareOfARecord) {
    SlaiteVektori taulu(10, 10);
    ASSERT_EQ(taulu.LueRivi("Valot;?;?;?;60;3;2;0;0;1"), 0);
    // 2 devices of 60 W used 3 h a day over 720 h.
    EXPECT_NEAR(taulu.HaeReaali(0, 2) * taulu.UsageShare(0) * taulu.HaeReaali(0, 0) * 720 * 0.001, 10.8,
                1e-12);
    // Records outside the table give a share of 0.
    EXPECT_EQ(taulu.UsageShare(1), 0.0);
    EXPECT_EQ(taulu.UsageShare(-1), 0.0);
}

TEST(SlaiteVektori, ShortensPicturePathsInsideTheProjectFolder) {
    SlaiteVektori taulu(10, 10);
    LisaaLaite(taulu, "sisalla", 0, 0, "/p/proj/kuvat/lamppu.bmp");
    LisaaLaite(taulu, "muualla", 0, 0, "/p/projektit/lamppu.bmp");
    LisaaLaite(taulu, "lyhyt", 0, 0, "/p");
    taulu.projektikansio = "/p/proj";
    taulu.LyhennaKuvapolut();
    // Only the first path lies inside /p/proj; /p/projektit merely shares characters, and /p is
    // shorter than the folder.
    EXPECT_EQ(Tekstit(taulu, 1),
              (std::vector<std::string>{"\\kuvat\\lamppu.bmp", "/p/projektit/lamppu.bmp", "/p"}));

    taulu.ResolvePicturePaths();
    // Resolving puts the folder and the forward slashes back in front of the shortened path.
    EXPECT_EQ(Tekstit(taulu, 1)[0], "/p/proj/kuvat/lamppu.bmp");
}

TEST(SlaiteVektori, ReadsDeviceLibrary) {
    SlaiteVektori kirjasto(20, 20);
    const std::string tiedosto = QEX_FIXTURES "/lib_devices.sah";
    // The fourth row has a word as its sort key; the rows before it stay, the one after is not read.
    EXPECT_EQ(kirjasto.LueTiedosto(tiedosto), -111);
    EXPECT_EQ(kirjasto.lahdetiedosto, tiedosto);
    EXPECT_EQ(Tekstit(kirjasto, 0), (std::vector<std::string>{"Valaistus", "Liesi", "Jääkaappi"}));
    EXPECT_EQ(Tekstit(kirjasto, 2)[0], "valot.pdf");
    EXPECT_EQ(Tekstit(kirjasto, 3)[0], "3");
    EXPECT_DOUBLE_EQ(kirjasto.UsageShare(0), 0.125);
    // LibraryFilePath places record 2's picture in the fixture's kuvat folder, next to the library
    // file.
    EXPECT_EQ(LibraryFilePath(kirjasto.lahdetiedosto, Tekstit(kirjasto, 1)[2]), QEX_FIXTURES "/kuvat/jk.bmp");
}

} // namespace
