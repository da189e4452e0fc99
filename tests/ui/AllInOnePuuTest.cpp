/*
 * Tests the project tree that AllInOnePuu builds: filling it from a project, what a selected node
 * reports, and how add, change, double-click, delete, copy and paste open editors and alter the
 * tables. The fixture owns a project, the tree and its owner widget, and OpenModel loads the
 * detached-house model and fills the tree. After any direct table edit a test calls Tayta again
 * before selecting paths. Listing flattens the tree into text lines that are compared against
 * Expected, and Select walks a path of child positions. Editors are answered by ScriptedDialogs,
 * queued per class name in order.
 */
#include "EditorTesting.h"

#include "ui/AllInOnePuu.h"
#include "ui/TIvSyotto2.h"
#include "ui/TNoHeatForm.h"
#include "ui/TRakosaForm.h"
#include "ui/TSlaiteDLG.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeWidget>

#include <initializer_list>

namespace {

// Child positions from the top level of the tree down to a node.
using Path = std::vector<int>;

class AllInOnePuuTest : public testing::Test {
protected:
    // ASSERT_EQ only leaves OpenModel, so on a wrong space count the tree stays unfilled and the
    // test goes on against an empty tree; the paths below assume exactly the living area and the
    // garage.
    void OpenModel() {
        data->LueProjekti(QEX_BIN_DIR "/detached-house.ene");
        ASSERT_EQ(data->spaces->lukumaara(), 2);
        puu.Tayta(&owner, &tree, data.get());
    }

    // Shorthand for the program text at a group and row, read from the project's own texts.
    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }

    // The tree as lines "text [icon] kind group row", indented by depth; "+" marks an open node with
    // children and "-" a closed one. "{n}" in an expected line stands for the node text (371,n).
    std::string Listing() const {
        QStringList lines;
        // Held in a std::function so the lambda can call itself; nodes are listed depth first, in
        // tree order.
        std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* node, int depth) {
            // The three user roles are printed as ints, read from roles UserRole, UserRole+1 and
            // UserRole+2.
            QString line = QString(depth * 2, ' ') + node->text(0) + QString(" [%1] ").arg(IconIndex(node)) +
                           QString("%1 %2 %3")
                               .arg(node->data(0, Qt::UserRole).toInt())
                               .arg(node->data(0, Qt::UserRole + 1).toInt())
                               .arg(node->data(0, Qt::UserRole + 2).toInt());
            // Only nodes with children get a marker, so a leaf line ends right after its row.
            if (node->childCount() > 0)
                line += node->isExpanded() ? " +" : " -";
            lines << line;
            for (int i = 0; i < node->childCount(); ++i)
                add(node->child(i), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            add(tree.topLevelItem(i), 0);
        // Lines are joined with no trailing newline, so searching for "line\n" matches only a line
        // that has another line after it.
        return lines.join('\n').toStdString();
    }

    std::string Expected(std::initializer_list<QString> lines) const {
        QStringList expected;
        // Each line is taken by value so it can be rewritten before it is appended.
        for (QString text : lines) {
            // Only the first {n} pattern of a line is looked up, although replace then swaps every
            // copy of that exact token.
            const QRegularExpressionMatch text371 = QRegularExpression("\\{(\\d+)\\}").match(text);
            if (text371.hasMatch())
                text.replace(text371.captured(0), Text(371, text371.captured(1).toInt()));
            expected << text;
        }
        return expected.join('\n').toStdString();
    }

    // The node index of the icon a node shows, -1 for none.
    static int IconIndex(const QTreeWidgetItem* node) {
        // Compares rendered 16-pixel images, since icons cannot be compared directly; a node
        // without an icon renders a null image.
        const QImage shown = node->icon(0).pixmap(16).toImage();
        if (shown.isNull())
            return -1;
        // An icon that matches none of these indexes gives -2, so a wrong icon shows up in a
        // listing instead of passing as no icon.
        for (const int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14})
            if (QIcon(QString(":/icons/node%1.svg").arg(index)).pixmap(16).toImage() == shown)
                return index;
        return -2;
    }

    // Selects the node at the path of child positions from the top level; an empty path selects none.
    QTreeWidgetItem* Select(const Path& path) {
        // Clears first so that at most one node is selected, because the tree queries read the
        // selection.
        tree.clearSelection();
        QTreeWidgetItem* node = nullptr;
        // The first index picks a top-level item and each later index a child of the node reached
        // so far.
        for (const int index : path)
            node = node ? node->child(index) : tree.topLevelItem(index);
        if (node)
            node->setSelected(true);
        return node;
    }

    // The first text field of each record, in table order.
    std::vector<std::string> Names(const QEXvektori& table) const {
        std::vector<std::string> names;
        for (const RecordFields& record : AllFields(table))
            names.push_back(record.texts[0]);
        return names;
    }

    // The integer fields of every record, in table order.
    std::vector<std::vector<int>> Ints(const QEXvektori& table) const {
        std::vector<std::vector<int>> ints;
        for (const RecordFields& record : AllFields(table))
            ints.push_back(record.ints);
        return ints;
    }

    // A fresh project from NewProject; OpenModel loads the model into this same object.
    std::unique_ptr<KaikkiData> data = NewProject();
    // The parent widget passed to every AllInOnePuu call.
    QWidget owner;
    QTreeWidget tree;
    AllInOnePuu puu;
    // Lives as long as the test; the delete test checks that its calls stay empty.
    ScriptedBoxes boxes;
};

// Paths of the detached house: the living area (heated, row 0) and the garage (unheated, row 1).
const Path livingArea = {0, 0};
// Under each space, position 0 holds components, 1 natural ventilation, 2 mechanical ventilation,
// 3 hot water and 4 devices, as the constant names and the listings show.
const Path livingComponents = {0, 0, 0};
const Path livingMechanical = {0, 0, 2};
const Path livingHotWater = {0, 0, 3, 0};
const Path livingDevices = {0, 0, 4};
const Path garage = {1, 0};
// garageRoof, garageNatural and livingHotWater reach the first record under a header; the other
// paths stop at a space or a header.
const Path garageRoof = {1, 0, 0, 0};
const Path garageComponents = {1, 0, 0};
const Path garageNatural = {1, 0, 1, 0};
const Path garageMechanical = {1, 0, 2};

TEST_F(AllInOnePuuTest, NewProjectShowsItsHeatedSpaceWithEmptyHeaders) {
    // No OpenModel here, so the project is the one NewProject makes.
    puu.Tayta(&owner, &tree, data.get());
    // A header's "(n)" is its child count, for example (1) over the one heated space; the empty
    // unheated section gets no marker.
    EXPECT_EQ(Listing(), Expected({
                             "{1} (1) [12] 1 1 -1 +",
                             "  " + Text(351, 1) + " [6] 1 1 0 +",
                             "    {3} (0) [12] 3 -1 -1",
                             "    {4} (0) [12] 4 1 -1",
                             "    {5} (0) [12] 5 2 -1",
                             "    {6} (0) [12] 6 3 -1",
                             "    {7} (0) [12] 7 -1 -1",
                             "{2} (0) [12] 2 2 -1",
                         }));
    // Filling selects the heated section, which reports kind 1 and no space.
    ASSERT_EQ(tree.selectedItems().size(), 1);
    EXPECT_EQ(tree.selectedItems().front(), tree.topLevelItem(0));
    EXPECT_EQ(puu.SolmunLaji(&tree), 1);
    EXPECT_EQ(puu.ValittuTila(&tree), -1);
}

TEST_F(AllInOnePuuTest, ModelProjectNodeByNode) {
    OpenModel();
    // The component group picks the icon, group 1 giving icon 0 through group 5 giving icon 4.
    // Records keep table order within each header. Spaces show icon 6, headers 12, ventilation 7,
    // hot water 13 and devices 10.
    EXPECT_EQ(Listing(),
              Expected({
                  "{1} (1) [12] 1 1 -1 +",
                  "  Living area [6] 1 1 0 +",
                  "    {3} (12) [12] 3 -1 -1 +",
                  "      Roof, timber trusses, 450 mm blown mineral wool [0] 3 1 0",
                  "      External wall, timber frame, 250 mm mineral wool, board cladding [1] 3 2 2",
                  "      Wall to the garage, timber frame, 250 mm mineral wool [1] 3 2 3",
                  "      Base floor, concrete slab on ground, 250 mm EPS [2] 3 3 5",
                  "      Window, triple glazing, 1.2 x 1.2 m, facing south [3] 3 4 7",
                  "      Window, triple glazing, 1.2 x 1.2 m, facing west [3] 3 4 8",
                  "      Window, triple glazing, 1.2 x 1.2 m, facing north [3] 3 4 9",
                  "      Window, triple glazing, 1.2 x 1.2 m, facing east [3] 3 4 10",
                  "      Terrace door, triple glazing, 0.9 x 2.1 m, facing south [3] 3 4 11",
                  "      External door, insulated, 1.0 x 2.1 m [3] 3 4 12",
                  "      Door to the garage, insulated, 0.9 x 2.1 m [3] 3 4 13",
                  "      Attic hatch, insulated, 0.6 x 0.8 m [4] 3 5 15",
                  "    {4} (0) [12] 4 1 -1",
                  "    {5} (1) [12] 5 2 -1 +",
                  "      Supply and exhaust ventilation with heat recovery [7] 5 2 1",
                  "    {6} (1) [12] 6 3 -1 +",
                  "      Domestic hot water, 4 residents [13] 6 3 2",
                  "    {7} (10) [12] 7 -1 -1 +",
                  "      Lighting, LED, one room [10] 7 0 0",
                  "      Fridge-freezer [10] 7 0 1",
                  "      Electric stove and oven [10] 7 0 2",
                  "      Dishwasher [10] 7 0 3",
                  "      Washing machine [10] 7 0 4",
                  "      Tumble dryer, heat pump [10] 7 0 5",
                  "      Television [10] 7 0 6",
                  "      Laptop computer [10] 7 0 7",
                  "      Network devices and standby [10] 7 0 8",
                  "      Sauna heater, 6 kW [10] 7 0 9",
                  "{2} (1) [12] 2 2 -1 +",
                  "  Garage [6] 2 2 1 +",
                  "    {3} (4) [12] 3 -1 -1 +",
                  "      Garage roof, timber trusses, 150 mm mineral wool [0] 3 1 1",
                  "      Garage wall, timber frame, 100 mm mineral wool [1] 3 2 4",
                  "      Garage floor, concrete slab on ground, 50 mm EPS [2] 3 3 6",
                  "      Garage door, insulated sectional door, 2.5 x 2.1 m [3] 3 4 14",
                  "    {4} (1) [12] 4 1 -1 +",
                  "      Garage, natural ventilation [7] 4 1 0",
                  "    {5} (0) [12] 5 2 -1",
                  "    {6} (0) [12] 6 3 -1",
                  "    {7} (1) [12] 7 -1 -1 +",
                  "      Lighting, LED, garage [10] 7 0 10",
              }));
}

TEST_F(AllInOnePuuTest, ItemsWithoutASpaceHaveTheirOwnClosedHeaders) {
    OpenModel();
    // Writes -1 into integer field 1 of component row 1 (the garage roof) and of ventilation row
    // 1, which moves both into the section without a space.
    const int none = -1;
    data->components->MuutaKentta(1, 1, nullptr, nullptr, &none);
    data->ventilation->MuutaKentta(1, 1, nullptr, nullptr, &none);
    // A hand-edited file may hold names longer than a node shows and groups no icon stands for.
    const std::string longName(100, 'x');
    const int oddGroup = 9;
    const char* odd[] = {longName.c_str(), "?", "?", "?", "?"};
    const double values[10] = {};
    // Group 9 and space -1; the record becomes component row 16, as its listed row shows.
    const int ints[] = {oddGroup, none, 0, -1, 0, 0};
    data->components->Lisaa(odd, values, ints);
    // The tables were edited directly, so the tree is filled again before it is read.
    puu.Tayta(&owner, &tree, data.get());

    const std::string listing = Listing();
    // A third top-level section appears for the items without a space.
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    const std::string section = Expected({"{8} [14] -1 -1 -1 +"});
    ASSERT_NE(listing.find(section), std::string::npos);
    // The headers of that section start closed ("-") and list only the kinds that have such items.
    // The 100-character name is cut to 79 characters, and group 9 shows no icon (-1).
    EXPECT_EQ(listing.substr(listing.find(section)),
              Expected({
                  "{8} [14] -1 -1 -1 +",
                  "  {9} (2) [12] 3 -1 -1 -",
                  "    Garage roof, timber trusses, 150 mm mineral wool [0] 3 1 1",
                  "    " + QString(79, 'x') + " [-1] 3 9 16",
                  "  {11} (1) [12] 5 2 -1 -",
                  "    Supply and exhaust ventilation with heat recovery [7] 5 2 1",
              }));
    // The living area's mechanical header now counts (0) with no marker, its only record having
    // moved out; the trailing newline makes the match require that unmarked line.
    EXPECT_NE(listing.find(Expected({"    {5} (0) [12] 5 2 -1\n"})), std::string::npos);
}

TEST_F(AllInOnePuuTest, SelectedNodeGivesItsKindGroupRowAndSpace) {
    OpenModel();
    struct Case {
        Path path;
        int kind;
        int group;
        int row;
        int space;
    };
    // An empty path gives -1 everywhere, a section gives its kind and group with row -1, and a
    // component header gives group -1 while ventilation headers carry their group.
    const std::vector<Case> cases = {
        {{}, -1, -1, -1, -1},
        {{0}, 1, 1, -1, -1},
        {livingArea, 1, 1, 0, 0},
        {livingComponents, 3, -1, -1, 0},
        {{0, 0, 0, 4}, 3, 4, 7, 0},
        {livingHotWater, 6, 3, 2, 0},
        {{0, 0, 4, 9}, 7, 0, 9, 0},
        // The unheated section counts as lying under the last heated space.
        {{1}, 2, 2, -1, 0},
        {garage, 2, 2, 1, 1},
        {garageNatural, 4, 1, 0, 1},
        {garageMechanical, 5, 2, -1, 1},
    };
    for (const Case& c : cases) {
        Select(c.path);
        // The case's position in the vector, printed with each failure to tell the cases apart.
        const int line = int(&c - cases.data());
        EXPECT_EQ(puu.SolmunLaji(&tree), c.kind) << line;
        EXPECT_EQ(puu.SolmunRyhma(&tree), c.group) << line;
        EXPECT_EQ(puu.SolmunRivi(&tree), c.row) << line;
        EXPECT_EQ(puu.ValittuTila(&tree), c.space) << line;
    }
    const int none = -1;
    // With device row 0 detached, {2,0,0} is that device's record in the third section, of kind 7
    // and with no space.
    data->devices->MuutaKentta(0, 0, nullptr, nullptr, &none);
    puu.Tayta(&owner, &tree, data.get());
    Select({2, 0, 0});
    EXPECT_EQ(puu.SolmunLaji(&tree), 7);
    EXPECT_EQ(puu.ValittuTila(&tree), -1);
}

TEST_F(AllInOnePuuTest, AddOpensTheEditorOfTheNodeKindForItsSpace) {
    OpenModel();
    ScriptedDialogs dialogs;
    // Scripts are used in order within each class: the first new space is offered text (252,4) as
    // its name and is accepted, while the second is offered (252,5) and is cancelled.
    dialogs.Add("TNoHeatForm", [this](QDialog& dialog) {
        auto& form = static_cast<TNoHeatForm&>(dialog);
        EXPECT_EQ(form.NoHeatNameE->text(), Text(252, 4));
        form.NoHeatNameE->setText("Bedroom");
        form.okBTNClick();
        return dialog.result();
    });
    dialogs.Add("TNoHeatForm", [this](QDialog& dialog) {
        auto& form = static_cast<TNoHeatForm&>(dialog);
        EXPECT_EQ(form.NoHeatNameE->text(), Text(252, 5));
        form.PeruutaBTNClick();
        return dialog.result();
    });
    dialogs.Add("TRakosaForm", [](QDialog& dialog) {
        auto& form = static_cast<TRakosaForm&>(dialog);
        EXPECT_EQ(form.RakosaRyhmaCB->currentIndex(), 0);
        EXPECT_EQ(form.SisatilaCB->currentIndex(), 3);
        form.CANCELnappiClick();
        return dialog.result();
    });
    dialogs.Add("TIvSyotto2", [](QDialog& dialog) {
        auto& form = static_cast<TIvSyotto2&>(dialog);
        form.Edit21->setText("Exhaust fan");
        form.OKnappiClick();
        return dialog.result();
    });
    dialogs.Add("TSlaiteDLG", [](QDialog& dialog) {
        auto& form = static_cast<TSlaiteDLG&>(dialog);
        // Adding under a space's device header leaves the space combo disabled, whereas changing
        // an existing device leaves it enabled.
        EXPECT_FALSE(form.CBtila->isEnabled());
        form.Enimi->setText("Heat pump");
        form.OKnappiClick();
        return dialog.result();
    });

    // Adding on the heated section opens TNoHeatForm; OK inserts Bedroom at row 1, before the
    // garage, and the call returns 102.
    Select({0});
    EXPECT_EQ(puu.Lisaa(&owner, &tree, data.get()), 102);
    EXPECT_EQ(Names(*data->spaces), (std::vector<std::string>{"Living area", "Bedroom", "Garage"}));
    // The caller renumbers after an inserted space; the tree shows the table as it stands.
    EXPECT_EQ(data->spaces->LisattyRivi, 1);
    // After the renumbering, the flag reset and the refill, Bedroom is the second heated space and
    // the garage, now table row 2, is {1,0}.
    data->KorjaaViittaukset(1);
    data->spaces->LisattyRivi = -1;
    puu.Tayta(&owner, &tree, data.get());

    Select({1, 0});
    // The second TNoHeatForm is cancelled, so nothing is added and the call returns 0.
    EXPECT_EQ(puu.Lisaa(&owner, &tree, data.get()), 0);
    Select({1, 0, 0});
    // TRakosaForm is cancelled and the table keeps its 16 component rows, yet the call returns
    // 101.
    EXPECT_EQ(puu.Lisaa(&owner, &tree, data.get()), 101);
    EXPECT_EQ(data->components->lukumaara(), 16);
    Select({1, 0, 2});
    // A double-click on the garage's empty mechanical header also adds: the record becomes
    // ventilation row 2, carrying group 2 and space 2, the garage's row after renumbering.
    EXPECT_EQ(puu.DblClick(&owner, &tree, data.get()), 101);
    Select({0, 1, 4});
    // {0,1,4} is Bedroom's device header, so the new device gets space 1.
    EXPECT_EQ(puu.Lisaa(&owner, &tree, data.get()), 102);
    EXPECT_EQ(dialogs.shown,
              QStringList({"TNoHeatForm", "TNoHeatForm", "TRakosaForm", "TIvSyotto2", "TSlaiteDLG"}));

    EXPECT_EQ(Fields(*data->ventilation, 2).texts[0], "Exhaust fan");
    EXPECT_EQ(Fields(*data->ventilation, 2).ints[0], 2);
    EXPECT_EQ(Fields(*data->ventilation, 2).ints[1], 2);
    const int last = data->devices->lukumaara() - 1;
    EXPECT_EQ(Fields(*data->devices, last).texts[0], "Heat pump");
    EXPECT_EQ(Fields(*data->devices, last).ints[0], 1);
    // Every change fills the tree again and selects the heated section.
    EXPECT_EQ(tree.topLevelItem(0)->child(1)->child(4)->childCount(), 1);
    EXPECT_EQ(tree.selectedItems().front(), tree.topLevelItem(0));

    // Nothing selected, or the section without a space: no editor.
    Select({});
    EXPECT_EQ(puu.Lisaa(&owner, &tree, data.get()), 0);
    EXPECT_EQ(puu.DblClick(&owner, &tree, data.get()), 0);
    const int none = -1;
    // Detaching device row 0 brings back the third section; a double-click on that section opens
    // nothing, leaving five shown editors.
    data->devices->MuutaKentta(0, 0, nullptr, nullptr, &none);
    puu.Tayta(&owner, &tree, data.get());
    Select({2});
    EXPECT_EQ(puu.DblClick(&owner, &tree, data.get()), 0);
    EXPECT_EQ(dialogs.shown.size(), 5);
}

TEST_F(AllInOnePuuTest, ChangeOpensTheEditorOfTheNodeRecord) {
    OpenModel();
    ScriptedDialogs dialogs;
    dialogs.Add("TNoHeatForm", [](QDialog& dialog) {
        auto& form = static_cast<TNoHeatForm&>(dialog);
        EXPECT_EQ(form.NoHeatNameE->text(), "Garage");
        form.NoHeatNameE->setText("Carport");
        form.okBTNClick();
        return dialog.result();
    });
    dialogs.Add("TRakosaForm", [](QDialog& dialog) {
        auto& form = static_cast<TRakosaForm&>(dialog);
        EXPECT_EQ(form.Edit1->text(), "Garage roof, timber trusses, 150 mm mineral wool");
        form.CANCELnappiClick();
        return dialog.result();
    });
    dialogs.Add("TIvSyotto2", [](QDialog& dialog) {
        auto& form = static_cast<TIvSyotto2&>(dialog);
        EXPECT_EQ(form.Edit21->text(), "Domestic hot water, 4 residents");
        form.CANCELnappiClick();
        return dialog.result();
    });
    dialogs.Add("TSlaiteDLG", [](QDialog& dialog) {
        auto& form = static_cast<TSlaiteDLG&>(dialog);
        EXPECT_EQ(form.Enimi->text(), "Sauna heater, 6 kW");
        EXPECT_TRUE(form.CBtila->isEnabled());
        Type(form.CBmaara, "2");
        form.OKnappiClick();
        return dialog.result();
    });

    // Each path with the code Muuta returns. A space gives 102, a device 102 and a cancelled
    // component 101. Hot water opens TIvSyotto2 but is cancelled, giving 0, and a header, a
    // section or no selection opens nothing and gives 0.
    const std::vector<std::pair<Path, int>> commands = {{garage, 102},
                                                        {garageRoof, 101},
                                                        {livingHotWater, 0},
                                                        {{0, 0, 4, 9}, 102},
                                                        {livingComponents, 0},
                                                        {{0}, 0},
                                                        {{}, 0}};
    for (const auto& [path, code] : commands) {
        Select(path);
        EXPECT_EQ(puu.Muuta(&owner, &tree, data.get()), code);
    }
    EXPECT_EQ(dialogs.shown, QStringList({"TNoHeatForm", "TRakosaForm", "TIvSyotto2", "TSlaiteDLG"}));
    EXPECT_EQ(Names(*data->spaces), (std::vector<std::string>{"Living area", "Carport"}));
    // The sauna heater is device row 9; typing 2 into CBmaara sets its real field 2.
    EXPECT_EQ(data->devices->HaeReaali(9, 2), 2.0);
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(0), "Carport");

    // A double-click on a record changes it.
    dialogs.Add("TSlaiteDLG", [](QDialog& dialog) {
        static_cast<TSlaiteDLG&>(dialog).CANCELnappiClick();
        return dialog.result();
    });
    // {0,0,4,0} is the living area's first device; cancelling the double-click editor returns 0.
    Select({0, 0, 4, 0});
    EXPECT_EQ(puu.DblClick(&owner, &tree, data.get()), 0);
    EXPECT_EQ(dialogs.shown.back(), "TSlaiteDLG");
}

TEST_F(AllInOnePuuTest, DeleteRemovesTheRecordAndKeepsTheLastHeatedSpace) {
    OpenModel();
    // The only heated space and the heated section both refuse deletion with -3, removing no row
    // and leaving PoistettuRivi at -1.
    for (const Path& path : {livingArea, Path{0}}) {
        Select(path);
        EXPECT_EQ(puu.Poista(&owner, &tree, data.get()), -3);
        EXPECT_EQ(data->spaces->lukumaara(), 2);
        EXPECT_EQ(data->spaces->PoistettuRivi, -1);
    }
    struct Case {
        Path path;
        int code;
        int components;
        int ventilation;
        int devices;
    };
    // Counts start at 16 components, 3 ventilation rows and 11 devices. A deleted component or
    // ventilation record returns 101 and a device 102, while a header or section deletes nothing
    // and returns 0.
    const std::vector<Case> cases = {
        {garageRoof, 101, 15, 3, 11},
        {garageNatural, 101, 15, 2, 11},
        {{0, 0, 4, 9}, 102, 15, 2, 10},
        {livingComponents, 0, 15, 2, 10},
        {{1}, 0, 15, 2, 10},
    };
    for (const Case& c : cases) {
        Select(c.path);
        EXPECT_EQ(puu.Poista(&owner, &tree, data.get()), c.code);
        EXPECT_EQ(data->components->lukumaara(), c.components);
        EXPECT_EQ(data->ventilation->lukumaara(), c.ventilation);
        EXPECT_EQ(data->devices->lukumaara(), c.devices);
    }
    // Deleting device row 9 moved the garage lighting from row 10 to row 9.
    EXPECT_EQ(Names(*data->devices)[9], "Lighting, LED, garage");

    Select(garage);
    // Deleting the garage returns 111 and records its old row 1 in PoistettuRivi.
    EXPECT_EQ(puu.Poista(&owner, &tree, data.get()), 111);
    EXPECT_EQ(Names(*data->spaces), std::vector<std::string>{"Living area"});
    EXPECT_EQ(data->spaces->PoistettuRivi, 1);
    // The space leaves the tree with its items at once; the caller fills it once it has renumbered the
    // references, which until then name the spaces by their old rows.
    EXPECT_EQ(tree.topLevelItem(1)->childCount(), 0);
    EXPECT_EQ(tree.topLevelItem(1)->text(0), Text(371, 2) + " (0)");
    EXPECT_EQ(tree.topLevelItem(0)->childCount(), 1);
    Select({});
    EXPECT_EQ(puu.Poista(&owner, &tree, data.get()), 0);
    // None of the deletes above went through the scripted boxes.
    EXPECT_TRUE(boxes.calls.empty());
}

// A copy of a node is of the node's type and holds what the node holds, and so do the copies of its
// children.
TEST_F(AllInOnePuuTest, ACopiedNodeKeepsItsTextIconAndRecord) {
    OpenModel();
    const QTreeWidgetItem* space = tree.topLevelItem(0)->child(0);
    // clone gives a parentless copy of the whole subtree, which the test owns and frees.
    const std::unique_ptr<QTreeWidgetItem> copy(space->clone());
    std::function<void(const QTreeWidgetItem*, const QTreeWidgetItem*)> same = [&](const QTreeWidgetItem*
                                                                                       node,
                                                                                   const QTreeWidgetItem*
                                                                                       copied) {
        SCOPED_TRACE(node->text(0).toStdString());
        EXPECT_EQ(copied->type(), node->type());
        EXPECT_EQ(copied->flags(), node->flags());
        // The user roles hold the kind, group and row that the tree queries read.
        for (const int role : {int(Qt::DisplayRole), int(Qt::UserRole), Qt::UserRole + 1, Qt::UserRole + 2})
            EXPECT_EQ(copied->data(0, role), node->data(0, role)) << role;
        EXPECT_EQ(IconIndex(copied), IconIndex(node));
        ASSERT_EQ(copied->childCount(), node->childCount());
        for (int i = 0; i < node->childCount(); ++i)
            same(node->child(i), copied->child(i));
    };
    ASSERT_GT(space->childCount(), 0);
    same(space, copy.get());
}

TEST_F(AllInOnePuuTest, CopiedSpacePastesWithItsItemsUnderNumberedNames) {
    OpenModel();
    const auto livingComponentsBefore = data->components->TilanMaara(0, -1);
    Select(livingArea);
    EXPECT_EQ(puu.Kopioi(&owner, &tree, data.get()), 0);
    // Copying a space puts its row in clipboard group 101, its components in 401, its two
    // ventilation and hot water rows in 501 and its ten devices in 601.
    EXPECT_EQ(data->clipboard->RivienMaara(101), 1);
    EXPECT_EQ(data->clipboard->RivienMaara(401), livingComponentsBefore);
    EXPECT_EQ(data->clipboard->RivienMaara(501), 2);
    EXPECT_EQ(data->clipboard->RivienMaara(601), 10);

    // Pasted spaces are named with text (372,1) and a running number.
    const QString copy = Text(372, 1);
    Select({});
    // Pasting with nothing selected and pasting on the garage's natural ventilation both add a
    // living-area copy and return 101; the copies go in after the living area and before the
    // garage.
    EXPECT_EQ(puu.Liita(&owner, &tree, data.get()), 101);
    Select(garageNatural);
    EXPECT_EQ(puu.Liita(&owner, &tree, data.get()), 101);
    EXPECT_EQ(Names(*data->spaces),
              (std::vector<std::string>{"Living area", QString("Living area (%1 1)").arg(copy).toStdString(),
                                        QString("Living area (%1 2)").arg(copy).toStdString(), "Garage"}));
    // Unlike adding a space, pasting leaves LisattyRivi at -1.
    EXPECT_EQ(data->spaces->LisattyRivi, -1);
    for (int space : {0, 1, 2}) {
        EXPECT_EQ(data->components->TilanMaara(space, -1), livingComponentsBefore) << space;
        EXPECT_EQ(data->ventilation->TilanMaara(space, -1), 2) << space;
        EXPECT_EQ(data->devices->TilanMaara(space, -1), 10) << space;
    }
    // The garage moved to row 3: its own items and every wall or door next to it, the pasted ones
    // included, follow it.
    EXPECT_EQ(data->components->TilanMaara(3, -1), 4);
    EXPECT_EQ(data->ventilation->TilanMaara(3, 1), 1);
    int nextToGarage = 0;
    // A component's fourth integer names its adjoining space. No component points at the copies,
    // and six point at the garage: the wall and the door to the garage in each of the three living
    // areas.
    for (const std::vector<int>& ints : Ints(*data->components)) {
        EXPECT_NE(ints[3], 1);
        EXPECT_NE(ints[3], 2);
        nextToGarage += ints[3] == 3;
    }
    EXPECT_EQ(nextToGarage, 6);
    // The heated section now counts (3), and the second copy's device header holds its ten
    // devices.
    EXPECT_EQ(tree.topLevelItem(0)->text(0), Text(371, 1) + " (3)");
    EXPECT_EQ(tree.topLevelItem(0)->child(2)->child(4)->childCount(), 10);
}

TEST_F(AllInOnePuuTest, CopiedItemsGoToTheSpaceOfTheSelectedNode) {
    OpenModel();
    Select(livingMechanical);
    // One mechanical ventilation record fills only group 501, and no 401 group exists.
    puu.Kopioi(&owner, &tree, data.get());
    EXPECT_EQ(data->clipboard->RivienMaara(501), 1);
    EXPECT_FALSE(data->clipboard->OnkoRyhma(401));

    Select(garageComponents);
    puu.Liita(&owner, &tree, data.get());
    // Pasted on the garage's component header, the record still goes to the garage as mechanical
    // ventilation: one row for space 1, group 2.
    EXPECT_EQ(data->ventilation->TilanMaara(1, 2), 1);

    Select({0, 0, 4, 2});
    puu.Kopioi(&owner, &tree, data.get());
    Select(garageRoof);
    puu.Liita(&owner, &tree, data.get());
    // A device pasted on the garage roof record goes to the garage, becoming row 11 with space 1.
    EXPECT_EQ(Fields(*data->devices, 11).texts[0], "Electric stove and oven");
    EXPECT_EQ(Fields(*data->devices, 11).ints[0], 1);
    // Nothing selected: the pasted device has no space, and the section without a space appears.
    Select({});
    puu.Liita(&owner, &tree, data.get());
    EXPECT_EQ(Fields(*data->devices, 12).ints[0], -1);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    // {2,0} is row 12's record in the new third section; once it is pasted on the garage, the
    // garage holds three devices, its lighting and the two pasted ones.
    Select({2, 0});
    EXPECT_EQ(puu.SolmunLaji(&tree), 7);
    puu.Kopioi(&owner, &tree, data.get());
    EXPECT_EQ(data->clipboard->RivienMaara(601), 1);
    Select(garage);
    puu.Liita(&owner, &tree, data.get());
    EXPECT_EQ(data->devices->TilanMaara(1, -1), 3);
}

TEST_F(AllInOnePuuTest, PastingNothingOrSeveralSpacesAddsNoSpace) {
    OpenModel();
    // Snapshots to compare after pastes that must change nothing.
    const std::vector<RecordFields> spaces = AllFields(*data->spaces);
    const std::vector<RecordFields> devices = AllFields(*data->devices);

    // A copy with nothing selected leaves the clipboard as it was; a section copies nothing.
    data->clipboard->LisaaRivi(999, "kept");
    Select({});
    EXPECT_EQ(puu.Kopioi(&owner, &tree, data.get()), 0);
    EXPECT_EQ(data->clipboard->RivienMaara(999), 1);
    Select({0});
    // Copying the heated section empties the clipboard and stores nothing.
    puu.Kopioi(&owner, &tree, data.get());
    EXPECT_TRUE(data->clipboard->rivit().empty());

    Select(garage);
    // An empty clipboard changes no table, yet the paste still returns 101.
    EXPECT_EQ(puu.Liita(&owner, &tree, data.get()), 101);
    EXPECT_EQ(AllFields(*data->spaces), spaces);
    EXPECT_EQ(AllFields(*data->devices), devices);

    // Two space rows are not pasted; the devices beside them go to the selected space.
    data->Kopioi(101, -1, -1, -2);
    data->Kopioi(601, 0, -1, -2);
    data->clipboard->LisaaRivi(401, "not a component row");
    Select(garageNatural);
    // The bad 401 line adds no component, so there are still 16, and one device is added as row 11
    // with the garage's space 1.
    EXPECT_EQ(puu.Liita(&owner, &tree, data.get()), 101);
    EXPECT_EQ(AllFields(*data->spaces), spaces);
    EXPECT_EQ(data->components->lukumaara(), 16);
    ASSERT_EQ(data->devices->lukumaara(), 12);
    EXPECT_EQ(Fields(*data->devices, 11).ints[0], 1);
}

} // namespace
