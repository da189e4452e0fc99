/*
 * Tests a line store where a header line "[ ==== n ==== ]" opens group n and the lines after it
 * are that group's rows. Lue fills the store and Tallenna writes it. RivienMaara, RiviTeksti and
 * OnkoRyhma look rows and groups up, and LisaaRivi and LisaaRyhma add to them. Files scrambled by
 * QEXkryptaus are read as plain text and written scrambled again. Each test except the ones with
 * their own object starts from the six-line file written in SetUp.
 */
#include "data/CSVTiedosto.h"
#include "data/FileOpenError.h"
#include "data/QEXkryptaus.h"
#include "data/TextFile.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class CSVTiedostoTest : public testing::Test {
protected:
    void SetUp() override {
        tiedosto.Lue(folder.WriteBytes(
            "six.ene", "[ ==== 1 ==== ]\r\n7\r\n13\r\n[ ==== 2 ==== ]\r\n[ ==== 102 ==== ]\r\nrivi\r\n"));
    }
    TempFolder folder;
    CSVTiedosto tiedosto;
};

TEST_F(CSVTiedostoTest, IndexesGroupsAndRows) {
    EXPECT_EQ(tiedosto.RivienMaara(1), 2);
    EXPECT_EQ(tiedosto.RivienMaara(2), 0);
    EXPECT_EQ(tiedosto.RivienMaara(102), 1);
    // A group that was never declared counts 0 rows, like the empty group 2; only OnkoRyhma tells
    // the two apart.
    EXPECT_EQ(tiedosto.RivienMaara(3), 0);
    EXPECT_EQ(tiedosto.RiviTeksti(1, 2), "13");
    EXPECT_EQ(tiedosto.RiviTeksti(2, 1), "NO TEXT");
    EXPECT_EQ(tiedosto.RiviTeksti(1, 0), "NO TEXT");
    EXPECT_EQ(tiedosto.RiviTeksti(1, 3), "NO TEXT");
    // Group 0 and, as the -5 case shows, a negative group address the whole file from 1: row n is
    // file line n-1, so row 6 is "rivi" and row 7 is past the end.
    EXPECT_EQ(tiedosto.RiviTeksti(0, 1), "[ ==== 1 ==== ]");
    EXPECT_EQ(tiedosto.RiviTeksti(-5, 6), "rivi");
    EXPECT_EQ(tiedosto.RiviTeksti(0, 7), "NO TEXT");
    EXPECT_EQ(tiedosto.RiviTeksti(102, 1), "rivi");
    EXPECT_TRUE(tiedosto.OnkoRyhma(2));
    EXPECT_FALSE(tiedosto.OnkoRyhma(3));
}

TEST_F(CSVTiedostoTest, AppendsRowsInsideTheirGroupOrInANewGroupAtTheEnd) {
    // The new row goes after the group's last row, at index 3, which pushes group 2's header to
    // index 4.
    tiedosto.LisaaRivi(1, "21");
    EXPECT_EQ(tiedosto.rivit()[3], "21");
    EXPECT_EQ(tiedosto.rivit()[4], "[ ==== 2 ==== ]");
    EXPECT_EQ(tiedosto.RivienMaara(1), 3);
    EXPECT_EQ(tiedosto.RiviTeksti(102, 1), "rivi");
    // HaeRyhmanLoppu gives the index just past the group's last row. Group 102 now has its header
    // at 5 and its row at 6, so its end is 7, which is the size of the store.
    EXPECT_EQ(tiedosto.HaeRyhmanLoppu(1), 4);
    EXPECT_EQ(tiedosto.HaeRyhmanLoppu(102), 7);
    EXPECT_EQ(tiedosto.HaeRyhmanLoppu(9), -1);

    // Group 5 does not exist, so its header and the row are appended at the end, at indexes 7 and
    // 8.
    tiedosto.LisaaRivi(5, "viisi");
    EXPECT_EQ(tiedosto.rivit()[7], "[ ==== 5 ==== ]");
    EXPECT_EQ(tiedosto.rivit()[8], "viisi");
    EXPECT_EQ(tiedosto.RiviTeksti(5, 1), "viisi");

    tiedosto.LisaaRivi(2, "kaksi");
    const CSVTiedosto verrokki = [&] {
        CSVTiedosto uusi;
        const auto nimi = folder.File("copy.ene");
        EXPECT_EQ(tiedosto.Tallenna(nimi), 0);
        uusi.Lue(nimi);
        return uusi;
    }();
    // Row 0 and rows past each group's end are compared too, so the "NO TEXT" answers must also
    // survive the save and reload.
    for (int g : {1, 2, 5, 102})
        for (int n = 0; n <= 4; ++n)
            EXPECT_EQ(verrokki.RiviTeksti(g, n), tiedosto.RiviTeksti(g, n)) << g << "," << n;
}

TEST_F(CSVTiedostoTest, DuplicateGroupsUseTheLast) {
    CSVTiedosto kaksi;
    // Group 7 is declared twice. Look-ups, LisaaRyhma and LisaaRivi all use the second block,
    // which is why "d" lands at the very end.
    kaksi.Lue(folder.WriteBytes("dup.ene", "[ ==== 7 ==== ]\r\na\r\nb\r\n[ ==== 7 ==== ]\r\nc\r\n"));
    EXPECT_EQ(kaksi.RivienMaara(7), 1);
    EXPECT_EQ(kaksi.RiviTeksti(7, 1), "c");
    EXPECT_EQ(kaksi.RiviTeksti(7, 2), "NO TEXT");
    EXPECT_EQ(kaksi.LisaaRyhma(7), -1);
    kaksi.LisaaRivi(7, "d");
    EXPECT_EQ(kaksi.rivit().back(), "d");
}

TEST_F(CSVTiedostoTest, ClearingRemovesEveryGroup) {
    tiedosto.Tyhjenna();
    for (int g : {1, 2, 102})
        EXPECT_FALSE(tiedosto.OnkoRyhma(g));
    EXPECT_TRUE(tiedosto.rivit().empty());
    // Clearing drops every line but keeps the file name that was read.
    EXPECT_EQ(tiedosto.nimi(), folder.File("six.ene"));
}

TEST_F(CSVTiedostoTest, HeaderIdsAndNegativeGroups) {
    CSVTiedosto t;
    // "before" precedes any header. The headers test extra spaces, a negative id, a header with no
    // closing part and an id that does not fit in an int, which is found as INT_MAX.
    t.Lue(folder.WriteBytes("ids.ene", "before\r\n[ ====   401 ==== ]\r\nx\r\n[ ==== -3 ==== ]\r\ny\r\nz\r\n"
                                       "[ ==== 12abc\r\nw\r\n[ ==== 99999999999 ==== ]\r\n"));
    EXPECT_EQ(t.RiviTeksti(401, 1), "x");
    EXPECT_EQ(t.RivienMaara(-3), 0) << "a group with a negative id has no rows";
    EXPECT_EQ(t.RiviTeksti(12, 1), "w");
    EXPECT_TRUE(t.OnkoRyhma(2147483647));
}

TEST_F(CSVTiedostoTest, RowsThatLookLikeHeadersStayRows) {
    CSVTiedosto t;
    // LisaaRivi on an empty object creates group 101, and the row text is a header followed by
    // extra fields.
    t.LisaaRivi(101, "[ ==== 5 ==== ];1;2");
    const auto nimi = folder.File("hdr.ene");
    t.Tallenna(nimi);
    CSVTiedosto luettu;
    luettu.Lue(nimi);
    EXPECT_EQ(luettu.RivienMaara(101), 1);
    EXPECT_FALSE(luettu.OnkoRyhma(5));
}

TEST_F(CSVTiedostoTest, ScrambledFileIsReadPlainAndWrittenScrambledAgain) {
    const Lines selva = {"[ ==== 1 ==== ]", "Seinä;0.280;1"};
    Lines salatut;
    QEXkryptaus::Salaa(selva, salatut);
    const auto nimi = folder.File("scrambled.ene");
    ASSERT_TRUE(WriteTextLines(nimi, salatut));

    CSVTiedosto t;
    t.Lue(nimi);
    // The file carries the scrambling marker, so reading it sets salattu and keeps only the plain
    // lines.
    EXPECT_TRUE(t.salattu());
    EXPECT_EQ(t.rivit(), selva);
    EXPECT_EQ(t.RiviTeksti(1, 1), "Seinä;0.280;1");

    t.Lue(folder.File("six.ene"));
    EXPECT_TRUE(t.salattu()) << "reading a plain file keeps the flag";
    const auto kopio = folder.File("copy.ene");
    ASSERT_EQ(t.Tallenna(kopio), 0);
    const Lines kirjoitetut = ReadTextLines(kopio);
    // The six plain lines plus the marker line at the top make 7 lines on disk, so plain "7" at
    // index 1 is scrambled at disk index 2.
    ASSERT_EQ(kirjoitetut.size(), 7u);
    EXPECT_EQ(kirjoitetut[0], QEXkryptaus::kMerkkirivi);
    EXPECT_NE(kirjoitetut[2], "7");
    EXPECT_EQ(t.rivit()[1], "7") << "the object's own lines stay plain";
}

TEST_F(CSVTiedostoTest, MarkerAloneIsNotUnscrambled) {
    CSVTiedosto t;
    // A marker line with nothing after it is kept as an ordinary line and does not set the flag.
    t.Lue(folder.WriteBytes("marker.ene", std::string(QEXkryptaus::kMerkkirivi) + "\r\n"));
    EXPECT_FALSE(t.salattu());
    EXPECT_EQ(t.rivit(), Lines{QEXkryptaus::kMerkkirivi});
}

TEST_F(CSVTiedostoTest, PlainLinesThatLookScrambledComeBackExactly) {
    CSVTiedosto t;
    // The line starts like scrambled text, but the file has no marker line, so it must come back
    // unchanged after a save and reload.
    t.Lue(folder.WriteBytes("marker-like.ene", "QEXTECH-KRYPTIN[ ==== 05\r\n"));
    t.LisaaRivi(3, "rivi");
    const auto nimi = folder.File("marker-like-copy.ene");
    ASSERT_EQ(t.Tallenna(nimi), 0);
    CSVTiedosto luettu;
    luettu.Lue(nimi);
    EXPECT_EQ(luettu.rivit(), t.rivit());
    EXPECT_FALSE(t.salattu());
}

TEST_F(CSVTiedostoTest, FilesThatCannotBeReadOrWritten) {
    // The failed read throws before touching the lines already held.
    EXPECT_THROW(tiedosto.Lue(folder.File("missing.ene")), FileOpenError);
    EXPECT_EQ(tiedosto.RiviTeksti(1, 2), "13") << "unchanged after a failed read";
    EXPECT_EQ(tiedosto.Tallenna(folder.File("no/folder/x.ene")), -1);
    CSVTiedosto lyhyt;
    // An empty object reports success for Tallenna but writes no file.
    EXPECT_EQ(lyhyt.Tallenna("a"), 0);
    EXPECT_FALSE(FileExists("a"));
}

} // namespace
