/*
 * Tests that main-window editing commands mark the project changed only after a real edit. They
 * also check that a copied space is pasted with valid space references and in group order, and
 * that the wait cursor shows only outside the editors. Each test starts a fresh TMainForm on a
 * model project through Start and switches its tree to the climate or per-space view through
 * ShowView. The fixture's scripted members answer the editors, message boxes and file dialogs the
 * form opens. A scripted editor runs its own OK handler, so each command follows the same save
 * path as an interactive one.
 */
#include "MainWindowTesting.h"
#include "UiTesting.h"

#include "ui/TAsetuksetFRM.h"
#include "ui/TIvSyotto2.h"
#include "ui/TKosteusjalampo.h"
#include "ui/TLjaKryhmaDLG.h"
#include "ui/TNoHeatForm.h"
#include "ui/TRakosaForm.h"
#include "ui/TSateily1DLG.h"
#include "ui/TSlaiteDLG.h"
#include "ui/TSunRyhmaDLG.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>

#include <map>
#include <string>
#include <vector>

namespace {

// Paths in the build folder: the program path given to every form, and the two model projects the
// tests open.
const QString kProgram = QStringLiteral(QEX_BIN_DIR "/qexenergy");
const QString kModel = QStringLiteral(QEX_BIN_DIR "/detached-house.ene");
const QString kOtherModel = QStringLiteral(QEX_BIN_DIR "/apartment-building.ene");

// Indices of AlkioRyhmaCB's entries: 0 shows the climate tree, 1 the per-space tree.
constexpr int kClimateView = 0;
constexpr int kSpaceView = 1;

class MainWindowEditing : public testing::Test {
protected:
    // Each call builds and shows a new form with the project as its only argument, so every case
    // begins from the file on disk and not from an earlier case's edits.
    std::unique_ptr<TMainForm> Start(const QString& project) {
        auto form = std::make_unique<TMainForm>(kProgram, QStringList{project});
        form->show();
        return form;
    }

    // The change handler is called directly after the index is set, so the tree shows the chosen
    // view before the next step, whether or not the index change also reaches it through a signal.
    void ShowView(TMainForm& form, int view) {
        form.AlkioRyhmaCB->setCurrentIndex(view);
        form.AlkioRyhmaCBChange();
    }

public:
    // Scripted answers for message boxes, named dialogs and file dialogs, each also keeping a
    // record of the calls made to it.
    ScriptedBoxes boxes;
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
};

// Runs an editor's OK handler, after an edit of one field when edit is true.
template <typename Editor>
ScriptedDialogs::Script Confirm(bool edit, QLineEdit* Editor::*field, const QString& text,
                                void (Editor::*ok)()) {
    // The script casts the shown dialog to Editor, so it must be registered only under that
    // editor's dialog name; with edit false the OK handler runs on the untouched values, and the
    // script returns the result the handler set.
    return [=](QDialog& dialog) {
        auto& editor = static_cast<Editor&>(dialog);
        if (edit)
            (editor.*field)->setText(text);
        (editor.*ok)();
        return dialog.result();
    };
}

TEST_F(MainWindowEditing, OkMarksTheProjectChangedOnlyAfterAnEdit) {
    // One editor to test: the dialog name it is registered under, the view to show, the tree node
    // to select, the form command that opens the editor, and a factory that builds the editor's
    // script for the edited or unedited run.
    struct Case {
        const char* dialog;
        int view;
        // The node opened with a double-click, or empty for the command.
        QString node;
        void (TMainForm::*command)();
        std::function<ScriptedDialogs::Script(bool edit)> script;
    };
    // The settings editor takes its edit through the combo box's editable text and not a line
    // edit, so it needs its own script instead of Confirm.
    const auto settingsScript = [](bool edit) -> ScriptedDialogs::Script {
        return [edit](QDialog& dialog) {
            auto& settings = static_cast<TAsetuksetFRM&>(dialog);
            if (edit)
                settings.ComboBox2->setEditText("30");
            settings.OKnappiClick();
            return settings.result();
        };
    };
    // The first nine cases open an editor by double-clicking a tree node; the last four use a
    // toolbar or menu command with no node selected first.
    const Case cases[] = {
        {"TNoHeatForm", kSpaceView, "Living area", &TMainForm::HierarkiaPuuDblClick,
         [](bool edit) {
             return Confirm(edit, &TNoHeatForm::NoHeatNameE, "Lounge", &TNoHeatForm::okBTNClick);
         }},
        {"TRakosaForm", kSpaceView, "Wall to the garage", &TMainForm::HierarkiaPuuDblClick,
         [](bool edit) {
             return Confirm(edit, &TRakosaForm::Edit1, "Inner wall", &TRakosaForm::OKnappiClick);
         }},
        {"TIvSyotto2", kSpaceView, "Supply and exhaust", &TMainForm::HierarkiaPuuDblClick,
         [](bool edit) { return Confirm(edit, &TIvSyotto2::Edit21, "Exhaust", &TIvSyotto2::OKnappiClick); }},
        {"TIvSyotto2", kSpaceView, "Domestic hot water, 4", &TMainForm::HierarkiaPuuDblClick,
         [](bool edit) {
             return Confirm(edit, &TIvSyotto2::Edit21, "Hot water", &TIvSyotto2::OKnappiClick);
         }},
        {"TSlaiteDLG", kSpaceView, "Fridge-freezer", &TMainForm::HierarkiaPuuDblClick,
         [](bool edit) { return Confirm(edit, &TSlaiteDLG::Enimi, "Fridge", &TSlaiteDLG::OKnappiClick); }},
        {"TLjaKryhmaDLG", kClimateView, "Temperature group 1", &TMainForm::HierarkiaPuuDblClick,
         [](bool edit) {
             return Confirm(edit, &TLjaKryhmaDLG::RyhmanNimiE, "Warm", &TLjaKryhmaDLG::OKnappiClick);
         }},
        {"TKosteusjalampo", kClimateView, "January", &TMainForm::HierarkiaPuuDblClick,
         [](bool edit) {
             return Confirm(edit, &TKosteusjalampo::Edit3, "19", &TKosteusjalampo::okBTNClick);
         }},
        {"TSunRyhmaDLG", kClimateView, "Helsinki-Vantaa", &TMainForm::HierarkiaPuuDblClick,
         [](bool edit) {
             return Confirm(edit, &TSunRyhmaDLG::RyhmanNimiE, "Sunny", &TSunRyhmaDLG::OKnappiClick);
         }},
        {"TSateily1DLG", kClimateView, "Helsinki-Vantaa/January", &TMainForm::HierarkiaPuuDblClick,
         [](bool edit) { return Confirm(edit, &TSateily1DLG::Edit4, "99", &TSateily1DLG::okBTNClick); }},
        {"TLjaKryhmaDLG", kSpaceView, QString(), &TMainForm::SpeedButton1Click,
         [](bool edit) {
             return Confirm(edit, &TLjaKryhmaDLG::RyhmanNimiE, "Warm", &TLjaKryhmaDLG::OKnappiClick);
         }},
        {"TSunRyhmaDLG", kSpaceView, QString(), &TMainForm::SpeedButton2Click,
         [](bool edit) {
             return Confirm(edit, &TSunRyhmaDLG::RyhmanNimiE, "Sunny", &TSunRyhmaDLG::OKnappiClick);
         }},
        {"TNoHeatForm", kClimateView, QString(), &TMainForm::SpeedButton3Click,
         [](bool edit) {
             return Confirm(edit, &TNoHeatForm::NoHeatNameE, "Lounge", &TNoHeatForm::okBTNClick);
         }},
        {"TAsetuksetFRM", kClimateView, QString(), &TMainForm::Laskentaasetukset1Click, settingsScript},
    };
    // Each case runs twice on a new form, unedited and then edited; the unedited run must leave
    // the title unmarked even though OK was pressed.
    for (const Case& c : cases) {
        for (const bool edit : {false, true}) {
            SCOPED_TRACE(std::string(c.dialog) + " " + c.node.toStdString() +
                         (edit ? " edited" : " unedited"));
            auto form = Start(kModel);
            ASSERT_FALSE(form->isWindowModified());
            ShowView(*form, c.view);
            // A node with a slash names a group and stands for that group's first row, so only the
            // text before the slash is looked up; "Helsinki-Vantaa/January" selects the first row
            // under "Helsinki-Vantaa".
            if (c.node.contains('/')) {
                // A row under a group: the group's first row.
                QTreeWidgetItem* group = FindItem(form->HierarkiaPuu, c.node.section('/', 0, 0));
                ASSERT_NE(group, nullptr);
                form->HierarkiaPuu->setCurrentItem(group->child(0));
            } else if (!c.node.isEmpty()) {
                Select(*form, c.node);
            }
            // Earlier runs' records are cleared so the checks below see only what this command
            // did.
            dialogs.shown.clear();
            boxes.calls.clear();
            dialogs.Add(c.dialog, c.script(edit));
            (form.get()->*c.command)();
            // Exactly the expected dialog must have opened; if no editor or a different one
            // opened, the modified check below would not test this editor's OK.
            ASSERT_EQ(dialogs.shown, QStringList{c.dialog});
            EXPECT_EQ(form->isWindowModified(), edit);
            // A plain OK may raise no box; any box texts are printed with the failure.
            EXPECT_TRUE(boxes.calls.empty()) << boxes.Texts().join('\n').toStdString();
        }
    }
}

// Every space reference of the components, ventilation records and devices names a space of the
// project or none, and an adjacent space is an unheated one.
void ExpectValidReferences(const KaikkiData& data) {
    const TilaVektori& spaces = *data.spaces;
    const int count = spaces.lukumaara();
    // Row -1 stands for no space, so valid references run from -1 to count - 1; with 3 spaces, -1,
    // 0, 1 and 2 pass and 3 fails.
    const auto isSpace = [count](int row) { return row >= -1 && row < count; };
    // Each entry gives a table, the field holding its space row, and the field holding its
    // neighbouring space, or -1 where the table has none, as for devices.
    for (const auto& [table, spaceField, neighbourField] :
         {std::tuple<const QEXvektori*, int, int>{data.components.get(), 1, 3},
          {data.ventilation.get(), 1, 3},
          {data.devices.get(), 0, -1}}) {
        for (int row = 0; row < table->lukumaara(); ++row) {
            EXPECT_TRUE(isSpace(table->HaeKokonais(row, spaceField))) << row;
            if (neighbourField < 0)
                continue;
            const int neighbour = table->HaeKokonais(row, neighbourField);
            // A neighbour must be none, or a space whose field 0 is 2, the kind the comment above
            // calls unheated.
            EXPECT_TRUE(neighbour == -1 || (isSpace(neighbour) && spaces.HaeKokonais(neighbour, 0) == 2))
                << row << " next to " << neighbour;
        }
    }
}

TEST_F(MainWindowEditing, PastedSpaceNamesOnlyExistingNeighbours) {
    struct Case {
        // between runs after the copy and before the paste, changing what the pasted references
        // can point to.
        const char* name;
        std::function<void(MainWindowEditing&, TMainForm&)> between;
        // The garage of the pasted wall, or empty when the project has none.
        QString neighbour;
    };
    // Only in the first case does the garage still exist; a new project, another opened project
    // and the garage's deletion each leave the pasted wall with no such neighbour.
    const Case cases[] = {
        {"same project", [](MainWindowEditing&, TMainForm&) {}, "Garage"},
        {"new project", [](MainWindowEditing&, TMainForm& form) { form.FileNew(); }, QString()},
        {"other project",
         [](MainWindowEditing& test, TMainForm& form) {
             test.files.answers = {kOtherModel};
             form.FileOpen();
         },
         QString()},
        {"neighbour deleted",
         [](MainWindowEditing& test, TMainForm& form) {
             // The garage is deleted with No to the box that follows.
             Select(form, "Garage");
             test.boxes.answers = {AnswerNo};
             form.PoistaNappiClick();
         },
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = Start(kModel);
        ShowView(*form, kSpaceView);
        Select(*form, "Living area");
        form->Kopioiaktiivinenosa1Click();
        c.between(*this, *form);
        // The view is shown again because FileNew and FileOpen can leave the tree in the climate
        // view; in every case the paste runs from the per-space tree.
        ShowView(*form, kSpaceView);
        // No answers any box the pastes raise.
        boxes.answers = {AnswerNo};
        // Pasting twice from the same copy checks that the second pasted space keeps its
        // references valid as well.
        for (int paste = 0; paste < 2; ++paste) {
            form->Liitkopioidutosa1Click();
            ExpectValidReferences(*form->Data);
        }
        const RakOsaVektori& components = *form->RakOsat;
        for (int row = 0; row < components.lukumaara(); ++row) {
            std::string name;
            components.HaeKentta(row, 0, &name, nullptr, nullptr);
            // rfind from position 0 is a prefix test, so pasted walls whose names carry a suffix
            // are checked too.
            if (name.rfind("Wall to the garage", 0) != 0)
                continue;
            std::string neighbour;
            // Field 3 of a component is the row of its neighbouring space; that space's name is
            // compared with the garage the case expects.
            form->Tilat->HaeKentta(components.HaeKokonais(row, 3), 0, &neighbour, nullptr, nullptr);
            EXPECT_EQ(QString::fromStdString(neighbour), c.neighbour) << row;
        }
    }
}

// The pasted space's components go to the end of their groups, in the order of the copied space.
TEST_F(MainWindowEditing, PastedComponentsCloseTheirGroupsInCopiedOrder) {
    auto form = Start(kModel);
    ShowView(*form, kSpaceView);
    Select(*form, "Living area");
    form->Kopioiaktiivinenosa1Click();
    form->Liitkopioidutosa1Click();
    const RakOsaVektori& components = *form->RakOsat;
    // The first paste of a space takes its name with the suffix text and the number 1; both spaces
    // must exist before the order is checked.
    const int copied = form->Tilat->HaeNimella("Living area");
    const int pasted = form->Tilat->HaeNimella(
        (QStringLiteral("Living area (") + UiText(*form->Data->texts, 372, 1) + " 1)").toStdString());
    ASSERT_GE(copied, 0);
    ASSERT_GE(pasted, 0);
    const auto name = [&](int row) {
        std::string text;
        components.HaeKentta(row, 0, &text, nullptr, nullptr);
        return text;
    };
    std::map<int, std::vector<std::string>> originals;
    std::map<int, std::vector<std::string>> copies;
    // One pass checks three things: the group field never decreases down the table, each pasted
    // row is last in its group apart from later pasted rows, and each group's component names
    // match between copy and original.
    for (int row = 0; row < components.lukumaara(); ++row) {
        const int group = components.HaeKokonais(row, 0);
        if (row > 0) {
            EXPECT_LE(components.HaeKokonais(row - 1, 0), group) << row;
        }
        const int space = components.HaeKokonais(row, 1);
        if (space == copied)
            originals[group].push_back(name(row));
        if (space == pasted) {
            copies[group].push_back(name(row));
            // For example, group 2 rows for space A, then B, pasted, pasted, then a group 3 row:
            // both pasted rows pass, but a pasted row followed by a row of B in group 2 would
            // fail.
            const bool lastOfGroup = row + 1 == components.lukumaara() ||
                                     components.HaeKokonais(row + 1, 0) != group ||
                                     components.HaeKokonais(row + 1, 1) == pasted;
            EXPECT_TRUE(lastOfGroup) << row;
        }
    }
    EXPECT_FALSE(copies.empty());
    // Equal maps mean each group got the same components as the original, in the copied space's
    // order.
    EXPECT_EQ(copies, originals);
}

// A command shows the wait cursor while it works, and the normal cursors while its editor is up.
TEST_F(MainWindowEditing, CommandsShowTheWaitCursorOutsideTheirEditors) {
    auto form = Start(kModel);
    ShowView(*form, kSpaceView);
    std::vector<int> shapes;
    // Records the application's override cursor shape, or -1 when none is set, each time rows
    // enter the tree model.
    const auto note = [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        shapes.push_back(cursor ? int(cursor->shape()) : -1);
    };
    // Rows inserted into the tree mark the moments when the commands refill it, so every shape
    // recorded there must be the wait cursor.
    QObject::connect(form->HierarkiaPuu->model(), &QAbstractItemModel::rowsInserted, form.get(), note);
    Select(*form, "Living area");
    // The commands are triggered through their actions, as from the menu.
    form->Kopioiaktiivinenosa1->trigger();
    form->Liitkopioidutosa1->trigger();
    ASSERT_FALSE(shapes.empty());
    EXPECT_EQ(shapes, std::vector<int>(shapes.size(), int(Qt::WaitCursor)));
    // After the commands no override cursor may be left set.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    shapes.clear();
    // The editor's script records the cursor first, while the editor is up, and then confirms the
    // unchanged values.
    dialogs.Add("TRakosaForm", [&](QDialog& dialog) {
        note();
        static_cast<TRakosaForm&>(dialog).OKnappiClick();
        return dialog.result();
    });
    ASSERT_NE(FindItem(form->HierarkiaPuu, "Wall to the garage"), nullptr);
    Select(*form, "Wall to the garage");
    form->Muuta1->trigger();
    ASSERT_FALSE(shapes.empty());
    // The first record, taken inside the editor, must show no override; the last comes from the
    // tree refill after the editor closes and must show the wait cursor.
    EXPECT_EQ(shapes.front(), -1) << "the editor's own cursors";
    EXPECT_EQ(shapes.back(), int(Qt::WaitCursor)) << "the tree filled after it";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
