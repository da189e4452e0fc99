/*
 * Tests copying records between the project tables and the clipboard, and pasting them back.
 * Groups 101, 401, 501 and 601 stand for spaces, components, ventilation and devices. Kopioi picks
 * records by row, type and space and appends their text rows under a group header. Liita inserts
 * them after the records of the same type, sets their space, and maps space references by name and
 * type onto the current project's spaces. The fixture fills five spaces with records that the
 * cases select from.
 */
#include "data/KaikkiData.h"
#include "tests/data/ProjectRecords.h"
#include "tests/data/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Lines = std::vector<std::string>;

// The names (first fields) of the rows of a clipboard group.
Lines ClipboardNames(const KaikkiData& data, int ryhma) {
    Lines nimet;
    // Clipboard rows are numbered from 1 within a group.
    for (int n = 1; n <= data.clipboard->RivienMaara(ryhma); ++n) {
        const std::string& rivi = data.clipboard->RiviTeksti(ryhma, n);
        nimet.push_back(rivi.substr(0, rivi.find(';')));
    }
    return nimet;
}

class Leikepoyta : public testing::Test {
protected:
    void SetUp() override {
        // T0 to T4 are all type 1. Most records sit in space 4, K2, M2 and L1 sit in space 1, and
        // K1 and M3 also name space 3 as their neighbour.
        for (const char* nimi : {"T0", "T1", "T2", "T3", "T4"})
            AddSpace(data, nimi, 1);
        AddComponent(data, "K0", 1, {.tila = 4});
        AddComponent(data, "K1", 2, {.tila = 4, .lampotila = 2, .naapuri = 3, .sateily = 1, .suunta = 5});
        AddComponent(data, "K2", 2, {.tila = 1});
        AddComponent(data, "K3", 3, {.tila = 4});
        AddVentilation(data, "V1", 1, 4);
        AddVentilation(data, "M1", 2, 4);
        AddVentilation(data, "M2", 2, 1);
        AddVentilation(data, "M3", 2, 4, 2, 3);
        AddVentilation(data, "W1", 3, 4);
        AddDevice(data, "L0", 4);
        AddDevice(data, "L1", 1);
        AddDevice(data, "L2", 4, "?", 1);
    }
    KaikkiData data;
};

TEST_F(Leikepoyta, CopySelectsBySpaceKindOrRow) {
    struct Tapaus {
        int ryhma, indeksi, tyyppi, tila;
        Lines nimet;
    };
    // An index of 0 or more picks that one row. Otherwise a type of -1 matches any type, a space
    // of -2 matches any space, and a space of -1 matches nothing, as the empty case shows.
    const Tapaus tapaukset[] = {
        {501, -1, 2, 4, {"M1", "M3"}},  {501, -1, -1, 4, {"V1", "M1", "M3", "W1"}},
        {401, 3, -1, -2, {"K3"}},       {401, -1, -1, 4, {"K0", "K1", "K3"}},
        {401, -1, 2, -2, {"K1", "K2"}}, {401, -1, -1, -2, {"K0", "K1", "K2", "K3"}},
        {401, -1, -1, -1, {}},          {601, -1, -1, 4, {"L0", "L2"}},
        {601, -1, 1, -2, {"L2"}},       {101, 2, -1, -2, {"T2"}},
        {101, -1, -1, 3, {"T3"}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message()
                     << t.ryhma << ", " << t.indeksi << ", " << t.tyyppi << ", " << t.tila);
        data.clipboard->Tyhjenna();
        data.Kopioi(t.ryhma, t.indeksi, t.tyyppi, t.tila);
        // The group header is created even when nothing matches.
        EXPECT_TRUE(data.clipboard->OnkoRyhma(t.ryhma));
        EXPECT_EQ(ClipboardNames(data, t.ryhma), t.nimet);
    }
}

TEST_F(Leikepoyta, CopiedRowsAreRecordRowsAppendedInOrder) {
    // Copies of one group append under a single header, and each clipboard row is the record's own
    // text row.
    data.Kopioi(101, 0, -1, -2);
    data.Kopioi(101, 4, -1, -2);
    data.Kopioi(601, 0, -1, -2);
    EXPECT_EQ(
        data.clipboard->rivit(),
        (Lines{"[ ==== 101 ==== ]", "T0;100.000;1.000;0.070;15.000;40.000;5.000;100.000;0.000;0.750;0.070;1",
               "T4;100.000;1.000;0.070;15.000;40.000;5.000;100.000;0.000;0.750;0.070;1", "[ ==== 601 ==== ]",
               "L0;?;?;?;60.000;3.000;2.000;4;0;1"}));
}

// Copying from empty tables, or from group 301 which none of these tables uses, leaves the
// clipboard without even a header.
TEST_F(Leikepoyta, CopyFromAnEmptyTableOrAnUnknownGroupAddsNothing) {
    KaikkiData tyhja;
    for (const int ryhma : {101, 401, 501, 601, 301})
        tyhja.Kopioi(ryhma, -1, -1, -2);
    EXPECT_TRUE(tyhja.clipboard->rivit().empty());
    data.Kopioi(301, -1, -1, -2);
    EXPECT_TRUE(data.clipboard->rivit().empty());
}

TEST_F(Leikepoyta, PasteGivesTheRecordsTheSpace) {
    data.Kopioi(401, -1, -1, 4);
    // A space of 0 or more sets the pasted records' space, -1 sets none, and -2 keeps the copied
    // space. Each paste inserts after the existing records of the same type: K0, K1 and K3 each
    // gain one copy per paste, giving the order below.
    data.Liita(401, 2);
    data.Liita(401, -1);
    data.Liita(401, -2);
    EXPECT_EQ(TextsOf(*data.components, 0),
              (Lines{"K0", "K0", "K0", "K0", "K1", "K2", "K1", "K1", "K1", "K3", "K3", "K3", "K3"}));
    EXPECT_EQ(IntsOf(*data.components, 1), (std::vector<int>{4, 2, -1, 4, 4, 1, 2, -1, 4, 4, 2, -1, 4}));
    // The other references keep their copied values.
    for (const int i : {6, 7, 8}) {
        const QEXalkio& k1 = *data.components->Alkio(i);
        EXPECT_EQ(std::vector<int>(k1.kokonaiset.begin() + 2, k1.kokonaiset.end()),
                  (std::vector<int>{2, 3, 1, 5}));
    }

    data.Kopioi(501, -1, 2, 4);
    data.Liita(501, 0);
    EXPECT_EQ(TextsOf(*data.ventilation, 0), (Lines{"V1", "M1", "M2", "M3", "M1", "M3", "W1"}));
    // M3's neighbour reference (column 3) stays 3 while its space becomes 0.
    EXPECT_EQ(IntsOf(*data.ventilation, 1), (std::vector<int>{4, 4, 1, 4, 0, 0, 4}));
    EXPECT_EQ(IntsOf(*data.ventilation, 3), (std::vector<int>{-1, -1, -1, 3, -1, 3, -1}));

    data.Kopioi(601, -1, -1, 4);
    data.Liita(601, 0);
    EXPECT_EQ(TextsOf(*data.devices, 0), (Lines{"L0", "L1", "L0", "L2", "L2"}));
    EXPECT_EQ(IntsOf(*data.devices, 0), (std::vector<int>{4, 1, 0, 4, 0}));
}

TEST_F(Leikepoyta, PasteSkipsBadRowsAndLeavesSpacesToTheTree) {
    // A row that does not parse as a component is skipped without stopping the others.
    data.clipboard->LisaaRivi(401, "rikki;rivi");
    data.Kopioi(401, 0, -1, -2);
    data.Kopioi(101, 0, -1, -2);
    data.Liita(401, 3);
    data.Liita(101, 3);
    EXPECT_EQ(TextsOf(*data.components, 0), (Lines{"K0", "K0", "K1", "K2", "K3"}));
    // Pasting group 101 adds no space here.
    EXPECT_EQ(data.spaces->lukumaara(), 5);
}

TEST_F(Leikepoyta, CopiedSpaceReferencesNameTheSameSpaceOrNone) {
    // K1 of space T4 next to T3, M3 of space T4 next to T3.
    data.Kopioi(401, 1, -1, -2);
    data.Kopioi(501, 3, -1, -2);
    struct Tapaus {
        const char* nimi;
        std::vector<std::pair<const char*, int>> tilat;
        int tila;
        int naapuri;
    };
    const Tapaus tapaukset[] = {
        {"unchanged", {{"T0", 1}, {"T1", 1}, {"T2", 1}, {"T3", 1}, {"T4", 1}}, 4, 3},
        {"rows moved", {{"T4", 1}, {"X", 1}, {"T3", 1}}, 0, 2},
        {"neighbour deleted", {{"T0", 1}, {"T1", 1}, {"T2", 1}, {"T4", 1}}, 3, -1},
        {"neighbour of another kind", {{"T4", 1}, {"T3", 2}}, 0, -1},
        {"another project", {{"Ainoa", 1}}, -1, -1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Clearing the tables leaves exactly one pasted record per table, so each comparison is a
        // one-element vector.
        data.spaces->Tyhjenna();
        data.components->Tyhjenna();
        data.ventilation->Tyhjenna();
        for (const auto& [nimi, tyyppi] : t.tilat)
            AddSpace(data, nimi, tyyppi);
        data.Liita(401, -2);
        data.Liita(501, -2);
        // References are found by name and type in the new spaces. For example, "rows moved" puts
        // T4 at 0 and T3 at 2, while a missing or retyped T3 gives -1.
        EXPECT_EQ(IntsOf(*data.components, 1), std::vector<int>{t.tila});
        EXPECT_EQ(IntsOf(*data.components, 3), std::vector<int>{t.naapuri});
        EXPECT_EQ(IntsOf(*data.ventilation, 1), std::vector<int>{t.tila});
        EXPECT_EQ(IntsOf(*data.ventilation, 3), std::vector<int>{t.naapuri});
        // The other references keep their copied values.
        EXPECT_EQ(IntsOf(*data.components, 2), std::vector<int>{2});
        EXPECT_EQ(IntsOf(*data.components, 5), std::vector<int>{5});
    }
}

TEST_F(Leikepoyta, RecordsPastedIntoAnotherProjectKeepTheirGroupReferencesAndPictures) {
    TempFolder folder;
    const std::string kansio = folder.File("a");
    AddComponent(data, "Kuvallinen", 4, {.tila = 2, .lampotila = 3, .naapuri = 5, .sateily = 2, .suunta = 4},
                 (kansio + "/kuvat/ikkuna.bmp").c_str());
    AddDevice(data, "Kuvallinen", 2, (kansio + "/laite.bmp").c_str());
    // The project is saved into this folder, so it must exist before TallennaProjekti.
    std::filesystem::create_directory(kansio);
    ASSERT_EQ(data.TallennaProjekti(kansio + "/a.ene"), 0);
    // Saving stores the picture path relative to the project folder, with backslashes.
    ASSERT_EQ(data.components->Alkio(4)->tekstit[1], "\\kuvat\\ikkuna.bmp");
    data.Kopioi(401, 4, -1, -2);
    data.Kopioi(601, 2, -1, -2);

    KaikkiData toinen;
    AddSpace(toinen, "Ainoa", 1);
    ASSERT_EQ(toinen.TallennaProjekti(folder.File("b.ene")), 0);
    // Reading project b replaces the tables, but the clipboard survives it.
    data.LueProjekti(folder.File("b.ene"));
    data.Liita(401, -2);
    data.Liita(601, -2);

    ASSERT_EQ(data.components->lukumaara(), 1);
    // The project has no space of the copied records: their space references name none.
    EXPECT_EQ(data.components->Alkio(0)->kokonaiset, (std::vector<int>{4, -1, 3, -1, 2, 4}));
    EXPECT_EQ(IntsOf(*data.devices, 0), std::vector<int>{-1});
    // The pasted records carry the absolute picture paths, not the relative form that was saved.
    EXPECT_EQ(TextsOf(*data.components, 1), Lines{kansio + "/kuvat/ikkuna.bmp"});
    EXPECT_EQ(TextsOf(*data.devices, 1), Lines{kansio + "/laite.bmp"});
}

} // namespace
