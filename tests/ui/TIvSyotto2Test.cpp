/*
 * Tests the ventilation record editor TIvSyotto2 against a project with four spaces and three
 * temperature groups. The entry int passed by pointer is negative for a new record, where -kind
 * picks kind 1, 2 or 3, or an index for changing an existing record; afterwards it holds 1 after
 * OK and 0 after a cancel. Each record holds two texts, five doubles and four ints: kind, space
 * row, temperature group and neighbouring space row, with -1 meaning none. The tests trace how the
 * space, group and neighbour combo boxes map to those ints, which fields each kind writes, how
 * inputs are validated and what message box a refusal shows.
 */
#include "EditorTesting.h"

#include "ui/TIvSyotto2.h"
#include "ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <array>

namespace {

// Spaces: 0 "Home" and 1 "Hall" heated, 2 "Garage" and 3 "Attic" unheated. Temperature groups:
// 1 from the default climate and 2 "Second".
class TIvSyotto2Test : public testing::Test {
protected:
    void SetUp() override {
        // All ten numbers of each space are zero; only the name and the heated (1) or unheated (2)
        // flag matter to the editor.
        const std::array<double, 10> values{};
        const int heated = 1;
        const int unheated = 2;
        const char* home[] = {"Home"};
        // The new project's first space row is renamed rather than added, so the four spaces
        // occupy rows 0 to 3.
        data->spaces->MuutaTietue(0, home, values.data(), &heated);
        for (const char* name : {"Hall", "Garage", "Attic"}) {
            const char* names[] = {name};
            data->spaces->Lisaa(names, values.data(), name == std::string("Hall") ? &heated : &unheated);
        }
        data->periods->LisaaRyhma("Second");
        // Adding "Second" gives three groups, rows 0 to 2.
        ASSERT_EQ(data->periods->RyhmienMaara(), 3);
    }

    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }

    // Opens the editor with the int given and returns the int afterwards.
    int Run(int entry, int presetSpace, std::function<void(TIvSyotto2&)> script) {
        // The form writes its answer into value through the pointer, so Run returns 1 after OK and
        // 0 after a cancel.
        int value = entry;
        TIvSyotto2 form(nullptr, data.get(), data->ventilation.get(), &value, data->periods.get(),
                        data->spaces.get(), presetSpace);
        RunScripted(form, script);
        return value;
    }

    int AddRecord(const RecordFields& record) {
        // The C strings point into record, which lives until Lisaa returns.
        const char* texts[] = {record.texts[0].c_str(), record.texts[1].c_str()};
        return data->ventilation->Lisaa(texts, record.doubles.data(), record.ints.data());
    }

    std::unique_ptr<KaikkiData> data = NewProject();
    ScriptedBoxes boxes;
};

TEST_F(TIvSyotto2Test, NewRecordOfEachKindShowsItsPageAndStoresTheDefaults) {
    struct Case {
        int kind;
        const char* page;
        std::vector<double> doubles;
    };
    // Kinds 1 and 2 get the same default doubles, and kind 3 leaves its first four at 0. All three
    // store 220 in the last slot.
    const std::vector<Case> cases = {
        {1, "TabSheet2", {0.5, 0, 100, 0, 220}},
        {2, "TabSheet1", {0.5, 0, 100, 0, 220}},
        {3, "TabSheet3", {0, 0, 0, 0, 220}},
    };
    for (const Case& c : cases) {
        // Emptying the list first keeps the new record at index 0 in every case.
        data->ventilation->Tyhjenna();
        const int answer = Run(-c.kind, -1, [&](TIvSyotto2& form) {
            const QTabWidget* pages = form.PageControl1;
            for (int index = 0; index < pages->count(); ++index)
                EXPECT_EQ(pages->isTabVisible(index), pages->widget(index)->objectName() == c.page) << c.kind;
            EXPECT_EQ(pages->currentWidget()->objectName(), c.page);
            // Kind 3 uses title row 11 of group 272, the other kinds row 12; the default name is
            // row kind+2.
            EXPECT_EQ(form.windowTitle(), Text(272, c.kind == 3 ? 11 : 12));
            EXPECT_EQ(form.Edit21->text(), Text(272, c.kind + 2));
            EXPECT_TRUE(form.ComboBox22->isEnabled());
            ASSERT_EQ(form.ComboBox22->count(), 5);
            // Item 0 is the no-space entry, so index 1 is space row 0 "Home" and each space sits
            // at its row plus one. Heated names get the suffix from row 9, unheated ones from row
            // 10.
            EXPECT_EQ(form.ComboBox22->currentIndex(), 1);
            EXPECT_EQ(form.ComboBox22->itemText(0), Text(272, 8));
            EXPECT_EQ(form.ComboBox22->itemText(2), "Hall" + Text(272, 9));
            EXPECT_EQ(form.ComboBox22->itemText(3), "Garage" + Text(272, 10));
            EXPECT_EQ(form.ComboBox23->count(), 3);
            EXPECT_EQ(form.ComboBox23->currentIndex(), 1);
            EXPECT_FALSE(form.CheckBox1->isChecked());
            EXPECT_FALSE(form.ComboBox24->isEnabled());
            EXPECT_EQ(form.ComboBox24->count(), 2);
            const bool hotWater = c.kind == 3;
            // For hot water, the group and neighbour controls are hidden rather than only
            // disabled.
            for (QWidget* widget : std::initializer_list<QWidget*>{form.Label23, form.ComboBox23,
                                                                   form.CheckBox1, form.ComboBox24})
                EXPECT_EQ(widget->isVisibleTo(&form), !hotWater) << widget->objectName().toStdString();
            if (hotWater) {
                EXPECT_EQ(form.Label21->text(), Text(272, 6));
                // The space row is labelled as a space, not a second time as hot water.
                EXPECT_EQ(form.Label22->text(), Text(271, 11));
                ASSERT_EQ(form.ComboBox31b->count(), 6);
                EXPECT_EQ(form.ComboBox31b->itemText(5), Text(273, 6));
                EXPECT_EQ(form.ComboBox31b->currentIndex(), 0);
                EXPECT_EQ(form.ComboBox31a->currentText(), "0.00");
            } else {
                EXPECT_EQ(form.Label21->text(), Text(271, 10));
            }
            form.OKnappiClick();
        });
        EXPECT_EQ(answer, 1) << c.kind;
        ASSERT_EQ(data->ventilation->lukumaara(), 1) << c.kind;
        EXPECT_EQ(Fields(*data->ventilation, 0),
                  (RecordFields{{Text(272, c.kind + 2).toStdString(), "?"}, c.doubles, {c.kind, 0, 1, -1}}));
    }
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(TIvSyotto2Test, RecordsGoWhereTheirKindIsKept) {
    const std::vector<std::pair<int, std::string>> added = {
        {3, "Water"}, {2, "First"}, {1, "Draught"}, {2, "Second"}};
    for (const auto& [kind, name] : added) {
        Run(-kind, 0, [&name](TIvSyotto2& form) {
            form.Edit21->setText(QString::fromStdString(name));
            form.OKnappiClick();
        });
    }
    std::vector<std::string> order;
    for (const RecordFields& record : AllFields(*data->ventilation))
        order.push_back(record.texts[0]);
    EXPECT_EQ(order, (std::vector<std::string>{"Draught", "First", "Second", "Water"}));
}

TEST_F(TIvSyotto2Test, PresetSpaceStaysAndTheNeighbourIsStoredAsItsSpaceRow) {
    const int answer = Run(-2, 1, [](TIvSyotto2& form) {
        EXPECT_FALSE(form.ComboBox22->isEnabled());
        // A preset space row of 1 selects index 2 and locks the box.
        EXPECT_EQ(form.ComboBox22->currentIndex(), 2);
        form.ComboBox23->setCurrentIndex(2);
        form.CheckBox1->setChecked(true);
        form.CheckBox1Click();
        EXPECT_TRUE(form.ComboBox24->isEnabled());
        // The neighbour list holds only the unheated spaces, so its index 1 is the Attic, stored
        // below as space row 3.
        EXPECT_EQ(form.ComboBox24->currentIndex(), 0);
        form.ComboBox24->setCurrentIndex(1);
        form.Edit21->setText("Supply and exhaust");
        Type(form.Edit1, "120,5");
        Type(form.ComboBox2, "80");
        Type(form.Edit3, "0.2");
        Type(form.Edit4, "65");
        Type(form.ComboBox5, "90");
        form.OKnappiClick();
    });
    EXPECT_EQ(answer, 1);
    // For kind 2, the inputs land as Edit3 in slot 0, Edit1 in slot 1, ComboBox2 in slot 2, Edit4
    // in slot 3 and ComboBox5 in slot 4. "120,5" is stored as 120.5.
    EXPECT_EQ(Fields(*data->ventilation, 0),
              (RecordFields{{"Supply and exhaust", "?"}, {0.2, 120.5, 80, 65, 90}, {2, 1, 2, 3}}));
}

TEST_F(TIvSyotto2Test, TheSpaceDecidesTheGroupAndNeighbourControls) {
    Run(-1, -1, [](TIvSyotto2& form) {
        form.CheckBox1->setChecked(true);
        form.CheckBox1Click();
        form.ComboBox23->setCurrentIndex(2);
        // Index 3 is the unheated Garage. Picking it clears the neighbour choice and moves the
        // group box to index 0; as stored below, that means no group.
        form.ComboBox22->setCurrentIndex(3);
        form.ComboBox22Change();
        for (QWidget* widget :
             std::initializer_list<QWidget*>{form.ComboBox23, form.Label23, form.ComboBox24, form.CheckBox1})
            EXPECT_FALSE(widget->isEnabled()) << widget->objectName().toStdString();
        EXPECT_FALSE(form.CheckBox1->isChecked());
        EXPECT_EQ(form.ComboBox23->currentIndex(), 0);
        EXPECT_EQ(form.ComboBox24->currentIndex(), -1);

        // Going back to no space re-enables the group box and resets it to index 1, but leaves the
        // neighbour box unchecked.
        form.ComboBox22->setCurrentIndex(0);
        form.ComboBox22Change();
        EXPECT_TRUE(form.ComboBox23->isEnabled());
        EXPECT_TRUE(form.CheckBox1->isEnabled());
        EXPECT_FALSE(form.CheckBox1->isChecked());
        EXPECT_EQ(form.ComboBox23->currentIndex(), 1);

        form.CheckBox1->setChecked(true);
        form.CheckBox1Click();
        // Unchecking the neighbour box clears its choice, so the record stores -1 for the
        // neighbour.
        form.CheckBox1->setChecked(false);
        form.CheckBox1Click();
        EXPECT_FALSE(form.ComboBox24->isEnabled());
        EXPECT_EQ(form.ComboBox24->currentIndex(), -1);
        form.Edit21->setText("Spaceless");
        form.OKnappiClick();
    });
    Run(-1, 3, [](TIvSyotto2& form) {
        EXPECT_FALSE(form.ComboBox23->isEnabled());
        EXPECT_FALSE(form.CheckBox1->isEnabled());
        EXPECT_EQ(form.ComboBox24->currentIndex(), -1);
        form.Edit21->setText("Attic vent");
        form.OKnappiClick();
    });
    // Without a space the record still keeps group 1. A preset unheated space stores space 3 with
    // no group and no neighbour.
    EXPECT_EQ(Fields(*data->ventilation, 0).ints, (std::vector<int>{1, -1, 1, -1}));
    EXPECT_EQ(Fields(*data->ventilation, 1).ints, (std::vector<int>{1, 3, -1, -1}));
}

TEST_F(TIvSyotto2Test, ChangingKeepsUneditedValuesAndWritesTheKindsFixedOnes) {
    const RecordFields natural{{"Vent", "?"}, {0.777, 5, 6, 7, 8}, {1, 1, 2, 2}};
    const RecordFields mechanical{{"Unit", "?"}, {12.345678, 730.126, 33.333, 66.666, 123.456}, {2, 0, 1, 3}};
    const RecordFields hotWater{{"Water", "?"}, {0.123456, 55.555, 8.888, 2.9, 7}, {3, 2, -1, -1}};
    AddRecord(natural);
    AddRecord(mechanical);
    AddRecord(hotWater);

    // The change dialog shows 0.777 as "0.78". Neighbour row 2, the Garage, is index 0 of the
    // neighbour list.
    EXPECT_EQ(Run(0, -1,
                  [](TIvSyotto2& form) {
                      EXPECT_EQ(form.ComboBox11->currentText(), "0.78");
                      EXPECT_EQ(form.ComboBox22->currentIndex(), 2);
                      EXPECT_EQ(form.ComboBox23->currentIndex(), 2);
                      EXPECT_TRUE(form.CheckBox1->isChecked());
                      EXPECT_EQ(form.ComboBox24->currentIndex(), 0);
                      EXPECT_TRUE(form.ComboBox22->isEnabled());
                      form.OKnappiClick();
                  }),
              1);
    // The mechanical record is shown rounded to two decimals, yet OK without edits writes back the
    // exact stored numbers.
    EXPECT_EQ(Run(1, -1,
                  [](TIvSyotto2& form) {
                      EXPECT_EQ(form.Edit1->text(), "730.13");
                      EXPECT_EQ(form.Edit3->text(), "12.35");
                      EXPECT_EQ(form.ComboBox24->currentIndex(), 1);
                      form.OKnappiClick();
                  }),
              1);
    EXPECT_EQ(Run(2, -1,
                  [](TIvSyotto2& form) {
                      EXPECT_EQ(form.ComboBox31b->currentIndex(), 2);
                      EXPECT_EQ(form.ComboBox22->currentIndex(), 3);
                      EXPECT_FALSE(form.ComboBox23->isEnabled());
                      form.OKnappiClick();
                  }),
              1);
    EXPECT_TRUE(boxes.calls.empty());
    RecordFields naturalAfter = natural;
    // Changing a natural record keeps its first number but overwrites the other four with the
    // kind's fixed values 0, 100, 0 and 220.
    naturalAfter.doubles = {0.777, 0, 100, 0, 220};
    RecordFields hotWaterAfter = hotWater;
    // Hot water keeps its first four numbers and only slot 4 is forced to 220.
    hotWaterAfter.doubles[4] = 220;
    EXPECT_EQ(AllFields(*data->ventilation),
              (std::vector<RecordFields>{naturalAfter, mechanical, hotWaterAfter}));
}

TEST_F(TIvSyotto2Test, UnitCodeOutOfRangeIsKeptUntilAUnitIsPicked) {
    AddRecord({{"Water", "?"}, {1.5, 55, 10, 7, 220}, {3, 0, 1, -1}});
    Run(0, -1, [](TIvSyotto2& form) {
        // A unit code of 7 matches none of the six items, so nothing is selected and OK keeps the
        // 7. Picking index 4 stores 4.
        EXPECT_EQ(form.ComboBox31b->currentIndex(), -1);
        form.OKnappiClick();
    });
    EXPECT_EQ(Fields(*data->ventilation, 0).doubles[3], 7.0);
    Run(0, -1, [](TIvSyotto2& form) {
        form.ComboBox31b->setCurrentIndex(4);
        form.OKnappiClick();
    });
    EXPECT_EQ(Fields(*data->ventilation, 0).doubles[3], 4.0);
}

TEST_F(TIvSyotto2Test, ListsShowingNoEntryNameNothing) {
    // A space row and a temperature group that no longer exist.
    AddRecord({{"Stale", "?"}, {0.5, 0, 100, 0, 220}, {1, 9, 7, -1}});
    Run(0, -1, [](TIvSyotto2& form) {
        EXPECT_EQ(form.ComboBox22->currentIndex(), 0);
        EXPECT_TRUE(form.ComboBox23->isEnabled());
        EXPECT_EQ(form.ComboBox23->currentIndex(), -1);
        form.OKnappiClick();
    });
    // A missing space row falls back to -1, and a missing group, shown with no selection, is
    // stored as 0.
    EXPECT_EQ(Fields(*data->ventilation, 0).ints, (std::vector<int>{1, -1, 0, -1}));

    // The neighbour box checked while there is no unheated space to go to.
    data->spaces->Poista(3);
    data->spaces->Poista(2);
    Run(-2, 0, [](TIvSyotto2& form) {
        form.CheckBox1->setChecked(true);
        form.CheckBox1Click();
        // With both unheated spaces removed, the neighbour list is empty, so even a checked box
        // stores -1.
        EXPECT_EQ(form.ComboBox24->count(), 0);
        form.OKnappiClick();
    });
    EXPECT_EQ(Fields(*data->ventilation, 1).ints, (std::vector<int>{2, 0, 1, -1}));
}

TEST_F(TIvSyotto2Test, CancelAndTheCloseBoxChangeNothing) {
    AddRecord({{"Unit", "?"}, {0.2, 120, 80, 65, 90}, {2, 0, 1, 3}});
    const std::vector<RecordFields> before = AllFields(*data->ventilation);
    // Each ending closes the dialog without OK, whether by the cancel button or otherwise. Every
    // one must answer 0 and leave the record list exactly as it was, for a change and for two
    // kinds of new record.
    const auto endings = CancelEndings(&TIvSyotto2::CANCELnappiClick);
    for (int entry : {0, -1, -3}) {
        for (const auto& end : endings) {
            EXPECT_EQ(Run(entry, -1,
                          [&end](TIvSyotto2& form) {
                              form.Edit21->setText("Edited");
                              Type(form.Edit1, "99");
                              end(form);
                          }),
                      0)
                << entry;
            EXPECT_EQ(AllFields(*data->ventilation), before) << entry;
        }
    }
}

TEST_F(TIvSyotto2Test, RefusalsShowOneBoxAndKeepTheDialogOpen) {
    struct Case {
        int kind;
        const char* field;
        QString input;
        // The label whose text the box shows; none for the name.
        const char* label;
        // For the name: the row of the program's own texts that says why; 0 for the too-short text.
        int reason = 0;
    };
    // A name shorter than two characters shows row 1 of group 272. Sixty characters show row 15 of
    // group 33, filled with "59". A semicolon, a line break or the bracketed text show row 16.
    // Numeric refusals show the field's own label and use flags 32 instead of 64.
    const std::vector<Case> cases = {
        {1, "Edit21", "A", nullptr},
        {2, "Edit21", QString(60, 'x'), nullptr, 15},
        {3, "Edit21", "Shower; bath", nullptr, 16},
        {1, "Edit21", "Two\r\nlines", nullptr, 16},
        {1, "Edit21", "[ ==== 501 ==== ]", nullptr, 16},
        {1, "ComboBox11", "100.01", "Label11"},
        {1, "ComboBox11", "1,2,", "Label11"},
        {2, "Edit1", "abc", "Label1"},
        {2, "ComboBox2", "101", "Label2"},
        {2, "Edit3", "12,5x", "Label3"},
        {2, "Edit4", "-1", "Label4"},
        {2, "ComboBox5", "2e6", "Label5"},
        {3, "ComboBox31a", "inf", "Label6"},
        {3, "ComboBox32", "200.01", "Label7"},
        {3, "ComboBox33", "-200.01", "Label8"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.field) + " " + c.input.toStdString();
        boxes.calls.clear();
        QString expected;
        const int answer = Run(-c.kind, 0, [&](TIvSyotto2& form) {
            // The expected text is read inside the script, while the labels exist.
            expected = c.label    ? form.findChild<QLabel*>(c.label)->text()
                       : c.reason ? UiText(*data->texts, 33, c.reason, "59")
                                  : Text(272, 1);
            Type(form.findChild<QWidget*>(c.field), c.input);
            form.OKnappiClick();
            EXPECT_TRUE(form.isVisible()) << what;
            form.CANCELnappiClick();
        });
        EXPECT_EQ(answer, 0) << what;
        ASSERT_EQ(boxes.calls.size(), 1u) << what;
        EXPECT_EQ(boxes.calls[0].text, expected) << what;
        EXPECT_EQ(boxes.calls[0].caption, Text(21, 2)) << what;
        EXPECT_EQ(boxes.calls[0].flags, c.label ? 32 : 64) << what;
        // No refusal may add a record, even though Cancel follows.
        EXPECT_EQ(data->ventilation->lukumaara(), 0) << what;
    }
}

TEST_F(TIvSyotto2Test, BoundsAreInclusiveAndACommaIsADecimalPoint) {
    struct Case {
        int kind;
        const char* field;
        QString input;
        std::size_t slot;
        double stored;
    };
    // Each bound is accepted exactly at its limit: -200 and 200 for ComboBox33, 0 and 200 for
    // ComboBox32, 1e6 for Edit1, and 59 characters for the name.
    const std::vector<Case> cases = {
        {1, "ComboBox11", "0,7", 0, 0.7},        {3, "ComboBox33", "-200", 2, -200},
        {3, "ComboBox33", "200", 2, 200},        {3, "ComboBox32", "0", 1, 0},
        {3, "ComboBox32", "200", 1, 200},        {2, "Edit1", "1000000", 1, 1e6},
        {1, "Edit21", QString(59, 'n'), 0, 0.5},
    };
    for (const Case& c : cases) {
        data->ventilation->Tyhjenna();
        Run(-c.kind, 0, [&c](TIvSyotto2& form) {
            Type(form.findChild<QWidget*>(c.field), c.input);
            form.OKnappiClick();
        });
        const RecordFields record = Fields(*data->ventilation, 0);
        ASSERT_EQ(record.doubles.size(), 5u) << c.field;
        EXPECT_EQ(record.doubles[c.slot], c.stored) << c.field << " " << c.input.toStdString();
    }
    // Only the last case typed the name, so the list's single record carries the 59 characters.
    EXPECT_EQ(Fields(*data->ventilation, 0).texts[0], std::string(59, 'n'));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(TIvSyotto2Test, LongStoredNamesAreShownWholeAndTheRecordsNameMustBeShortened) {
    const std::string longName(300, 'v');
    const std::string longSpace(300, 's');
    data->spaces->MuutaKentta(1, 0, longSpace.c_str(), nullptr, nullptr);
    AddRecord({{longName, "?"}, {0.5, 0, 100, 0, 220}, {1, 1, 1, -1}});
    // The stored names are loaded in full, with no cut, but the record's own 300-character name is
    // refused on OK until it is replaced.
    const int answer = Run(0, -1, [this, &longName, &longSpace](TIvSyotto2& form) {
        EXPECT_EQ(form.Edit21->text().toStdString(), longName);
        EXPECT_EQ(form.ComboBox22->currentText(), QString::fromStdString(longSpace) + Text(272, 9));
        form.OKnappiClick();
        ASSERT_EQ(boxes.Texts(), QStringList{UiText(*data->texts, 33, 15, "59")});
        form.Edit21->setText("Vent");
        form.OKnappiClick();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(Fields(*data->ventilation, 0),
              (RecordFields{{"Vent", "?"}, {0.5, 0, 100, 0, 220}, {1, 1, 1, -1}}));
}

TEST_F(TIvSyotto2Test, HelpOpensTheManual) {
    RecordedShell shell;
    QTemporaryDir folder;
    // The manual is placed in a temporary folder, and RecordedShell captures every document the
    // shell would open, so the help button must open exactly that file.
    const QString manual = PlaceManual(*data, folder);
    ASSERT_FALSE(manual.isEmpty());
    Run(-3, 0, [](TIvSyotto2& form) {
        form.OHJEnappi->click();
        form.CANCELnappiClick();
    });
    EXPECT_EQ(shell.documents, QStringList{manual});
}

} // namespace
