/*
 * Tests the period dialog TKosteusjalampo, which edits a period's name and its three numbers
 * (duration, indoor and outdoor temperature) in place through the string and array passed to it.
 * Run builds the dialog over the fixture's name and numbers, runs the script in the modal loop and
 * returns the dialog's result. The tests cover the two-decimal display, the locked name and
 * duration, inclusive temperature bounds of -50 to 100 with a comma as a decimal point, the order
 * in which fields are checked, and a cancel that writes "~" as the name while keeping the numbers.
 */
#include "UiTesting.h"

#include "ui/TKosteusjalampo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

class TKosteusjalampoTest : public ::testing::Test {
protected:
    // Runs the dialog on the name and numbers with the script; its result.
    int Run(const std::function<void(TKosteusjalampo&)>& script) {
        ScriptedDialogs dialogs;
        // The script only acts on the dialog; Run always reports the result the dialog itself
        // holds.
        dialogs.Add("TKosteusjalampo", [&script](QDialog& dialog) {
            script(static_cast<TKosteusjalampo&>(dialog));
            return dialog.result();
        });
        TKosteusjalampo dialog(nullptr, data.get(), name, numbers.data());
        return RunModal(dialog);
    }

    std::unique_ptr<KaikkiData> data = NewProject();
    ScriptedBoxes boxes;
    std::string name = "March";
    // The numbers are duration, indoor temperature and outdoor temperature, in that order,
    // matching Edit6, Edit3 and Edit2.
    std::array<double, 3> numbers = {744, 21, -2.58};
};

TEST_F(TKosteusjalampoTest, ShowsThePeriodWithItsNameAndDurationLocked) {
    Run([](TKosteusjalampo& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Period temperatures");
        EXPECT_EQ(dialog.Edit1->text(), "March");
        EXPECT_EQ(dialog.Edit6->text(), "744.00");
        EXPECT_EQ(dialog.Edit3->text(), "21.00");
        EXPECT_EQ(dialog.Edit2->text(), "-2.58");
        EXPECT_EQ(dialog.Label3->text(), "Indoor temperature [°C]:");
        EXPECT_EQ(dialog.Label2->text(), "Outdoor temperature [°C]:");
        EXPECT_EQ(dialog.Label6->text(), "Duration [h]:");
        EXPECT_EQ(dialog.Peruuta->text(), "Cancel");
        for (QWidget* locked :
             std::initializer_list<QWidget*>{dialog.Label1, dialog.Edit1, dialog.Label6, dialog.Edit6})
            EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
        EXPECT_TRUE(dialog.Edit3->isEnabled());
        EXPECT_EQ(dialog.Edit2->maxLength(), 10);
        // It opens on the indoor temperature, the first field that can be edited; Tab leads on to
        // the outdoor one and then to OK.
        EXPECT_EQ(dialog.focusWidget(), dialog.Edit3);
        for (QWidget* next : std::initializer_list<QWidget*>{dialog.Edit2, dialog.okBTN}) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(dialog.focusWidget(), next) << next->objectName().toStdString();
        }
    });
}

TEST_F(TKosteusjalampoTest, TemperaturesAreReadWithinTheirBounds) {
    struct Case {
        const char* indoor;
        const char* outdoor;
        bool accepted;
        double expectedIndoor;
        double expectedOutdoor;
    };
    const std::vector<Case> cases = {
        {"-50", "100", true, -50, 100},       {"100", "-50", true, 100, -50},
        {"20,5", "-3,25", true, 20.5, -3.25}, {"-50.01", "0", false, 21, -2.58},
        {"100.01", "0", false, 21, -2.58},    {"21", "-50.01", false, 21, -2.58},
        {"21", "100.01", false, 21, -2.58},   {"warm", "0", false, 21, -2.58},
    };
    for (const Case& c : cases) {
        // Reset before each case, because accepted cases write the temperatures back.
        numbers = {744, 21, -2.58};
        name = "March";
        boxes.calls.clear();
        const int result = Run([&c](TKosteusjalampo& dialog) {
            dialog.Edit3->setText(c.indoor);
            dialog.Edit2->setText(c.outdoor);
            dialog.okBTNClick();
            EXPECT_EQ(dialog.isVisible(), !c.accepted);
        });
        const std::string label = std::string(c.indoor) + " / " + c.outdoor;
        EXPECT_EQ(result == QDialog::Accepted, c.accepted) << label;
        EXPECT_EQ(numbers[1], c.expectedIndoor) << label;
        EXPECT_EQ(numbers[2], c.expectedOutdoor) << label;
        EXPECT_EQ(name, "March") << label;
        if (!c.accepted) {
            ASSERT_EQ(boxes.calls.size(), 1u) << label;
            // A refused case whose indoor text is anything but 21 blames the indoor field: "warm"
            // reads as 0, which is not 21. Cases that keep 21 must blame the outdoor field.
            const bool indoorRefused = QString(c.indoor).toDouble() != 21;
            EXPECT_EQ(boxes.calls[0].text,
                      indoorRefused ? "Indoor temperature [°C]:" : "Outdoor temperature [°C]:")
                << label;
            EXPECT_EQ(boxes.calls[0].caption, "Check the input");
            EXPECT_EQ(boxes.calls[0].flags, 32);
        }
    }
}

TEST_F(TKosteusjalampoTest, ARefusedIndoorTemperatureStopsBeforeTheOutdoorOne) {
    Run([this](TKosteusjalampo& dialog) {
        dialog.Edit3->setText("200");
        dialog.Edit2->setText("300");
        // Both fields are out of range, but only the indoor one is reported; once it is fixed, the
        // next OK reports the outdoor one, and the third OK is accepted.
        dialog.okBTNClick();
        dialog.Edit3->setText("22");
        dialog.okBTNClick();
        dialog.Edit2->setText("1");
        dialog.okBTNClick();
        EXPECT_EQ(boxes.Texts(), QStringList({"Indoor temperature [°C]:", "Outdoor temperature [°C]:"}));
    });
    EXPECT_EQ(numbers, (std::array<double, 3>{744, 22, 1}));
}

TEST_F(TKosteusjalampoTest, UneditedAndLockedValuesComeBackAsStored) {
    // A locked name or duration that is out of range does not stop OK.
    name = "M";
    // A negative duration and a one-letter name pass, because locked fields are not checked.
    // Unedited temperatures also come back exactly, not as their two-decimal display.
    numbers = {-730.125, 20.004, -3.456};
    const int result = Run([](TKosteusjalampo& dialog) { dialog.okBTNClick(); });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(name, "M");
    EXPECT_EQ(numbers, (std::array<double, 3>{-730.125, 20.004, -3.456}));
}

TEST_F(TKosteusjalampoTest, AnEditableNameNeedsTwoCharacters) {
    Run([](TKosteusjalampo& dialog) {
        // The name is only checked when its field is enabled, so the test enables it to reach the
        // two-character rule.
        dialog.Edit1->setEnabled(true);
        dialog.Edit1->setText("M");
        dialog.okBTNClick();
        EXPECT_TRUE(dialog.isVisible());
    });
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "The name of the period must have at least 2 characters.");
    EXPECT_EQ(boxes.calls[0].flags, 64);
    EXPECT_EQ(name, "March");
}

TEST_F(TKosteusjalampoTest, CancelWritesTheMarkerAndKeepsTheNumbers) {
    const int result = Run([](TKosteusjalampo& dialog) {
        dialog.Edit3->setText("5");
        dialog.PeruutaClick();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // Cancel leaves the numbers untouched even after an edit, and marks the name with "~" instead.
    EXPECT_EQ(name, "~");
    EXPECT_EQ(numbers, (std::array<double, 3>{744, 21, -2.58}));
}

} // namespace
