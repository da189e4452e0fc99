/*
 * Tests the TNoHeatForm dialog, which adds or changes one record of data->spaces and reports its
 * outcome through an int. Each test calls Run with an entry value: -1 adds a heated space, -2 adds
 * an unheated one, and a record index changes that record. After the run the int is 1 when OK
 * stored the record and 0 when the dialog ended without storing. Records are compared whole with
 * Fields and AllFields. Every message box the form raises is recorded in boxes.calls with its
 * text, caption and flags, so refusals are checked without a user.
 */
#include "EditorTesting.h"

#include "ui/TNoHeatForm.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>

namespace {

// Gives every test a project that holds two records: Home, heated, at index 0, and Garage,
// unheated, at index 1.
class TNoHeatFormTest : public testing::Test {
protected:
    // Record 0 of the new project is changed rather than added, and Garage is appended after it.
    // Tests that add a space expect a count of 3, and tests that change a space use indices 0 and
    // 1, so this order matters.
    void SetUp() override {
        // These values carry more decimals than the form shows: 12.345678 appears as "12.35" and
        // 730.126 as "730.13", yet a save without edits keeps them exactly.
        const std::array<double, 10> home = {12.345678, 2.5,      0.07, 15.0,  730.126,
                                             4.444,     300.3333, 40.0, 0.777, 0.0999};
        // The int field marks the kind of space: the new-space tests store 1 for heated and 2 for
        // unheated.
        const int heated = 1;
        const char* homeName[] = {"Home"};
        data->spaces->MuutaTietue(0, homeName, home.data(), &heated);
        // Hidden values out of their fields' ranges, as a hand-edited file may hold them.
        const std::array<double, 10> garage = {80.0, 4.0, 0.04, 20.0, 40.0, 3.3, 120.0, 30.0, 150.0, 2e6};
        // Garage's efficiency of 150 lies above the typed 100.01 that the refusal cases reject,
        // and its price equals the refused 2e6. Keeping these values on a change therefore shows
        // that hidden fields are not checked.
        const int unheated = 2;
        const char* garageName[] = {"Garage"};
        data->spaces->Lisaa(garageName, garage.data(), &unheated);
    }

    // Reads a language text by group and row, so tests compare captions with the project's texts
    // rather than with literals.
    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }

    // Opens the editor with the int given and returns the int afterwards.
    int Run(int entry, std::function<void(TNoHeatForm&)> script, const std::string& currency = "Euro") {
        int value = entry;
        // The form gets the address of value and writes its answer there, so value is read only
        // after RunScripted has ended the dialog.
        TNoHeatForm form(nullptr, data.get(), data->spaces.get(), &value, currency);
        RunScripted(form, script);
        return value;
    }

    // Each test gets a fresh project, and boxes catches the form's message boxes for as long as
    // the fixture lives.
    std::unique_ptr<KaikkiData> data = NewProject();
    ScriptedBoxes boxes;
};

TEST_F(TNoHeatFormTest, NewHeatedSpaceShowsDefaultsAndGoesBeforeTheUnheated) {
    const int answer = Run(
        -1,
        [this](TNoHeatForm& form) {
            // A new heated space starts from the form's defaults: volume 0.00, n50 5.00, factors
            // 0.10 and 15.00, and price 0.00.
            EXPECT_EQ(form.windowTitle(), Text(251, 1));
            EXPECT_EQ(form.NoHeatNameE->text(), Text(252, 4));
            EXPECT_EQ(form.Label8->text(), Text(251, 4));
            EXPECT_EQ(form.NoHeatm3E->text(), "0.00");
            EXPECT_EQ(form.n50CB->currentText(), "5.00");
            EXPECT_EQ(form.kerroineCB->currentText(), "0.10");
            EXPECT_EQ(form.kerroinfCB->currentText(), "15.00");
            EXPECT_EQ(form.EnergianHintaE->text(), "0.00");
            // Only the length of the efficiency list and its items 1 and 20 are pinned.
            ASSERT_EQ(form.HyotysuhdeCB->count(), 21);
            EXPECT_EQ(form.HyotysuhdeCB->itemText(1), "0.05");
            EXPECT_EQ(form.HyotysuhdeCB->itemText(20), "1.00");
            // The currency is cut to its 19 characters.
            EXPECT_EQ(form.Label11->text(), Text(252, 6) + " [Pounds sterling and/kWh]:");
            EXPECT_TRUE(form.EnergianHintaE->isVisibleTo(&form));

            // Every field is filled, and the comma in "0,05" is read as a decimal point and stored
            // as 0.05.
            form.NoHeatNameE->setText("Hall");
            Type(form.NoHeatm3E, "250");
            Type(form.n50CB, "3");
            Type(form.kerroineCB, "0,05");
            Type(form.kerroinfCB, "20");
            Type(form.PintaAlam2E, "100");
            Type(form.SisaTehoCB, "4.0");
            Type(form.RakenneTilavuusE, "300");
            Type(form.LampokasiteettiCB, "40.00");
            Type(form.HyotysuhdeCB, "0.80");
            Type(form.EnergianHintaE, "0.12");
            form.okBTNClick();
        },
        "Pounds sterling and pence");

    // The new heated record lands at index 1, before Garage, which moves to index 2, and
    // LisattyRivi names the row where the record was inserted.
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(boxes.calls.empty());
    ASSERT_EQ(data->spaces->lukumaara(), 3);
    // A record holds the name, then ten doubles in the order the fields were typed above, then the
    // kind flag.
    EXPECT_EQ(Fields(*data->spaces, 1),
              (RecordFields{{"Hall"}, {250, 3, 0.05, 20, 100, 4, 300, 40, 0.8, 0.12}, {1}}));
    EXPECT_EQ(Fields(*data->spaces, 2).texts, std::vector<std::string>{"Garage"});
    EXPECT_EQ(data->spaces->LisattyRivi, 1);
}

TEST_F(TNoHeatFormTest, NewUnheatedSpaceAsksOnlyWhatAnUnheatedSpaceHas) {
    const int answer = Run(-2, [this](TNoHeatForm& form) {
        // An unheated space gets its own default name and its own volume label.
        EXPECT_EQ(form.NoHeatNameE->text(), Text(252, 5));
        EXPECT_EQ(form.Label8->text(), Text(252, 7));
        // Fields that an unheated space has no use for are hidden along with their labels, while
        // the volume field stays visible.
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{form.Label7, form.SisaTehoCB, form.Label10, form.HyotysuhdeCB,
                                             form.Label11, form.EnergianHintaE})
            EXPECT_FALSE(hidden->isVisibleTo(&form)) << hidden->objectName().toStdString();
        EXPECT_TRUE(form.NoHeatm3E->isVisibleTo(&form));
        // A hidden field is not the user's to fix, so it is not checked.
        Type(form.SisaTehoCB, "not a number");
        form.NoHeatNameE->setText("Shed");
        form.okBTNClick();
    });

    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(boxes.calls.empty());
    ASSERT_EQ(data->spaces->lukumaara(), 3);
    // The unheated record is appended after Garage at index 2. The visible defaults 5, 0.1 and 15
    // are stored, and each hidden field is stored as 0, including the one that was typed with text
    // that is not a number.
    EXPECT_EQ(Fields(*data->spaces, 2), (RecordFields{{"Shed"}, {0, 5, 0.1, 15, 0, 0, 0, 0, 0, 0}, {2}}));
    EXPECT_EQ(data->spaces->LisattyRivi, 2);
}

TEST_F(TNoHeatFormTest, ChangingKeepsUneditedAndHiddenValuesExactly) {
    // Snapshot of both records, compared after each change.
    const std::vector<RecordFields> before = AllFields(*data->spaces);

    // Opening Home and pressing OK without edits must store exactly what was there, even though
    // the fields showed rounded values.
    EXPECT_EQ(Run(0,
                  [](TNoHeatForm& form) {
                      EXPECT_EQ(form.NoHeatNameE->text(), "Home");
                      EXPECT_EQ(form.NoHeatm3E->text(), "12.35");
                      EXPECT_EQ(form.PintaAlam2E->text(), "730.13");
                      form.okBTNClick();
                  }),
              1);
    EXPECT_EQ(AllFields(*data->spaces), before);

    // Its own name is no clash; the hidden values out of range are kept, not refused.
    EXPECT_EQ(Run(1,
                  [](TNoHeatForm& form) {
                      EXPECT_FALSE(form.HyotysuhdeCB->isVisibleTo(&form));
                      Type(form.NoHeatm3E, "81.5");
                      form.okBTNClick();
                  }),
              1);
    // Only the typed volume changes. Garage's out-of-range hidden values are written back as they
    // were, and LisattyRivi stays -1 because no record was added.
    EXPECT_TRUE(boxes.calls.empty());
    RecordFields garage = before[1];
    garage.doubles[0] = 81.5;
    EXPECT_EQ(AllFields(*data->spaces), (std::vector<RecordFields>{before[0], garage}));
    EXPECT_EQ(data->spaces->LisattyRivi, -1);
}

TEST_F(TNoHeatFormTest, CancelAndTheCloseBoxChangeNothing) {
    const std::vector<RecordFields> before = AllFields(*data->spaces);
    // CancelEndings gives each way of ending without OK, the cancel handler and the close box, so
    // every kind of entry is tried with each of them.
    const auto endings = CancelEndings(&TNoHeatForm::PeruutaBTNClick);
    for (int entry : {-1, -2, 0, 1}) {
        for (const auto& end : endings) {
            EXPECT_EQ(Run(entry,
                          [&end](TNoHeatForm& form) {
                              form.NoHeatNameE->setText("Edited");
                              Type(form.NoHeatm3E, "99");
                              end(form);
                          }),
                      0)
                << entry;
            EXPECT_EQ(AllFields(*data->spaces), before) << entry;
        }
    }
    // Not even the new-space entries add a row, so LisattyRivi keeps -1.
    EXPECT_EQ(data->spaces->LisattyRivi, -1);
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(TNoHeatFormTest, RefusalsShowOneBoxAndKeepTheDialogOpen) {
    struct Case {
        int entry;
        const char* field;
        QString input;
        // The expected box text: a language text, or the text of a label when one is named.
        int group;
        int row;
        const char* label;
    };
    // The name cases cover a one-letter name, a 60-character name against the 59-character limit,
    // a semicolon, a line break, a text shaped like a section header, and clashes with another
    // record's name. The remaining cases put an out-of-range or unreadable number into each field,
    // which is refused with that field's label.
    const std::vector<Case> cases = {
        {-1, "NoHeatNameE", "A", 252, 1, nullptr},
        {-1, "NoHeatNameE", QString(60, 'x'), 33, 15, nullptr},
        {-1, "NoHeatNameE", "Hall; east", 33, 16, nullptr},
        {-1, "NoHeatNameE", "Hall\neast", 33, 16, nullptr},
        {-1, "NoHeatNameE", "[ ==== 5 ==== ]", 33, 16, nullptr},
        {-1, "NoHeatNameE", "Garage", 252, 2, nullptr},
        {1, "NoHeatNameE", "Home", 252, 2, nullptr},
        {-1, "NoHeatm3E", "1e10", 21, 2, "Label8"},
        {-2, "NoHeatm3E", "-1", 21, 2, "Label8"},
        {-1, "n50CB", "100.5", 21, 2, "Label3"},
        {-1, "kerroineCB", "1,5", 21, 2, "Label4"},
        {-1, "kerroinfCB", "abc", 21, 2, "Label5"},
        {-1, "PintaAlam2E", "12,5x", 21, 2, "Label6"},
        {-1, "SisaTehoCB", "1000.01", 21, 2, "Label7"},
        {-1, "RakenneTilavuusE", "1000001", 21, 2, "Label2"},
        {0, "LampokasiteettiCB", "nan", 21, 2, "Label9"},
        {-1, "HyotysuhdeCB", "100.01", 21, 2, "Label10"},
        {-1, "EnergianHintaE", "2e6", 21, 2, "Label11"},
    };
    // If these two texts were equal, the clash cases and the first name case could pass while
    // showing the wrong text.
    ASSERT_NE(Text(252, 1), Text(252, 2));
    const std::vector<RecordFields> before = AllFields(*data->spaces);
    for (const Case& c : cases) {
        const std::string what = std::string(c.field) + " " + c.input.toStdString();
        boxes.calls.clear();
        QString expected;
        const int answer = Run(c.entry, [&](TNoHeatForm& form) {
            // The too-long text names the limit.
            expected = c.label ? form.findChild<QLabel*>(c.label)->text()
                               : UiText(*data->texts, c.group, c.row, "59");
            // The field is found by its object name, so each Case's field must match a widget name
            // in the form.
            Type(form.findChild<QWidget*>(c.field), c.input);
            form.okBTNClick();
            // A refusal leaves the dialog open for correction, and cancelling it then ends the run
            // with 0.
            EXPECT_TRUE(form.isVisible()) << what;
            form.PeruutaBTNClick();
        });
        EXPECT_EQ(answer, 0) << what;
        ASSERT_EQ(boxes.calls.size(), 1u) << what;
        EXPECT_EQ(boxes.calls[0].text, expected) << what;
        // Label refusals and language-text refusals use different captions and flags, so both
        // kinds are checked.
        EXPECT_EQ(boxes.calls[0].caption, c.label ? Text(21, 2) : Text(21, 1)) << what;
        EXPECT_EQ(boxes.calls[0].flags, c.label ? 32 : 64) << what;
        EXPECT_EQ(AllFields(*data->spaces), before) << what;
    }
}

// A stored name longer than the 59-character limit is loaded whole, not cut, so OK refuses it
// until the user shortens it.
TEST_F(TNoHeatFormTest, LongStoredNameIsShownWholeAndMustBeShortened) {
    const std::string longName(300, 'g');
    data->spaces->MuutaKentta(1, 0, longName.c_str(), nullptr, nullptr);
    const int answer = Run(1, [this, &longName](TNoHeatForm& form) {
        EXPECT_EQ(form.NoHeatNameE->text().toStdString(), longName);
        form.okBTNClick();
        ASSERT_EQ(boxes.Texts(), QStringList{UiText(*data->texts, 33, 15, "59")});
        // Record 1 no longer holds "Garage" after the long rename, so taking that name back is not
        // a clash.
        form.NoHeatNameE->setText("Garage");
        form.okBTNClick();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(Fields(*data->spaces, 1).texts, std::vector<std::string>{"Garage"});
}

TEST_F(TNoHeatFormTest, HelpOpensTheManual) {
    // RecordedShell collects the documents the form asks the shell to open, instead of opening
    // them.
    RecordedShell shell;
    QTemporaryDir folder;
    const QString manual = PlaceManual(*data, folder);
    ASSERT_FALSE(manual.isEmpty());
    Run(0, [](TNoHeatForm& form) {
        // The manual opens while the dialog is still up, and cancel then ends the dialog.
        form.OhjeBTN->click();
        form.PeruutaBTNClick();
    });
    EXPECT_EQ(shell.documents, QStringList{manual});
}

} // namespace
