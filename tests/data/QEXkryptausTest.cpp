/*
 * Tests that Pura undoes Salaa on lists of lines. Salaa puts the marker row kMerkkirivi before one
 * scrambled line per input line, hides group headers and keeps each line's character count.
 * OnkoSalattu decides from the rows whether a list is scrambled.
 */
#include "data/QEXkryptaus.h"
#include "data/TextUtil.h"
#include "data/Windows1252.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(QEXkryptaus, UnscramblingGivesBackEveryCharacterTheFilesCanHold) {
    Lines lahde = {"[ ==== 401 ==== ]", "Ulkoseinä 1;0.170;12.500;1;0;-1", "", "äöåÄÖÅ€ ;:[]\\\"'\t"};
    std::string kaikki;
    // Every byte except CR and LF goes into one line as its Windows-1252 character; CR and LF
    // would split the line.
    for (int tavu = 1; tavu < 256; ++tavu)
        if (tavu != '\r' && tavu != '\n')
            AppendUtf8(kaikki, Windows1252CodePoint(static_cast<unsigned char>(tavu)));
    lahde.push_back(kaikki);
    lahde.push_back(std::string(1000, 'k'));

    Lines salatut;
    QEXkryptaus::Salaa(lahde, salatut);
    ASSERT_EQ(salatut.size(), lahde.size() + 1);
    EXPECT_EQ(salatut[0], "QEXTECH-KRYPTING, VERSION 1.0.1");
    EXPECT_NE(salatut[1], lahde[0]);
    EXPECT_NE(salatut[1].substr(0, 7), "[ ==== ") << "headers are hidden too";
    for (std::size_t i = 0; i < lahde.size(); ++i) {
        EXPECT_EQ(salatut[i + 1].find_first_of("\r\n"), std::string::npos);
    }

    Lines puretut;
    QEXkryptaus::Pura(salatut, puretut);
    EXPECT_EQ(puretut, lahde);
}

TEST(QEXkryptaus, KeepsLengthsAndPassesForeignCharacters) {
    Lines salatut;
    QEXkryptaus::Salaa({"abc \u2603"}, salatut);
    EXPECT_EQ(CharCount(salatut[1]), CharCount("abc \u2603"));
    EXPECT_NE(salatut[1].find("\u2603"), std::string::npos);
}

TEST(QEXkryptaus, EmptyAndMarkerOnlyLists) {
    Lines tulos = {"old"};
    // Salaa replaces the list's old contents, and an empty input still gives the marker. Pura of a
    // single row gives an empty list.
    QEXkryptaus::Salaa({}, tulos);
    EXPECT_EQ(tulos, Lines{QEXkryptaus::kMerkkirivi});
    QEXkryptaus::Pura({"anything"}, tulos);
    EXPECT_TRUE(tulos.empty());
    EXPECT_FALSE(QEXkryptaus::OnkoSalattu({QEXkryptaus::kMerkkirivi}));
    // A shortened first row is accepted here, but not one a character shorter. The marker alone,
    // with no row after it, is not accepted either.
    EXPECT_TRUE(QEXkryptaus::OnkoSalattu({"QEXTECH-KRYPTIN", "x"}));
    EXPECT_FALSE(QEXkryptaus::OnkoSalattu({"QEXTECH-KRYPTI", "x"}));
}

} // namespace
