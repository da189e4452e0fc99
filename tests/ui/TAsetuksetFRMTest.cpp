/*
 * Tests the settings dialog TAsetuksetFRM by opening it on one of its three pages over a fresh
 * project and running a script inside the modal loop. Each script inspects the widgets, edits them
 * and ends with OK or Cancel. The test then compares the project fields the dialog writes back:
 * a0, tau0, currency, the two b-factor flags, the picture storage mode and black-and-white
 * printing. ScriptedBoxes records every message box, so refusals are checked by text, caption and
 * flags. Expected strings come from the project's text tables through UiText, not from fixed
 * literals.
 */
#include "UiTesting.h"

#include "ui/TAsetuksetFRM.h"
#include "ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class SettingsDialog : public testing::Test {
protected:
    // Looks up the given row of the given group in the project's own texts, so expectations follow
    // whatever language tables the project carries.
    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }

    // Runs the dialog on a page; the script fills it and presses its buttons.
    int Run(int page, std::function<int(TAsetuksetFRM&)> script) {
        // The script is registered under the dialog's class name; when RunModal shows the dialog,
        // the script runs, and the int it returns becomes the dialog's result. The script is
        // captured by reference, which holds because it outlives this call.
        ScriptedDialogs dialogs;
        dialogs.Add("TAsetuksetFRM",
                    [&script](QDialog& dialog) { return script(static_cast<TAsetuksetFRM&>(dialog)); });
        // The page argument selects which of the three tabs (0 to 2) is shown.
        TAsetuksetFRM dialog(nullptr, data.get(), page);
        return RunModal(dialog);
    }

    // Each test starts from a new project. boxes collects every message box call made while it
    // lives.
    std::unique_ptr<KaikkiData> data = NewProject();
    ScriptedBoxes boxes;
};

TEST_F(SettingsDialog, ShowsOnlyTheChosenPage) {
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        Run(page, [&](TAsetuksetFRM& dialog) {
            EXPECT_EQ(dialog.windowTitle(), Text(342, 1));
            for (int sheet = 0; sheet < 3; ++sheet) {
                // All three tabs keep their titles from rows 2 to 4 of group 341, but only the
                // chosen one is visible.
                EXPECT_EQ(dialog.PageControl1->isTabVisible(sheet), sheet == page);
                EXPECT_EQ(dialog.PageControl1->tabText(sheet), Text(341, 2 + sheet));
            }
            EXPECT_EQ(dialog.PageControl1->currentIndex(), page);
            EXPECT_EQ(dialog.OKnappi->text(), Text(341, 12));
            dialog.CANCELnappiClick();
            return dialog.result();
        });
    }
}

TEST_F(SettingsDialog, CalculationPageShowsTheProject) {
    data->periods->a0 = 0.8125;
    data->currency = "SEK";
    data->bFactorVentilation = 0;
    Run(0, [&](TAsetuksetFRM& dialog) {
        // Stored numbers are shown with two decimals: a0 of 0.8125 appears as "0.81", and the
        // default tau0 of 15 as "15.00".
        EXPECT_EQ(dialog.ComboBox1->currentText(), "0.81");
        EXPECT_EQ(dialog.ComboBox2->currentText(), "15.00");
        EXPECT_EQ(dialog.HintaYksikkoCB->currentText(), "SEK");
        const int currencies = data->texts->RivienMaara(343);
        EXPECT_GT(currencies, 1);
        EXPECT_EQ(dialog.HintaYksikkoCB->count(), currencies);
        // The currency list holds every row of group 343, each cut to its first 19 characters, the
        // same limit that applies to the stored currency.
        for (int row = 1; row <= currencies; ++row)
            EXPECT_EQ(dialog.HintaYksikkoCB->itemText(row - 1), Text(343, row).left(19));
        EXPECT_TRUE(dialog.CheckBox1->isChecked());
        EXPECT_FALSE(dialog.CheckBox2->isChecked());
        // Untouched fields keep the stored values exactly, not their rounded display.
        dialog.OKnappiClick();
        return dialog.result();
    });
    EXPECT_EQ(data->periods->a0, 0.8125);
    EXPECT_EQ(data->periods->tau0, 15.0);
    EXPECT_EQ(data->currency, "SEK");
    EXPECT_EQ(data->bFactorVentilation, 0);
}

// Each refusal names its field by its label and leaves the dialog open and the project unchanged.
TEST_F(SettingsDialog, CalculationPageRefusals) {
    struct Case {
        QString a0;
        QString tau0;
        QString currency;
        int refusedLabel; // row of group 341, 0 when accepted
        double storedA0;
        double storedTau0;
    };
    // Accepted inputs show that a comma is a decimal point, that an empty a0 is stored as 0, and
    // that a leading space or plus is allowed. a0 must lie in 0..100 and tau0 must be above 0 and
    // at most 100; currency must be non-empty and on one line. The last case breaks all three
    // fields, yet only the a0 label is shown, so checking stops at the first failure in the order
    // a0, tau0, currency.
    const std::vector<Case> cases = {
        {"0,8", "28", "Euro", 0, 0.8, 28.0}, {"100", "100", "Euro", 0, 100.0, 100.0},
        {"", "16", "Euro", 0, 0.0, 16.0},    {" +1.5", "0.01", "Euro", 0, 1.5, 0.01},
        {"101", "16", "Euro", 7, 0, 0},      {"-1", "16", "Euro", 7, 0, 0},
        {"abc", "16", "Euro", 7, 0, 0},      {"nan", "16", "Euro", 7, 0, 0},
        {"1", "0", "Euro", 8, 0, 0},         {"1", "", "Euro", 8, 0, 0},
        {"1", "-5", "Euro", 8, 0, 0},        {"1", "100.5", "Euro", 8, 0, 0},
        {"1", "inf", "Euro", 8, 0, 0},       {"1", "16", "", 9, 0, 0},
        {"1", "16", "Eu\nro", 9, 0, 0},      {"101", "0", "", 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.a0 + " | " + c.tau0 + " | " + c.currency).toStdString());
        // Reset before each case, because accepted cases write into the project.
        data->periods->a0 = 1.0;
        data->periods->tau0 = 15.0;
        data->currency = "Euro";
        boxes.calls.clear();
        const int result = Run(0, [&](TAsetuksetFRM& dialog) {
            dialog.ComboBox1->setEditText(c.a0);
            dialog.ComboBox2->setEditText(c.tau0);
            dialog.HintaYksikkoCB->setEditText(c.currency);
            dialog.OKnappiClick();
            // A refused OK must leave the dialog open with nothing written; Cancel then closes it,
            // so the result is Rejected.
            if (c.refusedLabel != 0) {
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(data->periods->a0, 1.0);
                EXPECT_EQ(data->periods->tau0, 15.0);
                dialog.CANCELnappiClick();
            }
            return dialog.result();
        });
        if (c.refusedLabel == 0) {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_TRUE(boxes.calls.empty());
            EXPECT_DOUBLE_EQ(data->periods->a0, c.storedA0);
            EXPECT_DOUBLE_EQ(data->periods->tau0, c.storedTau0);
            continue;
        }
        EXPECT_EQ(result, QDialog::Rejected);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, Text(341, c.refusedLabel));
        EXPECT_EQ(boxes.calls[0].caption, Text(21, 2));
        EXPECT_EQ(boxes.calls[0].flags, 32);
        EXPECT_EQ(data->periods->a0, 1.0);
        EXPECT_EQ(data->periods->tau0, 15.0);
        EXPECT_EQ(data->currency, "Euro");
    }
}

TEST_F(SettingsDialog, CalculationPageStoresItsValues) {
    Run(0, [&](TAsetuksetFRM& dialog) {
        dialog.HintaYksikkoCB->setEditText("Swiss francs (CHF) per unit");
        dialog.CheckBox1->setChecked(false);
        dialog.CheckBox2->setChecked(false);
        dialog.OKnappiClick();
        return dialog.result();
    });
    // The edited currency is cut to 19 characters and the trailing space is kept: "Swiss francs
    // (CHF) " is exactly 19.
    EXPECT_EQ(data->currency, "Swiss francs (CHF) ");
    EXPECT_EQ(data->bFactorComponents, 0);
    EXPECT_EQ(data->bFactorVentilation, 0);

    Run(0, [&](TAsetuksetFRM& dialog) {
        dialog.HintaYksikkoCB->setEditText("€ ääkköset ja muuta pitkää tekstiä");
        dialog.CheckBox1->setChecked(true);
        dialog.OKnappiClick();
        return dialog.result();
    });
    // The cut counts characters, not bytes: the euro sign, a space and "ääkköset ja muuta" make
    // 19, although several of them are multi-byte in UTF-8.
    EXPECT_EQ(data->currency, "€ ääkköset ja muuta");
    EXPECT_EQ(data->bFactorComponents, 1);
}

TEST_F(SettingsDialog, CancelLeavesTheProjectUnchanged) {
    for (int page = 0; page < 3; ++page) {
        Run(page, [&](TAsetuksetFRM& dialog) {
            dialog.ComboBox1->setEditText("0.5");
            dialog.ComboBox2->setEditText("30");
            dialog.HintaYksikkoCB->setEditText("USD");
            dialog.CheckBox1->setChecked(false);
            dialog.CheckBox2->setChecked(false);
            dialog.MustaValkoTulostus->setChecked(true);
            dialog.CANCELnappiClick();
            return dialog.result();
        });
    }
    // These are the new project's defaults. Edits made on any of the three pages are dropped when
    // Cancel ends the dialog.
    EXPECT_EQ(data->periods->a0, 1.0);
    EXPECT_EQ(data->periods->tau0, 15.0);
    EXPECT_EQ(data->currency, UiText(*data->texts, 351, 4).toStdString());
    EXPECT_EQ(data->bFactorComponents, 1);
    EXPECT_EQ(data->bFactorVentilation, 1);
    EXPECT_EQ(data->blackAndWhite, 0);
}

// The second storage mode cannot be chosen here, but a project that has it keeps it.
TEST_F(SettingsDialog, UserInterfacePageKeepsThePictureStorageMode) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        data->pictureStorageMode = mode;
        Run(1, [&](TAsetuksetFRM& dialog) {
            // The second radio button stays disabled, but it still shows as checked when the
            // project holds mode 1, and OK writes that mode back unchanged.
            EXPECT_FALSE(dialog.RadioButton2->isEnabled());
            EXPECT_EQ(dialog.RadioButton2->isChecked(), mode == 1);
            EXPECT_EQ(dialog.RadioButton1->isChecked(), mode == 0);
            EXPECT_EQ(dialog.RadioButton1->text(), Text(341, 13));
            dialog.OKnappiClick();
            return dialog.result();
        });
        EXPECT_EQ(data->pictureStorageMode, mode);
    }
}

TEST_F(SettingsDialog, PrintingPageSetsBlackAndWhite) {
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked);
        Run(2, [&](TAsetuksetFRM& dialog) {
            // The loop depends on its order: the second pass opens on the value stored by the
            // first. The box therefore starts unchecked, then checked, which is always the
            // opposite of what the pass sets.
            EXPECT_EQ(dialog.MustaValkoTulostus->isChecked(), !checked);
            dialog.MustaValkoTulostus->setChecked(checked);
            dialog.OKnappiClick();
            return dialog.result();
        });
        EXPECT_EQ(data->blackAndWhite, checked ? 1 : 0);
    }
}

} // namespace
