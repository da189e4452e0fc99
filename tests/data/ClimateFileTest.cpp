/*
 * Tests that read climate and radiation CSV files into grouped tables. Each successful read adds a
 * group: a header row holding the group name, then one row per period, each row tagged with the
 * given integer. The return value is 0 on success and -1 for a missing file or folder; a damaged
 * row stops the read with a code that names its field, and the rows read before it stay in the
 * table. A row limit caps the periods. Title rows fill the message, a single section line is
 * skipped, and LisaysRyhma sends the rows into an existing group instead of a new one.
 */
#include "data/SateilyVektori.h"
#include "data/TarkHetVektori.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Folder of the CSV fixtures, taken from the QEX_FIXTURES macro.
const std::string kFixtures = QEX_FIXTURES;

std::string Nimi(const QEXvektori& t, int i) {
    std::string nimi;
    // Only the name is wanted, so the other outputs are passed as null.
    t.HaeKentta(i, 0, &nimi, nullptr, nullptr);
    return nimi;
}

// n climate rows "Pn;-n;21;0;0;24" with CR LF line ends.
std::string IlmastoRivit(int n) {
    std::string rivit;
    for (int i = 1; i <= n; ++i)
        rivit += "P" + std::to_string(i) + ";-" + std::to_string(i % 30) + ";21;0;0;24\r\n";
    return rivit;
}

TEST(ClimateFile, ReadsANewGroupFromAWindowsFile) {
    TarkHetVektori t(20, 20);
    const std::string polku = kFixtures + "/climate_months.csv";
    std::string viesti = "-";
    EXPECT_EQ(t.LueIlmastotiedosto(polku, "Jaksot", 5, &viesti, 0), 0);
    EXPECT_EQ(viesti, "Testivuosi 2012, Helsinki-Vantaa");
    EXPECT_EQ(t.lahdetiedosto, polku);
    // 13 rows: the group's header row plus twelve months.
    ASSERT_EQ(t.lukumaara(), 13);

    double d[3] = {};
    std::string nimi;
    // Row 0 is the group header; its numbers are fixed at -1, 1 and -1 rather than read from the
    // file.
    t.HaeRivi(0, &nimi, d);
    EXPECT_EQ(nimi, "Jaksot");
    EXPECT_DOUBLE_EQ(d[0], -1.0);
    EXPECT_DOUBLE_EQ(d[1], 1.0);
    EXPECT_DOUBLE_EQ(d[2], -1.0);
    // The tag 5 is stored on the header row as well as on every period.
    for (int i = 0; i < t.lukumaara(); ++i)
        EXPECT_EQ(t.HaeKokonais(i, 0), 5);

    // Outdoor is the second field, indoor the third, the hours the sixth.
    t.HaeRivi(7, &nimi, d);
    // In d the order is hours, indoor, outdoor, so July reads 744 hours, 21 indoor and 17.3
    // outdoor.
    EXPECT_EQ(nimi, "Heinäkuu");
    EXPECT_DOUBLE_EQ(d[0], 744);
    EXPECT_DOUBLE_EQ(d[1], 21);
    EXPECT_DOUBLE_EQ(d[2], 17.3);
    // The months' hours in group 0 add up to 8760.
    EXPECT_DOUBLE_EQ(t.LaskeKesto(0, 0), 8760);
}

TEST(ClimateFile, TwoReadingsMakeTheMasterAndTheFirstTemperatureGroup) {
    TarkHetVektori t(20, 20);
    const std::string polku = kFixtures + "/climate_months.csv";
    EXPECT_EQ(t.LueIlmastotiedosto(polku, "Jaksot", -7, nullptr, 0), 0);
    EXPECT_EQ(t.LueIlmastotiedosto(polku, "Lämmin puoli", -1, nullptr, 0), 0);
    EXPECT_EQ(t.RyhmienMaara(), 2);
    EXPECT_EQ(t.HaeKokonais(0, 0), -1); // a negative tag is stored as -1
    // The count excludes the header row, so the second group reports 12 rows and not 13.
    EXPECT_EQ(t.RivienMaara(1), 12);
    EXPECT_NEAR(t.LaskeAsteTunnit(1, 1), 744 * 24.97, 1e-9);

    // A group of that name exists: nothing is read and the source file stays.
    t.lahdetiedosto = "ennen";
    // The name is already taken, so the damaged file is never opened: the result is 0 and the
    // count stays at two groups of 13.
    EXPECT_EQ(t.LueIlmastotiedosto(kFixtures + "/climate_bad_third_row.csv", "Jaksot", 0, nullptr, 0), 0);
    EXPECT_EQ(t.lukumaara(), 26);
    EXPECT_EQ(t.lahdetiedosto, "ennen");
}

TEST(ClimateFile, MissingFileOrAFolderChangesNothing) {
    TarkHetVektori t(20, 20);
    SateilyVektori s(10, 10);
    TempFolder folder;
    EXPECT_EQ(t.LueIlmastotiedosto(folder.File("ei_ole.csv"), "Jaksot", 0, nullptr, 0), -1);
    EXPECT_EQ(s.LueSateilytiedosto(folder.File("ei_ole.csv"), "Helsinki", 0, nullptr, 0), -1);
    // A folder fails the same way as a missing file, and neither case sets lahdetiedosto.
    EXPECT_EQ(t.LueIlmastotiedosto(folder.path().string(), "Jaksot", 0, nullptr, 0), -1); // a folder
    EXPECT_EQ(t.lukumaara(), 0);
    EXPECT_EQ(s.lukumaara(), 0);
    EXPECT_EQ(t.lahdetiedosto, "?");
    EXPECT_EQ(s.lahdetiedosto, "?");
}

TEST(ClimateFile, ADamagedRowStopsTheReadingAndKeepsTheRowsBefore) {
    TarkHetVektori t(20, 20);
    EXPECT_EQ(t.LueIlmastotiedosto(kFixtures + "/climate_bad_third_row.csv", "Jaksot", 0, nullptr, 0), -1);
    // Even though the third row is damaged, the header row and the two good months stay.
    EXPECT_EQ(t.lukumaara(), 3); // the header and two rows
    EXPECT_EQ(Nimi(t, 2), "Helmikuu");

    // Each number of the row has its own code; the valid row before the bad one stays.
    struct Tapaus {
        const char* rivi;
        int koodi;
    };
    // The codes by field are -1 for the name, for the outdoor value and for a missing field; -12
    // for the third field, -21 for the fourth, -31 for the fifth and -41 for the hours. A trailing
    // space after the hours counts as damage.
    const Tapaus tapaukset[] = {
        {"B;x;21;0;0;744", -1},       {"B;-3;2e13;0;0;744", -12}, {"B;-3;21;y;0;744", -21},
        {"B;-3;21;0;1,5,5;744", -31}, {"B;-3;21;0;0;744h", -41},  {"B;-3;21;0;0", -1},
        {"B;-3;21;0;0;744 ", -41},    {";-3;21;0;0;744", -1},
    };
    TempFolder folder;
    for (const auto& c : tapaukset) {
        const std::string polku =
            folder.WriteBytes("rivi.csv", std::string("A;-4;21;0;0;744\r\n") + c.rivi + "\r\n");
        TarkHetVektori taulu(20, 20);
        EXPECT_EQ(taulu.LueIlmastotiedosto(polku, "Jaksot", 0, nullptr, 0), c.koodi) << c.rivi;
        EXPECT_EQ(taulu.lukumaara(), 2) << c.rivi;
    }
}

TEST(ClimateFile, AtMost366PassesWhateverTheRowLimit) {
    TempFolder folder;
    const std::string rivit = folder.WriteBytes("400.csv", IlmastoRivit(400));
    const std::string otsikoin =
        folder.WriteBytes("400_otsikko.csv", "[TARKASTELUHETKI]\r\nVuosi;0;0;0;0;-1\r\n" + IlmastoRivit(400));
    struct Tapaus {
        const std::string& polku;
        int raja;
        int riveja;
    };
    // Limits of 0, below 0 or above 366 all give 366 rows. With the section line and the title row
    // ahead, 365 rows are read; a limit of 12 or 1 cuts at that count.
    const Tapaus tapaukset[] = {
        {rivit, 0, 366},    {rivit, -3, 366}, {rivit, 500, 366},
        {otsikoin, 0, 365}, {rivit, 12, 12},  {otsikoin, 1, 1},
    };
    for (const auto& c : tapaukset) {
        TarkHetVektori t(20, 20);
        EXPECT_EQ(t.LueIlmastotiedosto(c.polku, "Jaksot", 0, nullptr, c.raja), 0);
        EXPECT_EQ(t.RivienMaara(0), c.riveja) << c.polku << " " << c.raja;
        // Because the header is row 0, row n holds "Pn"; this shows the rows are taken in file
        // order from the first data row.
        EXPECT_EQ(Nimi(t, c.riveja), "P" + std::to_string(c.riveja));
    }
}

TEST(ClimateFile, TitleRowsAndSectionLines) {
    TempFolder folder;
    const std::string pitka(120, 'x');
    const std::string polku =
        folder.WriteBytes("otsikot.csv", "Eka nimi;0;0;0;0;-1\r\n[OSIO]\r\nA;-4;21;0;0;744\r\n" + pitka +
                                             ";0;0;0;0;-2\r\nB;-4;21;0;0;672\r\n");
    TarkHetVektori t(20, 20);
    std::string viesti;
    EXPECT_EQ(t.LueIlmastotiedosto(polku, "Jaksot", 0, &viesti, 0), 0);
    EXPECT_EQ(t.RivienMaara(0), 2);
    EXPECT_EQ(viesti, std::string(98, 'x')); // the last title counts, cut to 98 characters

    // Only one section line is skipped: the second is read as a row and fails.
    TarkHetVektori t2(20, 20);
    // The fixture's second section line is parsed as a row and fails, so only the bare header row
    // remains.
    EXPECT_EQ(t2.LueIlmastotiedosto(kFixtures + "/climate_two_sections.csv", "Jaksot", 0, nullptr, 0), -1);
    EXPECT_EQ(t2.lukumaara(), 1);
    EXPECT_EQ(t2.RivienMaara(0), 0);

    // A file without rows creates no group.
    TarkHetVektori t3(20, 20);
    const std::string osio = folder.WriteBytes("osio.csv", "[TARKASTELUHETKI]\r\n");
    // A file with nothing but a section line succeeds without creating a group, yet it still
    // records lahdetiedosto.
    EXPECT_EQ(t3.LueIlmastotiedosto(osio, "Jaksot", 0, nullptr, 0), 0);
    EXPECT_EQ(t3.lukumaara(), 0);
    EXPECT_EQ(t3.lahdetiedosto, osio);
}

TEST(ClimateFile, WithoutAGroupNameRowsGoToTheInsertTarget) {
    TarkHetVektori t(20, 20);
    const std::string polku = kFixtures + "/climate_months.csv";
    t.LueIlmastotiedosto(polku, "Jaksot", 0, nullptr, 0);
    t.LueIlmastotiedosto(polku, "Ryhmä 1", 0, nullptr, 0);
    t.LueIlmastotiedosto(polku, "Ryhmä 2", 0, nullptr, 0);

    TempFolder folder;
    const std::string tuonti = folder.WriteBytes("tuonti.csv", "X;-20;22;0;0;1\r\nY;-30;22;0;0;2\r\n");
    // With LisaysRyhma set, the name "R" is ignored and both rows are appended at the end of group
    // 1 with tag 9. Setting it back to -1 restores the normal new-group reading for later reads.
    t.LisaysRyhma = 1;
    EXPECT_EQ(t.LueIlmastotiedosto(tuonti, "R", 9, nullptr, 0), 0);
    t.LisaysRyhma = -1;
    EXPECT_EQ(t.RyhmienMaara(), 3);
    EXPECT_EQ(t.RivienMaara(1), 14);
    EXPECT_EQ(t.RivienMaara(2), 12);
    // Group 1 had 12 rows before the two new ones, so its header index plus 14 is its last row,
    // "Y".
    const int viimeinen = t.HaeRyhmanOtsikko(1) + 14;
    EXPECT_EQ(Nimi(t, viimeinen), "Y");
    EXPECT_EQ(t.HaeKokonais(viimeinen, 0), 9);
}

TEST(ClimateFile, ALongLineIsReadInPieces) {
    // The first 255 characters are one row (fields after the sixth are ignored); the rest of the
    // line is the next row.
    std::string alku = "A;-4;21;0;0;744;";
    // Padding makes the first piece exactly 255 characters long, so "B;..." on the same physical
    // line starts the next piece.
    alku += std::string(255 - alku.size(), 'x');
    TempFolder folder;
    const std::string polku = folder.WriteBytes("pitka.csv", alku + "B;-5;21;0;0;672\r\nC;-6;21;0;0;744\r\n");
    TarkHetVektori t(20, 20);
    EXPECT_EQ(t.LueIlmastotiedosto(polku, "Jaksot", 0, nullptr, 0), 0);
    ASSERT_EQ(t.RivienMaara(0), 3);
    // Row 0 is the header and row 1 is A, so the split-off B is row 2.
    EXPECT_EQ(Nimi(t, 2), "B");

    // A name longer than a piece leaves the row without its numbers.
    const std::string nimi = folder.WriteBytes("nimi.csv", std::string(300, 'n') + ";-4;21;0;0;744\r\n");
    TarkHetVektori t2(20, 20);
    // A 300-character name fills the whole piece, so that row has no numbers and the read returns
    // -1 with only the header kept.
    EXPECT_EQ(t2.LueIlmastotiedosto(nimi, "Jaksot", 0, nullptr, 0), -1);
    EXPECT_EQ(t2.lukumaara(), 1);
}

TEST(RadiationFile, ReadsANewGroup) {
    SateilyVektori s(10, 10);
    const std::string polku = kFixtures + "/radiation_months.csv";
    std::string viesti;
    // Here the tag is 2 and the row limit is 12.
    EXPECT_EQ(s.LueSateilytiedosto(polku, "Helsinki-Vantaa", 2, &viesti, 12), 0);
    EXPECT_EQ(viesti, "Testivuosi 2012, pystypinnat (vaakapinta 0)");
    EXPECT_EQ(s.lahdetiedosto, polku);
    ASSERT_EQ(s.RivienMaara(0), 12);

    double d[6] = {};
    s.HaeRivi(0, nullptr, d);
    // A radiation header row has six fixed numbers: -1, then 1, then four more -1 values.
    const double otsikko[] = {-1, 1, -1, -1, -1, -1};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(d[i], otsikko[i]);
    std::string nimi;
    s.HaeRivi(6, &nimi, d);
    EXPECT_EQ(nimi, "Kesäkuu");
    const double kesakuu[] = {720, 0, 365.76, 400.32, 254.16, 394.56};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(d[i], kesakuu[i]);
    EXPECT_EQ(s.HaeKokonais(6, 0), 2);

    EXPECT_NEAR(s.LaskeSateily(0, 2, 0), 850.7 * 3.6, 1e-9);
    EXPECT_DOUBLE_EQ(s.LaskeSateily(0, 1, 0), 0.0);

    // A row limit of 5 (the master group's periods) stops early.
    SateilyVektori lyhyt(10, 10);
    EXPECT_EQ(lyhyt.LueSateilytiedosto(polku, "Helsinki-Vantaa", 0, nullptr, 5), 0);
    EXPECT_EQ(lyhyt.RivienMaara(0), 5);
    // Reading the same name a second time adds no group.
    EXPECT_EQ(lyhyt.LueSateilytiedosto(polku, "Helsinki-Vantaa", 0, nullptr, 5), 0);
    EXPECT_EQ(lyhyt.RyhmienMaara(), 1);
}

TEST(RadiationFile, ADamagedRowStopsWithItsCode) {
    SateilyVektori s(10, 10);
    s.LueSateilytiedosto(kFixtures + "/radiation_months.csv", "Eka", 0, nullptr, 0);
    s.LueSateilytiedosto(kFixtures + "/radiation_months.csv", "Toka", 0, nullptr, 0);
    // The west value is the fourth number of the row.
    s.LisaysRyhma = 0;
    EXPECT_EQ(s.LueSateilytiedosto(kFixtures + "/radiation_bad_west.csv", "", 0, nullptr, 0), -31);
    s.LisaysRyhma = -1;
    EXPECT_EQ(s.RivienMaara(0), 13);
    EXPECT_EQ(s.RivienMaara(1), 12);
    // Row 13 is the row appended to group 0 before the failure.
    EXPECT_DOUBLE_EQ(s.LaskeSateily(0, 2, 13), 46.44);
}

} // namespace
