/*
 * Tests for the temperature-group editor, built on ClimateEditorTest, which supplies a project,
 * scripted period dialogs, message boxes and file dialogs. Each test opens the editor on one group
 * of the project's period table through Open and then calls its button handlers directly, checking
 * the period table and the grid against what the user was shown. Tests that change data mostly
 * build their own ClimateProject or NewProject, so no case sees another's edits. The scripted
 * answers (boxes.answers, files.answers, dialogs.Add) must be set before the click that consumes
 * them.
 */
#include "ClimateTesting.h"

#include "data/NumberFormat.h"
#include "ui/TKosteusjalampo.h"
#include "ui/TLjaKryhmaDLG.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// periods is a reference into the fixture's shared project, bound when the fixture is built; it
// sees every change the editor makes to that project's table.
class TLjaKryhmaDLGTest : public ClimateEditorTest {
protected:
    // Shows the editor on group g of the project's period table.
    std::unique_ptr<TLjaKryhmaDLG> Open(KaikkiData* data, int g) {
        // The returned pointer owns the editor, so it is destroyed when the test's variable goes
        // out of scope.
        auto editor = std::make_unique<TLjaKryhmaDLG>(nullptr, data);
        // The editor receives the period table, the group index and the radiation data; the grid
        // and the name field are filled from the table at this point.
        editor->AsetaData(data->periods.get(), g, data->radiation.get());
        editor->show();
        return editor;
    }

    TarkHetVektori& periods = *project.data->periods;
};

// In the fixture's project, group 1 is "Warm", with three periods whose rows follow its header.
TEST_F(TLjaKryhmaDLGTest, ShowsTheGroupInAReadOnlyGrid) {
    auto editor = Open(project.data.get(), 1);
    const QTableWidget* grid = editor->LjaKtaulukko;
    EXPECT_EQ(editor->windowTitle(), "Temperature data");
    EXPECT_EQ(editor->RyhmanNimiE->text(), "Warm");
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(Headings(grid), QStringList({"No.", "Period", "Duration [h]", "Indoor [°C]", "Outdoor [°C]"}));
    // Row 1 is the second period: its number is one-based, and its durations and temperatures are
    // shown with two decimals.
    EXPECT_EQ(GridRow(grid, 1), QStringList({"2", "Feb", "672.00", "21.00", "-5.50"}));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid->columnWidth(1), 150);
    // Periods can only be changed here, never added or removed, so only the change button is
    // enabled.
    EXPECT_FALSE(editor->LisaaLjaK->isEnabled());
    EXPECT_FALSE(editor->PoistaLjaK->isEnabled());
    EXPECT_TRUE(editor->MuutaLjaK->isEnabled());

    // A new project's group 1 holds twelve periods, against three in the fixture's project.
    auto fresh = NewProject();
    EXPECT_EQ(Open(fresh.get(), 1)->LjaKtaulukko->rowCount(), 12);
}

TEST_F(TLjaKryhmaDLGTest, AChangedIndoorTemperatureCanGoToEveryPeriod) {
    struct Case {
        const char* indoor;
        const char* outdoor;
        int answer;
        std::array<double, 3> indoors;
        bool asked;
    };
    // Changing Feb's indoor temperature from 21 to 19 asks whether to apply it to every period:
    // Yes sets all three rows to 19, No changes only Feb. In the third case the indoor value is
    // unchanged and only the outdoor one changes, so no question is asked.
    const std::vector<Case> cases = {{"19", "-5.50", AnswerYes, {19, 19, 19}, true},
                                     {"19", "-5.50", AnswerNo, {21, 19, 21}, true},
                                     {"21.00", "-7", AnswerYes, {21, 21, 21}, false}};
    for (const Case& c : cases) {
        ClimateProject fresh;
        auto editor = Open(fresh.data.get(), 1);
        // The scripted period dialog checks that it was opened on the selected row, fills in the
        // indoor and outdoor fields and presses OK.
        dialogs.Add("TKosteusjalampo", [&c](QDialog& dialog) {
            auto& period = static_cast<TKosteusjalampo&>(dialog);
            EXPECT_EQ(period.Edit1->text(), "Feb");
            period.Edit3->setText(c.indoor);
            period.Edit2->setText(c.outdoor);
            period.okBTNClick();
            return period.result();
        });
        boxes.calls.clear();
        boxes.answers = {c.answer};
        editor->LjaKtaulukko->selectRow(1);
        editor->MuutaLjaKClick();
        const TarkHetVektori& changed = *fresh.data->periods;
        // Group 1's header is row 4, so its periods are rows 5 to 7; column 0 is the duration, 1
        // the indoor and 2 the outdoor temperature.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(changed.HaeReaali(5 + k, 1), c.indoors[std::size_t(k)]) << c.indoor << " row " << k;
        EXPECT_EQ(changed.HaeReaali(6, 2), QString(c.outdoor).toDouble());
        // Jan's outdoor value stays -4.5 in every case: only the changed row takes the new outdoor
        // temperature.
        EXPECT_EQ(changed.HaeReaali(5, 2), -4.5);
        EXPECT_EQ(Name(changed, 6), "Feb");
        EXPECT_EQ(changed.HaeReaali(6, 0), 672);
        if (c.asked) {
            ASSERT_EQ(boxes.calls.size(), 1u);
            EXPECT_EQ(boxes.calls[0].flags, 36);
            EXPECT_EQ(boxes.calls[0].caption, "QEXENERGY");
            EXPECT_TRUE(boxes.calls[0].text.startsWith("The indoor temperature was changed."));
        } else {
            EXPECT_TRUE(boxes.calls.empty());
        }
        // The grid is refilled after the change, e.g. an outdoor "-7" is shown as "-7.00".
        EXPECT_EQ(editor->LjaKtaulukko->item(1, 4)->text(),
                  QString::fromStdString(FormatFixed(QString(c.outdoor).toDouble(), 2)));
    }
}

TEST_F(TLjaKryhmaDLGTest, NoSelectionOrACancelledPeriodChangesNothing) {
    auto editor = Open(project.data.get(), 2);
    const std::vector<std::string> before = Rows(periods);
    // With no row selected, no period dialog is opened.
    editor->MuutaLjaKClick();
    EXPECT_TRUE(dialogs.shown.isEmpty());

    dialogs.Add("TKosteusjalampo", [](QDialog& dialog) {
        auto& period = static_cast<TKosteusjalampo&>(dialog);
        period.Edit3->setText("5");
        // A cancelled period dialog leaves the table as it was, even with a typed value, and no
        // question is asked.
        period.PeruutaClick();
        return period.result();
    });
    editor->LjaKtaulukko->selectRow(2);
    editor->MuutaLjaKClick();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(Rows(periods), before);
}

TEST_F(TLjaKryhmaDLGTest, TheNameMustBeStorableAndFreeAmongTemperatureGroups) {
    const std::string tooLong(70, 'n');
    // Names must have 2 to 59 characters, contain no ";" or line end, and not begin with "[";
    // "Cool" is refused as already in use, while the group's own name and "Periods" are accepted.
    const std::vector<std::pair<std::string, const char*>> cases = {
        {"", "The name of the temperature group must have at least 2 characters."},
        {"W", "The name of the temperature group must have at least 2 characters."},
        {tooLong, "The name is too long: it may have at most 59 characters."},
        {"Hot;Cold",
         "The name cannot be stored: it must not contain \";\" or a line end, nor begin with \"[\"."},
        {"[Hot", "The name cannot be stored: it must not contain \";\" or a line end, nor begin with \"[\"."},
        {"Cool", "Another temperature group already has this name. Give the group a different name."},
        {"Warm", nullptr},
        {"Periods", nullptr},
    };
    // Each case has a fresh project, so an accepted name never makes a later case's name a
    // duplicate.
    for (const auto& [name, refusal] : cases) {
        ClimateProject fresh;
        auto editor = Open(fresh.data.get(), 1);
        boxes.calls.clear();
        const TarkHetVektori& table = *fresh.data->periods;
        std::array<double, 3> before{};
        // The header row's three numbers are read before the change so that keeping the same name
        // can be compared with them.
        table.HaeRivi(4, nullptr, before.data());
        editor->RyhmanNimiE->setText(QString::fromStdString(name));
        editor->OKnappiClick();
        if (refusal != nullptr) {
            EXPECT_EQ(boxes.Texts(), QStringList({refusal})) << name;
            // A refused name keeps the editor open and leaves the stored name as it was.
            EXPECT_TRUE(editor->isVisible()) << name;
            EXPECT_EQ(Name(table, 4), "Warm") << name;
        } else {
            EXPECT_TRUE(boxes.calls.empty()) << name;
            EXPECT_FALSE(editor->isVisible()) << name;
            EXPECT_EQ(editor->result(), QDialog::Accepted);
            EXPECT_EQ(Name(table, 4), name);
            std::array<double, 3> header{};
            table.HaeRivi(4, nullptr, header.data());
            // A new name makes the header's numbers markers; the group's own name changes nothing.
            const std::array<double, 3> marks = {-1, -1, -1};
            EXPECT_EQ(header, name == "Warm" ? before : marks) << name;
            // The header's integer field is -1 after any accepted name, renamed or not.
            EXPECT_EQ(table.HaeKokonais(4, 0), -1);
        }
    }
}

TEST_F(TLjaKryhmaDLGTest, TheDefaultClimateImportsIntoANewGroup) {
    auto fresh = NewProject();
    TarkHetVektori& table = *fresh->periods;
    table.LisaaRyhma("Imported");
    // Every outdoor value of the new group is set to -30 so that the import is seen to overwrite
    // them all.
    for (int k = 1; k <= 12; ++k) {
        const double cold = -30;
        table.MuutaKentta(table.HaeRyhmanOtsikko(2) + k, 2, nullptr, &cold, nullptr);
    }
    auto editor = Open(fresh.get(), 2);
    files.answers = {QEX_BIN_DIR "/default.kau"};
    editor->HaeFromDBClick();

    ASSERT_EQ(files.calls.size(), 1u);
    EXPECT_EQ(files.calls[0].title, "Import climate data");
    EXPECT_EQ(files.calls[0].filter, "Climate data files (*.csv;*.kau)|*.csv;*.kau|All files (*.*)|*.*");
    // The import dialog starts in the climate folder beside the program.
    EXPECT_EQ(QDir(files.calls[0].folder), QDir(QEX_BIN_DIR "/climate"));
    EXPECT_TRUE(boxes.calls.empty());

    // The imported group equals the master group, which was read from the same file.
    const int master = table.HaeRyhmanOtsikko(0);
    const int imported = table.HaeRyhmanOtsikko(2);
    ASSERT_EQ(table.RivienMaara(2), 12);
    for (int k = 1; k <= 12; ++k) {
        std::array<double, 3> expected{}, read{};
        table.HaeRivi(master + k, nullptr, expected.data());
        table.HaeRivi(imported + k, nullptr, read.data());
        EXPECT_EQ(read, expected) << k;
        EXPECT_EQ(Name(table, imported + k), Name(table, master + k));
    }
    // The name field takes the place name read from the file, but the table keeps "Imported" until
    // OK is pressed.
    EXPECT_EQ(editor->RyhmanNimiE->text(), "Helsinki-Vantaa, test reference year 2012 (climate zone I)");
    EXPECT_EQ(Name(table, imported), "Imported");
    // The first period's outdoor -30 has been replaced by the imported -3.97.
    EXPECT_EQ(editor->LjaKtaulukko->item(0, 4)->text(), "-3.97");
    editor->OKnappiClick();
    EXPECT_EQ(Name(table, imported), "Helsinki-Vantaa, test reference year 2012 (climate zone I)");
}

TEST_F(TLjaKryhmaDLGTest, AnImportFollowsTheMasterPeriods) {
    // Longer than the master group: only its number of periods is read, under the master's names.
    files.answers = {QEX_BIN_DIR "/default.kau"};
    auto editor = Open(project.data.get(), 2);
    editor->HaeFromDBClick();
    ASSERT_EQ(periods.RivienMaara(2), 3);
    EXPECT_EQ(Name(periods, 9), "Jan");
    EXPECT_EQ(periods.HaeReaali(10, 2), -4.5);
    EXPECT_EQ(periods.HaeReaali(10, 1), 21);
    EXPECT_EQ(periods.RivienMaara(1), 3);

    // Shorter: the missing periods are the master's.
    files.answers = {WriteDataFile(folder, "short.csv", {"First;1;22;0;0;10", "Second;2;23;0;0;20"})};
    editor->HaeFromDBClick();
    ASSERT_EQ(periods.RivienMaara(2), 3);
    std::array<double, 3> row{};
    periods.HaeRivi(10, nullptr, row.data());
    // The file's second row gives indoor 23 and outdoor 2, but the duration 672 and the name Feb
    // stay the master's; the third period, absent from the file, takes the master's 744, 20 and
    // -2.
    EXPECT_EQ(row, (std::array<double, 3>{672, 23, 2}));
    EXPECT_EQ(Name(periods, 10), "Feb");
    periods.HaeRivi(11, nullptr, row.data());
    EXPECT_EQ(row, (std::array<double, 3>{744, 20, -2}));
    EXPECT_EQ(periods.HaeKokonais(11, 0), 0);
    EXPECT_EQ(editor->LjaKtaulukko->rowCount(), 3);
    EXPECT_TRUE(boxes.calls.empty());
    // After the import, LisaysRyhma is -1.
    EXPECT_EQ(periods.LisaysRyhma, -1);
}

TEST_F(TLjaKryhmaDLGTest, AFailedImportLeavesTheGroupAsItWas) {
    const std::string longName(300, 'x');
    struct Case {
        const char* what;
        QString path;
        QString box;
    };
    // A missing file, a file with only a title or no lines, a row with an empty field and a
    // 300-character name each give one box, and the table, the name field and the grid stay
    // unchanged.
    const QString missing = QDir(folder.path()).filePath("missing.csv");
    const QString noRows =
        WriteDataFile(folder, "title.csv", {"[TARKASTELUHETKI]", "Only a title;0;0;0;0;-1"});
    const QString empty = WriteDataFile(folder, "empty.csv", {});
    const QString damaged = WriteDataFile(
        folder, "damaged.csv", {"Title;0;0;0;0;-1", "A;1;21;0;0;744", "B;1;21;0;;672", "C;1;21;0;0;744"});
    // A path is no format: "%1", "%2" and "%s" in it are shown as they are.
    const QString percent =
        WriteDataFile(folder, "bad %2 %1 %s.csv", {"Title;0;0;0;0;-1", "A;1;21;0;0;744", "B;1;21;0;;672"});
    const QString percentMissing = QDir(folder.path()).filePath("gone %1 %s.csv");
    const QString longRow = WriteDataFile(folder, "long.csv", {"A;1;21;0;0;744", longName + ";1;21;0;0;744"});
    // The paths in the boxes use the platform's native separators.
    const std::vector<Case> cases = {
        {"missing", missing, "The file " + QDir::toNativeSeparators(missing) + " cannot be opened."},
        {"no rows", noRows,
         "The data file " + QDir::toNativeSeparators(noRows) + " holds no rows to import."},
        {"empty", empty, "The data file " + QDir::toNativeSeparators(empty) + " holds no rows to import."},
        {"damaged", damaged,
         "The data file could not be imported: " + QDir::toNativeSeparators(damaged) + " (-1)"},
        {"long row", longRow,
         "The data file could not be imported: " + QDir::toNativeSeparators(longRow) + " (-1)"},
        {"percent signs", percent,
         "The data file could not be imported: " + QDir::toNativeSeparators(percent) + " (-1)"},
        {"percent signs, missing", percentMissing,
         "The file " + QDir::toNativeSeparators(percentMissing) + " cannot be opened."},
    };
    auto editor = Open(project.data.get(), 1);
    editor->LjaKtaulukko->selectRow(1);
    const std::vector<std::string> before = Rows(periods);
    for (const Case& c : cases) {
        boxes.calls.clear();
        files.answers = {c.path};
        editor->HaeFromDBClick();
        EXPECT_EQ(Rows(periods), before) << c.what;
        EXPECT_EQ(boxes.Texts(), QStringList({c.box})) << c.what;
        EXPECT_EQ(editor->RyhmanNimiE->text(), "Warm") << c.what;
        EXPECT_EQ(editor->LjaKtaulukko->rowCount(), 3);
    }
    // With no scripted answer the file dialog gives no file, and nothing is imported.
    files.answers = {};
    editor->HaeFromDBClick();
    EXPECT_EQ(Rows(periods), before);
}

} // namespace
