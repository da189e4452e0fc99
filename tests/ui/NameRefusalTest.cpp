/*
 * Checks that every editor that takes a name refuses one it cannot store, shows one box, and
 * leaves the project unchanged. The fixture builds a new project with one radiation record and
 * lists the editors as closures. Each closure builds a fresh form and drives it through
 * TypeAndConfirm, which scripts the modal run: it fills extra fields, types the name, presses OK,
 * records whether the dialog stayed visible and then rejects it. Stored snapshots every table's
 * rows plus the two name strings, so each attempt compares a snapshot taken before with one taken
 * after. ScriptedBoxes records the boxes, whose text and flags (64) the tests check.
 */
#include "ClimateTesting.h"
#include "EditorTesting.h"

#include "ui/TIvSyotto2.h"
#include "ui/TKosteusjalampo.h"
#include "ui/TLjaKryhmaDLG.h"
#include "ui/TNoHeatForm.h"
#include "ui/TRakosaForm.h"
#include "ui/TSateily1DLG.h"
#include "ui/TSlaiteDLG.h"
#include "ui/TSunRyhmaDLG.h"
#include "ui/UiText.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// One editor under test: its name for failure traces, the longest name it accepts, the text of its
// too-short box, and the closure that runs it once.
struct Editor {
    const char* name;
    // The test builds names one past this length, both in 'x' and as that many 'ä' plus an 'x'.
    // For 59 that is 60 characters in each case.
    std::size_t longest;
    QString tooShort;
    // Types the name and presses OK; whether the editor stayed open.
    std::function<bool(const QString&)> confirm;
};

// Every editor that takes a name refuses one it cannot store with a box that says why, and stores
// nothing.
class NameRefusalTest : public ::testing::Test {
protected:
    // Adds one radiation record, headed "Sunny" with marks -1 and zeros, before any editor runs.
    // The temperature and radiation group editors are both given data->radiation.
    NameRefusalTest() {
        const int tag = -1;
        const char* header[] = {"Sunny"};
        const double marks[] = {-1, 0, 0, 0, 0, 0};
        data->radiation->Lisaa(header, marks, &tag);
    }

    // Runs the dialog: the name typed into its field, then OK; the dialog is then closed whatever
    // happened. Whether OK left it open.
    template <class Form>
    bool TypeAndConfirm(Form& form, QLineEdit* Form::*field, void (Form::*ok)(), const QString& typed,
                        std::function<void(Form&)> fill = nullptr) {
        // Written by the scripted callback while RunModal runs, and read only after it returns.
        bool open = false;
        dialogs.Add(Form::staticMetaObject.className(), [&](QDialog& dialog) {
            auto& shown = static_cast<Form&>(dialog);
            if (fill)
                fill(shown);
            (shown.*field)->setEnabled(true);
            (shown.*field)->setText(typed);
            (shown.*ok)();
            // Read straight after OK: a refusal leaves the dialog shown. The reject that follows
            // closes it either way, so RunModal returns and the next attempt starts with no dialog
            // open.
            open = shown.isVisible();
            dialog.reject();
            return dialog.result();
        });
        RunModal(form);
        return open;
    }

    // What any of the editors could have changed.
    std::vector<std::string> Stored() {
        // The period and radiation-row editors are given these strings rather than a table, so
        // they are part of the snapshot next to each table's rows.
        std::vector<std::string> stored = {periodName, rowName};
        for (QEXvektori* table : std::initializer_list<QEXvektori*>{
                 data->spaces.get(), data->components.get(), data->ventilation.get(), data->devices.get(),
                 data->periods.get(), data->radiation.get()})
            for (const std::string& row : Rows(*table))
                stored.push_back(row);
        return stored;
    }

    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }

    // Every editor that takes a name, on a new record or the first group.
    std::vector<Editor> Editors();

    // Declared first so it exists before the constructor body adds the radiation record.
    std::unique_ptr<KaikkiData> data = NewProject();
    ScriptedBoxes boxes;
    ScriptedDialogs dialogs;
    std::string periodName = "March";
    std::string rowName = "March";
};

// The closures hold this and a raw project pointer, so they are valid only while the fixture
// lives. Each call builds a new form, and entry -1 marks a new record.
std::vector<Editor> NameRefusalTest::Editors() {
    KaikkiData* project = data.get();
    return {
        {"space", 59, Text(252, 1),
         [this, project](const QString& typed) {
             int entry = -1;
             TNoHeatForm form(nullptr, project, project->spaces.get(), &entry, "Euro");
             return TypeAndConfirm(form, &TNoHeatForm::NoHeatNameE, &TNoHeatForm::okBTNClick, typed);
         }},
        {"component", 78, Text(182, 1),
         [this, project](const QString& typed) {
             // This editor accepts names of up to 78 characters, where every other one takes 59.
             TRakosaForm form(nullptr, project, 1, 1, -1, 0);
             // U-value and area, so that a name it takes is stored.
             return TypeAndConfirm(form, &TRakosaForm::Edit1, &TRakosaForm::OKnappiClick, typed,
                                   std::function<void(TRakosaForm&)>([](TRakosaForm& shown) {
                                       shown.Edit2->setText("0.17");
                                       shown.Edit3->setText("12");
                                   }));
         }},
        {"ventilation", 59, Text(272, 1),
         [this, project](const QString& typed) {
             int entry = -1;
             TIvSyotto2 form(nullptr, project, project->ventilation.get(), &entry, project->periods.get(),
                             project->spaces.get(), -1);
             return TypeAndConfirm(form, &TIvSyotto2::Edit21, &TIvSyotto2::OKnappiClick, typed);
         }},
        {"device", 59, Text(323, 5),
         [this, project](const QString& typed) {
             int entry = -1;
             TSlaiteDLG form(nullptr, project, &entry, -1);
             return TypeAndConfirm(form, &TSlaiteDLG::Enimi, &TSlaiteDLG::OKnappiClick, typed);
         }},
        {"temperature group", 59, Text(232, 5),
         [this, project](const QString& typed) {
             TLjaKryhmaDLG form(nullptr, project);
             form.AsetaData(project->periods.get(), 1, project->radiation.get());
             return TypeAndConfirm(form, &TLjaKryhmaDLG::RyhmanNimiE, &TLjaKryhmaDLG::OKnappiClick, typed);
         }},
        {"radiation group", 59, Text(312, 2),
         [this, project](const QString& typed) {
             TSunRyhmaDLG form(nullptr, project);
             form.AsetaData(project->radiation.get(), project->periods.get(), 0);
             return TypeAndConfirm(form, &TSunRyhmaDLG::RyhmanNimiE, &TSunRyhmaDLG::OKnappiClick, typed);
         }},
        {"period", 59, Text(31, 12),
         [this, project](const QString& typed) {
             double numbers[3] = {744, 21, -2.58};
             TKosteusjalampo form(nullptr, project, periodName, numbers);
             return TypeAndConfirm(form, &TKosteusjalampo::Edit1, &TKosteusjalampo::okBTNClick, typed);
         }},
        {"radiation row", 59, Text(322, 1),
         [this, project](const QString& typed) {
             double numbers[6] = {744, 0, 1, 2, 3, 4};
             TSateily1DLG form(nullptr, project, rowName, numbers, project->radiation.get());
             return TypeAndConfirm(form, &TSateily1DLG::Edit1, &TSateily1DLG::okBTNClick, typed);
         }},
    };
}

// Each name carries the reason it must be refused, and the reason picks the expected box text. A
// name that is too short expects the editor's own text. One that is too long expects text 33/15
// filled with the limit, e.g. "59". Any other expects text 33/16.
TEST_F(NameRefusalTest, EachRefusalSaysWhatIsWrongAndStoresNothing) {
    const std::vector<Editor> editors = Editors();
    enum Reason { tooShort, tooLong, notStorable };
    const QString cannotBeStored = Text(33, 16);
    for (const Editor& editor : editors) {
        const std::vector<std::pair<QString, Reason>> names = {
            {"A", tooShort},
            {"", tooShort},
            {QString(int(editor.longest) + 1, 'x'), tooLong},
            {QString(int(editor.longest), u'ä') + "x", tooLong},
            {"Hall; east", notStorable},
            {"Two\nlines", notStorable},
            {"Return\r", notStorable},
            {"[ ==== 5 ==== ]", notStorable},
            // Too short as well: the character is what no length would mend.
            {";", notStorable},
            {QString(int(editor.longest) + 1, 'x') + ";", notStorable},
        };
        for (const auto& [typed, reason] : names) {
            // Names the editor and the typed text in any failure inside this loop.
            SCOPED_TRACE(std::string(editor.name) + " \"" + typed.toStdString() + "\"");
            const std::vector<std::string> before = Stored();
            // Cleared per attempt, so exactly one box must come from this confirm alone.
            boxes.calls.clear();
            // A refusal must keep the editor open; true means OK did not close it.
            EXPECT_TRUE(editor.confirm(typed));
            ASSERT_EQ(boxes.calls.size(), 1u);
            const QString expected = reason == tooShort ? editor.tooShort
                                     : reason == tooLong
                                         ? UiText(*data->texts, 33, 15, QString::number(editor.longest))
                                         : cannotBeStored;
            EXPECT_EQ(boxes.calls[0].text, expected);
            if (reason == tooLong) {
                EXPECT_TRUE(boxes.calls[0].text.contains(QString::number(editor.longest)));
            }
            EXPECT_EQ(boxes.calls[0].flags, 64);
            // Nothing may be stored: the snapshot after the refusal must equal the one before.
            EXPECT_EQ(Stored(), before);
        }
    }
}

// The project file is Windows-1252: a name with a character outside it would come back changed, so
// the box names the character and nothing is stored; a character the file holds is kept.
TEST_F(NameRefusalTest, NamesWithCharactersTheFileCannotHoldAreRefused) {
    struct Case {
        QString typed;
        // The two cases differ in what they expect: an empty refused name means the editor must
        // close, show no box and store the name.
        QString refused; // empty when the name is kept
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Wall \u03C9 north"), QStringLiteral("\u03C9")},
        {QStringLiteral("\u4E2D wall"), QStringLiteral("\u4E2D")},
        {QStringLiteral("Wall \U0001F600"), QStringLiteral("\U0001F600")},
        // The first one is named; a length fault does not hide it.
        {QStringLiteral("\u03C9\u4E2D"), QStringLiteral("\u03C9")},
        {QStringLiteral("\u03C9"), QStringLiteral("\u03C9")},
        {QStringLiteral("W\u00E4ll \u20AC north"), QString()},
    };
    for (const Editor& editor : Editors()) {
        for (const Case& c : cases) {
            // A kept name is new to every table.
            const QString typed = c.refused.isEmpty() ? c.typed + ' ' + editor.name : c.typed;
            SCOPED_TRACE(std::string(editor.name) + " \"" + typed.toStdString() + "\"");
            const std::vector<std::string> before = Stored();
            boxes.calls.clear();
            const bool open = editor.confirm(typed);
            if (c.refused.isEmpty()) {
                EXPECT_FALSE(open);
                EXPECT_EQ(boxes.Texts(), QStringList());
                const std::string name = typed.toStdString();
                const auto holds = [&name](const std::string& stored) {
                    return stored.find(name) != std::string::npos;
                };
                // The name must be absent before confirming and present afterwards in some table
                // or name string.
                EXPECT_TRUE(std::none_of(before.begin(), before.end(), holds));
                const std::vector<std::string> after = Stored();
                EXPECT_TRUE(std::any_of(after.begin(), after.end(), holds));
                continue;
            }
            // A refused name keeps the editor open and shows text 33/21 filled with the first
            // refused character. For "ω中" that is ω, not 中, even though that name is also too
            // short.
            EXPECT_TRUE(open);
            ASSERT_EQ(boxes.calls.size(), 1u);
            EXPECT_EQ(boxes.calls[0].text, UiText(*data->texts, 33, 21, c.refused));
            EXPECT_TRUE(boxes.calls[0].text.contains(c.refused));
            EXPECT_EQ(boxes.calls[0].flags, 64);
            EXPECT_EQ(Stored(), before);
        }
    }
}

} // namespace
