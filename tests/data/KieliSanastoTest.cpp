/*
 * Tests the language dictionary KieliSanasto. It checks that texts are read from files split by "[
 * ==== n ==== ]" headers, looked up by group and 1-based row, and kept in two sets: the main texts
 * and the separate result texts. It also checks reading a scrambled result file, and that a
 * missing file raises FileOpenError.
 */
#include "data/KieliSanasto.h"
#include "data/FileOpenError.h"
#include "data/QEXkryptaus.h"
#include "data/TextFile.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(KieliSanasto, LooksUpTextsByGroupAndRow) {
    TempFolder folder;
    const auto polku = folder.WriteBytes("lang001.dat", "comment\r\n"
                                                        "[ ==== 21 ==== ]\r\na1\r\na2\r\na3\r\na4\r\na5\r\n"
                                                        "[ ==== 31 ==== ]\r\nviesti\r\n"
                                                        "[ ==== 21 ==== ]\r\nb1\r\nb2\r\n"
                                                        "[ ==== -4 ==== ]\r\nneg\r\n");
    KieliSanasto sanasto;
    EXPECT_EQ(sanasto.HaeTeksti(21, 1), "NO TEXT") << "before loading";
    EXPECT_EQ(sanasto.RivienMaara(21), 0);
    // Group 21 appears twice in the file, so these cases show how a repeated block overlays the
    // earlier one.
    ASSERT_EQ(sanasto.LueTekstit(polku), 0);

    // Rows 1 and 2 of group 21 come from the later block, while rows 3 to 5 still come from the
    // earlier one. Group 0 and negative groups name no header block; row 1 of group 0 is the
    // file's first line.
    const std::tuple<int, int, const char*> tapaukset[] = {
        {21, 1, "b1"},      {21, 2, "b2"},      {21, 3, "a3"},       {21, 5, "a5"},
        {21, 6, "NO TEXT"}, {21, 0, "NO TEXT"}, {31, 1, "viesti"},   {31, 2, "NO TEXT"},
        {0, 1, "comment"},  {-1, 3, "a1"},      {0, 100, "NO TEXT"}, {-4, 2, "[ ==== 21 ==== ]"},
        {99, 1, "NO TEXT"},
    };
    for (const auto& [ryhma, rivi, odotettu] : tapaukset)
        EXPECT_EQ(sanasto.HaeTeksti(ryhma, rivi), odotettu) << ryhma << "," << rivi;
    // The row count follows the later block of group 21, not the five rows still reachable.
    EXPECT_EQ(sanasto.RivienMaara(21), 2);
    EXPECT_EQ(sanasto.HaeTulosTeksti(21, 1), "NO TEXT") << "the result file is separate";
}

TEST(KieliSanasto, ReadsScrambledFiles) {
    TempFolder folder;
    std::vector<std::string> salatut;
    // The lines are scrambled with Salaa and written out. LueTulosTekstit must undo this,
    // including the non-ASCII letters, for the lookups to match.
    QEXkryptaus::Salaa({"ensimmäinen", "[ ==== 121 ==== ]", "Lämpöhäviöt"}, salatut);
    const auto polku = folder.File("lang101.dat");
    ASSERT_TRUE(WriteTextLines(polku, salatut));
    KieliSanasto sanasto;
    sanasto.LueTulosTekstit(polku);
    EXPECT_EQ(sanasto.HaeTulosTeksti(121, 1), "Lämpöhäviöt");
    EXPECT_EQ(sanasto.HaeTulosTeksti(0, 1), "ensimmäinen");
}

TEST(KieliSanasto, MissingFileRaisesTheFileOpenError) {
    TempFolder folder;
    KieliSanasto sanasto;
    EXPECT_THROW(sanasto.LueTekstit(folder.File("lang001.dat")), FileOpenError);
    EXPECT_THROW(sanasto.LueTulosTekstit(folder.File("lang101.dat")), FileOpenError);
}

} // namespace
