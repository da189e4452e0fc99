/*
 * Checks the component table: records kept in groups by integer 0, counts by group and by the
 * space in integer 1, and the row form of five texts, ten doubles and six integers. It also checks
 * that picture paths in text 1 are made relative to projektikansio and back, and reads a library
 * fixture. LisaaRakenne fills a full record from a group, a space and a picture. Tekstit collects
 * one text field of every record in table order for comparison. The tests pin down the insertion
 * rule: a new record goes before the first record, counted from the top, whose group is higher.
 */
#include "data/RakOsaVektori.h"
#include "data/PicturePath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fields other than name, group, space and picture are fixed, so records differ only where a
// test looks; a picture of "?" means none.
int LisaaRakenne(RakOsaVektori& taulu, const char* nimi, int ryhma, int tila = -1, const char* kuva = "?") {
    const char* tekstit[] = {nimi, kuva, "?", "?", "?"};
    const double reaalit[] = {0.5, 10.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const int kokonaiset[] = {ryhma, tila, 1, -1, 0, 0};
    return taulu.Lisaa(tekstit, reaalit, kokonaiset);
}

std::vector<std::string> Tekstit(const QEXvektori& taulu, int kentta) {
    std::vector<std::string> tulos;
    for (int i = 0; i < taulu.lukumaara(); ++i) {
        // Prefilled so that a record whose field HaeKentta leaves unwritten shows as "(null)".
        std::string teksti = "(null)";
        taulu.HaeKentta(i, kentta, &teksti, nullptr, nullptr);
        tulos.push_back(teksti);
    }
    return tulos;
}

TEST(RakOsaVektori, KeepsGroupsInOrderOfAddition) {
    RakOsaVektori taulu(10, 10);
    EXPECT_EQ(LisaaRakenne(taulu, "c3", 3), 0);
    EXPECT_EQ(LisaaRakenne(taulu, "a1", 1), 0);
    EXPECT_EQ(LisaaRakenne(taulu, "b2", 2), 1);
    // d1 goes after a1 and before b2, the first higher group; e5 finds no higher group and goes to
    // the end at 4, and f3 then goes before it.
    EXPECT_EQ(LisaaRakenne(taulu, "d1", 1), 1);
    EXPECT_EQ(LisaaRakenne(taulu, "e5", 5), 4);
    EXPECT_EQ(LisaaRakenne(taulu, "f3", 3), 4);
    EXPECT_EQ(Tekstit(taulu, 0), (std::vector<std::string>{"a1", "d1", "b2", "c3", "f3", "e5"}));
}

TEST(RakOsaVektori, GroupAddedBetweenOthersGoesBeforeTheHigherGroup) {
    RakOsaVektori taulu(10, 10);
    LisaaRakenne(taulu, "a", 1);
    LisaaRakenne(taulu, "b", 1);
    LisaaRakenne(taulu, "c", 3);
    EXPECT_EQ(LisaaRakenne(taulu, "uusi", 2), 2);
}

// A record goes before the first record of a higher group counted from the top, also once a change
// of group has put the table out of order and after insertions into a table that was in order.
TEST(RakOsaVektori, NewRecordGoesBeforeTheFirstHigherGroupInEveryOrder) {
    RakOsaVektori taulu(10, 10);
    for (const int ryhma : {1, 2, 2, 4, 4, 5})
        LisaaRakenne(taulu, "x", ryhma);
    // Into groups 1, 2, 2, 4, 4, 5 a 3 goes before the first 4, at index 3, and b2 then goes
    // before a3.
    EXPECT_EQ(LisaaRakenne(taulu, "a3", 3), 3);
    EXPECT_EQ(LisaaRakenne(taulu, "b2", 2), 3);
    EXPECT_EQ(LisaaRakenne(taulu, "c5", 5), 8);
    EXPECT_EQ(LisaaRakenne(taulu, "d0", 0), 0);

    const int korkea = 6;
    // Raising record 1 from group 1 to 6 puts the table out of order: 0, 6, 2, 2, 2, 3, 4, 4, 5,
    // 5.
    taulu.MuutaKentta(1, 0, nullptr, nullptr, &korkea);
    // The scan stops at that 6 near the top, so e5 lands at 1 instead of after the other 5s, and
    // f1 then goes before e5, also at 1.
    EXPECT_EQ(LisaaRakenne(taulu, "e5", 5), 1);
    EXPECT_EQ(LisaaRakenne(taulu, "f1", 1), 1);
    // No group is above 6, so g6 is appended at 12.
    EXPECT_EQ(LisaaRakenne(taulu, "g6", 6), 12);
    EXPECT_EQ(Tekstit(taulu, 0), (std::vector<std::string>{"d0", "f1", "e5", "x", "x", "x", "b2", "a3", "x",
                                                           "x", "x", "c5", "g6"}));

    taulu.Poista(3);
    taulu.Poista(1);
    // Removing the group-6 record and f1 leaves groups 0, 5, 2, ...; h2 stops at the 5 at index 1.
    EXPECT_EQ(LisaaRakenne(taulu, "h2", 2), 1);
}

TEST(RakOsaVektori, LookupsByGroupAndSpace) {
    RakOsaVektori taulu(10, 10);
    LisaaRakenne(taulu, "katto", 1, 0);
    LisaaRakenne(taulu, "seina0", 2, 0);
    LisaaRakenne(taulu, "seina1", 2, 1);
    LisaaRakenne(taulu, "seina0b", 2, 0);
    LisaaRakenne(taulu, "ikkuna", 4, 1);

    // HaeEnsimmainen gives the index of a group's first record, or -1 when the group has none.
    EXPECT_EQ(taulu.HaeEnsimmainen(1), 0);
    EXPECT_EQ(taulu.HaeEnsimmainen(2), 1);
    EXPECT_EQ(taulu.HaeEnsimmainen(4), 4);
    EXPECT_EQ(taulu.HaeEnsimmainen(3), -1);
    EXPECT_EQ(taulu.HaeEnsimmainen(99), -1);

    EXPECT_EQ(taulu.RyhmanMaara(2), 3);
    EXPECT_EQ(taulu.RyhmanMaara(5), 0);

    // TilanMaara counts records with the given space in integer 1 and the given group, where -1 as
    // the group means any group; no record here has space -1 or 7.
    EXPECT_EQ(taulu.TilanMaara(0, 2), 2);
    EXPECT_EQ(taulu.TilanMaara(0, -1), 3);
    EXPECT_EQ(taulu.TilanMaara(1, -1), 2);
    EXPECT_EQ(taulu.TilanMaara(1, 1), 0);
    EXPECT_EQ(taulu.TilanMaara(-1, -1), 0);
    EXPECT_EQ(taulu.TilanMaara(7, -1), 0);

    RakOsaVektori tyhja(10, 10);
    EXPECT_EQ(tyhja.HaeEnsimmainen(1), -1);
    EXPECT_EQ(tyhja.RyhmanMaara(1), 0);
    EXPECT_EQ(tyhja.TilanMaara(0, -1), 0);
}

TEST(RakOsaVektori, RowHasTheComponentShape) {
    RakOsaVektori taulu(10, 10);
    const int ints[] = {4, 0, 1, -1, 2, 5};
    // Null text and double arrays give "?" texts and 0 doubles, and the integers are stored as
    // given.
    ASSERT_EQ(taulu.Lisaa(nullptr, nullptr, ints), 0);
    std::string rivi;
    taulu.TietueRiviksi(0, &rivi, 3);
    EXPECT_EQ(rivi, "?;?;?;?;?;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;0.000;4;0;1;-1;2;5");
    // Double 10 and integer 6 lie past the shape and read as 0.
    EXPECT_EQ(taulu.HaeReaali(0, 10), 0.0);
    EXPECT_EQ(taulu.HaeKokonais(0, 6), 0);
    EXPECT_EQ(taulu.lahdetiedosto, "?");
}

TEST(RakOsaVektori, ShortensOnlyPicturePathsInsideTheProjectFolder) {
    RakOsaVektori taulu(10, 10);
    LisaaRakenne(taulu, "sisalla", 1, 0, "/p/proj/pics/a.bmp");
    LisaaRakenne(taulu, "muualla", 1, 0, "/p/projects/a.bmp");
    LisaaRakenne(taulu, "ei kuvaa", 1, 0, "?");
    LisaaRakenne(taulu, "/p/proj/nimi", 2, 0, "\\jo\\suhteellinen.bmp");
    const char* kirjastosta[] = {"kirjasto", "/p/proj/k.bmp", "/p/proj/ohje.pdf", "12", "/p/proj/a.lam"};
    taulu.Lisaa(kirjastosta, nullptr, nullptr); // group 0: first row
    // Set after the records are added; LyhennaKuvapolut reads it only when called.
    taulu.projektikansio = "/p/proj";

    // Only text 1 changes. A picture inside /p/proj loses that prefix and gets backslashes;
    // /p/projects only shares characters. "?" and an already relative path stay as they are, and
    // the name, text 2 and text 4 keep their folder paths.
    taulu.LyhennaKuvapolut();
    EXPECT_EQ(Tekstit(taulu, 1), (std::vector<std::string>{"\\k.bmp", "\\pics\\a.bmp", "/p/projects/a.bmp",
                                                           "?", "\\jo\\suhteellinen.bmp"}));
    EXPECT_EQ(Tekstit(taulu, 0)[4], "/p/proj/nimi");
    EXPECT_EQ(Tekstit(taulu, 2)[0], "/p/proj/ohje.pdf");
    EXPECT_EQ(Tekstit(taulu, 4)[0], "/p/proj/a.lam");
}

TEST(RakOsaVektori, NullPictureStaysNull) {
    RakOsaVektori taulu(10, 10);
    const char* tekstit[] = {"nimi", nullptr, nullptr, nullptr, nullptr};
    taulu.Lisaa(tekstit, nullptr, nullptr);
    taulu.projektikansio = "/p/proj";
    taulu.LyhennaKuvapolut();
    taulu.ResolvePicturePaths();
    std::string kuva = "untouched";
    // HaeKentta succeeds yet writes nothing, showing the null picture survived both shortening and
    // resolving.
    EXPECT_EQ(taulu.HaeKentta(0, 1, &kuva, nullptr, nullptr), 0);
    EXPECT_EQ(kuva, "untouched");
}

TEST(RakOsaVektori, SaveIntoAnotherFolderKeepsPicturesWhereTheyAre) {
    RakOsaVektori taulu(10, 10);
    LisaaRakenne(taulu, "vanha", 1, 0, "/vanha/proj/pics/a.bmp");
    LisaaRakenne(taulu, "uusi", 1, 0, "/uusi/pics/b.bmp");
    taulu.projektikansio = "/vanha/proj";
    taulu.LyhennaKuvapolut();
    ASSERT_EQ(Tekstit(taulu, 1)[0], "\\pics\\a.bmp");

    // Resolving against the old folder restores the absolute path, so shortening against /uusi
    // leaves a.bmp absolute and makes only b.bmp relative.
    taulu.ResolvePicturePaths();
    taulu.projektikansio = "/uusi";
    taulu.LyhennaKuvapolut();
    EXPECT_EQ(Tekstit(taulu, 1), (std::vector<std::string>{"/vanha/proj/pics/a.bmp", "\\pics\\b.bmp"}));
}

TEST(RakOsaVektori, ReadsStructureLibrary) {
    RakOsaVektori kirjasto(10, 20);
    const std::string tiedosto = QEX_FIXTURES "/lib_walls.rak";
    // The fourth row has a word in its third double; the rows before it stay, the one after is not read.
    EXPECT_EQ(kirjasto.LueTiedosto(tiedosto), -21);
    EXPECT_EQ(kirjasto.lahdetiedosto, tiedosto);
    EXPECT_EQ(Tekstit(kirjasto, 0),
              (std::vector<std::string>{"Yläpohja", "Ulkoseinä 200 mm", "Ikkuna 3-lasi"}));
    EXPECT_EQ(kirjasto.HaeKokonais(2, 0), 4);
    EXPECT_EQ(kirjasto.HaeKokonais(2, 5), 2);
    EXPECT_DOUBLE_EQ(kirjasto.HaeReaali(1, 0), 0.17);
    EXPECT_DOUBLE_EQ(kirjasto.HaeReaali(2, 7), 0.8);

    EXPECT_EQ(Tekstit(kirjasto, 2)[1], "seinat.pdf");
    EXPECT_EQ(Tekstit(kirjasto, 3)[1], "12");
    EXPECT_EQ(Tekstit(kirjasto, 4)[1], "us200.lam");
    // LibraryFilePath joins record 1's stored picture name to the folder of lahdetiedosto, giving
    // the fixture's kuvat folder.
    EXPECT_EQ(LibraryFilePath(kirjasto.lahdetiedosto, Tekstit(kirjasto, 1)[1]),
              QEX_FIXTURES "/kuvat/us200.bmp");
    EXPECT_EQ(LibraryFilePath(kirjasto.lahdetiedosto, Tekstit(kirjasto, 1)[2]), "/kuvat/ikkuna.bmp");
}

} // namespace
