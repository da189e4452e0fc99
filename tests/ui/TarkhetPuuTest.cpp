/*
 * Checks the tree of climate groups built by TaytaTarkhetPuu, and the routines that read its
 * selection and add, change or delete through it. The tree has two top-level sections: temperature
 * groups from the period table and solar radiation groups from the radiation table. Each section
 * holds groups, then their period rows, then one value node per number. The fixture passes one
 * project, the tree and an owner widget to the add, change and delete routines. A routine that
 * writes rebuilds the tree and clears the selection, so tests call Select again afterwards.
 * Scripted handlers answer the dialogs these routines open and record each dialog's class.
 */
#include "ClimateTesting.h"

#include "ui/TKosteusjalampo.h"
#include "ui/TLjaKryhmaDLG.h"
#include "ui/TSateily1DLG.h"
#include "ui/TSunRyhmaDLG.h"
#include "ui/TarkhetPuu.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// The node reached from the top level by child indexes.
QTreeWidgetItem* NodeAt(QTreeWidget& tree, const std::vector<int>& path) {
    // The walk starts with no node, so the first index picks a top-level item and each later one
    // picks a child; an empty path gives nullptr.
    QTreeWidgetItem* node = nullptr;
    for (int index : path)
        node = node == nullptr ? tree.topLevelItem(index) : node->child(index);
    return node;
}

QStringList ChildTexts(const QTreeWidgetItem* node) {
    QStringList texts;
    for (int i = 0; i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

// Counts ancestors: sections are depth 0, groups 1, period rows 2 and value nodes 3.
int Depth(const QTreeWidgetItem* node) {
    int depth = 0;
    for (node = node->parent(); node != nullptr; node = node->parent())
        ++depth;
    return depth;
}

// The selection routines as counts over the tree in pre-order, from the first node to the selected one.
struct Counted {
    // These start values are what the routines return with nothing selected, except row, which
    // CountUpTo sets from masterRows.
    int section = 1, group = 0, row = 0, radiationGroup = -1, radiationRow = -1;
};

// Walks in pre-order up to and including the selected node. Section, group and row keep counting
// across both sections, while value nodes add nothing. Example: selecting Shady gives section 3,
// group 4 (Warm, Cool, Sunny, Shady) and row 3+8+4+1 = 16, with radiation group 1 and radiation
// row 4, its header record.
Counted CountUpTo(QTreeWidget& tree, const QTreeWidgetItem* selected, int masterRows) {
    Counted counted;
    // masterRows is the master group's last record, 3 in the default project (header 0, rows 1-3),
    // so Warm's header counts as record 4.
    counted.row = masterRows;
    int sections = 0;
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        const int depth = Depth(*it);
        sections += depth == 0;
        counted.section += depth == 0;
        counted.group += depth == 1;
        counted.row += depth == 1 || depth == 2;
        // sections reaches 2 on the radiation section's own node, which depth != 0 skips, so Sunny
        // comes out as radiation group 0 with header record 0.
        if (sections == 2 && depth != 0) {
            counted.radiationGroup += depth == 1;
            counted.radiationRow += depth == 1 || depth == 2;
        }
        if (*it == selected)
            break;
    }
    return counted;
}

class TarkhetPuuTest : public ::testing::Test {
protected:
    void Fill() { TaytaTarkhetPuu(&owner, &tree, project.data.get()); }
    void Select(const std::vector<int>& path) { tree.setCurrentItem(NodeAt(tree, path)); }
    // Change and Delete return 102 when they rebuilt the tree, 0 when nothing happened, and Delete
    // returns -1 when it refuses; Add returns 0 in every test here, even after adding a group.
    int Add() { return LisaaTarkhet(&owner, &tree, project.data.get()); }
    int Change() { return MuutaTarkhet(&owner, &tree, project.data.get()); }
    int Delete() { return PoistaTarkhet(&owner, &tree, project.data.get()); }
    // A rebuild leaves nothing selected and both sections present.
    void ExpectRefilled() {
        EXPECT_TRUE(tree.selectedItems().isEmpty());
        EXPECT_EQ(tree.topLevelItemCount(), 2);
    }

    ClimateProject project;
    // References into the project stay valid because members are built in declaration order, after
    // project.
    TarkHetVektori& periods = *project.data->periods;
    SateilyVektori& radiation = *project.data->radiation;
    QWidget owner;
    QTreeWidget tree;
};

TEST_F(TarkhetPuuTest, ShowsTemperatureGroupsWithoutTheMasterAndEveryRadiationGroup) {
    Fill();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    const QTreeWidgetItem* temperatures = NodeAt(tree, {0});
    const QTreeWidgetItem* sunshine = NodeAt(tree, {1});
    EXPECT_EQ(temperatures->text(0), "Temperature groups (2 defined)");
    EXPECT_EQ(ChildTexts(temperatures), QStringList({"Warm (3)", "Cool (3)"}));
    EXPECT_EQ(ChildTexts(NodeAt(tree, {0, 1})), QStringList({"Jan", "Feb", "Mar"}));
    EXPECT_EQ(ChildTexts(NodeAt(tree, {0, 1, 1})),
              QStringList({"Indoor temperature [°C]: 18.0", "Outdoor temperature [°C]: -5.0"}));
    EXPECT_EQ(ChildTexts(NodeAt(tree, {0, 0, 0})),
              QStringList({"Indoor temperature [°C]: 21.0", "Outdoor temperature [°C]: -4.5"}));
    EXPECT_EQ(sunshine->text(0), "Solar radiation groups (2 defined)");
    EXPECT_EQ(ChildTexts(sunshine), QStringList({"Sunny (3)", "Shady (3)"}));
    EXPECT_EQ(ChildTexts(NodeAt(tree, {1, 1})), QStringList({"Jan", "Feb", "Mar"}));
    EXPECT_EQ(ChildTexts(NodeAt(tree, {1, 0, 2})),
              QStringList({"Horizontal: 60.0 MJ/m2", "South: 150.0 MJ/m2", "West: 90.0 MJ/m2",
                           "North: 30.0 MJ/m2", "East: 90.0 MJ/m2"}));

    EXPECT_TRUE(temperatures->isExpanded());
    EXPECT_TRUE(sunshine->isExpanded());
    EXPECT_FALSE(NodeAt(tree, {0, 0})->isExpanded());
    EXPECT_TRUE(tree.selectedItems().isEmpty());

    // Each node carries its section, its group in the table and its record.
    const std::vector<std::pair<std::vector<int>, std::array<int, 3>>> carried = {
        {{0}, {2, 0, 3}},   {{0, 0}, {2, 1, 4}}, {{0, 1, 2}, {2, 2, 11}}, {{0, 1, 2, 1}, {2, 2, 11}},
        {{1}, {3, -1, -1}}, {{1, 1}, {3, 1, 4}}, {{1, 1, 0}, {3, 1, 5}},  {{1, 0, 2, 4}, {3, 0, 3}}};
    for (const auto& [path, expected] : carried) {
        const QTreeWidgetItem* node = NodeAt(tree, path);
        for (int role = 0; role < 3; ++role)
            EXPECT_EQ(node->data(0, Qt::UserRole + role).toInt(), expected[std::size_t(role)])
                << node->text(0).toStdString() << " role " << role;
    }
}

// A group's name is shown as it was typed: its "%1" is not where the count goes.
TEST_F(TarkhetPuuTest, GroupNamesWithPercentSignsAreShownAsTyped) {
    // MuutaKentta writes field 0 of a header record to rename its group: records 4 and 8 are Warm
    // and Cool, records 0 and 4 are Sunny and Shady.
    const std::vector<std::pair<QEXvektori*, std::vector<std::pair<int, const char*>>>> renamed = {
        {&periods, {{4, "Zone %1 north"}, {8, "%2%1"}}},
        {&radiation, {{0, "Sun %1 (%2)"}, {4, "50% shade %s"}}},
    };
    for (const auto& [table, names] : renamed)
        for (const auto& [header, name] : names)
            table->MuutaKentta(header, 0, name, nullptr, nullptr);
    Fill();
    EXPECT_EQ(ChildTexts(NodeAt(tree, {0})), QStringList({"Zone %1 north (3)", "%2%1 (3)"}));
    EXPECT_EQ(ChildTexts(NodeAt(tree, {1})), QStringList({"Sun %1 (%2) (3)", "50% shade %s (3)"}));
}

TEST_F(TarkhetPuuTest, SelectionRoutinesCountTheTreeInPreOrder) {
    Fill();
    // With nothing selected, ValittuTarkhetRivi gives 3, the master group's last record.
    EXPECT_EQ(ValittuTarkhetOsio(&tree), 1);
    EXPECT_EQ(ValittuTarkhetRyhma(&tree), 0);
    EXPECT_EQ(ValittuTarkhetRivi(&tree), 3);
    EXPECT_EQ(ValittuSateilyRyhma(&tree), -1);
    EXPECT_EQ(ValittuSateilyRivi(&tree), -1);

    int nodes = 0;
    // Every node is made current in turn and checked against CountUpTo's recount of the same walk.
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it, ++nodes) {
        tree.setCurrentItem(*it);
        const Counted counted = CountUpTo(tree, *it, 3);
        const std::string node = (*it)->text(0).toStdString();
        EXPECT_EQ(ValittuTarkhetOsio(&tree), counted.section) << node;
        EXPECT_EQ(ValittuTarkhetRyhma(&tree), counted.group) << node;
        EXPECT_EQ(ValittuTarkhetRivi(&tree), counted.row) << node;
        EXPECT_EQ(ValittuSateilyRyhma(&tree), counted.radiationGroup) << node;
        EXPECT_EQ(ValittuSateilyRivi(&tree), counted.radiationRow) << node;
    }
    // One section node, then per group its header and three periods, each with 2 temperature or 5
    // radiation values: 1 + 2*10 + 1 + 2*19 = 60.
    EXPECT_EQ(nodes, 1 + 2 * (1 + 3 * 3) + 1 + 2 * (1 + 3 * 6));

    Select({0, 1, 2});
    EXPECT_EQ(ValittuTarkhetRivi(&tree), 11);
    EXPECT_EQ(Name(periods, 11), "Mar");
}

TEST_F(TarkhetPuuTest, OnlyTheMasterGroupShowsNoTemperatureGroupAndAddCopiesIt) {
    // Only the master group is left, and the empty radiation section is shown collapsed.
    periods.PoistaRyhma(2);
    periods.PoistaRyhma(1);
    radiation.Tyhjenna();
    Fill();
    EXPECT_EQ(NodeAt(tree, {0})->text(0), "Temperature groups (0 defined)");
    EXPECT_EQ(NodeAt(tree, {0})->childCount(), 0);
    EXPECT_FALSE(NodeAt(tree, {1})->isExpanded());

    ScriptedDialogs dialogs;
    dialogs.Add("TLjaKryhmaDLG", [](QDialog& dialog) {
        auto& editor = static_cast<TLjaKryhmaDLG&>(dialog);
        EXPECT_EQ(editor.RyhmanNimiE->text(), "Temperature group 1");
        EXPECT_EQ(editor.LjaKtaulukko->rowCount(), 3);
        editor.OKnappiClick();
        return editor.result();
    });
    // Add on the section node fills the new group from the master's rows: record 6 is its
    // February, with 672 hours and -6 in field 2.
    Select({0});
    EXPECT_EQ(Add(), 0);
    ASSERT_EQ(periods.RyhmienMaara(), 2);
    EXPECT_EQ(Name(periods, 4), "Temperature group 1");
    EXPECT_EQ(periods.HaeReaali(6, 0), 672);
    EXPECT_EQ(periods.HaeReaali(6, 2), -6);
    EXPECT_EQ(NodeAt(tree, {0})->text(0), "Temperature groups (1 defined)");
    ExpectRefilled();
}

TEST_F(TarkhetPuuTest, AddOnAnEmptyPeriodTableDoesNothing) {
    periods.Tyhjenna();
    Fill();
    Select({0});
    ScriptedDialogs dialogs;
    // With no periods there is nothing to copy, so no dialog opens and the section node stays
    // current.
    EXPECT_EQ(Add(), 0);
    EXPECT_EQ(periods.lukumaara(), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(tree.currentItem(), NodeAt(tree, {0}));
}

TEST_F(TarkhetPuuTest, AddedGroupsTakeTheFirstFreeNumberAndOpenTheirEditor) {
    Fill();
    ScriptedDialogs dialogs;
    QStringList names;
    // Each editor is rejected, yet its group stays in the table (five temperature groups at the
    // end), so the second Add finds "Temperature group 1" taken and uses 2.
    for (int added = 0; added < 2; ++added) {
        dialogs.Add("TLjaKryhmaDLG", [&names](QDialog& dialog) {
            names << static_cast<TLjaKryhmaDLG&>(dialog).RyhmanNimiE->text();
            return int(QDialog::Rejected);
        });
        Select({0, 1});
        EXPECT_EQ(Add(), 0);
    }
    EXPECT_EQ(names, QStringList({"Temperature group 1", "Temperature group 2"}));
    // HaeRyhmaNimella gives a group index: 4, after groups 0-2 and the first added group 3.
    EXPECT_EQ(periods.HaeRyhmaNimella("Temperature group 2"), 4);

    dialogs.Add("TSunRyhmaDLG", [](QDialog& dialog) {
        auto& editor = static_cast<TSunRyhmaDLG&>(dialog);
        EXPECT_EQ(editor.RyhmanNimiE->text(), "Radiation group 1");
        EXPECT_EQ(editor.SUNtaulukko->rowCount(), 3);
        return int(QDialog::Rejected);
    });
    Select({1, 0});
    EXPECT_EQ(Add(), 0);
    ASSERT_EQ(radiation.RyhmienMaara(), 3);
    // The new radiation group is group 2. Its header holds -1 and tag -1, and it has one row per
    // master period with that period's name and hours, zero radiation and tag -1; header + 2 is
    // its February.
    const int header = radiation.HaeRyhmanOtsikko(2);
    std::array<double, 6> numbers{};
    radiation.HaeRivi(header, nullptr, numbers.data());
    EXPECT_EQ(numbers, (std::array<double, 6>{-1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(radiation.HaeKokonais(header, 0), -1);
    radiation.HaeRivi(header + 2, nullptr, numbers.data());
    EXPECT_EQ(Name(radiation, header + 2), "Feb");
    EXPECT_EQ(numbers, (std::array<double, 6>{672, 0, 0, 0, 0, 0}));
    EXPECT_EQ(radiation.HaeKokonais(header + 2, 0), -1);
    EXPECT_EQ(radiation.RivienMaara(2), 3);
    EXPECT_EQ(dialogs.shown, QStringList({"TLjaKryhmaDLG", "TLjaKryhmaDLG", "TSunRyhmaDLG"}));
    ExpectRefilled();

    // Add on other nodes does nothing.
    for (const std::vector<int>& path :
         std::vector<std::vector<int>>{{0, 0, 1}, {0, 0, 1, 0}, {1, 0, 0}, {1, 0, 0, 3}}) {
        Select(path);
        EXPECT_EQ(Add(), 0);
    }
    EXPECT_EQ(periods.RyhmienMaara(), 5);
    EXPECT_EQ(radiation.RyhmienMaara(), 3);
}

TEST_F(TarkhetPuuTest, WhenEveryNumberIsTakenTheLastOneIsUsedAgain) {
    radiation.Tyhjenna();
    // With names 1 to 999 all taken, the thousandth group, index 999, is named with 999 again.
    for (int n = 1; n <= 999; ++n)
        project.AddRadiationGroup(QStringLiteral("Radiation group %1").arg(n).toStdString().c_str(), {});
    Fill();
    ScriptedDialogs dialogs;
    dialogs.Add("TSunRyhmaDLG", [](QDialog&) { return int(QDialog::Rejected); });
    Select({1});
    EXPECT_EQ(Add(), 0);
    EXPECT_EQ(radiation.RyhmienMaara(), 1000);
    EXPECT_EQ(Name(radiation, radiation.HaeRyhmanOtsikko(999)), "Radiation group 999");
}

TEST_F(TarkhetPuuTest, ChangeOpensTheEditorOfTheNodeAndWritesWhatComesBack) {
    Fill();
    ScriptedDialogs dialogs;

    // A group editor closed without any edit still counts as a change.
    dialogs.Add("TLjaKryhmaDLG", [](QDialog& dialog) {
        EXPECT_EQ(static_cast<TLjaKryhmaDLG&>(dialog).RyhmanNimiE->text(), "Cool");
        return int(QDialog::Rejected);
    });
    const std::vector<std::string> before = Rows(periods);
    Select({0, 1});
    EXPECT_EQ(Change(), 102);
    EXPECT_EQ(Rows(periods), before);
    ExpectRefilled();

    // Record 10 is Cool's February (header 8, January 9). Edit3 writes field 1, with the comma
    // read as a decimal point; field 2 and the name stay, and the refilled tree shows 19.5.
    dialogs.Add("TKosteusjalampo", [](QDialog& dialog) {
        auto& period = static_cast<TKosteusjalampo&>(dialog);
        EXPECT_EQ(period.Edit1->text(), "Feb");
        EXPECT_FALSE(period.Edit6->isEnabled());
        period.Edit3->setText("19,5");
        period.okBTNClick();
        return period.result();
    });
    Select({0, 1, 1});
    EXPECT_EQ(Change(), 102);
    EXPECT_EQ(periods.HaeReaali(10, 1), 19.5);
    EXPECT_EQ(periods.HaeReaali(10, 2), -5);
    EXPECT_EQ(Name(periods, 10), "Feb");
    EXPECT_EQ(NodeAt(tree, {0, 1, 1, 0})->text(0), "Indoor temperature [°C]: 19.5");

    dialogs.Add("TSunRyhmaDLG", [](QDialog& dialog) {
        EXPECT_EQ(static_cast<TSunRyhmaDLG&>(dialog).RyhmanNimiE->text(), "Shady");
        return int(QDialog::Rejected);
    });
    Select({1, 1});
    EXPECT_EQ(Change(), 102);

    // The row dialog hands back a name, but only the numbers are written.
    dialogs.Add("TSateily1DLG", [](QDialog& dialog) {
        auto& row = static_cast<TSateily1DLG&>(dialog);
        EXPECT_EQ(row.Edit5->text(), "50.00");
        row.Edit1->setText("Other");
        row.Edit5->setText("55.5");
        row.okBTNClick();
        return row.result();
    });
    // A double-click does what Change does. Record 2 is Sunny's February, Edit5 shows field 3, and
    // only that field changes.
    Select({1, 0, 1});
    EXPECT_EQ(TarkhetDblClick(&owner, &tree, project.data.get()), 102);
    EXPECT_EQ(Name(radiation, 2), "Feb");
    EXPECT_EQ(radiation.HaeReaali(2, 3), 55.5);
    EXPECT_EQ(radiation.HaeReaali(2, 2), 90);
    EXPECT_EQ(radiation.HaeReaali(2, 4), 15);
    EXPECT_EQ(dialogs.shown,
              QStringList({"TLjaKryhmaDLG", "TKosteusjalampo", "TSunRyhmaDLG", "TSateily1DLG"}));
}

TEST_F(TarkhetPuuTest, CancelledOrClosedRowDialogsChangeNothing) {
    Fill();
    ScriptedDialogs dialogs;
    const std::vector<std::string> periodsBefore = Rows(periods);
    const std::vector<std::string> radiationBefore = Rows(radiation);
    // Handlers are taken in the order the dialogs open. The two temperature rows get one button
    // cancel and one plain rejection, and Shady's February then gets a button cancel.
    dialogs.Add("TKosteusjalampo", [](QDialog& dialog) {
        auto& period = static_cast<TKosteusjalampo&>(dialog);
        period.Edit3->setText("10");
        period.PeruutaClick();
        return period.result();
    });
    dialogs.Add("TKosteusjalampo", [](QDialog& dialog) {
        static_cast<TKosteusjalampo&>(dialog).Edit3->setText("10");
        return int(QDialog::Rejected);
    });
    dialogs.Add("TSateily1DLG", [](QDialog& dialog) {
        auto& row = static_cast<TSateily1DLG&>(dialog);
        row.Edit3->setText("1");
        row.PeruutaClick();
        return row.result();
    });
    for (const std::vector<int>& path : std::vector<std::vector<int>>{{0, 0, 0}, {0, 0, 2}, {1, 1, 1}}) {
        Select(path);
        // Nothing was written, so the tree is not rebuilt and the node stays current.
        EXPECT_EQ(Change(), 0);
        EXPECT_EQ(tree.currentItem(), NodeAt(tree, path));
    }
    EXPECT_EQ(Rows(periods), periodsBefore);
    EXPECT_EQ(Rows(radiation), radiationBefore);
    EXPECT_EQ(dialogs.shown.size(), 3);
}

TEST_F(TarkhetPuuTest, APeriodNamedLikeTheCancelMarkerCanStillBeChanged) {
    const char* marker[] = {"~"};
    // Record 6 is Warm's February; with the name "~" its OK must still write field 2 and keep the
    // name.
    periods.MuutaKentta(6, 0, marker[0], nullptr, nullptr);
    Fill();
    ScriptedDialogs dialogs;
    dialogs.Add("TKosteusjalampo", [](QDialog& dialog) {
        auto& period = static_cast<TKosteusjalampo&>(dialog);
        period.Edit2->setText("3");
        period.okBTNClick();
        return period.result();
    });
    Select({0, 0, 1});
    EXPECT_EQ(Change(), 102);
    EXPECT_EQ(periods.HaeReaali(6, 2), 3);
    EXPECT_EQ(Name(periods, 6), "~");
}

TEST_F(TarkhetPuuTest, SectionAndValueNodesHaveNothingToChangeOrDelete) {
    Fill();
    ScriptedDialogs dialogs;
    const std::vector<std::string> periodsBefore = Rows(periods);
    const std::vector<std::string> radiationBefore = Rows(radiation);
    // Section and value nodes refuse both Change and Delete, and period or radiation rows refuse
    // Delete; with nothing selected all three routines return 0 and open no dialog.
    for (const std::vector<int>& path : std::vector<std::vector<int>>{{0}, {1}, {0, 0, 0, 1}, {1, 1, 2, 4}}) {
        Select(path);
        EXPECT_EQ(Change(), 0);
        EXPECT_EQ(Delete(), 0);
    }
    for (const std::vector<int>& path : std::vector<std::vector<int>>{{0, 0, 0}, {1, 0, 1}}) {
        Select(path);
        EXPECT_EQ(Delete(), 0);
    }
    tree.clearSelection();
    EXPECT_EQ(Add(), 0);
    EXPECT_EQ(Change(), 0);
    EXPECT_EQ(Delete(), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(Rows(periods), periodsBefore);
    EXPECT_EQ(Rows(radiation), radiationBefore);
}

TEST_F(TarkhetPuuTest, DeleteKeepsTheLastTemperatureGroupButNotTheLastRadiationGroup) {
    Fill();
    Select({0, 0});
    // Deleting Warm leaves Cool as group 1 and eight records: the master's four and Cool's four.
    EXPECT_EQ(Delete(), 102);
    EXPECT_EQ(periods.PoistettuRyhma, 1);
    EXPECT_EQ(periods.HaeRyhmaNimella("Cool"), 1);
    EXPECT_EQ(periods.lukumaara(), 8);
    ExpectRefilled();

    const std::vector<std::string> before = Rows(periods);
    // Reset so the check below shows the refused delete of the only remaining group does not set
    // it.
    periods.PoistettuRyhma = -1;
    Select({0, 0});
    EXPECT_EQ(Delete(), -1);
    EXPECT_EQ(Rows(periods), before);
    EXPECT_EQ(periods.PoistettuRyhma, -1);

    // Radiation groups can all go: after Shady, Sunny goes too, leaving an empty table whose
    // section is collapsed while the temperature section stays open.
    Select({1, 1});
    EXPECT_EQ(Delete(), 102);
    EXPECT_EQ(radiation.PoistettuRyhma, 1);
    Select({1, 0});
    EXPECT_EQ(Delete(), 102);
    EXPECT_EQ(radiation.PoistettuRyhma, 0);
    EXPECT_EQ(radiation.lukumaara(), 0);
    EXPECT_EQ(NodeAt(tree, {1})->text(0), "Solar radiation groups (0 defined)");
    EXPECT_FALSE(NodeAt(tree, {1})->isExpanded());
    EXPECT_TRUE(NodeAt(tree, {0})->isExpanded());
}

} // namespace
