/*
 * Runs the device editor modally with a script over a project whose space list gains an unheated
 * Garage in SetUp, then checks the device table, the recorded message boxes and the recorded file
 * dialogs. Run passes an int by address: a negative value opens a new device and a row number
 * opens that row. Afterwards the int holds 1 after OK and 0 after cancel or close. A device record
 * holds four texts (the name and picture path first), three numbers (power, usage and count) and
 * three codes (space, key and usage unit).
 */
#include "EditorTesting.h"

#include "ui/TSlaiteDLG.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class TSlaiteDLGTest : public testing::Test {
protected:
    // Garage is added with kind 2, so the space list holds three entries and Garage is entry 2,
    // stored as space code 1.
    void SetUp() override {
        const char* garage[] = {"Garage"};
        const double values[10] = {};
        const int unheated = 2;
        data->spaces->Lisaa(garage, values, &unheated);
    }

    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }

    // Opens the editor with the int and preset space given and returns the int afterwards.
    int Run(int entry, int presetSpace, std::function<void(TSlaiteDLG&)> script) {
        int value = entry;
        TSlaiteDLG dialog(nullptr, data.get(), &value, presetSpace);
        // RunScripted shows the dialog and runs the script, and the answer is read back only after
        // that.
        RunScripted(dialog, script);
        return value;
    }

    // Stores a device directly with count 1.0 and "?" in its last two texts, and returns its row.
    int AddDevice(const char* name, const char* picture, double power, double usage, int space, int key,
                  int unit) {
        const char* texts[] = {name, picture, "?", "?"};
        const double values[] = {power, usage, 1.0};
        const int integers[] = {space, key, unit};
        return data->devices->Lisaa(texts, values, integers);
    }

    // Writes raw bytes into the temporary folder and returns the full path.
    QString WriteFile(const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // Saves a solid BMP of the given size in the temporary folder.
    QString SavePicture(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(folder.filePath(name), "BMP"));
        return folder.filePath(name);
    }

    std::unique_ptr<KaikkiData> data = NewProject();
    ScriptedBoxes boxes;
    QTemporaryDir folder;
};

// A new device opens on the first page with the defaults 220.00, 0.000 and 0.00, four units at
// unit 0, no picture and no library. Entry 0 of the space list is a text, not a space. Choosing
// entry 2 (Garage) stores space code 1 with key 0 and unit 0.
TEST_F(TSlaiteDLGTest, NewDeviceShowsDefaultsAndIsAdded) {
    const int answer = Run(-1, -1, [this](TSlaiteDLG& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text(331, 1));
        EXPECT_EQ(dialog.Label3->text(), Text(331, 8));
        EXPECT_EQ(dialog.PageControl1->tabText(1), Text(331, 6));
        EXPECT_EQ(dialog.Enimi->text(), Text(323, 1) + " ");
        EXPECT_EQ(dialog.CBkulutusteho->currentText(), "220.00");
        EXPECT_EQ(dialog.CBpaallapros->currentText(), "0.000");
        EXPECT_EQ(dialog.CBmaara->currentText(), "0.00");
        ASSERT_EQ(dialog.ComboBox1->count(), 4);
        EXPECT_EQ(dialog.ComboBox1->currentText(), Text(332, 1));
        EXPECT_EQ(dialog.ComboBox1->itemText(3), Text(332, 4));
        ASSERT_EQ(dialog.CBtila->count(), 3);
        EXPECT_EQ(dialog.CBtila->itemText(0), Text(323, 2));
        EXPECT_EQ(dialog.CBtila->itemText(2), "Garage" + Text(323, 4));
        // A new device stands in the first space unless one is preset.
        EXPECT_EQ(dialog.CBtila->currentIndex(), 1);
        EXPECT_TRUE(dialog.CBtila->isEnabled());
        EXPECT_EQ(dialog.Ekuvannimi->text(), "?");
        EXPECT_EQ(dialog.BTNrakennekirjasto->text(), "?");
        EXPECT_EQ(dialog.CBkirjastorakenne->count(), 0);
        EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.TabSheet1);
        EXPECT_FALSE(dialog.BTNpoistakuva->isEnabled());
        EXPECT_FALSE(dialog.BTNvalitsekuva->isEnabled());

        Type(dialog.Enimi, "Lamp");
        Type(dialog.CBmaara, "3");
        dialog.CBtila->setCurrentIndex(2);
        dialog.OKnappiClick();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(boxes.calls.empty());
    ASSERT_EQ(data->devices->lukumaara(), 1);
    EXPECT_EQ(Fields(*data->devices, 0),
              (RecordFields{{"Lamp", "?", "?", "?"}, {220.0, 0.0, 3.0}, {1, 0, 0}}));
}

// Any negative entry opens a new device, here with preset space 1, which shows as entry 2 and
// locks the list.
TEST_F(TSlaiteDLGTest, PresetSpaceLocksTheSpaceList) {
    const int answer = Run(-5, 1, [](TSlaiteDLG& dialog) {
        EXPECT_EQ(dialog.CBtila->currentIndex(), 2);
        EXPECT_FALSE(dialog.CBtila->isEnabled());
        dialog.OKnappiClick();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(data->devices->HaeKokonais(0, 0), 1);
}

// Both ways out return 0 and leave the stored device as it was.
TEST_F(TSlaiteDLGTest, CancelAndCloseBoxAnswerZeroAndWriteNothing) {
    AddDevice("Fridge", "?", 100.0, 35.0, 0, 0, 0);
    const std::vector<RecordFields> before = AllFields(*data->devices);
    EXPECT_EQ(Run(0, -1,
                  [](TSlaiteDLG& dialog) {
                      Type(dialog.Enimi, "Freezer");
                      dialog.CANCELnappiClick();
                  }),
              0);
    EXPECT_EQ(Run(0, -1,
                  [](TSlaiteDLG& dialog) {
                      Type(dialog.Enimi, "Freezer");
                      dialog.close();
                  }),
              0);
    EXPECT_EQ(AllFields(*data->devices), before);
}

// Usage converts through its share of the unit's full scale: 100 for unit 0, then 24, 168 and 744.
// Example: 84 in unit 2 is 84 / 168 = 0.5, and 0.5 × 744 gives 372 in unit 3. Likewise 50 in unit
// 0 is half of 24, giving 12 in unit 1. Unreadable text, or a value above the old unit's scale
// such as 24.5 in unit 1, becomes "?".
TEST_F(TSlaiteDLGTest, UnitChangeConvertsTheUsageThroughItsShareOfTime) {
    struct Case {
        int from;
        const char* usage;
        int to;
        const char* converted;
    };
    const std::vector<Case> cases = {
        {0, "50", 1, "12.000"}, {2, "84", 3, "372.000"}, {1, "12", 0, "50.000"}, {3, "744", 2, "168.000"},
        {0, "abc", 1, "?"},     {1, "24.5", 0, "?"},     {0, "12,5x", 2, "?"},
    };
    for (const Case& c : cases) {
        Run(-1, -1, [&c](TSlaiteDLG& dialog) {
            // ComboBox1Change runs after each index change, so the typed usage converts.
            dialog.ComboBox1->setCurrentIndex(c.from);
            dialog.ComboBox1Change();
            Type(dialog.CBpaallapros, c.usage);
            dialog.ComboBox1->setCurrentIndex(c.to);
            dialog.ComboBox1Change();
            EXPECT_EQ(dialog.CBpaallapros->currentText(), c.converted) << c.usage;
            // The suggestions follow the unit: percentages down from 100, hours up from 0.
            ASSERT_EQ(dialog.CBpaallapros->count(), 11);
            EXPECT_EQ(dialog.CBpaallapros->itemText(0), c.to == 0 ? "100" : "0");
            EXPECT_EQ(dialog.CBpaallapros->itemText(10), c.to == 0 ? "0" : "10");
            dialog.CANCELnappiClick();
        });
    }
    EXPECT_TRUE(boxes.calls.empty());
}

// 37.5 survives the trip through units 1, 2 and 3 and back to 0 unchanged. An unreadable usage
// shown as "?" is then refused on OK with flag 32. The dialog stays open, so 42 can be typed and
// saved in unit 2.
TEST_F(TSlaiteDLGTest, UnitRoundTripKeepsTheUsageAndAnUnreadableOneIsRefused) {
    const int answer = Run(-1, -1, [this](TSlaiteDLG& dialog) {
        Type(dialog.CBpaallapros, "37.5");
        for (const int unit : {1, 2, 3, 0}) {
            dialog.ComboBox1->setCurrentIndex(unit);
            dialog.ComboBox1Change();
        }
        EXPECT_EQ(dialog.CBpaallapros->currentText(), "37.500");

        dialog.ComboBox1->setCurrentIndex(1);
        Type(dialog.CBpaallapros, "many");
        dialog.ComboBox1->setCurrentIndex(2);
        dialog.ComboBox1Change();
        EXPECT_EQ(dialog.CBpaallapros->currentText(), "?");
        dialog.OKnappiClick();
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, Text(332, 3));
        EXPECT_EQ(boxes.calls[0].flags, 32);

        Type(dialog.CBpaallapros, "42");
        dialog.OKnappiClick();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(data->devices->HaeReaali(0, 1), 42.0);
    EXPECT_EQ(data->devices->HaeKokonais(0, 2), 2);
}

// Each case picks a unit, types into one field and presses OK, and a refused case is then
// cancelled so that Run returns. Usage may reach the unit's full scale, power may reach 1e6 and
// the count 1000, and negative usage or power is refused. Six cases are accepted, so six devices
// remain.
TEST_F(TSlaiteDLGTest, NumbersAreBoundedByTheirFieldAndTheUsageByItsUnit) {
    struct Case {
        // Member pointer to the combo box being typed into, applied to the dialog with .*.
        QComboBox* TSlaiteDLG::*field;
        int unit;
        const char* typed;
        bool accepted;
    };
    const auto power = &TSlaiteDLG::CBkulutusteho;
    const auto usage = &TSlaiteDLG::CBpaallapros;
    const auto count = &TSlaiteDLG::CBmaara;
    const std::vector<Case> cases = {
        {usage, 0, "100", true},   {usage, 0, "100.5", false},   {usage, 1, "24", true},
        {usage, 1, "24.5", false}, {usage, 2, "168", true},      {usage, 2, "168.1", false},
        {usage, 3, "744", true},   {usage, 3, "744.5", false},   {usage, 0, "-1", false},
        {power, 0, "1e6", true},   {power, 0, "1000001", false}, {power, 0, "-0.5", false},
        {count, 0, "1000", true},  {count, 0, "1000.5", false},  {count, 0, "2 pcs", false},
    };
    for (const Case& c : cases) {
        boxes.calls.clear();
        QString label;
        const int answer = Run(-1, -1, [&](TSlaiteDLG& dialog) {
            dialog.ComboBox1->setCurrentIndex(c.unit);
            dialog.ComboBox1Change();
            Type(dialog.*c.field, c.typed);
            // The box for usage names the unit's list text, the box for power names Label3, and
            // the box for the count names Label5.
            label = c.field == usage   ? dialog.ComboBox1->itemText(c.unit)
                    : c.field == power ? dialog.Label3->text()
                                       : dialog.Label5->text();
            dialog.OKnappiClick();
            if (!c.accepted)
                dialog.CANCELnappiClick();
        });
        EXPECT_EQ(answer, c.accepted ? 1 : 0) << c.typed;
        if (!c.accepted) {
            ASSERT_EQ(boxes.calls.size(), 1u) << c.typed;
            EXPECT_EQ(boxes.calls[0].text, label) << c.typed;
            EXPECT_EQ(boxes.calls[0].caption, Text(21, 2));
        }
    }
    EXPECT_EQ(data->devices->lukumaara(), 6);
}

// A one-letter name, a name over 59 characters, a name holding a semicolon or a bracketed ====
// line, a path with a semicolon and a path over 255 characters are each refused with flag 64 while
// the dialog stays open.
TEST_F(TSlaiteDLGTest, NamesAndPicturePathsARecordCannotHoldAreRefused) {
    struct Case {
        QString name;
        QString path;
        QString box;
    };
    const std::vector<Case> cases = {
        {"A", "?", Text(323, 5)},
        {QString(60, 'x'), "?", UiText(*data->texts, 33, 15, "59")},
        {"Lamp; hall", "?", Text(33, 16)},
        {"[ ==== 601 ==== ]", "?", Text(33, 16)},
        {"Lamp", "/pictures/a;b.bmp", Text(33, 9)},
        {"Lamp", "/" + QString(255, 'p'), UiText(*data->texts, 33, 17, "255")},
    };
    for (const Case& c : cases) {
        boxes.calls.clear();
        const int answer = Run(-1, -1, [&c](TSlaiteDLG& dialog) {
            Type(dialog.Enimi, c.name);
            Type(dialog.Ekuvannimi, c.path);
            dialog.OKnappiClick();
            EXPECT_TRUE(dialog.isVisible());
            dialog.CANCELnappiClick();
        });
        EXPECT_EQ(answer, 0);
        ASSERT_EQ(boxes.calls.size(), 1u) << c.name.toStdString();
        EXPECT_EQ(boxes.calls[0].text, c.box) << c.name.toStdString();
        EXPECT_EQ(boxes.calls[0].flags, 64);
    }
    // The longest name and path that fit are stored whole; an empty path means no picture.
    Run(-1, -1, [](TSlaiteDLG& dialog) {
        Type(dialog.Enimi, QString(59, 'n'));
        Type(dialog.Ekuvannimi, "/" + QString(254, 'p'));
        dialog.OKnappiClick();
    });
    Run(-1, -1, [](TSlaiteDLG& dialog) {
        Type(dialog.Enimi, "No picture");
        Type(dialog.Ekuvannimi, "");
        dialog.OKnappiClick();
    });
    ASSERT_EQ(data->devices->lukumaara(), 2);
    EXPECT_EQ(Fields(*data->devices, 0).texts[0], std::string(59, 'n'));
    // A slash plus 254 characters makes 255 in all.
    EXPECT_EQ(Fields(*data->devices, 0).texts[1].size(), 255u);
    EXPECT_EQ(Fields(*data->devices, 1).texts[1], "?");
}

// The project folder is a 250-character subfolder, so the relative "\pics\sauna.bmp" joined to it
// runs past 255 characters. The editor shows the joined path with forward slashes and reports it
// missing, yet OK stores the relative path unchanged. Power shows as 12.35 but comes back as
// 12.345678, and key 3 and unit 7 survive; only the count typed as 4 changes.
TEST_F(TSlaiteDLGTest, ChangeKeepsSortKeyUnknownUnitExactValuesAndAMissingPicture) {
    // Joined to this folder the stored relative picture path is longer than a record holds.
    const QString projectFolder = folder.filePath(QString(250, 'd'));
    data->devices->projektikansio = projectFolder.toStdString();
    AddDevice("Heater", "?", 1000.0, 10.0, 0, 0, 1);
    AddDevice("Sauna", "\\pics\\sauna.bmp", 12.345678, 0.25, 1, 3, 7);
    AddDevice("Pump", "?", 20.0, 70.0, 0, 5, 0);

    const int answer = Run(1, -1, [this, &projectFolder](TSlaiteDLG& dialog) {
        // The missing picture is reported while the dialog is first shown.
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, Text(323, 6));
        EXPECT_EQ(boxes.calls[0].caption, Text(21, 2));
        EXPECT_EQ(dialog.Ekuvannimi->text(), projectFolder + "/pics/sauna.bmp");
        EXPECT_EQ(dialog.Enimi->text(), "Sauna");
        EXPECT_EQ(dialog.CBkulutusteho->currentText(), "12.35");
        // Unit code 7 lies outside the four-entry list, so no unit is selected.
        EXPECT_EQ(dialog.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(dialog.CBtila->currentIndex(), 2);
        EXPECT_TRUE(dialog.CBtila->isEnabled());
        // The design suggestions stay until a unit is chosen.
        EXPECT_EQ(dialog.CBpaallapros->itemText(0), "100");
        EXPECT_EQ(dialog.CBpaallapros->count(), 10);
        Type(dialog.CBmaara, "4");
        dialog.OKnappiClick();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(boxes.calls.size(), 1u);
    ASSERT_EQ(data->devices->lukumaara(), 3);
    EXPECT_EQ(Fields(*data->devices, 1),
              (RecordFields{{"Sauna", "\\pics\\sauna.bmp", "?", "?"}, {12.345678, 0.25, 4.0}, {1, 3, 7}}));
    EXPECT_EQ(Fields(*data->devices, 2).texts[0], "Pump");
}

// A unit code outside the list is kept with its usage until the user picks a unit: no unit's bound
// applies to it, and a unit picked then takes the usage as it stands.
TEST_F(TSlaiteDLGTest, UnknownUnitKeepsItsUsageUntilAUnitIsPicked) {
    // Marks a case in which no unit is picked.
    constexpr int nonePicked = -2;
    struct Case {
        int stored;
        int picked;
        // Typed into the usage field; nothing when it is left as shown.
        const char* typed;
        double usage;
        int unit;
        // The refusal's text; empty when OK stores the device.
        QString box;
    };
    // Without a picked unit any usage passes, even 900. Picking unit 1 shows 5.500 and stores unit
    // 1. Typing 30 then exceeds that unit's 24 and is refused with Text(332, 2), and the stored
    // unit stays 7.
    const std::vector<Case> cases = {
        {7, nonePicked, nullptr, 5.5, 7, {}},
        {-1, nonePicked, nullptr, 5.5, -1, {}},
        {7, nonePicked, "900", 900.0, 7, {}},
        {7, 1, nullptr, 5.5, 1, {}},
        {-1, 3, nullptr, 5.5, 3, {}},
        {7, 1, "30", 0.0, 0, Text(332, 2)},
        // No unit names the field, and the box still says something.
        {7, nonePicked, "many", 0.0, 0, Text(21, 2)},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty table, so the Sauna is row 0.
        data->devices->Tyhjenna();
        AddDevice("Sauna", "?", 6000.0, 5.5, 0, 0, c.stored);
        boxes.calls.clear();
        const int answer = Run(0, -1, [&c](TSlaiteDLG& dialog) {
            if (c.picked != nonePicked) {
                dialog.ComboBox1->setCurrentIndex(c.picked);
                dialog.ComboBox1Change();
                EXPECT_EQ(dialog.CBpaallapros->currentText(), "5.500");
            }
            if (c.typed != nullptr)
                Type(dialog.CBpaallapros, c.typed);
            dialog.OKnappiClick();
            if (!c.box.isEmpty())
                dialog.CANCELnappiClick();
        });
        // Labels the case by its stored and picked unit.
        const std::string name = std::to_string(c.stored) + " " + std::to_string(c.picked);
        if (c.box.isEmpty()) {
            EXPECT_EQ(answer, 1) << name;
            EXPECT_TRUE(boxes.calls.empty()) << name;
            EXPECT_EQ(data->devices->HaeReaali(0, 1), c.usage) << name;
            EXPECT_EQ(data->devices->HaeKokonais(0, 2), c.unit) << name;
        } else {
            EXPECT_EQ(answer, 0) << name;
            EXPECT_EQ(boxes.Texts(), QStringList{c.box}) << name;
            EXPECT_EQ(data->devices->HaeKokonais(0, 2), c.stored) << name;
        }
    }
}

// Switching to the picture page enables its buttons, and the power typed on the first page must
// still be saved.
TEST_F(TSlaiteDLGTest, ValuesTypedOnTheFirstPageCountWhileThePicturePageIsShown) {
    AddDevice("Heater", "?", 1000.0, 10.0, 0, 0, 1);
    Run(0, -1, [](TSlaiteDLG& dialog) {
        Type(dialog.CBkulutusteho, "750");
        dialog.PageControl1->setCurrentWidget(dialog.TabSheet2);
        EXPECT_TRUE(dialog.BTNpoistakuva->isEnabled());
        EXPECT_TRUE(dialog.BTNvalitsekuva->isEnabled());
        dialog.OKnappiClick();
    });
    EXPECT_EQ(data->devices->HaeReaali(0, 0), 750.0);
}

// Of the five library lines, the bracketed first one is not listed, so four devices appear with
// none selected. The file dialog opens in the program folder with the library title and filter,
// and the button shows the chosen path.
TEST_F(TSlaiteDLGTest, LibraryFillsTheListAndChosenDevicesFillTheFields) {
    const QString library =
        WriteFile("devices.sah", "[Test devices]\n"
                                 "Fridge;?;fridge.pdf;Cooling;100.000;35.000;1.000;-1;0;0\n"
                                 "Kettle;?;?;?;-1.000;0.100;2.000;-1;0;1\n"
                                 "Stove;?;?;?;2000.000;-1.000;-1.000;-1;0;3\n"
                                 "Odd unit;?;?;?;50.000;0.500;1.000;-1;0;9\n");
    ScriptedFileDialogs files;
    files.answers = {library};
    const int answer = Run(-1, -1, [&](TSlaiteDLG& dialog) {
        dialog.BTNrakennekirjastoClick();
        ASSERT_EQ(files.calls.size(), 1u);
        EXPECT_EQ(files.calls[0].folder, QDir(QEX_BIN_DIR).absolutePath());
        EXPECT_EQ(files.calls[0].title, Text(33, 27));
        EXPECT_EQ(files.calls[0].filter, Text(33, 28));
        EXPECT_EQ(dialog.BTNrakennekirjasto->text(), library);
        ASSERT_EQ(dialog.CBkirjastorakenne->count(), 4);
        EXPECT_EQ(dialog.CBkirjastorakenne->currentIndex(), -1);

        // Unit 2 is picked first so that Fridge's unit 0 visibly replaces it, along with the
        // suggestions that start at 100.
        dialog.ComboBox1->setCurrentIndex(2);
        dialog.ComboBox1Change();
        dialog.CBkirjastorakenne->setCurrentIndex(0);
        dialog.CBkirjastorakenneChange();
        EXPECT_EQ(dialog.Enimi->text(), "Fridge");
        // The name taken shows its start.
        EXPECT_EQ(dialog.Enimi->cursorPosition(), 0);
        EXPECT_EQ(dialog.CBkulutusteho->currentText(), "100.00");
        EXPECT_EQ(dialog.CBpaallapros->currentText(), "35.000");
        EXPECT_EQ(dialog.ComboBox1->currentIndex(), 0);
        EXPECT_EQ(dialog.CBpaallapros->itemText(0), "100");

        // A negative power keeps the power shown; a negative usage keeps the usage and its unit.
        dialog.CBkirjastorakenne->setCurrentIndex(1);
        dialog.CBkirjastorakenneChange();
        EXPECT_EQ(dialog.Enimi->text(), "Kettle");
        EXPECT_EQ(dialog.CBkulutusteho->currentText(), "100.00");
        EXPECT_EQ(dialog.ComboBox1->currentIndex(), 1);
        EXPECT_EQ(dialog.CBpaallapros->currentText(), "0.100");
        EXPECT_EQ(dialog.CBmaara->currentText(), "2.00");
        dialog.CBkirjastorakenne->setCurrentIndex(2);
        dialog.CBkirjastorakenneChange();
        EXPECT_EQ(dialog.CBkulutusteho->currentText(), "2000.00");
        EXPECT_EQ(dialog.ComboBox1->currentIndex(), 1);
        EXPECT_EQ(dialog.CBpaallapros->currentText(), "0.100");
        EXPECT_EQ(dialog.CBmaara->currentText(), "2.00");

        // A unit code outside the list selects no unit and is stored as it came.
        dialog.CBkirjastorakenne->setCurrentIndex(3);
        dialog.CBkirjastorakenneChange();
        EXPECT_EQ(dialog.ComboBox1->currentIndex(), -1);
        EXPECT_EQ(dialog.CBpaallapros->currentText(), "0.500");
        dialog.OKnappiClick();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(boxes.calls.empty());
    // The record takes Odd unit's numbers and unit 9, with the default space code 0 and key 0.
    EXPECT_EQ(Fields(*data->devices, 0),
              (RecordFields{{"Odd unit", "?", "?", "?"}, {50.0, 0.5, 1.0}, {0, 0, 9}}));

    // The library stays loaded for the next dialog, whose file dialog starts in its folder.
    files.answers = {};
    Run(-1, -1, [&](TSlaiteDLG& dialog) {
        EXPECT_EQ(dialog.CBkirjastorakenne->count(), 4);
        dialog.BTNrakennekirjastoClick();
        // With no answer scripted nothing is chosen, and the loaded list stays.
        EXPECT_EQ(files.calls.back().folder, folder.path());
        EXPECT_EQ(dialog.CBkirjastorakenne->count(), 4);
        dialog.CANCELnappiClick();
    });
}

// A library that cannot be opened is reported with its path and leaves the loaded one in place. A
// damaged library still replaces the list but keeps only the rows before its unreadable power, so
// Stove after it is dropped.
TEST_F(TSlaiteDLGTest, UnreadableOrDamagedLibrariesAreReported) {
    const QString good = WriteFile("good.sah", "Fridge;?;?;?;100.000;35.000;1.000;-1;0;0\n");
    const QString damaged = WriteFile("damaged.sah", "Lamp;?;?;?;40.000;5.000;1.000;-1;0;1\n"
                                                     "Kettle;?;?;?;lots;0.100;1.000;-1;0;1\n"
                                                     "Stove;?;?;?;2000.000;1.000;1.000;-1;0;1\n");
    ScriptedFileDialogs files;
    files.answers = {good, folder.filePath("missing.sah"), damaged};
    Run(-1, -1, [&](TSlaiteDLG& dialog) {
        dialog.BTNrakennekirjastoClick();
        dialog.BTNrakennekirjastoClick();
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, UiText(*data->texts, 33, 7, folder.filePath("missing.sah")));
        EXPECT_EQ(dialog.BTNrakennekirjasto->text(), good);
        ASSERT_EQ(dialog.CBkirjastorakenne->count(), 1);
        EXPECT_EQ(dialog.CBkirjastorakenne->itemText(0), "Fridge");

        dialog.BTNrakennekirjastoClick();
        ASSERT_EQ(boxes.calls.size(), 2u);
        // The box begins with Text(33, 8) up to its %s.
        EXPECT_TRUE(boxes.calls[1].text.startsWith(Text(33, 8).section("%s", 0, 0)));
        EXPECT_EQ(dialog.BTNrakennekirjasto->text(), damaged);
        ASSERT_EQ(dialog.CBkirjastorakenne->count(), 1);
        EXPECT_EQ(dialog.CBkirjastorakenne->itemText(0), "Lamp");
        dialog.CANCELnappiClick();
    });
}

// Info opens nothing without a loaded library and nothing for an entry whose topic is "?".
// Backslash paths resolve against the library's folder. A missing file, or one reached through
// "..", is named in a box with the path as written.
TEST_F(TSlaiteDLGTest, InformationDocumentsOpenOnlyInsideTheLibraryFolder) {
    QDir(folder.path()).mkdir("docs");
    WriteFile("docs/fridge.pdf", "%PDF-1.4");
    const QString library = WriteFile("devices.sah", "Fridge;?;docs\\fridge.pdf;Cooling;100;35;1;-1;0;0\n"
                                                     "No topic;?;docs\\fridge.pdf;?;100;35;1;-1;0;0\n"
                                                     "Missing;?;docs\\freezer.pdf;Cooling;100;35;1;-1;0;0\n"
                                                     "Outside;?;..\\secret.pdf;Cooling;100;35;1;-1;0;0\n");
    // Collects the documents the editor asks to open.
    RecordedShell shell;
    QMainWindow window;
    window.show();
    ScriptedFileDialogs files;
    files.answers = {library};
    Run(-1, -1, [&](TSlaiteDLG& dialog) {
        dialog.BTNinfoClick();
        EXPECT_TRUE(shell.documents.isEmpty());
        dialog.BTNrakennekirjastoClick();
        // A document that cannot be opened is named over the editor, where the user looks.
        ScriptedBoxes boxes;
        // Row 0 opens its document, row 1 stays silent, and rows 2 and 3 each raise one box.
        for (int row = 0; row < 4; ++row) {
            dialog.CBkirjastorakenne->setCurrentIndex(row);
            dialog.BTNinfoClick();
        }
        EXPECT_EQ(shell.documents, QStringList({folder.filePath("docs/fridge.pdf")}));
        ASSERT_EQ(boxes.Texts(), QStringList({UiText(*data->texts, 33, 11, "docs\\freezer.pdf"),
                                              UiText(*data->texts, 33, 11, "..\\secret.pdf")}));
        for (const MessageBoxCall& call : boxes.calls)
            EXPECT_EQ(call.owner, &dialog);
        dialog.CANCELnappiClick();
    });
}

// The answers are a small picture, a large picture, a path with a semicolon and a missing file.
// The 100 by 50 picture keeps its size at 152, 56 in the 406 by 165 panel, while the 600 by 324
// one is scaled to 300 by 162 at 52, 1. The second file dialog starts at the small picture's path.
TEST_F(TSlaiteDLGTest, PicturesAreChosenFittedAndRemoved) {
    const QString small = SavePicture("small.bmp", 100, 50);
    const QString large = SavePicture("large.bmp", 600, 324);
    QMainWindow window;
    window.show();
    ScriptedFileDialogs files;
    files.answers = {small, large, folder.filePath("a;b.bmp"), folder.filePath("missing.bmp")};
    const int answer = Run(-1, -1, [&](TSlaiteDLG& dialog) {
        dialog.PageControl1->setCurrentWidget(dialog.TabSheet2);
        dialog.BTNvalitsekuvaClick();
        EXPECT_EQ(files.calls[0].folder, QDir(QEX_BIN_DIR).absolutePath());
        EXPECT_EQ(files.calls[0].title, Text(33, 29));
        EXPECT_EQ(files.calls[0].filter, Text(33, 31));
        EXPECT_EQ(dialog.PANELkuvaalue->size(), QSize(406, 165));
        EXPECT_EQ(dialog.Ekuvannimi->text(), small);
        EXPECT_EQ(dialog.Image1->geometry(), QRect(152, 56, 100, 50));

        dialog.BTNvalitsekuvaClick();
        EXPECT_EQ(files.calls[1].folder, small);
        EXPECT_EQ(dialog.Image1->geometry(), QRect(52, 1, 300, 162));

        // A path a record cannot hold is not taken.
        dialog.BTNvalitsekuvaClick();
        EXPECT_EQ(boxes.Texts(), QStringList({Text(33, 9)}));
        EXPECT_EQ(dialog.Ekuvannimi->text(), large);

        // A file that does not exist is named in a box, and its path stays.
        dialog.BTNvalitsekuvaClick();
        EXPECT_EQ(boxes.Texts(), QStringList({Text(33, 9), Text(323, 6)}));
        EXPECT_EQ(dialog.Ekuvannimi->text(), folder.filePath("missing.bmp"));

        // Removing the picture resets the path to "?" and shows the same image as the placeholder
        // Image2. The last choice finds no scripted answer, so OK stores "?".
        dialog.BTNpoistakuvaClick();
        EXPECT_EQ(dialog.Ekuvannimi->text(), "?");
        EXPECT_EQ(dialog.Image1->pixmap().toImage(), dialog.Image2->pixmap().toImage());
        dialog.BTNvalitsekuvaClick();
        dialog.OKnappiClick();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(data->devices->HaeKokonais(0, 0), 0);
    EXPECT_EQ(Fields(*data->devices, 0).texts[1], "?");
}

// A file that exists but cannot be decoded raises no box and shows the placeholder, and OK stores
// its path back unchanged.
TEST_F(TSlaiteDLGTest, UndecodablePictureShowsThePlaceholderAndKeepsItsPath) {
    const QString broken = WriteFile("broken.bmp", "BM not a picture");
    AddDevice("Lamp", broken.toUtf8().constData(), 40.0, 5.0, 0, 0, 1);
    QMainWindow window;
    window.show();
    const int answer = Run(0, -1, [&](TSlaiteDLG& dialog) {
        EXPECT_TRUE(boxes.calls.empty());
        // The editor reports the undecodable picture in the main window's status bar, not in a
        // box.
        EXPECT_EQ(window.statusBar()->currentMessage(), UiText(*data->texts, 33, 10, broken));
        EXPECT_EQ(dialog.Image1->pixmap().toImage(), dialog.Image2->pixmap().toImage());
        dialog.OKnappiClick();
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(Fields(*data->devices, 0).texts[1], broken.toStdString());
}

} // namespace
