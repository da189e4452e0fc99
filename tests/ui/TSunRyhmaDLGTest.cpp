/*
 * Drives the solar radiation group editor TSunRyhmaDLG against in-memory climate projects. The
 * fixture's scripted fakes answer the file chooser, the message boxes and the nested row dialogs.
 * Open shows an editor bound to one group of the radiation table, and each test then clicks its
 * buttons and checks both the grid and the table records it writes. ProjectWithNewGroup rebuilds
 * the state the tree leaves behind after adding a group, so the import tests start from an
 * all-zero group sized to the master periods. The tests cover display, row edits, imports from
 * .sun files, failed imports and the rules for the group's name.
 */
#include "ClimateTesting.h"

#include "ui/TSateily1DLG.h"
#include "ui/TSunRyhmaDLG.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

class TSunRyhmaDLGTest : public ClimateEditorTest {
protected:
    // The editor gets no parent, so the returned pointer alone owns it. It is bound to group g of
    // the radiation table, with the period table beside it. g counts groups, not records, so 1
    // names the second group, whose header is record 4 in the default project.
    std::unique_ptr<TSunRyhmaDLG> Open(KaikkiData* data, int g) {
        auto editor = std::make_unique<TSunRyhmaDLG>(nullptr, data);
        editor->AsetaData(data->radiation.get(), data->periods.get(), g);
        editor->show();
        return editor;
    }

    // A new project with one radiation group of zeros over its twelve periods, as the tree adds it.
    std::unique_ptr<KaikkiData> ProjectWithNewGroup() {
        auto data = NewProject();
        const TarkHetVektori& periods = *data->periods;
        // The header gets -1 as its first number and the tag -1; the tree tests expect these same
        // values on the header of a group added there.
        const int tag = -1;
        const char* header[] = {"New"};
        const double marks[] = {-1, 0, 0, 0, 0, 0};
        data->radiation->Lisaa(header, marks, &tag);
        // RivienMaara(0) counts the rows of group 0, the master periods, so the new group gets one
        // row per master period with that period's name and hours and zero radiation.
        for (int k = 1; k <= periods.RivienMaara(0); ++k) {
            const std::string name = Name(periods, k);
            const char* names[] = {name.c_str()};
            const double numbers[] = {periods.HaeReaali(k, 0), 0, 0, 0, 0, 0};
            data->radiation->Lisaa(names, numbers, &tag);
        }
        return data;
    }

    // Bound after the base class has built project, so it refers to the default project's
    // radiation table: Sunny at records 0-3, Shady at records 4-7.
    SateilyVektori& radiation = *project.data->radiation;
};

// Group 1 is Shady; the grid shows one row per record after the header, with hours and radiation
// to two decimals, for example March as 744.00 hours and 6.00 horizontal.
TEST_F(TSunRyhmaDLGTest, ShowsTheGroupInAReadOnlyGrid) {
    auto editor = Open(project.data.get(), 1);
    const QTableWidget* grid = editor->SUNtaulukko;
    EXPECT_EQ(editor->windowTitle(), "Solar radiation data");
    EXPECT_EQ(editor->RyhmanNimiE->text(), "Shady");
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 8);
    EXPECT_EQ(Headings(grid),
              QStringList({"No.", "Period", "Duration [h]", "Horizontal", "South", "West", "North", "East"}));
    EXPECT_EQ(GridRow(grid, 2), QStringList({"3", "Mar", "744.00", "6.00", "15.00", "9.00", "3.00", "9.00"}));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid->columnWidth(0), 30);
    EXPECT_EQ(grid->columnWidth(1), 130);
}

TEST_F(TSunRyhmaDLGTest, ARowChangeWritesItsNumbersAtOnce) {
    auto editor = Open(project.data.get(), 0);
    // With no row selected, MuutaClick opens no row dialog.
    editor->MuutaClick();
    EXPECT_TRUE(dialogs.shown.isEmpty());

    dialogs.Add("TSateily1DLG", [](QDialog& dialog) {
        auto& row = static_cast<TSateily1DLG&>(dialog);
        EXPECT_EQ(row.Edit1->text(), "Feb");
        // Edit7 holds the east value; the comma is read as a decimal point, so "51,5" is stored as
        // 51.5 and shown back as "51.50".
        row.Edit7->setText("51,5");
        row.okBTNClick();
        return row.result();
    });
    editor->SUNtaulukko->selectRow(1);
    editor->MuutaClick();
    std::array<double, 6> numbers{};
    // Grid row 1 is record 2, because record 0 is the group's header and January is record 1.
    radiation.HaeRivi(2, nullptr, numbers.data());
    EXPECT_EQ(numbers, (std::array<double, 6>{672, 30, 90, 50, 15, 51.5}));
    EXPECT_EQ(editor->SUNtaulukko->item(1, 7)->text(), "51.50");

    // The row stays selected, so the next MuutaClick opens February again; cancelling there must
    // leave every record as it was.
    const std::vector<std::string> before = Rows(radiation);
    dialogs.Add("TSateily1DLG", [](QDialog& dialog) {
        auto& row = static_cast<TSateily1DLG&>(dialog);
        row.Edit3->setText("1");
        row.PeruutaClick();
        return row.result();
    });
    editor->MuutaClick();
    EXPECT_EQ(Rows(radiation), before);
}

TEST_F(TSunRyhmaDLGTest, TheShippedRadiationFileImportsIntoANewGroup) {
    auto data = ProjectWithNewGroup();
    const SateilyVektori& table = *data->radiation;
    const QString shipped = ShippedRadiationFile();
    ASSERT_FALSE(shipped.isEmpty());
    auto editor = Open(data.get(), 0);
    // files.answers is what the fake chooser returns; files.calls records the title, filter and
    // starting folder it was given.
    files.answers = {shipped};
    editor->HaeFromDBClick();

    ASSERT_EQ(files.calls.size(), 1u);
    EXPECT_EQ(files.calls[0].title, "Import solar radiation data");
    EXPECT_EQ(files.calls[0].filter, "Radiation data files (*.sun)|*.sun|All files (*.*)|*.*");
    EXPECT_EQ(QDir(files.calls[0].folder), QDir(QEX_BIN_DIR "/climate"));
    EXPECT_TRUE(boxes.calls.empty());
    // The shipped file fills all twelve rows, and January's horizontal value is 0.
    ASSERT_EQ(table.RivienMaara(0), 12);
    std::array<double, 6> january{};
    table.HaeRivi(1, nullptr, january.data());
    EXPECT_EQ(january, (std::array<double, 6>{744, 0, 46.44, 13.68, 22.32, 13.68}));
    // Row names come from the master periods, not from the file.
    EXPECT_EQ(Name(table, 1), Name(*data->periods, 1));
    EXPECT_EQ(table.HaeReaali(12, 0), 744);
    EXPECT_EQ(table.HaeKokonais(12, 0), -1);
    // The file's title only goes into the name box; the header record keeps "New", since the name
    // is written to the table on OK.
    EXPECT_EQ(editor->RyhmanNimiE->text(), "Helsinki-Vantaa, test year 2012 (no horizontal values)");
    EXPECT_EQ(Name(table, 0), "New");
    EXPECT_EQ(editor->SUNtaulukko->item(0, 4)->text(), "46.44");

    // The next import starts in the folder of this one.
    files.answers = {};
    // No answer is queued for this second call; only the folder it was offered is checked.
    editor->HaeFromDBClick();
    EXPECT_EQ(QDir(files.calls[1].folder), QFileInfo(shipped).dir());
}

TEST_F(TSunRyhmaDLGTest, AnImportEndsWithOneRowPerPeriod) {
    auto data = ProjectWithNewGroup();
    SateilyVektori& table = *data->radiation;
    auto editor = Open(data.get(), 0);
    std::vector<std::string> rows;
    for (int k = 1; k <= 8; ++k)
        rows.push_back("Day " + std::to_string(k) + ";24;1;2;3;4;" + std::to_string(k));
    files.answers = {WriteDataFile(folder, "eight.sun", rows)};
    editor->HaeFromDBClick();
    ASSERT_EQ(table.RivienMaara(0), 12);
    EXPECT_EQ(table.HaeReaali(8, 5), 8);
    EXPECT_EQ(table.HaeReaali(8, 0), 744);
    EXPECT_EQ(Name(table, 8), "August");
    std::array<double, 6> missing{};
    table.HaeRivi(9, nullptr, missing.data());
    EXPECT_EQ(missing, (std::array<double, 6>{720, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Name(table, 9), "September");
    EXPECT_EQ(table.HaeKokonais(9, 0), 0);
    EXPECT_EQ(table.LisaysRyhma, -1);

    // Without master periods the file's rows keep their own names and hours.
    project.data->periods->Tyhjenna();
    auto free = Open(project.data.get(), 1);
    files.answers = {WriteDataFile(folder, "free.sun", rows)};
    free->HaeFromDBClick();
    // Group 1 starts at record 4, so its first imported row is record 5; group 0 still has its
    // three rows afterwards.
    ASSERT_EQ(radiation.RivienMaara(1), 8);
    EXPECT_EQ(Name(radiation, 5), "Day 1");
    EXPECT_EQ(radiation.HaeReaali(5, 0), 24);
    EXPECT_EQ(radiation.RivienMaara(0), 3);
}

TEST_F(TSunRyhmaDLGTest, AFailedImportLeavesTheGroupAsItWas) {
    const QString missing = QDir(folder.path()).filePath("missing.sun");
    const QString noRows =
        WriteDataFile(folder, "title.sun", {"[TARKASTELUHETKI]", "Only a title;-1;0;0;0;0;0"});
    const QString damaged = WriteDataFile(folder, "damaged.sun", {"A;744;1;2;3;4;5", "B;672;1;2;x;4;5"});
    // Each case expects exactly one message, naming the file with native separators; the damaged
    // file, which holds an "x" among its numbers, is reported with the code -31.
    const std::vector<std::pair<QString, QString>> cases = {
        {missing, "The file " + QDir::toNativeSeparators(missing) + " cannot be opened."},
        {noRows, "The data file " + QDir::toNativeSeparators(noRows) + " holds no rows to import."},
        {damaged, "The data file could not be imported: " + QDir::toNativeSeparators(damaged) + " (-31)"},
    };
    auto editor = Open(project.data.get(), 1);
    const std::vector<std::string> before = Rows(radiation);
    for (const auto& [path, box] : cases) {
        // Messages from the previous case are cleared so each case sees only its own text.
        boxes.calls.clear();
        files.answers = {path};
        editor->HaeFromDBClick();
        EXPECT_EQ(Rows(radiation), before) << path.toStdString();
        EXPECT_EQ(boxes.Texts().join("").toStdString(), box.toStdString());
        EXPECT_EQ(editor->RyhmanNimiE->text(), "Shady");
    }
}

TEST_F(TSunRyhmaDLGTest, TheNameMustBeStorableAndFreeAmongRadiationGroups) {
    const std::vector<std::pair<std::string, const char*>> cases = {
        {"S", "The name of the radiation group must have at least 2 characters."},
        {std::string(70, 'n'), "The name is too long: it may have at most 59 characters."},
        {"Sunny", "Another radiation group already has this name. Give the group a different name."},
        {"Shady", nullptr},
        {"Shaded site", nullptr},
    };
    for (const auto& [name, refusal] : cases) {
        // A fresh project per case keeps an accepted rename from changing the next case's
        // duplicate check.
        ClimateProject fresh;
        auto editor = Open(fresh.data.get(), 1);
        boxes.calls.clear();
        const SateilyVektori& table = *fresh.data->radiation;
        std::array<double, 6> before{};
        table.HaeRivi(4, nullptr, before.data());
        editor->RyhmanNimiE->setText(QString::fromStdString(name));
        editor->OKnappiClick();
        // A refusal shows one box and leaves the header's name at record 4 as it was.
        if (refusal != nullptr) {
            EXPECT_EQ(boxes.Texts(), QStringList({refusal})) << name;
            EXPECT_EQ(boxes.calls[0].caption, "QEXENERGY");
            EXPECT_EQ(Name(table, 4), "Shady");
        } else {
            EXPECT_TRUE(boxes.calls.empty()) << name;
            EXPECT_EQ(editor->result(), QDialog::Accepted);
            EXPECT_EQ(Name(table, 4), name);
            std::array<double, 6> header{};
            table.HaeRivi(4, nullptr, header.data());
            // A new name makes the header's numbers markers; the group's own name changes nothing.
            const std::array<double, 6> marks = {-1, -1, -1, -1, -1, -1};
            EXPECT_EQ(header, name == "Shady" ? before : marks) << name;
        }
    }
}

} // namespace
