/*
 * Tests saving and reading project files through KaikkiData. TallennaProjekti writes the tables
 * and settings as numbered groups, LueProjekti reads them back, and Take captures everything a
 * file carries so two containers can be compared whole. The cases cover round trips, text encoding
 * on disk, rows that look like headers, files of other versions or none, damaged rows, the earlier
 * space layout, scrambled files, failed saves and pictures stored relative to the project folder.
 * LeadingNumber and LeadingInteger are tested at the end.
 */
#include "data/FileOpenError.h"
#include "data/KaikkiData.h"
#include "data/LeadingNumber.h"
#include "data/PicturePath.h"
#include "data/ProjectFileLayout.h"
#include "data/QEXkryptaus.h"
#include "data/TextFile.h"
#include "tests/data/ProjectRecords.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

std::string Fixture(const std::string& nimi) {
    return std::string(QEX_FIXTURES) + "/" + nimi;
}

// Everything a project file carries, to compare two containers.
struct Snapshot {
    std::vector<Lines> taulut;
    std::vector<double> luvut;
    std::vector<int> kokonaiset;
    Lines tekstit;
    // The defaulted == compares all four members, so a single differing row, number or text fails
    // the comparison.
    bool operator==(const Snapshot&) const = default;
};

// Tables go in the order the tests index them: 0 spaces, 1 periods, 2 radiation, 3 components, 4
// ventilation, 5 devices.
Snapshot Take(KaikkiData& data) {
    return {{RowsOf(*data.spaces), RowsOf(*data.periods), RowsOf(*data.radiation), RowsOf(*data.components),
             RowsOf(*data.ventilation), RowsOf(*data.devices)},
            {data.defaultEnergyPrice, data.defaultEfficiency, data.periods->a0, data.periods->tau0},
            {data.reserved1, data.reserved2, data.bFactorComponents, data.bFactorVentilation,
             data.pictureStorageMode, data.blackAndWhite},
            {data.currency, data.headerText, data.additionalText, data.picturePath}};
}

// A project with records in every table, texts outside ASCII and settings away from the defaults.
void FillProject(KaikkiData& data, const std::string& kansio) {
    // Uusi comes first so the tables start from a new project's contents. The pictures under
    // kansio become relative when the project is saved into that folder, while /muualla stays
    // absolute.
    data.Uusi(ProgramFixture());
    AddSpace(data, "Autotalli ö€", 2, 60.0);
    AddSpace(data, "Yläkerta", 1, 120.5);
    AddRadiationGroup(data, "Helsinki-Vantaa", 3);
    AddComponent(data, "Ikkuna €", 4, {.tila = 0, .lampotila = 1, .sateily = 0, .suunta = 2},
                 (kansio + "/kuvat/ikkuna.bmp").c_str());
    AddComponent(data, "Seinä autotalliin", 2, {.tila = 0, .lampotila = 1, .naapuri = 2});
    AddComponent(data, "Katto", 1, {.tila = 1}, "/muualla/katto.bmp");
    AddVentilation(data, "Koneellinen", 2, 0);
    AddVentilation(data, "Käyttövesi", 3, 1);
    AddVentilation(data, "Painovoimainen", 1, 2, -1);
    AddDevice(data, "Jääkaappi", 0, (kansio + "/laite.bmp").c_str());
    AddDevice(data, "Valaistus", 1, "?", 2);
    data.defaultEnergyPrice = 0.123;
    data.defaultEfficiency = 0.9;
    data.periods->a0 = 0.8;
    data.periods->tau0 = 28.0;
    data.currency = "€uro";
    data.reserved1 = 3;
    data.reserved2 = -4;
    data.bFactorComponents = 0;
    data.pictureStorageMode = 1;
    data.blackAndWhite = 1;
    data.headerText = "Omakotitalo\nKatu 1 ä\nTampere";
    data.additionalText = "Lisätieto";
    data.picturePath = kansio + "/kuvat/talo.bmp";
}

TEST(ProjektiTiedosto, NewProjectIsWrittenGroupByGroup) {
    TempFolder folder;
    KaikkiData data;
    data.Uusi(ProgramFixture());
    const std::string nimi = folder.File("uusi.ene");
    ASSERT_EQ(data.TallennaProjekti(nimi), 0);

    // Each group is a "[ ==== n ==== ]" header followed by its rows or values. Reals are written
    // with three decimals, and a text with no content goes out as "?".
    const Lines odotettu = {
        "[ ==== 1 ==== ]",
        "7",
        "[ ==== 2 ==== ]",
        "13",
        "[ ==== 102 ==== ]",
        "Lämmitetty tila;255.000;1.000;0.070;15.000;100.000;5.000;300.000;0.000;0.750;0.070;1",
        "[ ==== 201 ==== ]",
        "Jaksot;-1.000;1.000;-1.000;-1",
        "Tammikuu;744.000;21.000;-4.000;-1",
        "Helmikuu;672.000;21.000;-4.500;-1",
        "Maaliskuu;744.000;21.000;-2.600;-1",
        "Lämpötilaryhmä 1;-1.000;1.000;-1.000;-1",
        "Tammikuu;744.000;21.000;-4.000;-1",
        "Helmikuu;672.000;21.000;-4.500;-1",
        "Maaliskuu;744.000;21.000;-2.600;-1",
        "[ ==== 701 ==== ]",
        "0.070",
        "0.750",
        "1.000",
        "15.000",
        "[ ==== 702 ==== ]",
        "Euro",
        "[ ==== 703 ==== ]",
        "0",
        "0",
        "1",
        "1",
        "0",
        "0",
        "[ ==== 901 ==== ]",
        "?",
        "[ ==== 902 ==== ]",
        "?",
        "[ ==== 903 ==== ]",
        "?",
    };
    EXPECT_EQ(ReadTextLines(nimi), odotettu);
    EXPECT_EQ(data.projectFile->nimi(), nimi);
    // ReadTextLines returns UTF-8, but on disk the ä of the first space is the single byte 0xE4.
    EXPECT_NE(TempFolder::ReadBytes(nimi).find("L\xe4mmitetty tila;"), std::string::npos)
        << "Windows-1252 on disk";
}

TEST(ProjektiTiedosto, SavedProjectReadsBackTheSame) {
    TempFolder folder;
    KaikkiData alkuperainen;
    FillProject(alkuperainen, folder.path().string());
    const std::string nimi = folder.File("talo.ene");
    ASSERT_EQ(alkuperainen.TallennaProjekti(nimi), 0);

    KaikkiData luettu;
    luettu.Uusi(ProgramFixture());
    Lines loki;
    luettu.LueProjekti(nimi, &loki);

    // An empty log means no row of the saved file was rejected.
    EXPECT_TRUE(loki.empty());
    EXPECT_EQ(Take(luettu), Take(alkuperainen));
    // Three spaces: the one a new project has, as the written group 102 shows, plus the two that
    // FillProject adds.
    EXPECT_EQ(luettu.spaces->lukumaara(), 3);
    EXPECT_EQ(luettu.components->lukumaara(), 3);
    EXPECT_EQ(luettu.headerText, "Omakotitalo\nKatu 1 ä\nTampere");
    EXPECT_EQ(luettu.projectFile->nimi(), nimi);
}

TEST(ProjektiTiedosto, TextsAndTheCurrencyThroughAFile) {
    struct Case {
        std::string header, additional, currency;
        std::string headerRead, additionalRead, currencyRead;
    };
    // Every CR, CRLF and LF in a text reads back as LF, and the 19-character currency comes back
    // as its first 18 characters.
    const Case cases[] = {
        {"Ensimmäinen\r\nToinen\rKolmas\n", "", "Yhdeksäntoista merk", "Ensimmäinen\nToinen\nKolmas\n", "",
         "Yhdeksäntoista mer"},
        // A character the file cannot hold becomes "?", but never a text that reads as "?" alone, which
        // would mean "no text".
        {"\u2192", "Pinta-ala \u2192 120 m²\n\u2192", "\u20BD", "_", "Pinta-ala ? 120 m²\n?", "_"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        KaikkiData data;
        data.Uusi(ProgramFixture());
        data.headerText = c.header;
        data.additionalText = c.additional;
        data.currency = c.currency;
        // Each case overwrites the same file in the one folder.
        const std::string nimi = folder.File("tekstit.ene");
        ASSERT_EQ(data.TallennaProjekti(nimi), 0);

        KaikkiData luettu;
        luettu.Uusi(ProgramFixture());
        ASSERT_EQ(luettu.LueProjekti(nimi), 0);
        EXPECT_EQ(luettu.headerText, c.headerRead);
        EXPECT_EQ(luettu.additionalText, c.additionalRead);
        EXPECT_EQ(luettu.currency, c.currencyRead) << "a file keeps 18 characters of the currency";
    }
}

TEST(ProjektiTiedosto, RowsThatLookLikeGroupHeadersStayInTheirGroup) {
    TempFolder folder;
    KaikkiData data;
    data.Uusi(ProgramFixture());
    // Texts and a record name begin like a group header, to check that a read does not start a new
    // group at them.
    data.headerText = "Otsikko\n[ ==== 401 ==== ]\nLoppu";
    data.currency = "[ ==== 5";
    AddComponent(data, "[ ==== 601 ==== ] seinä", 2, {.tila = 0});
    AddComponent(data, "Katto", 1, {.tila = 0});
    const std::string nimi = folder.File("otsikot.ene");
    ASSERT_EQ(data.TallennaProjekti(nimi), 0);

    KaikkiData luettu;
    luettu.LueProjekti(nimi);
    // Such lines come back with a leading space, so the header text no longer starts the line. The
    // components read Katto first, though the header-like one was added first, and no devices
    // appear.
    EXPECT_EQ(luettu.headerText, "Otsikko\n [ ==== 401 ==== ]\nLoppu");
    EXPECT_EQ(luettu.currency, " [ ==== 5");
    EXPECT_EQ(TextsOf(*luettu.components, 0), (Lines{"Katto", " [ ==== 601 ==== ] seinä"}));
    EXPECT_EQ(luettu.devices->lukumaara(), 0);
}

TEST(ProjektiTiedosto, OtherVersionLeavesTheProjectAsItWas) {
    TempFolder folder;
    KaikkiData data;
    FillProject(data, folder.path().string());
    const std::string nimi = folder.File("talo.ene");
    ASSERT_EQ(data.TallennaProjekti(nimi), 0);
    const Snapshot ennen = Take(data);

    // Only a file whose group 1 starts with a number is a project file, of that version.
    const std::pair<std::string, int> tiedostot[] = {
        {Fixture("project_version6.ene"), ProjectFile::kOtherVersion},
        {folder.WriteBytes("versio_0.ene", "[ ==== 1 ==== ]\r\n0\r\n"), ProjectFile::kOtherVersion},
        {folder.WriteBytes("tyhja.ene", ""), ProjectFile::kNotAProjectFile},
        {folder.WriteBytes("ei_projekti.txt", "Jotain muuta\r\n7\r\n"), ProjectFile::kNotAProjectFile},
        {folder.WriteBytes("ilman_versiota.ene",
                           "[ ==== 1 ==== ]\r\n[ ==== 102 ==== ]\r\nA;1;1;1;1;1;1;1;1;1;1;1\r\n"),
         ProjectFile::kNotAProjectFile},
        {folder.WriteBytes("sana.ene", "[ ==== 1 ==== ]\r\nseitsemän\r\n"), ProjectFile::kNotAProjectFile},
    };
    for (const auto& [tiedosto, koodi] : tiedostot) {
        SCOPED_TRACE(tiedosto);
        // The log already holds a row, so the test can see that a rejected file neither adds to it
        // nor clears it.
        Lines loki{"aiempi rivi"};
        EXPECT_EQ(data.LueProjekti(tiedosto, &loki), koodi);
        // Both return codes leave the same state: tables, settings, name and kept lines stay as
        // they were after the save.
        EXPECT_EQ(Take(data), ennen);
        EXPECT_EQ(loki, Lines{"aiempi rivi"});
        EXPECT_EQ(data.projectFile->nimi(), nimi) << "the project keeps its name";
        EXPECT_TRUE(data.projectFile->rivit().empty());
    }
}

TEST(ProjektiTiedosto, DamagedRowsAreLoggedAndSkipped) {
    KaikkiData data;
    data.Uusi(ProgramFixture());
    const Lines jaksot = RowsOf(*data.periods);
    Lines loki;
    data.LueProjekti(Fixture("project_damaged.ene"), &loki);

    const std::string pitka(200, 'x');
    // Each rejected row is logged with its row number within its group, the negative code returned
    // for it and the row itself. The 200-character row is logged whole.
    const Lines odotettu = {
        "ryhmaID, rivi 2: pal=-1 (Keittiö;abc;1.000;0.070;15.000;100.000;5.000;300.000;0.000;0.750;0.070;1)",
        "ryhmaID, rivi 3: pal=-2 (Sauna;1e13;1.000;0.070;15.000;100.000;5.000;300.000;0.000;0.750;0.070;1)",
        "ryhmaID, rivi 1: pal=-21 "
        "(Seinä;?;?;?;?;0.170;20.000;sana;0.000;1.000;0.000;0.000;0.000;0.000;0.000;2;0;1;-1;"
        "0;0)",
        "ryhmaID, rivi 3: pal=-152 "
        "(Ikkuna;?;?;?;?;1.000;2.000;0.000;0.000;1.000;0.500;0.500;0.500;0.000;0.000;4;0;1;-"
        "1;0;3000000000)",
        "ryhmaID, rivi 4: pal=-1 (Lattia;?;?)",
        "ryhmaID, rivi 5: pal=-1 (" + pitka + ")",
    };
    EXPECT_EQ(loki, odotettu);

    EXPECT_EQ(TextsOf(*data.spaces, 0), Lines{"Olohuone"});
    EXPECT_EQ(TextsOf(*data.components, 0), Lines{"Katto"})
        << "NUL dropped; rows of an unknown group ignored";
    EXPECT_EQ(TextsOf(*data.ventilation, 0), Lines{"Painovoimainen"})
        << "the last of two equal groups counts";
    EXPECT_EQ(RowsOf(*data.periods), jaksot) << "no period group: the periods stay";
    EXPECT_EQ(data.radiation->lukumaara(), 0);
    EXPECT_EQ(data.devices->lukumaara(), 0);

    EXPECT_EQ(data.defaultEnergyPrice, 0.0) << "a number beyond double reads as none";
    EXPECT_DOUBLE_EQ(data.defaultEfficiency, 0.8);
    EXPECT_DOUBLE_EQ(data.periods->tau0, 15.0);
    // Integer settings too large for int read as INT_MAX or INT_MIN, matching what LeadingInteger
    // does in the last test.
    EXPECT_EQ(data.reserved1, 1);
    EXPECT_EQ(data.reserved2, INT_MAX);
    EXPECT_EQ(data.bFactorComponents, INT_MIN);
    EXPECT_EQ(data.bFactorVentilation, 1);
    EXPECT_EQ(data.currency, "Euro");

    KaikkiData ilmanLokia;
    ilmanLokia.LueProjekti(Fixture("project_damaged.ene"));
    // A read without a log keeps the same records, so passing a log does not change what is
    // skipped.
    EXPECT_EQ(RowsOf(*ilmanLokia.components), RowsOf(*data.components));
}

TEST(ProjektiTiedosto, MissingGroupsKeepSpacesPeriodsAndSettings) {
    TempFolder folder;
    KaikkiData data;
    FillProject(data, folder.path().string());
    const Snapshot ennen = Take(data);

    // The file holds only the version group. The four other tables come back empty, while spaces,
    // periods, numbers, integers and texts keep what FillProject set.
    data.LueProjekti(folder.WriteBytes("vain_versio.ene", "[ ==== 1 ==== ]\r\n7\r\n13\r\n"));

    const Snapshot jalkeen = Take(data);
    EXPECT_EQ(jalkeen.taulut[0], ennen.taulut[0]);
    EXPECT_EQ(jalkeen.taulut[1], ennen.taulut[1]);
    // Indices 2 to 5 are radiation, components, ventilation and devices, in Take's order.
    for (std::size_t t = 2; t < 6; ++t)
        EXPECT_TRUE(jalkeen.taulut[t].empty()) << "table " << t;
    EXPECT_EQ(jalkeen.luvut, ennen.luvut);
    EXPECT_EQ(jalkeen.kokonaiset, ennen.kokonaiset);
    EXPECT_EQ(jalkeen.tekstit, ennen.tekstit);
}

TEST(ProjektiTiedosto, EarlierSpaceLayout) {
    KaikkiData data;
    data.Uusi(ProgramFixture());
    data.LueProjekti(Fixture("project_earlier_spaces.ene"));
    EXPECT_EQ(RowsOf(*data.spaces),
              (Lines{"Asunto;250.000;2.000;0.070;15.000;90.000;4.000;250.000;0.000;0.850;0.120;1",
                     "Varasto;40.000;1.000;0.070;15.000;10.000;0.000;40.000;0.000;0.850;0.120;2"}));
    // A tau0 of 16 differs from a new project's 15, so it comes from the file.
    EXPECT_DOUBLE_EQ(data.periods->tau0, 16.0);

    // With both layouts the current one gives the spaces, the defaults their efficiency and price.
    TempFolder folder;
    // Appending a group 102 row gives the file both layouts. That row's 0.800 and 0.100 come back
    // as 0.850 and 0.120, the same values the earlier-layout rows show.
    const std::string molemmat =
        TempFolder::ReadBytes(Fixture("project_earlier_spaces.ene")) +
        "[ ==== 102 ==== ]\r\nUusi;100.000;1.000;0.070;15.000;50.000;5.000;150.000;2.000;0.800;0.100;1\r\n";
    data.LueProjekti(folder.WriteBytes("molemmat.ene", molemmat));
    EXPECT_EQ(RowsOf(*data.spaces),
              Lines{"Uusi;100.000;1.000;0.070;15.000;50.000;5.000;150.000;2.000;0.850;0.120;1"});
}

TEST(ProjektiTiedosto, DefaultsBeyondTheRecordRange) {
    // The earlier layout puts the default price into every space; a price of 1e99 would make the
    // saved project unreadable. a0 and tau0 go into no record and are read whole.
    TempFolder folder;
    const std::string tiedosto = folder.WriteBytes(
        "huge.ene", "[ ==== 1 ==== ]\r\n7\r\n[ ==== 101 ==== ]\r\nAsunto;250;2;0.07;15;90;4;1\r\n"
                    "[ ==== 701 ==== ]\r\n1e99\r\n-2e12\r\n-4.5e13 x\r\n2e12\r\n");
    KaikkiData data;
    data.LueProjekti(tiedosto);
    // The 1e99 price and the -2e12 efficiency read as 0, while a0 and tau0 keep -4.5e13 and 2e12.
    // The " x" after a0 is ignored, since only the leading number counts.
    EXPECT_EQ(data.defaultEnergyPrice, 0.0);
    EXPECT_EQ(data.defaultEfficiency, 0.0);
    EXPECT_EQ(data.periods->a0, -4.5e13);
    EXPECT_EQ(data.periods->tau0, 2e12);
    // Overflow, nan, inf, hex and a word all read as 0 for a0 and tau0, as LeadingNumber does.
    for (const char* eiLuku : {"1e400", "nan", "inf", "0x10", "x"}) {
        SCOPED_TRACE(eiLuku);
        data.LueProjekti(
            folder.WriteBytes("ei.ene", std::string("[ ==== 1 ==== ]\r\n7\r\n[ ==== 701 ==== ]\r\n"
                                                    "1\r\n1\r\n") +
                                            eiLuku + "\r\n" + eiLuku + "\r\n"));
        EXPECT_EQ(data.periods->a0, 0.0);
        EXPECT_EQ(data.periods->tau0, 0.0);
    }
    // After the bad-number reads, the huge file is read again and saved. The copy must read with
    // no rejected row and keep the large a0 and tau0.
    data.LueProjekti(tiedosto);
    const std::string kopio = folder.File("copy.ene");
    ASSERT_EQ(data.TallennaProjekti(kopio), 0);
    KaikkiData luettu;
    std::vector<std::string> loki;
    luettu.LueProjekti(kopio, &loki);
    EXPECT_TRUE(loki.empty());
    EXPECT_EQ(luettu.spaces->lukumaara(), 1);
    EXPECT_EQ(luettu.periods->a0, -4.5e13);
    EXPECT_EQ(luettu.periods->tau0, 2e12);
}

TEST(ProjektiTiedosto, ScrambledProjectIsWrittenScrambled) {
    TempFolder folder;
    KaikkiData data;
    FillProject(data, folder.path().string());
    const std::string selva = folder.File("selva.ene");
    ASSERT_EQ(data.TallennaProjekti(selva), 0);
    // A plain save starts with the group 1 header.
    EXPECT_EQ(ReadTextLines(selva).front(), "[ ==== 1 ==== ]");
    Lines salatut;
    // Scrambling the plain lines gives a file that LueProjekti must read to the same contents.
    QEXkryptaus::Salaa(ReadTextLines(selva), salatut);
    const std::string salattu = folder.File("salattu.ene");
    ASSERT_TRUE(WriteTextLines(salattu, salatut));

    KaikkiData luettu;
    luettu.LueProjekti(salattu);
    EXPECT_EQ(Take(luettu), Take(data));
    const std::string uusi = folder.File("uusi.ene");
    ASSERT_EQ(luettu.TallennaProjekti(uusi), 0);
    const Lines kirjoitettu = ReadTextLines(uusi);
    // A project read from a scrambled file is saved scrambled, marker row first, and matches what
    // Salaa gave line by line.
    EXPECT_EQ(kirjoitettu.front(), QEXkryptaus::kMerkkirivi);
    EXPECT_EQ(kirjoitettu, salatut);

    luettu.LueProjekti(selva);
    ASSERT_EQ(luettu.TallennaProjekti(uusi), 0);
    EXPECT_EQ(ReadTextLines(uusi).front(), QEXkryptaus::kMerkkirivi) << "scrambled for the rest of the run";

    // A scrambled file that is not a project of this version leaves no trace.
    Lines vanhaSalattu;
    QEXkryptaus::Salaa(ReadTextLines(Fixture("project_version6.ene")), vanhaSalattu);
    ASSERT_TRUE(WriteTextLines(folder.File("vanha.ene"), vanhaSalattu));
    KaikkiData hylatty;
    // hylatty had no Uusi and read a rejected scrambled file, so its save comes out plain.
    hylatty.LueProjekti(folder.File("vanha.ene"));
    ASSERT_EQ(hylatty.TallennaProjekti(uusi), 0);
    EXPECT_EQ(ReadTextLines(uusi).front(), "[ ==== 1 ==== ]");
}

TEST(ProjektiTiedosto, FailedSaveKeepsThePreviousFileAndName) {
    TempFolder folder;
    KaikkiData data;
    FillProject(data, folder.path().string());
    const std::string nimi = folder.File("talo.ene");
    ASSERT_EQ(data.TallennaProjekti(nimi), 0);
    const std::string tavut = TempFolder::ReadBytes(nimi);
    // A folder named like the target and a read-only file make two of the three saves fail. The
    // third fails on a folder that does not exist.
    std::filesystem::create_directory(folder.File("kansio.ene"));
    const std::string suojattu = folder.WriteBytes("suojattu.ene", "vanha\r\n");
    std::filesystem::permissions(suojattu, std::filesystem::perms(0444));

    data.headerText = "Muutettu";
    for (const std::string& kohde : {folder.File("puuttuu/talo.ene"), folder.File("kansio.ene"), suojattu}) {
        SCOPED_TRACE(kohde);
        // Each failure returns -1 and keeps the project's name. The earlier file and the read-only
        // one keep their bytes, and no folder is made.
        EXPECT_EQ(data.TallennaProjekti(kohde), -1);
        EXPECT_EQ(data.projectFile->nimi(), nimi);
    }
    EXPECT_EQ(TempFolder::ReadBytes(nimi), tavut);
    EXPECT_EQ(TempFolder::ReadBytes(suojattu), "vanha\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.File("puuttuu")));

    // A name of "a.e" gives -2, and nothing is written to the working folder.
    EXPECT_EQ(data.TallennaProjekti("a.e"), -2);
    EXPECT_FALSE(std::filesystem::exists("a.e"));
    EXPECT_EQ(data.projectFile->nimi(), nimi);

    // A save to the first name still succeeds and writes the changed header.
    ASSERT_EQ(data.TallennaProjekti(nimi), 0);
    EXPECT_NE(TempFolder::ReadBytes(nimi), tavut);
}

TEST(ProjektiTiedosto, MissingFileRaisesTheFileOpenErrorAndChangesNothing) {
    TempFolder folder;
    KaikkiData data;
    FillProject(data, folder.path().string());
    const Snapshot ennen = Take(data);
    // A missing file throws FileOpenError instead of returning a code, and the container keeps its
    // contents.
    EXPECT_THROW(data.LueProjekti(folder.File("puuttuu.ene")), FileOpenError);
    EXPECT_EQ(Take(data), ennen);
}

TEST(ProjektiTiedosto, PicturesInsideTheProjectFolderAreStoredRelative) {
    TempFolder folder;
    const std::string kansio = folder.File("proj");
    KaikkiData data;
    data.Uusi(ProgramFixture());
    AddComponent(data, "Sisällä", 1, {.tila = 0}, (kansio + "/kuvat/seina.bmp").c_str());
    // folder/projects begins with the text of folder/proj, which checks that a separator must
    // follow the folder.
    AddComponent(data, "Naapurikansio", 1, {.tila = 0}, (folder.File("projects") + "/ikkuna.bmp").c_str());
    AddComponent(data, "Muualla", 1, {.tila = 0}, "/muu/katto.bmp");
    AddComponent(data, "Ei kuvaa", 1, {.tila = 0});
    AddDevice(data, "Laite", 0, (kansio + "/laite.bmp").c_str());
    data.picturePath = kansio + "/kuvat/talo.bmp";
    // The folder need exist only for the save, so it is created after the records are added.
    std::filesystem::create_directory(kansio);
    const std::string nimi = kansio + "/talo.ene";
    ASSERT_EQ(data.TallennaProjekti(nimi), 0);

    const Lines kuvat = {"\\kuvat\\seina.bmp", folder.File("projects") + "/ikkuna.bmp", "/muu/katto.bmp",
                         "?"};
    // The save rewrites picture paths inside kansio as relative paths in the tables themselves.
    // The other paths and "?" stay as they are.
    EXPECT_EQ(TextsOf(*data.components, 1), kuvat) << "relative in memory after the save";
    EXPECT_EQ(TextsOf(*data.devices, 1), Lines{"\\laite.bmp"});
    // picturePath stays full in memory but is written relative, as the file's last line.
    EXPECT_EQ(data.picturePath, kansio + "/kuvat/talo.bmp");
    EXPECT_EQ(ReadTextLines(nimi).back(), "\\kuvat\\talo.bmp");

    KaikkiData luettu;
    luettu.LueProjekti(nimi);
    EXPECT_EQ(TextsOf(*luettu.components, 1), kuvat);
    // The reader sets projektikansio of both tables to the folder of the file, and picturePath
    // comes back as a full path.
    EXPECT_EQ(luettu.components->projektikansio, kansio);
    EXPECT_EQ(luettu.devices->projektikansio, kansio);
    EXPECT_EQ(luettu.picturePath, kansio + "/kuvat/talo.bmp");

    luettu.picturePath = "/muu/talo.bmp";
    ASSERT_EQ(luettu.TallennaProjekti(nimi), 0);
    // A picture outside the folder is written and read back unchanged.
    EXPECT_EQ(ReadTextLines(nimi).back(), "/muu/talo.bmp");
    luettu.LueProjekti(nimi);
    EXPECT_EQ(luettu.picturePath, "/muu/talo.bmp");
}

TEST(ProjektiTiedosto, SaveAsIntoAnotherFolderKeepsPicturesWhereTheyAre) {
    TempFolder folder;
    const std::string vanha = folder.File("vanha");
    const std::string uusi = folder.File("uusi");
    std::filesystem::create_directory(vanha);
    std::filesystem::create_directory(uusi);
    KaikkiData data;
    data.Uusi(ProgramFixture());
    AddComponent(data, "Vanhassa", 1, {.tila = 0}, (vanha + "/kuvat/seina.bmp").c_str());
    AddDevice(data, "Vanhassa", 0, (vanha + "/laite.bmp").c_str());
    data.picturePath = vanha + "/talo.bmp";
    ASSERT_EQ(data.TallennaProjekti(vanha + "/talo.ene"), 0);
    AddDevice(data, "Uudessa", 0, (uusi + "/kuvat/uusi.bmp").c_str());

    // Saving into uusi turns paths that were relative to vanha back into full paths. Only the
    // picture inside uusi becomes relative.
    ASSERT_EQ(data.TallennaProjekti(uusi + "/kopio.ene"), 0);
    EXPECT_EQ(TextsOf(*data.components, 1), Lines{vanha + "/kuvat/seina.bmp"});
    EXPECT_EQ(TextsOf(*data.devices, 1), (Lines{vanha + "/laite.bmp", "\\kuvat\\uusi.bmp"}));

    KaikkiData luettu;
    luettu.LueProjekti(uusi + "/kopio.ene");
    Lines laitteet;
    for (const auto& kuva : TextsOf(*luettu.devices, 1))
        laitteet.push_back(ResolvePicturePath(kuva, luettu.devices->projektikansio));
    EXPECT_EQ(laitteet, (Lines{vanha + "/laite.bmp", uusi + "/kuvat/uusi.bmp"}));
    EXPECT_EQ(luettu.picturePath, vanha + "/talo.bmp");
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfASettingsRow) {
    struct Tapaus {
        const char* rivi;
        double luku;
        int kokonais;
    };
    // LeadingNumber takes an optional sign and digits with an optional dot and exponent, after
    // leading spaces, and gives 0 for any other start or an overflow. LeadingInteger takes only
    // the integer part and clamps it to int, so "-3.5e2x" gives -3 and "1e999" gives 1.
    const Tapaus tapaukset[] = {
        {"0.070", 0.07, 0},
        {"  7 ", 7.0, 7},
        {"+5", 5.0, 5},
        {"-3.5e2x", -350.0, -3},
        {".5", 0.5, 0},
        {"5.", 5.0, 5},
        {"1e", 1.0, 1},
        {"0,5", 0.0, 0},
        {"", 0.0, 0},
        {"abc", 0.0, 0},
        {"-", 0.0, 0},
        {"nan", 0.0, 0},
        {"inf", 0.0, 0},
        {"0x10", 0.0, 0},
        {"1e999", 0.0, 1},
        {"99999999999", 99999999999.0, INT_MAX},
        {"-99999999999", -99999999999.0, INT_MIN},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.rivi);
        EXPECT_DOUBLE_EQ(LeadingNumber(t.rivi), t.luku);
        EXPECT_EQ(LeadingInteger(t.rivi), t.kokonais);
    }
}

} // namespace
