/*
 * Tests the project data holder KaikkiData. It covers the defaults set at construction and Uusi,
 * which reads support files from the program's folder and builds a project with one heated space
 * and a default climate. It also covers what Uusi replaces and what it keeps, cutting the currency
 * name, behaviour when support files are missing, and joining a file name to the program folder.
 * ProgramCopy gives each test its own copy of the fixture's program folder, so files can be left
 * out or rewritten without touching the shared fixture.
 */
#include "data/KaikkiData.h"
#include "data/FileOpenError.h"
#include "tests/data/ProjectRecords.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A program folder of its own: the fixture's support files, with some replaced or left out.
std::string ProgramCopy(const TempFolder& folder, const std::vector<std::string>& leaveOut = {}) {
    // Every fixture file except those named in leaveOut is copied. The returned executable path is
    // what Uusi takes, so the copied folder becomes the program folder.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QEX_FIXTURES) + "/program"))
        if (std::find(leaveOut.begin(), leaveOut.end(), entry.path().filename().string()) == leaveOut.end())
            std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename());
    return folder.File("energia.exe");
}

TEST(KaikkiData, ConstructedWithTheDefaultSettings) {
    const KaikkiData data;
    EXPECT_EQ(data.currency, "Euro");
    EXPECT_DOUBLE_EQ(data.defaultEnergyPrice, 0.07);
    EXPECT_DOUBLE_EQ(data.defaultEfficiency, 0.75);
    EXPECT_EQ(data.bFactorComponents, 1);
    EXPECT_EQ(data.bFactorVentilation, 1);
    EXPECT_EQ(data.headerText, "?");
    EXPECT_EQ(data.programPath, "?");
    // The space table and the device library both start with room for 20 records.
    EXPECT_EQ(data.spaces->kapasiteetti(), 20);
    EXPECT_EQ(data.deviceLibrary->kapasiteetti(), 20);
}

TEST(KaikkiData, NewProjectHasOneHeatedSpaceAndTheDefaultClimate) {
    KaikkiData data;
    data.Uusi(ProgramFixture());

    ASSERT_EQ(data.spaces->lukumaara(), 1);
    EXPECT_EQ(RowsOf(*data.spaces),
              (std::vector<std::string>{"Lämmitetty tila;255.000;1.000;0.070;15.000;100.000;"
                                        "5.000;300.000;0.000;0.750;0.070;1"}));
    EXPECT_EQ(data.periods->RyhmienMaara(), 2);
    EXPECT_EQ(TextsOf(*data.periods, 0),
              (std::vector<std::string>{"Jaksot", "Tammikuu", "Helmikuu", "Maaliskuu", "Lämpötilaryhmä 1",
                                        "Tammikuu", "Helmikuu", "Maaliskuu"}));
    // Period group 1, period 0, lasts January, February and March: 744 + 672 + 744 = 2160 hours.
    EXPECT_DOUBLE_EQ(data.periods->LaskeKesto(1, 0), 744.0 + 672.0 + 744.0);
    EXPECT_EQ(data.radiation->lukumaara(), 0);
    EXPECT_EQ(data.components->lukumaara(), 0);
    EXPECT_EQ(data.ventilation->lukumaara(), 0);
    EXPECT_EQ(data.devices->lukumaara(), 0);

    EXPECT_EQ(data.currency, "Euro");
    EXPECT_EQ(data.radiation->OletusNimi, "Nimetön");
    EXPECT_EQ(data.radiation->Suunnat,
              (std::array<std::string, 5>{"Vaakataso", "Etelä", "Länsi", "Pohjoinen", "Itä"}));
    EXPECT_EQ(data.models->RiviTeksti(201, 1), "omakotitalo.ene");
    EXPECT_EQ(data.texts->HaeTulosTeksti(121, 1), "Energiankulutus");
    EXPECT_EQ(data.programPath, ProgramFixture());
}

TEST(KaikkiData, NewProjectReplacesTheProjectButKeepsLibrariesClipboardAndSettings) {
    KaikkiData data;
    data.Uusi(ProgramFixture());
    AddSpace(data, "Autotalli", 2);
    AddComponent(data, "Seinä", 2, {.tila = 0});
    AddVentilation(data, "Poisto", 2, 0);
    AddDevice(data, "Valaisin", 0);
    AddRadiationGroup(data, "Säteily", 1);
    data.headerText = "Talo";
    data.additionalText = "Lisää";
    data.picturePath = "/kuvat/talo.bmp";
    data.projectFile->LisaaRivi(1, "7");
    data.structureLibrary->LueTiedosto(std::string(QEX_FIXTURES) + "/lib_walls.rak");
    const int kirjasto = data.structureLibrary->lukumaara();
    data.clipboard->LisaaRivi(401, "rivi");
    data.defaultEnergyPrice = 0.2;
    data.bFactorVentilation = 0;
    data.blackAndWhite = 1;
    data.periods->tau0 = 28.0;

    // The second Uusi resets the project tables, texts and project file. The structure library,
    // clipboard, settings and the periods' tau0 survive.
    data.Uusi(ProgramFixture());

    EXPECT_EQ(TextsOf(*data.spaces, 0), std::vector<std::string>{"Lämmitetty tila"});
    EXPECT_DOUBLE_EQ(data.spaces->HaeReaali(0, 9), 0.2) << "the new space gets the default price";
    EXPECT_EQ(data.periods->RyhmienMaara(), 2);
    EXPECT_EQ(data.components->lukumaara() + data.ventilation->lukumaara() + data.devices->lukumaara(), 0);
    EXPECT_EQ(data.radiation->lukumaara(), 0);
    EXPECT_EQ(data.headerText, "?");
    EXPECT_EQ(data.additionalText, "?");
    EXPECT_EQ(data.picturePath, "?");
    EXPECT_TRUE(data.projectFile->rivit().empty());

    // Without this check, an empty library would pass the equality below with 0 rows.
    EXPECT_GT(kirjasto, 0);
    EXPECT_EQ(data.structureLibrary->lukumaara(), kirjasto);
    EXPECT_EQ(data.clipboard->RiviTeksti(401, 1), "rivi");
    EXPECT_EQ(data.bFactorVentilation, 0);
    EXPECT_EQ(data.blackAndWhite, 1);
    EXPECT_DOUBLE_EQ(data.periods->tau0, 28.0);
}

TEST(KaikkiData, CurrencyIsCutTo19Characters) {
    TempFolder folder;
    const std::string ohjelma = ProgramCopy(folder, {"lang001.dat"});
    std::string kielitiedosto = TempFolder::ReadBytes(std::string(QEX_FIXTURES) + "/program/lang001.dat");
    // The language file is in Windows-1252: "\xe4" is "ä".
    kielitiedosto.replace(kielitiedosto.rfind("Euro"), 4, "Yhdeks\xe4ntoista merkki\xe4 ja v\xe4h\xe4n yli");
    folder.WriteBytes("lang001.dat", kielitiedosto);

    KaikkiData data;
    data.Uusi(ohjelma);
    EXPECT_EQ(data.currency, "Yhdeksäntoista merk");
}

TEST(KaikkiData, MissingSupportFiles) {
    {
        TempFolder folder;
        KaikkiData data;
        data.Uusi(ProgramCopy(folder, {"default.kau"}));
        // A missing climate file is tolerated. A missing language or models file raises
        // FileOpenError before the default space is added.
        EXPECT_EQ(data.periods->lukumaara(), 0) << "a missing climate file only leaves the periods empty";
        EXPECT_EQ(data.spaces->lukumaara(), 1);
    }
    for (const std::string puuttuva : {"lang001.dat", "lang101.dat", "models.dat"}) {
        SCOPED_TRACE(puuttuva);
        TempFolder folder;
        KaikkiData data;
        EXPECT_THROW(data.Uusi(ProgramCopy(folder, {puuttuva})), FileOpenError);
        EXPECT_EQ(data.spaces->lukumaara(), 0) << "no default space after the error";
    }
}

TEST(KaikkiData, ProgramPathWithoutFolderSkipsTheSupportFiles) {
    KaikkiData data;
    // With no folder in the path, no support file is read. Every text lookup then yields "NO
    // TEXT", which shows in the space name and the currency.
    data.Uusi("energia.exe");
    EXPECT_EQ(data.programPath, "energia.exe");
    EXPECT_EQ(data.periods->lukumaara(), 0);
    EXPECT_EQ(TextsOf(*data.spaces, 0), std::vector<std::string>{"NO TEXT"});
    EXPECT_EQ(data.currency, "NO TEXT");
}

TEST(KaikkiData, HaeOhjelmapolkuJoinsTheProgramFolder) {
    struct Tapaus {
        std::string ohjelma;
        int tulos;
        std::string polku;
    };
    // The folder ends at the last '/' or '\\', and the name is joined to it with '/'. On -1 the
    // name is left unchanged; "/e" has an empty folder and fails like a path with no folder.
    const Tapaus tapaukset[] = {
        {"/opt/energia/energia.exe", 0, "/opt/energia/logo1.bmp"},
        {"C:\\Ohjelmat\\Energia\\energia.exe", 0, "C:\\Ohjelmat\\Energia/logo1.bmp"},
        {"/e", -1, "logo1.bmp"},
        {"energia.exe", -1, "logo1.bmp"},
        {"?", -1, "logo1.bmp"},
    };
    for (const auto& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.ohjelma);
        KaikkiData data;
        data.programPath = tapaus.ohjelma;
        std::string nimi = "logo1.bmp";
        EXPECT_EQ(data.HaeOhjelmapolku(nimi), tapaus.tulos);
        EXPECT_EQ(nimi, tapaus.polku);
    }
}

} // namespace
