/*
 * Drives the component editor form directly: each test builds a TRakosaForm over the fixture's
 * project, sets its widgets, calls OKnappiClick or CANCELnappiClick, and reads the component table
 * back through the fixture's Name, TextOf and Codes helpers. The third constructor argument is 1
 * to add a component and 2 to change one, followed by the group, the row to change and a preset
 * space, where -1 means none. A code row holds the group, the space, the temperature group, the
 * neighbour space, the radiation group and the orientation, in that order. Message boxes go to the
 * fixture's recorder, so an empty record means nothing was refused.
 */
#include "TRakosaFormTesting.h"

#include "data/TextUtil.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using CodeRow = std::array<int, 6>;

// Each group gets one existing component first, so the new one must land after it and not at the
// table's end. Example: when adding to group 3, groups 1 and 2 already hold two rows each, so the
// first row of group 3 is 4, its count is 2 and last = 4 + 2 - 1 = 5.
TEST_F(ComponentEditorTest, AddingPutsTheComponentLastInItsGroupWithTheNewComponentValues) {
    for (int group = 1; group <= 5; ++group)
        AddComponent("Existing", group);
    for (int group = 1; group <= 5; ++group) {
        TRakosaForm form(nullptr, data.get(), 1, group, -1, 1);
        form.show();
        EXPECT_EQ(form.windowTitle(), Text(181, 1));
        // Groups count from 1 and the group list counts from 0, so group 3 shows as entry 2.
        EXPECT_EQ(form.RakosaRyhmaCB->currentIndex(), group - 1);
        EXPECT_EQ(form.Edit4->text(), "0.0");
        EXPECT_EQ(form.ComboBox1->currentText(), "1.0");
        form.Edit1->setText(QString("New %1").arg(group));
        FillValidNumbers(form);
        form.OKnappiClick();
        ASSERT_EQ(form.result(), QDialog::Accepted) << group;

        const RakOsaVektori& components = *data->components;
        const int last = components.HaeEnsimmainen(group) + components.RyhmanMaara(group) - 1;
        EXPECT_EQ(Name(components, last), "New " + std::to_string(group));
        for (int field = 1; field <= 4; ++field)
            EXPECT_EQ(TextOf(components, last, field), "?");
        // Fields 0 and 1 hold the 0.17 and 12 that FillValidNumbers typed, field 4 holds the 1.0
        // shown in ComboBox1, and every other field stays zero.
        const double expected[10] = {0.17, 12, 0, 0, 1, 0, 0, 0, 0, 0};
        for (int field = 0; field < 10; ++field)
            EXPECT_EQ(components.HaeReaali(last, field), expected[field]) << field;
        // Bedroom was preset: the first temperature group, no neighbour, no radiation.
        EXPECT_EQ(Codes(components, last), (CodeRow{group, 1, 1, -1, 0, 0}));
    }
    // Five existing rows plus five added ones.
    EXPECT_EQ(data->components->lukumaara(), 10);
    EXPECT_TRUE(boxes.calls.empty());
}

// The stored values carry more decimals than the form shows, so 0.1234567 appears as "0.123". OK
// with only the name edited must write back the stored numbers, not the rounded texts.
TEST_F(ComponentEditorTest, ChangingKeepsTheRowAndEveryUneditedValueExactly) {
    for (int group = 1; group <= 5; ++group)
        AddComponent("Part", group, {1, 1, 2, 1, 3});
    for (int row = 0; row < 5; ++row) {
        const double d0 = data->components->HaeReaali(row, 0);
        TRakosaForm form(nullptr, data.get(), 2, 1, row, -1);
        form.show();
        EXPECT_EQ(form.windowTitle(), Text(181, 2));
        // Each row is the only component of group row + 1, so the group list shows the row's own
        // group even though the constructor was given group 1.
        EXPECT_EQ(form.RakosaRyhmaCB->currentIndex(), row);
        EXPECT_EQ(form.Edit2->text(), "0.123");
        // The space list has an extra first entry, so space code 1 shows as entry 2. The neighbour
        // list holds only unheated spaces, so Garage (code 2) is its entry 0. Radiation group 1
        // with orientation 3 is entry 8.
        EXPECT_EQ(form.SisatilaCB->currentIndex(), 2);
        EXPECT_EQ(form.LampotilatCB->currentIndex(), 1);
        EXPECT_TRUE(form.CBOXkylmatila->isChecked());
        EXPECT_EQ(form.KylmatilaCB->currentIndex(), 0);
        EXPECT_EQ(form.SunJaSuuntaCB->currentIndex(), 8);
        form.Edit1->setText("Renamed");
        form.OKnappiClick();
        ASSERT_EQ(form.result(), QDialog::Accepted);

        EXPECT_EQ(Name(*data->components, row), "Renamed");
        EXPECT_EQ(data->components->HaeReaali(row, 0), d0);
        const double stored[9] = {0.1234567, 12.34567, 45.6789,   110.0004, 2.5,
                                  0.55555,   0.7,      0.7500001, 15.12345};
        for (int field = 0; field < 9; ++field)
            EXPECT_EQ(data->components->HaeReaali(row, field), stored[field]) << field;
        // After a change, field 9 (stored as 3.0) is expected to read 0, and text fields 2 to 4
        // are expected to read "?".
        EXPECT_EQ(data->components->HaeReaali(row, 9), 0.0);
        for (int field = 2; field <= 4; ++field)
            EXPECT_EQ(TextOf(*data->components, row, field), "?");
        EXPECT_EQ(Codes(*data->components, row), (CodeRow{row + 1, 1, 1, 2, 1, 3}));
    }
    EXPECT_EQ(data->components->lukumaara(), 5);
    EXPECT_TRUE(boxes.calls.empty());
}

// Changing A1 from group 1 to group 3 takes it out of its place and appends it after D3, the last
// member of group 3. Its numbers move with it.
TEST_F(ComponentEditorTest, GroupChangeMovesTheComponentToTheEndOfItsNewGroup) {
    for (const auto& [name, group] : {std::pair{"A1", 1}, {"B1", 1}, {"C3", 3}, {"D3", 3}})
        AddComponent(name, group);
    TRakosaForm form(nullptr, data.get(), 2, 1, 0, -1);
    form.show();
    form.RakosaRyhmaCB->setCurrentIndex(2);
    form.OKnappiClick();
    ASSERT_EQ(form.result(), QDialog::Accepted);

    std::vector<std::string> order;
    for (int row = 0; row < data->components->lukumaara(); ++row)
        order.push_back(Name(*data->components, row));
    EXPECT_EQ(order, (std::vector<std::string>{"B1", "C3", "D3", "A1"}));
    EXPECT_EQ(data->components->HaeKokonais(3, 0), 3);
    EXPECT_EQ(data->components->HaeReaali(3, 0), 0.1234567);
}

// The radiation list has eleven entries. Entries 0 to 5 pair group 0 with orientations 0 to 5, and
// entries 6 to 10 pair group 1 with orientations 1 to 5. Each entry is saved on a fresh component
// and read back from the last row.
TEST_F(ComponentEditorTest, EachRadiationEntryGivesItsGroupAndOrientation) {
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5},
                                                       {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
    for (int entry = 0; entry < static_cast<int>(expected.size()); ++entry) {
        TRakosaForm form(nullptr, data.get(), 1, 4, -1, 0);
        form.show();
        ASSERT_EQ(form.SunJaSuuntaCB->count(), 11);
        form.Edit1->setText("Window");
        FillValidNumbers(form);
        form.SunJaSuuntaCB->setCurrentIndex(entry);
        form.OKnappiClick();
        ASSERT_EQ(form.result(), QDialog::Accepted);
        const int last = data->components->lukumaara() - 1;
        EXPECT_EQ(data->components->HaeKokonais(last, 4), expected[entry].first) << entry;
        EXPECT_EQ(data->components->HaeKokonais(last, 5), expected[entry].second) << entry;
    }
    TRakosaForm form(nullptr, data.get(), 1, 4, -1, 0);
    form.show();
    EXPECT_EQ(form.SunJaSuuntaCB->itemText(0), Text(183, 6));
    // Entry 7 pairs group 1 with orientation 2, and its text is the second radiation group's name
    // followed by Suunnat[1].
    EXPECT_EQ(form.SunJaSuuntaCB->itemText(7),
              "Inland, " + QString::fromStdString(data->radiation->Suunnat[1]));
}

// Each case adds a window to group 4, so the rows are 0 to 4, and pressing OK straight after
// opening must keep the stored pair.
TEST_F(ComponentEditorTest, StoredRadiationPairsShowTheirEntryAndStayWhileUntouched) {
    struct Case {
        int group;
        int orientation;
        int entry;
    };
    // (1, 0) and (2, 1) stand for no entry of their own: untouched, they are kept as stored.
    const std::vector<Case> cases = {{1, 2, 7}, {0, 5, 5}, {0, 0, 0}, {1, 0, 5}, {2, 1, 0}};
    for (const Case& c : cases) {
        const int row = AddComponent("Window", 4, {0, 1, -1, c.group, c.orientation});
        TRakosaForm form(nullptr, data.get(), 2, 4, row, -1);
        form.show();
        EXPECT_EQ(form.SunJaSuuntaCB->currentIndex(), c.entry) << c.group << "," << c.orientation;
        form.OKnappiClick();
        EXPECT_EQ(data->components->HaeKokonais(row, 4), c.group);
        EXPECT_EQ(data->components->HaeKokonais(row, 5), c.orientation);
    }
    // Row 4 holds the pair (2, 1), which has no entry of its own. Choosing entry 2 replaces it
    // with group 0 and orientation 2.
    TRakosaForm form(nullptr, data.get(), 2, 4, 4, -1);
    form.show();
    form.SunJaSuuntaCB->setCurrentIndex(2);
    form.OKnappiClick();
    EXPECT_EQ(data->components->HaeKokonais(4, 4), 0);
    EXPECT_EQ(data->components->HaeKokonais(4, 5), 2);
}

TEST_F(ComponentEditorTest, SpaceKindDecidesTemperatureGroupAndNeighbour) {
    // Opens a new component in group 2 with no preset space, lets the lambda work on the lists,
    // and returns the saved code row.
    const auto addWith = [&](const std::function<void(TRakosaForm&)>& choose) {
        TRakosaForm form(nullptr, data.get(), 1, 2, -1, -1);
        form.show();
        form.Edit1->setText("Wall");
        FillValidNumbers(form);
        choose(form);
        form.OKnappiClick();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        return Codes(*data->components, data->components->lukumaara() - 1);
    };
    // Runs SisatilaCBChange after setting the index, so the lists that depend on the space follow
    // the new choice.
    const auto chooseSpace = [](TRakosaForm& form, int entry) {
        form.SisatilaCB->setCurrentIndex(entry);
        form.SisatilaCBChange();
    };

    // Without a preset space the first space is offered, and every list can be used.
    EXPECT_EQ(addWith([](TRakosaForm& form) {
                  EXPECT_EQ(form.SisatilaCB->currentIndex(), 1);
                  EXPECT_TRUE(form.SisatilaCB->isEnabled());
                  EXPECT_TRUE(form.CBOXkylmatila->isEnabled());
                  EXPECT_FALSE(form.KylmatilaCB->isEnabled());
              }),
              (CodeRow{2, 0, 1, -1, 0, 0}));

    // Entry 4 is Attic, space code 3, which is unheated. The temperature and neighbour controls
    // are disabled, and the temperature group is saved as -1.
    EXPECT_EQ(addWith([&](TRakosaForm& form) {
                  chooseSpace(form, 4);
                  EXPECT_FALSE(form.LampotilatCB->isEnabled());
                  EXPECT_FALSE(form.LampotilatL->isEnabled());
                  EXPECT_FALSE(form.CBOXkylmatila->isEnabled());
                  EXPECT_EQ(form.LampotilatCB->currentIndex(), -1);
              }),
              (CodeRow{2, 3, -1, -1, 0, 0}));

    // Checking the box enables the neighbour list at Garage, and entry 1 selects Attic, which is
    // saved as neighbour 3.
    EXPECT_EQ(addWith([](TRakosaForm& form) {
                  form.CBOXkylmatila->setChecked(true);
                  EXPECT_TRUE(form.KylmatilaCB->isEnabled());
                  EXPECT_EQ(form.KylmatilaCB->currentIndex(), 0);
                  form.KylmatilaCB->setCurrentIndex(1);
              }),
              (CodeRow{2, 0, 1, 3, 0, 0}));

    // Heated, unheated and heated again: the temperature group waits at none, the box unchecked.
    EXPECT_EQ(addWith([&](TRakosaForm& form) {
                  form.CBOXkylmatila->setChecked(true);
                  // Entry 3 is Garage, which is unheated. Entry 2 is Bedroom, so the saved row
                  // ends up with space 1 and temperature group 0.
                  chooseSpace(form, 3);
                  EXPECT_FALSE(form.CBOXkylmatila->isChecked());
                  chooseSpace(form, 2);
                  EXPECT_TRUE(form.LampotilatCB->isEnabled());
                  EXPECT_TRUE(form.CBOXkylmatila->isEnabled());
                  EXPECT_EQ(form.LampotilatCB->currentIndex(), 0);
              }),
              (CodeRow{2, 1, 0, -1, 0, 0}));
}

// Preset space 3 is Attic, shown as entry 4 with the unheated suffix, while entry 1 (Hall) ends
// with the heated one. The saved row keeps space 3 with no temperature group and no neighbour.
TEST_F(ComponentEditorTest, PresetUnheatedSpaceLocksTheSpaceAndItsHeatedOnlyLists) {
    TRakosaForm form(nullptr, data.get(), 1, 3, -1, 3);
    form.show();
    EXPECT_EQ(form.SisatilaCB->currentIndex(), 4);
    EXPECT_TRUE(form.SisatilaCB->itemText(4).endsWith(Text(183, 8)));
    EXPECT_TRUE(form.SisatilaCB->itemText(1).endsWith(Text(183, 7)));
    for (QWidget* locked : std::initializer_list<QWidget*>{
             form.SisatilaCB, form.LampotilatCB, form.LampotilatL, form.CBOXkylmatila, form.KylmatilaCB})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    form.Edit1->setText("Floor");
    FillValidNumbers(form);
    form.OKnappiClick();
    EXPECT_EQ(Codes(*data->components, 0), (CodeRow{3, 3, -1, -1, 0, 0}));
}

// A stored neighbour 3 shows as Attic with the box checked, and unchecking the box saves -1. Once
// both unheated spaces are removed, a new component gets an empty, disabled neighbour choice.
TEST_F(ComponentEditorTest, NeighbourBoxNeedsAnUnheatedSpace) {
    AddComponent("Wall", 2, {0, 1, 3, 0, 0});
    {
        TRakosaForm form(nullptr, data.get(), 2, 2, 0, -1);
        form.show();
        EXPECT_TRUE(form.CBOXkylmatila->isChecked());
        EXPECT_TRUE(form.KylmatilaCB->isEnabled());
        EXPECT_EQ(form.KylmatilaCB->currentText(), "Attic");
        form.CBOXkylmatila->setChecked(false);
        EXPECT_EQ(form.KylmatilaCB->currentIndex(), -1);
        form.OKnappiClick();
        EXPECT_EQ(data->components->HaeKokonais(0, 3), -1);
    }
    data->spaces->Poista(3);
    data->spaces->Poista(2);
    TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
    form.show();
    EXPECT_FALSE(form.CBOXkylmatila->isEnabled());
    EXPECT_EQ(form.KylmatilaCB->count(), 0);
}

// Each case edits the one stored row and presses OK. It must raise exactly one box and leave both
// the row's text form (read by TietueRiviksi before and after) and the row count unchanged. The
// name limit is 78 characters, so 79 fails with reason 15. A semicolon or a bracketed ==== line
// fails with reason 16. "0.2 " differs from a valid value only by its trailing space.
TEST_F(ComponentEditorTest, RefusedFieldsShowTheirBoxAndLeaveTheTableAsItWas) {
    AddComponent("Kept", 2);
    std::string before;
    data->components->TietueRiviksi(0, &before, 6);
    struct Case {
        const char* field;
        QString typed;
        // The label whose caption the box shows; none for the name's box.
        const char* label;
        // For the name: the row of the program's own texts that says why; 0 for the too-short text.
        int reason = 0;
    };
    const QString longName(79, 'x');
    const std::vector<Case> cases = {
        {"Edit1", "?", nullptr},
        {"Edit1", "", nullptr},
        {"Edit1", longName, nullptr, 15},
        {"Edit1", "Wall; north", nullptr, 16},
        {"Edit1", "[ ==== 5 ==== ]", nullptr, 16},
        {"Edit2", "0", "Label2"},
        {"Edit2", "1000.001", "Label2"},
        {"Edit2", "0.2 ", "Label2"},
        {"Edit3", "-1", "Label3"},
        {"Edit4", "1e7", "Label4"},
        {"Edit5", "abc", "Label5"},
        {"ComboBox1", "1000001", "Label6"},
        {"ComboBox2", "1000.5", "Label7"},
        {"ComboBox3", "1.01", "Label8"},
        {"ComboBox4", "2", "Label9"},
        {"Edit10", "-0.1", "Label10"},
    };
    for (const Case& c : cases) {
        boxes.calls.clear();
        TRakosaForm form(nullptr, data.get(), 2, 2, 0, -1);
        form.show();
        // Looks the field up by object name. Line edits take setText, and the other fields are
        // editable combo boxes.
        QWidget* field = form.findChild<QWidget*>(c.field);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setText(c.typed);
        else
            static_cast<QComboBox*>(field)->setEditText(c.typed);
        form.OKnappiClick();

        ASSERT_EQ(boxes.calls.size(), 1u) << c.field << " " << c.typed.toStdString();
        const QString expected = c.label    ? form.findChild<QLabel*>(c.label)->text()
                                 : c.reason ? UiText(*data->texts, 33, c.reason, "78")
                                            : Text(182, 1);
        EXPECT_EQ(boxes.calls[0].text, expected) << c.field;
        // Boxes about number fields use flag 32, and boxes about the name use flag 64.
        EXPECT_EQ(boxes.calls[0].flags, c.label ? 32 : 64);
        EXPECT_EQ(boxes.calls[0].caption, Text(21, 2));
        EXPECT_TRUE(form.isVisible());
        // The refused text stays in its field.
        EXPECT_EQ(FieldText(field), c.typed);
        std::string after;
        data->components->TietueRiviksi(0, &after, 6);
        EXPECT_EQ(after, before);
        EXPECT_EQ(data->components->lukumaara(), 1);
    }

    // The first refused field is the only one reported.
    boxes.calls.clear();
    TRakosaForm form(nullptr, data.get(), 2, 2, 0, -1);
    form.show();
    form.Edit2->setText("0");
    form.Edit10->setText("-1");
    form.OKnappiClick();
    EXPECT_EQ(boxes.Texts(), QStringList{form.Label2->text()});

    // OK right after opening a new component fails on its name "?".
    TRakosaForm added(nullptr, data.get(), 1, 2, -1, 0);
    added.show();
    added.OKnappiClick();
    EXPECT_EQ(boxes.Texts().last(), Text(182, 1));
    EXPECT_EQ(data->components->lukumaara(), 1);
}

// Values exactly at the limits pass: a 78-character name, ComboBox2 at 1000, ComboBox3 at 1 and
// Edit3 at 0. Edit2's "0,5" is read with a decimal comma as 0.5.
TEST_F(ComponentEditorTest, BoundsAndDecimalCommasAreAccepted) {
    AddComponent("Kept", 2);
    TRakosaForm form(nullptr, data.get(), 2, 2, 0, -1);
    form.show();
    form.Edit1->setText(QString(78, 'n'));
    form.Edit2->setText("0,5");
    form.ComboBox1->setEditText("2.5");
    form.ComboBox2->setEditText("1000");
    form.ComboBox3->setEditText("1");
    form.Edit3->setText("0");
    form.OKnappiClick();
    EXPECT_TRUE(boxes.calls.empty());
    // CharCount counts characters, so the stored name's length is checked independently of its
    // byte encoding.
    EXPECT_EQ(CharCount(Name(*data->components, 0)), 78u);
    EXPECT_EQ(data->components->HaeReaali(0, 0), 0.5);
    EXPECT_EQ(data->components->HaeReaali(0, 1), 0.0);
    EXPECT_EQ(data->components->HaeReaali(0, 4), 2.5);
    EXPECT_EQ(data->components->HaeReaali(0, 5), 1000.0);
    EXPECT_EQ(data->components->HaeReaali(0, 6), 1.0);
}

// Cancel rejects the dialog and the edited name never reaches the table.
TEST_F(ComponentEditorTest, CancelWritesNothing) {
    AddComponent("Kept", 2);
    TRakosaForm form(nullptr, data.get(), 2, 2, 0, -1);
    form.show();
    form.Edit1->setText("Changed");
    form.CANCELnappiClick();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(Name(*data->components, 0), "Kept");
}

} // namespace
