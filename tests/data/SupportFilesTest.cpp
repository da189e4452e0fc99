// The support files as the build leaves them: each language set, and the program folder that holds
// the chosen one.

#include "data/KieliSanasto.h"
#include "data/QEXkryptaus.h"
#include "data/RakOsaVektori.h"
#include "data/SateilyVektori.h"
#include "data/SlaiteVektori.h"
#include "data/TarkHetVektori.h"
#include "data/TextFile.h"
#include "data/TextUtil.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Both folders come from build definitions, so these tests check the files as the build placed
// them.
const std::string kBinFolder = QEX_BIN_DIR_PATH;
const std::string kSetsFolder = QEX_LANGUAGE_SETS_PATH;

// Rows first..last of a group.
struct Rows {
    int group;
    int first;
    int last;
};

// Every interface text the program fetches, besides the currency list (group 343).
constexpr Rows kInterfaceTexts[] = {
    {11, 1, 1},    {11, 3, 3},    {12, 2, 2},   {21, 1, 2},    {31, 1, 1},   {31, 3, 9},    {31, 11, 13},
    {101, 1, 7},   {102, 1, 6},   {103, 1, 4},  {104, 1, 1},   {121, 1, 2},  {122, 1, 3},   {123, 1, 4},
    {124, 1, 3},   {131, 1, 5},   {141, 1, 10}, {142, 1, 2},   {143, 2, 2},  {151, 1, 3},   {152, 1, 1},
    {152, 4, 10},  {153, 1, 4},   {161, 1, 3},  {162, 2, 6},   {163, 1, 17}, {164, 1, 8},   {181, 1, 16},
    {181, 19, 26}, {181, 28, 30}, {182, 1, 1},  {183, 1, 10},  {201, 1, 6},  {202, 2, 4},   {211, 1, 5},
    {212, 1, 6},   {213, 1, 13},  {221, 2, 7},  {221, 11, 11}, {231, 3, 13}, {231, 16, 17}, {232, 1, 1},
    {232, 3, 3},   {232, 5, 6},   {241, 1, 8},  {242, 1, 2},   {251, 1, 16}, {252, 1, 2},   {252, 4, 7},
    {271, 1, 20},  {272, 1, 1},   {272, 3, 6},  {272, 8, 12},  {273, 1, 6},  {301, 1, 6},   {311, 1, 14},
    {312, 1, 3},   {321, 1, 5},   {322, 1, 1},  {323, 1, 6},   {331, 1, 16}, {332, 1, 4},   {341, 1, 15},
    {342, 1, 1},   {351, 1, 4},   {361, 1, 3},  {362, 1, 2},   {371, 1, 13}, {372, 1, 1},   {381, 1, 3},
    {3101, 1, 1},
};

// Every result text the program fetches.
constexpr Rows kResultTexts[] = {
    {121, 1, 1},  {122, 1, 13}, {123, 1, 8}, {124, 1, 4}, {125, 1, 2},  {126, 1, 4},   {127, 1, 3},
    {128, 1, 28}, {129, 1, 4},  {142, 1, 2}, {142, 4, 7}, {142, 9, 12}, {142, 14, 15}, {142, 17, 24},
};

// Texts that become names in the tables: a ";" would split the record's row, a leading "[" would
// read as a title or group line, and the editors refuse names under 2 characters.
constexpr Rows kStoredNames[] = {
    {143, 2, 2}, {202, 2, 2}, {202, 4, 4}, {232, 1, 1}, {252, 4, 5}, {272, 3, 5},
    {301, 1, 6}, {312, 1, 1}, {323, 1, 1}, {351, 1, 3}, {372, 1, 1},
};

// The filler lines of the rows that no window uses; a used row holding one means shifted rows.
const std::set<std::string> kPlaceholders = {"(unused)", "(ei käytössä)"};

// Treated here as the answer HaeTeksti and HaeTulosTeksti give for a text the loaded set lacks.
const std::string kNoText = "NO TEXT";

// A built language set, or the program folder, with its language texts loaded.
class SupportFiles : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The parameter "bin" picks the program folder; any other value names a subfolder of the
        // language sets folder.
        folder = GetParam() == "bin" ? kBinFolder : kSetsFolder + "/" + GetParam();
        // Asserting in SetUp ends the test before a missing file is read; both files are loaded
        // because the tests fetch both interface and result texts.
        ASSERT_TRUE(FileExists(File("lang001.dat"))) << folder;
        ASSERT_TRUE(FileExists(File("lang101.dat"))) << folder;
        texts.LueTekstit(File("lang001.dat"));
        texts.LueTulosTekstit(File("lang101.dat"));
    }

    std::string File(const std::string& name) const { return folder + "/" + name; }
    // A file in the subfolder that interface text (153, row) names.
    std::string InFolder(int row, const std::string& name) const {
        // The tests use row 1 of group 153 for the libraries, row 2 for the climate import and row
        // 4 for the radiation file.
        return File(texts.HaeTeksti(153, row) + "/" + name);
    }

    std::string folder;
    KieliSanasto texts;
};

TEST_P(SupportFiles, LanguageFilesAreScrambled) {
    for (const char* name : {"lang001.dat", "lang101.dat"}) {
        // Both language files must be stored scrambled, as OnkoSalattu judges from the lines read.
        const auto lines = ReadTextLines(File(name));
        EXPECT_TRUE(QEXkryptaus::OnkoSalattu(lines)) << name;
    }
}

TEST_P(SupportFiles, EveryTextThatTheProgramUsesExists) {
    for (const Rows& rows : kInterfaceTexts) {
        // Rows run from first to last inclusive; each must exist and must not be a filler line.
        for (int row = rows.first; row <= rows.last; ++row) {
            const std::string& text = texts.HaeTeksti(rows.group, row);
            EXPECT_NE(text, kNoText) << "interface text (" << rows.group << "," << row << ")";
            EXPECT_EQ(kPlaceholders.count(text), 0u) << "interface text (" << rows.group << "," << row << ")";
        }
    }
    for (const Rows& rows : kResultTexts) {
        for (int row = rows.first; row <= rows.last; ++row) {
            const std::string& text = texts.HaeTulosTeksti(rows.group, row);
            EXPECT_NE(text, kNoText) << "result text (" << rows.group << "," << row << ")";
            EXPECT_EQ(kPlaceholders.count(text), 0u) << "result text (" << rows.group << "," << row << ")";
        }
    }
}

TEST_P(SupportFiles, TextsThatBecomeDataKeepTheirRules) {
    for (const Rows& rows : kStoredNames) {
        for (int row = rows.first; row <= rows.last; ++row) {
            const std::string& text = texts.HaeTeksti(rows.group, row);
            EXPECT_EQ(text.find(';'), std::string::npos) << "(" << rows.group << "," << row << ") " << text;
            EXPECT_FALSE(StartsWith(text, "[")) << "(" << rows.group << "," << row << ") " << text;
            EXPECT_GE(CharCount(text), 2u) << "(" << rows.group << "," << row << ") " << text;
        }
    }
    // The two default groups read from the default climate must differ, or only one is made.
    EXPECT_NE(texts.HaeTeksti(351, 2), texts.HaeTeksti(351, 3));
    // Joined directly to the program folder.
    EXPECT_TRUE(StartsWith(texts.HaeTeksti(12, 2), "\\")) << texts.HaeTeksti(12, 2);
    // Copied into a 40-byte buffer.
    EXPECT_LE(CharCount(texts.HaeTeksti(3101, 1)), 39u);
}

TEST_P(SupportFiles, CurrencyListHoldsOnlyCurrencyNames) {
    // The list is as long as the set makes it, at least one row, with rows numbered from 1.
    const int count = texts.RivienMaara(343);
    ASSERT_GE(count, 1);
    std::set<std::string> seen;
    for (int row = 1; row <= count; ++row) {
        const std::string& name = texts.HaeTeksti(343, row);
        // An empty name stops the test, because front() and back() below need at least one
        // character.
        ASSERT_FALSE(name.empty()) << "row " << row;
        EXPECT_EQ(kPlaceholders.count(name), 0u) << name;
        EXPECT_LE(CharCount(name), 19u) << name;
        EXPECT_NE(name.front(), ' ') << name;
        EXPECT_NE(name.back(), ' ') << name;
        // The chart's value format takes the currency in; keep its mask characters out.
        EXPECT_EQ(name.find_first_of(";#0,."), std::string::npos) << name;
        // insert returns false for a name already seen, which catches duplicates.
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
    }
    // The default currency text (351, 4) must be one of the listed names.
    EXPECT_EQ(seen.count(texts.HaeTeksti(351, 4)), 1u) << "the default currency is not in the list";
}

TEST_P(SupportFiles, ClimateAndRadiationFilesHoldTheSameTwelveMonths) {
    TarkHetVektori jaksot(20, 20);
    std::string otsikko;
    // Group 0 of default.kau must read with 0 and a title, and hold twelve rows whose durations
    // total 8760 hours.
    EXPECT_EQ(jaksot.LueIlmastotiedosto(File("default.kau"), "Jaksot", -1, &otsikko, 0), 0);
    EXPECT_FALSE(otsikko.empty());
    ASSERT_EQ(jaksot.RivienMaara(0), 12);
    EXPECT_DOUBLE_EQ(jaksot.LaskeKesto(0, 0), 8760.0);
    // The stored values of records 1 and 12 are pinned to the shipped file.
    EXPECT_DOUBLE_EQ(jaksot.HaeReaali(1, 1), 21.0);
    EXPECT_DOUBLE_EQ(jaksot.HaeReaali(1, 2), -3.97);
    EXPECT_DOUBLE_EQ(jaksot.HaeReaali(12, 2), -2.19);

    SateilyVektori sateily(10, 10);
    otsikko.clear();
    // The radiation file is found through the folder in text (153, 4) and must read with 0 and a
    // title.
    EXPECT_EQ(sateily.LueSateilytiedosto(InFolder(4, "helsinki-vantaa-2012.sun"), "Sateily", -1, &otsikko, 0),
              0);
    EXPECT_FALSE(otsikko.empty());
    ASSERT_EQ(sateily.RivienMaara(0), 12);
    // Each radiation row must carry the climate row's name and that row's duration as its hours,
    // so both files describe the same twelve months.
    for (int r = 1; r <= 12; ++r) {
        std::string kuukausi;
        std::string jakso;
        double arvot[6] = {};
        sateily.HaeRivi(r, &kuukausi, arvot);
        jaksot.HaeRivi(r, &jakso, nullptr);
        EXPECT_EQ(kuukausi, jakso);
        EXPECT_DOUBLE_EQ(arvot[0], jaksot.LaskeKesto(0, r)) << kuukausi;
    }
    // Horizontal unknown; the vertical sums are the yearly kWh/m2 times 3.6.
    EXPECT_DOUBLE_EQ(sateily.LaskeSateily(0, 1, 0), 0.0);
    // For orientation 2, 850.7 × 3.6 = 3062.52, checked to within 1e-6.
    EXPECT_NEAR(sateily.LaskeSateily(0, 2, 0), 850.7 * 3.6, 1e-6);
    EXPECT_NEAR(sateily.LaskeSateily(0, 3, 0), 647.0 * 3.6, 1e-6);
    EXPECT_NEAR(sateily.LaskeSateily(0, 4, 0), 414.6 * 3.6, 1e-6);
    EXPECT_NEAR(sateily.LaskeSateily(0, 5, 0), 662.5 * 3.6, 1e-6);
}

// The data rows of a library file: every line after its title line.
std::vector<std::string> LibraryRows(const std::string& path) {
    auto lines = ReadTextLines(path);
    // A library must start with a title line beginning "["; dropping it lines the remaining lines
    // up with record indexes.
    EXPECT_TRUE(!lines.empty() && StartsWith(lines[0], "[")) << path;
    if (!lines.empty())
        lines.erase(lines.begin());
    return lines;
}

// Each record written back as the program writes rows gives the line it came from.
void ExpectRowsWrittenBack(QEXvektori& table, const std::vector<std::string>& rows) {
    // Indexes rows by record number, so callers first assert that the record count equals the row
    // count.
    for (int i = 0; i < table.lukumaara(); ++i) {
        std::string row;
        table.TietueRiviksi(i, &row, 3);
        EXPECT_EQ(row, rows[static_cast<std::size_t>(i)]);
    }
}

TEST_P(SupportFiles, StructureLibraryReadsEveryRow) {
    const std::string path = InFolder(1, "components.rak");
    const auto rows = LibraryRows(path);
    RakOsaVektori kirjasto(10, 20);
    // A shipped library must read with 0, and writing each record back must reproduce its line
    // exactly, three decimals included.
    EXPECT_EQ(kirjasto.LueTiedosto(path), 0);
    ASSERT_EQ(kirjasto.lukumaara(), static_cast<int>(rows.size()));
    ExpectRowsWrittenBack(kirjasto, rows);
    // Each of groups 1 to 5 needs at least one component.
    for (int ryhma = 1; ryhma <= 5; ++ryhma)
        EXPECT_GE(kirjasto.RyhmanMaara(ryhma), 1) << "component group " << ryhma;
    for (int i = 0; i < kirjasto.lukumaara(); ++i) {
        std::string nimi;
        kirjasto.HaeKentta(i, 0, &nimi, nullptr, nullptr);
        EXPECT_LE(CharCount(nimi), 78u) << nimi;
        // Double 0 must lie between 1e-5 and 1000, and doubles 6 and 7 must not exceed 1.
        EXPECT_GE(kirjasto.HaeReaali(i, 0), 1e-5) << nimi;
        EXPECT_LE(kirjasto.HaeReaali(i, 0), 1000.0) << nimi;
        for (int k = 6; k <= 7; ++k)
            EXPECT_LE(kirjasto.HaeReaali(i, k), 1.0) << nimi;
    }
}

TEST_P(SupportFiles, DeviceLibraryReadsEveryRow) {
    const std::string path = InFolder(1, "devices.sah");
    const auto rows = LibraryRows(path);
    SlaiteVektori kirjasto(20, 20);
    EXPECT_EQ(kirjasto.LueTiedosto(path), 0);
    ASSERT_EQ(kirjasto.lukumaara(), static_cast<int>(rows.size()));
    ExpectRowsWrittenBack(kirjasto, rows);
    for (int i = 0; i < kirjasto.lukumaara(); ++i) {
        std::string nimi;
        kirjasto.HaeKentta(i, 0, &nimi, nullptr, nullptr);
        EXPECT_LE(CharCount(nimi), 59u) << nimi;
        // Integer 2 is the usage unit, 0 to 3, and the usage in double 1 may not exceed that
        // unit's limit, e.g. 24 for unit 1.
        const int yksikko = kirjasto.HaeKokonais(i, 2);
        EXPECT_GE(yksikko, 0) << nimi;
        EXPECT_LE(yksikko, 3) << nimi;
        EXPECT_GT(kirjasto.HaeReaali(i, 0), 0.0) << nimi;
        EXPECT_LE(kirjasto.HaeReaali(i, 1), SlaiteVektori::UsageLimit(yksikko)) << nimi;
    }
}

// Runs every SupportFiles test three times, and the lambda names each run by its parameter.
INSTANTIATE_TEST_SUITE_P(Built, SupportFiles, testing::Values("bin", "en", "fi"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ProgramFolder, HoldsTheFilesTheProgramLooksFor) {
    KieliSanasto texts;
    // Only the interface texts are loaded, to get the folder names of group 153.
    texts.LueTekstit(kBinFolder + "/lang001.dat");
    for (const char* name : {"lang101.dat", "default.kau", "logo1.bmp", "logo2.bmp"})
        EXPECT_TRUE(FileExists(kBinFolder + "/" + name)) << name;
    // The default climate also where the climate import starts.
    EXPECT_EQ(TempFolder::ReadBytes(kBinFolder + "/" + texts.HaeTeksti(153, 2) + "/helsinki-vantaa-2012.kau"),
              TempFolder::ReadBytes(kBinFolder + "/default.kau"));
    // Each folder named by rows 1 to 4 of group 153 must exist, except a row holding "?".
    for (int row = 1; row <= 4; ++row) {
        const std::string& kansio = texts.HaeTeksti(153, row);
        if (kansio != "?") {
            EXPECT_TRUE(std::filesystem::is_directory(kBinFolder + "/" + kansio)) << kansio;
        }
    }
    // Each logo must begin with "BM", the bitmap file signature.
    for (const char* name : {"logo1.bmp", "logo2.bmp"})
        EXPECT_TRUE(StartsWith(TempFolder::ReadBytes(kBinFolder + "/" + name), "BM")) << name;
}

} // namespace
