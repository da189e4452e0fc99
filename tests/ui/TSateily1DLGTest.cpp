/*
 * Runs the solar radiation row dialog modally under a scripted handler and checks what it writes
 * back into the name string and the six-number array that the fixture owns. Edit2 shows numbers[0]
 * with two decimals, Edit4 shows numbers[2] and Edit5 shows numbers[3], which belongs to the West
 * label.
 */
#include "UiTesting.h"

#include "ui/TSateily1DLG.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

class TSateily1DLGTest : public ::testing::Test {
protected:
    // The handler registered for the dialog's class runs the script inside the modal loop and
    // returns the dialog's result, which RunModal passes on. Name and numbers are passed by
    // address, so the dialog's writes land in the fixture.
    int Run(const std::function<void(TSateily1DLG&)>& script) {
        ScriptedDialogs dialogs;
        dialogs.Add("TSateily1DLG", [&script](QDialog& dialog) {
            script(static_cast<TSateily1DLG&>(dialog));
            return dialog.result();
        });
        TSateily1DLG dialog(nullptr, data.get(), name, numbers.data(), data->radiation.get());
        return RunModal(dialog);
    }

    std::unique_ptr<KaikkiData> data = NewProject();
    ScriptedBoxes boxes;
    std::string name = "April";
    std::array<double, 6> numbers = {720, 0, 386.28, 290.16, 158.04, 287.64};
};

TEST_F(TSateily1DLGTest, ShowsTheRowWithOrientationLabels) {
    Run([](TSateily1DLG& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Change solar radiation");
        EXPECT_EQ(dialog.Edit1->text(), "April");
        EXPECT_EQ(dialog.Edit2->text(), "720.00");
        EXPECT_EQ(dialog.Edit4->text(), "386.28");
        EXPECT_EQ(dialog.Label2->text(), "Duration [h]:");
        const std::array<QLabel*, 5> labels = {dialog.Label3, dialog.Label4, dialog.Label5, dialog.Label6,
                                               dialog.Label7};
        const QStringList expected = {
            "Horizontal [MJ/m2]:", "South [MJ/m2]:", "West [MJ/m2]:", "North [MJ/m2]:", "East [MJ/m2]:"};
        for (std::size_t c = 0; c < labels.size(); ++c)
            EXPECT_EQ(labels[c]->text(), expected[int(c)]);
        for (QWidget* locked :
             std::initializer_list<QWidget*>{dialog.Label1, dialog.Edit1, dialog.Label2, dialog.Edit2})
            EXPECT_FALSE(locked->isEnabled());
        EXPECT_EQ(dialog.Edit7->maxLength(), 10);
    });
}

// Both ends, 0 and 1000000, are accepted, and a comma reads as a decimal point.
TEST_F(TSateily1DLGTest, RadiationValuesAreReadWithinZeroToAMillion) {
    struct Case {
        const char* typed;
        bool accepted;
        double expected;
    };
    const std::vector<Case> cases = {
        {"0", true, 0},           {"1000000", true, 1e6},        {"12,5", true, 12.5},
        {"-0.01", false, 290.16}, {"1000000.01", false, 290.16}, {"x", false, 290.16}};
    for (const Case& c : cases) {
        // Reset first, because an accepted case overwrites numbers[3]. A refused case must leave
        // 290.16 and show one box with the West label.
        numbers[3] = 290.16;
        boxes.calls.clear();
        const int result = Run([&c](TSateily1DLG& dialog) {
            dialog.Edit5->setText(c.typed);
            dialog.okBTNClick();
        });
        EXPECT_EQ(result == QDialog::Accepted, c.accepted) << c.typed;
        EXPECT_EQ(numbers[3], c.expected) << c.typed;
        if (!c.accepted) {
            EXPECT_EQ(boxes.Texts(), QStringList({"West [MJ/m2]:"})) << c.typed;
        }
    }
}

// OK without edits must return the exact stored numbers, including -1 and 12.345678, not their
// displayed forms.
TEST_F(TSateily1DLGTest, UneditedAndLockedValuesComeBackAsStored) {
    name = "A";
    numbers = {-1, 12.345678, 0.001, 1, 2, 3};
    EXPECT_EQ(Run([](TSateily1DLG& dialog) { dialog.okBTNClick(); }), QDialog::Accepted);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(name, "A");
    EXPECT_EQ(numbers, (std::array<double, 6>{-1, 12.345678, 0.001, 1, 2, 3}));
}

// Edit1 opens disabled, so it is enabled by hand. A one-letter name is refused and the name is
// left as it was.
TEST_F(TSateily1DLGTest, AnEditableNameNeedsTwoCharacters) {
    Run([](TSateily1DLG& dialog) {
        dialog.Edit1->setEnabled(true);
        dialog.Edit1->setText("A");
        dialog.okBTNClick();
    });
    EXPECT_EQ(boxes.Texts(), QStringList({"The name of the period must have at least 2 characters."}));
    EXPECT_EQ(boxes.calls[0].caption, "Check the input");
    EXPECT_EQ(name, "April");
}

// Cancel writes "~" into the name and leaves numbers[1] at 0 even though 5 was typed into Edit3.
TEST_F(TSateily1DLGTest, CancelWritesTheMarkerAndKeepsTheNumbers) {
    const int result = Run([](TSateily1DLG& dialog) {
        dialog.Edit3->setText("5");
        dialog.PeruutaClick();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(name, "~");
    EXPECT_EQ(numbers[1], 0);
}

} // namespace
