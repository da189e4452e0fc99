/*
 * Tests drive the energy results window, TEnerKulForm, through its public handlers and fields, and
 * check what it shows. The first two tests fill the worksheet grid by hand and call one
 * calculation routine. The rest build a project with the EnergyWindowTesting helpers, open a
 * window on it and pick a subject or space. Each of those picks sets a combo box index and then
 * calls the matching change handler explicitly. The tests then compare worksheet rows, chart
 * series, legend, result text or widget geometry. Several tests edit the project after opening to
 * show when the window recalculates and when it keeps what it already shows.
 */
#include "EnergyWindowProject.h"
#include "EnergyWindowTesting.h"
#include "platform/StringGridView.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The target column and the columns A (3) and B (4) of rows 2 to 8 after one column operation on
// a worksheet whose rows are of kinds 11, 2, 1, 2, 2, none and 3.
struct ColumnCase {
    std::string name;
    // Column of operand B given to LaskeSarake; -1 in MoveWithoutB, where each result follows A
    // alone.
    int b;
    double factor;
    // Operation code 1 to 6. By the cases: 1 sum, 2 difference, 3 quotient, 4 product, 5 clamped
    // running sum, 6 A times factor with B ignored.
    int operation;
    // With 1, the operand cells of the taking-part rows (kinds 2 and 3) are emptied after use. The
    // expected A of MoveWithoutB and B of IntoColumnA show this; rows of kind 11, 1 and none keep
    // their cells.
    int clear;
    int target;
    // Expected columns 3 and 4 after the call; they are checked so that any clearing shows.
    std::vector<std::string> a;
    std::vector<std::string> bColumn;
    // Expected target column; rows that do not take part stay empty there.
    std::vector<std::string> result;
};

// Kind codes for column 1 of rows 2 to 8; by the results, only rows of kinds 2 and 3 get a value.
const std::vector<std::string> kKinds = {"11", "2", "1", "2", "2", "", "3"};
// An empty cell keeps the previous participating row's value; a blank reads as 0.
const std::vector<std::string> kA = {"5.000", "6.000", "100.000", "", "1.000", "9.000", " "};
// Row 8 of B is empty, so it reuses 4.000 from row 6: Sum gives 0 + 4 = 4.000 there. Row 5 holds
// 0.000, so the quotient 6 / 0 shows 999.999.
const std::vector<std::string> kB = {"5.000", "2.000", "1.000", "0.000", "4.000", "9.000", ""};

// Trace of Sum: row 3 gives 6 + 2 = 8; row 5 has empty A, so it reuses 6 from row 3, and 6 + 0 =
// 6; row 6 gives 1 + 4 = 5. In ClampedRunningSum rows 3, 5 and 6 give 4, 6 and 0 (1 − 4 clamps to
// 0), and the kind-3 row shows 4 + 6 + 0 = 10.
TEST(EnergyWorksheet, ColumnOperations) {
    const std::vector<ColumnCase> cases = {
        {"Sum", 4, 1.0, 1, 0, 5, kA, kB, {"", "8.000", "", "6.000", "5.000", "", "4.000"}},
        {"Difference", 4, 1.0, 2, 0, 5, kA, kB, {"", "4.000", "", "6.000", "-3.000", "", "-4.000"}},
        {"QuotientWith999Divisor",
         4,
         1.0,
         3,
         0,
         5,
         kA,
         kB,
         {"", "3.000", "", "999.999", "0.250", "", "0.000"}},
        {"Product", 4, 1.0, 4, 0, 5, kA, kB, {"", "12.000", "", "0.000", "4.000", "", "0.000"}},
        // Kind-2 rows: max(A - B, 0), summed; a subtotal or total row shows the sum so far.
        {"ClampedRunningSum", 4, 1.0, 5, 0, 5, kA, kB, {"", "4.000", "", "6.000", "0.000", "", "10.000"}},
        {"Factor", 4, 2.5, 6, 0, 5, kA, kB, {"", "15.000", "", "15.000", "2.500", "", "0.000"}},
        {"MoveWithoutB",
         -1,
         1.0,
         1,
         1,
         5,
         {"5.000", "", "100.000", "", "", "9.000", ""},
         kB,
         {"", "6.000", "", "6.000", "1.000", "", "0.000"}},
        {"IntoColumnA",
         4,
         1.0,
         1,
         1,
         3,
         {"5.000", "8.000", "100.000", "6.000", "5.000", "9.000", "4.000"},
         {"5.000", "", "1.000", "", "", "9.000", ""},
         {"5.000", "8.000", "100.000", "6.000", "5.000", "9.000", "4.000"}},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window per case, so cells emptied by a clearing case never reach the next case.
        TEnerKulForm form(nullptr, nullptr);
        for (int i = 0; i < 7; ++i) {
            form.StringGrid1.SetCell(1, 2 + i, kKinds[i]);
            form.StringGrid1.SetCell(3, 2 + i, kA[i]);
            form.StringGrid1.SetCell(4, 2 + i, kB[i]);
        }
        // The first argument, 3, is column A; B, factor, operation, clear flag and target come
        // from the case.
        form.LaskeSarake(3, c.b, c.factor, c.operation, c.clear, c.target);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(form.StringGrid1.Cell(3, 2 + i), c.a[i]) << "row " << 2 + i;
            EXPECT_EQ(form.StringGrid1.Cell(4, 2 + i), c.bColumn[i]) << "row " << 2 + i;
            EXPECT_EQ(form.StringGrid1.Cell(c.target, 2 + i), c.result[i]) << "row " << 2 + i;
        }
    }
}

// The utilisation factor written for each period of positive duration from the gain/loss ratios
// one column to its left, for a space whose parameter a is 3, above 50 or infinite.
TEST(EnergyWorksheet, GainUtilisationFactor) {
    struct Case {
        std::string name;
        bool withComponent; // H = 10 W/K and C = 300 Wh/K, so a = 1 + 30 / 15
        // Divisor in a = 1 + tau / tau0. With zero the factors become 1 for gamma up to 1 and 1 /
        // gamma above, as in Tau0Zero.
        double tau0;
        // Gain/loss ratios written to column 5 from row 3 on.
        std::vector<std::string> gammas;
        // Expected column 6. For a = 3, gamma 1 gives a / (a + 1) = 0.750 and gamma 0.5 gives (1 −
        // 0.125) / (1 − 0.0625) = 0.933. Zero and negative ratios give 1.000.
        std::vector<std::string> factors;
    };
    const std::vector<Case> cases = {
        {"AIs3",
         true,
         15.0,
         {"0.000", "1.000", "0.500", "2.000", "999.999", "-2.000"},
         {"1.000", "0.750", "0.933", "0.467", "0.001", "1.000"}},
        // No heat-loss coefficient: tau 1000 h, a = 67.7.
        {"AAbove50", false, 15.0, {"0.500", "1.000", "2.000", ""}, {"0.985", "0.985", "0.500", "1.000"}},
        {"Tau0Zero",
         true,
         0.0,
         {"0.500", "1.000", "2.000", "0.000", "-1.000"},
         {"1.000", "1.000", "0.500", "1.000", "1.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = NewProject();
        // One period of no duration among them: it gets no row.
        std::vector<Period> periods = {{"Zero", 0.0, 20.0, 0.0}};
        for (std::size_t i = 0; i < c.gammas.size(); ++i)
            periods.push_back({"P" + std::to_string(i + 1), 100.0, 20.0, 0.0});
        AddPeriods(*data, periods);
        data->periods->tau0 = c.tau0;
        AddSpace(*data, {.name = "S", .buildingVolume = 100.0, .heatCapacity = 2.9});
        if (c.withComponent)
            AddComponent(*data, {.name = "Wall", .u = 1.0, .area = 10.0, .heatCapacity = 3.6});
        auto form = OpenWindow(*data);

        // The factors start at row 3 and go to column 6, one right of the ratios in column 5.
        form->NykyinenRivi = 3;
        form->ArvoSarake = 6;
        for (std::size_t i = 0; i < c.gammas.size(); ++i)
            form->StringGrid1.SetCell(5, 3 + static_cast<int>(i), c.gammas[i]);
        form->LaskeHyodyntamisaste(-1);
        for (std::size_t i = 0; i < c.factors.size(); ++i)
            EXPECT_EQ(form->StringGrid1.Cell(6, 3 + static_cast<int>(i)), c.factors[i])
                << "gamma " << c.gammas[i];
        // The row counter ends one past the last written row, so the zero-duration period used
        // none.
        EXPECT_EQ(form->NykyinenRivi, 3 + static_cast<int>(c.gammas.size()));
    }
}

// The balance skips a period of no hours in every column, so the rows stay aligned.
TEST(EnergyWindow, PeriodOfNoDuration) {
    auto data = NewProject();
    const std::vector<Period> periods = {
        {"P1", 100.0, 20.0, 0.0}, {"Z", 0.0, 20.0, 0.0}, {"P3", 100.0, 20.0, 10.0}};
    AddPeriods(*data, periods);
    AddSpace(*data, {.name = "S", .floorArea = 100.0, .gainPerArea = 1.0});
    AddComponent(*data, {.name = "Wall", .u = 1.0, .area = 10.0});

    // Worked numbers: the wall's 10 W/K over 100 h at 20 K gives 20 kWh for P1 and 10 kWh at 10 K
    // for P3. Gains are 100 m2 × 1 W/m2 × 100 h = 10 kWh. With no heat capacity, gamma 0.5 gives
    // 0.667 and gamma 1 gives 0.5, so the need is 20 − 0.667 × 10 = 13.33.
    auto form = OpenWindow(*data, 2);
    EXPECT_EQ(
        Worksheet(*form),
        (std::vector<std::string>{
            Flags(5),
            Row("11", "Balance", {{3, "Losses [kWh]:"}, {4, "Gains [kWh]:"}, {5, "Eta"}, {6, "Need [kWh]:"}}),
            Row("2", "P1", {{3, "20.000"}, {4, "10.000"}, {5, "0.667"}, {6, "13.330"}}),
            Row("2", "P3", {{3, "10.000"}, {4, "10.000"}, {5, "0.500"}, {6, "5.000"}}),
            Row("3", "Internal total", {{3, "30.000"}, {4, "20.000"}, {5, " "}, {6, "18.330"}})}));
    // The bars take the need column, one bar per period of positive duration.
    EXPECT_EQ(BarPoints(form->Series2), (std::vector<double>{13.33, 5.0}));
    EXPECT_EQ(PeriodNames(*form), QStringList({"P1", "P3"}));

    // List position 3 shows losses by periods, again with no row for Z.
    form->CBmitatark->setCurrentIndex(3);
    form->CBmitatarkChange();
    EXPECT_EQ(Worksheet(*form), (std::vector<std::string>{
                                    Flags(3), Row("11", "Groups by periods", {{3, "[kWh]"}, {4, "[kWh]"}}),
                                    Row("2", "P1", {{3, "20.000"}}), Row("2", "P3", {{3, "10.000"}}),
                                    Row("4", "Components total", {{4, "30.000"}})}));
    EXPECT_EQ(BarPoints(form->Series2), (std::vector<double>{20.0, 10.0}));
}

// Component losses by group: the worksheet, the title and the pie's legend in every unit.
TEST(EnergyWindow, Units) {
    struct Case {
        std::string name;
        // Unit button handler, called through the member pointer on the open window.
        std::function<void(TEnerKulForm&)> button;
        // Position in the space list, set before the button so that its price is the one applied.
        int space;
        std::vector<std::string> values; // roofs, walls, windows, others, total
        std::string unitLabel;
        std::string title;
        QStringList legend;
    };
    const std::vector<Case> cases = {
        {"KWh",
         &TEnerKulForm::SBTNkwhClick,
         0,
         {"0.000", "30.000", "12.000", "0.000", "42.000"},
         "[kWh]",
         "Losses by group: 42.00 kWh",
         {"Walls  30 kWh", "Windows  12 kWh"}},
        // Shares change only the chart.
        {"Percent",
         &TEnerKulForm::SBTNprosClick,
         0,
         {"0.000", "30.000", "12.000", "0.000", "42.000"},
         "[kWh]",
         "Losses by group: 42.00 kWh",
         {"Walls  71.4 %", "Windows  28.6 %"}},
        {"Money",
         &TEnerKulForm::SBTNmkClick,
         0,
         {"0.000", "3.000", "1.200", "0.000", "4.200"},
         "[Euro]",
         "Losses by group: 4.20 Euro",
         {"Walls  3 Euro", "Windows  1.2 Euro"}},
        // Another space, another price.
        {"MoneyInOffice",
         &TEnerKulForm::SBTNmkClick,
         1,
         {"12.000", "0.000", "0.000", "0.000", "12.000"},
         "[Euro]",
         "Losses by group: 12.00 Euro",
         {"Roofs  12 Euro"}},
        {"MJ",
         &TEnerKulForm::SBTNjouleClick,
         0,
         {"0.000", "108.000", "43.200", "0.000", "151.200"},
         "[MJ]",
         "Losses by group: 151.20 MJ",
         {"Walls  108 MJ", "Windows  43.2 MJ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = TwoPeriodProject();
        auto form = OpenWindow(*data, 3, 1);
        form->CBmitkatilat->setCurrentIndex(c.space);
        form->CBmitkatilatChange();
        // Shares: 30 / 42 = 71.4 %. Money in space 0: 30 kWh becomes 3.000 Euro. MJ: 30 × 3.6 =
        // 108. The legend leaves out the groups whose value is zero.
        c.button(*form);

        // The unit label heads both value columns of the header row.
        const std::map<int, std::string> units = {{3, c.unitLabel}, {4, c.unitLabel}};
        EXPECT_EQ(Worksheet(*form),
                  (std::vector<std::string>{
                      Flags(3), Row("11", "Groups by groups", units), Row("1", "Component losses"),
                      Row("2", "Roofs:", {{3, c.values[0]}}), Row("2", "Walls:", {{3, c.values[1]}}),
                      Row("2", "Windows:", {{3, c.values[2]}}), Row("2", "Others:", {{3, c.values[3]}}),
                      Row("4", "Components total", {{4, c.values[4]}})}));
        EXPECT_EQ(form->chartTitle->text().toStdString(), c.title);
        QStringList legend;
        for (const PrintedLegend::Entry& entry : form->legendEntries())
            legend << entry.text;
        EXPECT_EQ(legend, c.legend);
    }
}

TEST(EnergyWindow, MoneyKeepsRatioAndFactor) {
    auto data = TwoPeriodProject();
    auto form = OpenWindow(*data, 2);
    // Loss and gain scale by the same price, so gamma and Eta stay as in kWh. The need is loss −
    // Eta × gain in Euro: 8.580 − 0.991 × 3.000 = 5.607, and 4.290 − 0.651 × 6.000 = 0.384.
    form->SBTNmkClick();
    EXPECT_EQ(form->SBTNmk->text(), "Euro");
    EXPECT_EQ(Worksheet(*form)[2], Row("2", "P1", {{3, "8.580"}, {4, "3.000"}, {5, "0.991"}, {6, "5.607"}}));
    EXPECT_EQ(Worksheet(*form)[3], Row("2", "P2", {{3, "4.290"}, {4, "6.000"}, {5, "0.651"}, {6, "0.384"}}));
}

// The list keeps its position, not its space.
TEST(EnergyWindow, SpaceListKeepsPosition) {
    auto data = NewProject();
    AddPeriods(*data, {{"P1", 100.0, 20.0, 0.0}});
    AddSpace(*data, {.name = "A", .price = 1.0});
    AddSpace(*data, {.name = "B", .price = 2.0});
    AddSpace(*data, {.name = "C", .price = 3.0});
    // A space of kind 2 is left out of the list, hence three entries.
    AddSpace(*data, {.name = "Cold", .kind = 2, .price = 4.0});
    auto form = OpenWindow(*data);
    ASSERT_EQ(form->CBmitkatilat->count(), 3);

    form->CBmitkatilat->setCurrentIndex(1);
    form->CBmitkatilatChange();
    // Position 1 holds B; ValittuTilaNro is 2 here, and slot 2 of Yksikkokertoimet takes B's
    // price.
    EXPECT_EQ(form->ValittuTilaNro, 2);
    EXPECT_EQ(form->Yksikkokertoimet[2], 2.0);

    // Removing A moves C into position 1, and the list keeps the position, so C and its price 3.0
    // are chosen.
    data->spaces->Poista(0);
    form->Paivita(data.get());
    EXPECT_EQ(form->CBmitkatilat->currentText(), "C");
    EXPECT_EQ(form->ValittuTilaNro, 2);
    EXPECT_EQ(form->Yksikkokertoimet[2], 3.0);

    // Only B stays listed, so the old position 1 falls back to the one entry, with ValittuTilaNro
    // 1.
    data->spaces->Poista(1);
    form->Paivita(data.get());
    EXPECT_EQ(form->CBmitkatilat->count(), 1);
    EXPECT_EQ(form->CBmitkatilat->currentText(), "B");
    EXPECT_EQ(form->ValittuTilaNro, 1);
    EXPECT_EQ(form->Yksikkokertoimet[2], 2.0);
}

TEST(EnergyWindow, RefreshWithNullAndWithProject) {
    {
        TEnerKulForm form(nullptr, nullptr);
        form.show();
        // A refresh with no project on a window without one leaves the worksheet empty and shows
        // the placeholder text.
        form.Paivita(nullptr);
        EXPECT_TRUE(Worksheet(form).empty());
        EXPECT_EQ(form.RichEdit1->toPlainText(), "NO TEXT");
    }
    auto data = TwoPeriodProject();
    TEnerKulForm form(nullptr, data.get());
    form.show();
    // Until a refresh gives the project, the window holds no tables.
    EXPECT_TRUE(Worksheet(form).empty());
    EXPECT_EQ(form.RichEdit1->toPlainText(), "No project yet");

    form.Paivita(data.get());
    // Column 5 is the sum of columns 3 and 4: 28 + 57.8 = 85.8.
    EXPECT_EQ(Worksheet(form)[2], Row("2", "P1", {{3, "28.000"}, {4, "57.800"}, {5, "85.800"}}));

    // Null works on the project held, as it is now.
    const double u = 1.5;
    // Field 0 of component record 1 goes to 1.5; only the loss column changes, to 68, and the sum
    // follows to 125.8.
    data->components->MuutaKentta(1, 0, nullptr, &u, nullptr);
    form.Paivita(nullptr);
    EXPECT_EQ(Worksheet(form)[2], Row("2", "P1", {{3, "68.000"}, {4, "57.800"}, {5, "125.800"}}));

    // Choosing what is already chosen does not refresh.
    const double u2 = 0.5;
    data->components->MuutaKentta(1, 0, nullptr, &u2, nullptr);
    // The handlers are called with the selection unchanged, so the second edit (u2) does not reach
    // the worksheet.
    form.CBmitatarkChange();
    form.CBmitkatilatChange();
    form.SBpilaritClick();
    EXPECT_EQ(Worksheet(form)[2], Row("2", "P1", {{3, "68.000"}, {4, "57.800"}, {5, "125.800"}}));
}

TEST(EnergyWindow, CloseMinimisesUntilFreed) {
    auto data = TwoPeriodProject();
    QPointer<TEnerKulForm> form = new TEnerKulForm(nullptr, data.get());
    form->show();
    form->Paivita(data.get());
    // Closing is refused and the window is minimised instead; the calculation object stays.
    EXPECT_FALSE(form->close());
    // Runs any pending deleteLater, so a destroyed window would clear the QPointer before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isMinimized());
    EXPECT_NE(form->calculation, nullptr);

    // With the flag set, close is accepted and the window is destroyed.
    form->VapautaSuljettaessa = 1;
    EXPECT_TRUE(form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST(EnergyWindow, CloseInsideTheFrame) {
    auto data = TwoPeriodProject();
    QMdiArea area;
    auto* form = new TEnerKulForm(nullptr, data.get());
    QPointer<QMdiSubWindow> frame = area.addSubWindow(form);
    QPointer<TEnerKulForm> child = form;
    area.show();
    frame->show();
    form->Paivita(data.get());

    // Inside a QMdiArea the frame's close minimises the frame instead of freeing the form.
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frame && child);
    EXPECT_TRUE(frame->isMinimized());

    // The flag goes on the form, yet closing the frame now frees both frame and form.
    child->VapautaSuljettaessa = 1;
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frame);
    EXPECT_FALSE(child);
}

// One entry per text block; true when the block's character colour is pure blue (0, 0, 255).
std::vector<bool> BlueLines(const TEnerKulForm& form) {
    std::vector<bool> blue;
    for (QTextBlock block = form.RichEdit1->document()->begin(); block.isValid(); block = block.next())
        blue.push_back(block.charFormat().foreground().color() == QColor(0, 0, 255));
    return blue;
}

TEST(EnergyWindow, ResultText) {
    auto data = TwoPeriodProject();
    auto form = OpenWindow(*data, 0, 1);
    // Totals add up: 42 + 86.7 = 128.70 kWh, and natural 51 + mechanical 35.7 = 86.7.
    EXPECT_EQ(ResultLines(*form), (std::vector<std::string>{"Home, Heat losses:",
                                                            " ",
                                                            "Losses by groups\t[kWh]\t[kWh]",
                                                            " ",
                                                            "Component losses",
                                                            "Roofs:\t0.000\t",
                                                            "Walls:\t30.000\t",
                                                            "Windows:\t12.000\t",
                                                            "Others:\t0.000\t",
                                                            " ",
                                                            "Components total\t\t42.000",
                                                            " ",
                                                            "Ventilation losses",
                                                            "Natural\t51.000\t",
                                                            "Mechanical\t35.700\t",
                                                            "Ventilation total\t\t86.700",
                                                            " ",
                                                            " ",
                                                            "Total\t128.70 kWh",
                                                            "Per floor area\t2.57 (kWh)/m2 of floor",
                                                            "Per volume\t0.64 (kWh)/m3 of volume"}));
    // Blue marks the header, the group titles, the total lines and the blank lines next to them,
    // by index into the result lines.
    std::vector<bool> blue(21, false);
    for (int line : {2, 3, 4, 9, 10, 11, 12, 15, 16})
        blue[line] = true;
    EXPECT_EQ(BlueLines(*form), blue);
    QList<qreal> stops;
    for (const QTextOption::Tab& tab : form->RichEdit1->document()->begin().blockFormat().tabPositions())
        stops << tab.position;
    // Points, placed for the screen.
    const double pixels = form->RichEdit1->logicalDpiX() / 72.0;
    // The tab stops go from 120 to 720 points in steps of 100, each scaled to pixels.
    EXPECT_EQ(stops, QList<qreal>({120 * pixels, 220 * pixels, 320 * pixels, 420 * pixels, 520 * pixels,
                                   620 * pixels, 720 * pixels}));

    // Black and white: no blue. A space without floor area and volume: only the total line.
    data->blackAndWhite = 1;
    form->CBmitkatilat->setCurrentIndex(1);
    form->CBmitkatilatChange();
    form->Paivita(data.get());
    EXPECT_EQ(form->Varillinen, 0);
    EXPECT_EQ(BlueLines(*form), std::vector<bool>(ResultLines(*form).size(), false));
    // Space 1 has no floor area or volume, so the text ends at the total line.
    EXPECT_EQ(ResultLines(*form).back(), "Total\t111.00 kWh");
    EXPECT_EQ(ResultLines(*form).front(), "Office, Heat losses:");
}

// Titles, activity and legend of the series follow the subject and the chart kind; subjects
// that name no titles keep the last ones.
TEST(EnergyWindow, SeriesSetUp) {
    struct Case {
        int position;
        // 1 picks the pie, through SBPiirasClick; 2 the bars, through SBpilaritClick.
        int kind;
        QString series2;
        QString series3;
        bool balance; // Series3 in the bars, both in the legend, no marks
    };
    const std::vector<Case> cases = {
        {0, 2, "Components", "Ventilation", true},      {1, 2, "Solar", "Internal", true},
        {2, 2, "Heating need", "Utilised gains", true}, {12, 2, "Heating", "Hot water", true},
        {3, 2, "Heating", "Hot water", false},          {9, 2, "Heating", "Hot water", false},
        {0, 1, "Components", "Ventilation", true},      {5, 1, "Components", "Ventilation", false},
    };
    auto data = TwoPeriodProject();
    auto form = OpenWindow(*data);
    // All cases run in order on one window. Positions 3 and 9 name no titles, so they keep
    // "Heating" and "Hot water" from position 12, just before them.
    for (const Case& c : cases) {
        // Position and kind as one number, e.g. 122 for position 12 with bars.
        SCOPED_TRACE(c.position * 10 + c.kind);
        form->CBmitatark->setCurrentIndex(c.position);
        form->CBmitatarkChange();
        if (c.kind == 1)
            form->SBPiirasClick();
        else
            form->SBpilaritClick();
        EXPECT_EQ(form->Series2->label(), c.series2);
        EXPECT_EQ(form->Series3->label(), c.series3);
        EXPECT_EQ(form->Series1->isVisible(), c.kind == 1);
        EXPECT_EQ(form->barSeries->isVisible(), c.kind == 2);
        // In a balance Series3 joins the bars and the marks hide; otherwise only marks show, with
        // an empty legend.
        EXPECT_EQ(form->barSeries->barSets().contains(form->Series3), c.balance);
        EXPECT_EQ(form->barMarks->isVisible(), !c.balance);
        if (c.kind == 2) {
            QStringList legend;
            for (const PrintedLegend::Entry& entry : form->legendEntries())
                legend << entry.text;
            EXPECT_EQ(legend, c.balance ? QStringList({c.series2, c.series3}) : QStringList());
        }
    }
}

TEST(EnergyWindow, WorksheetGrowsAndKeepsItsSize) {
    auto data = NewProject();
    AddPeriods(*data, {{"P1", 100.0, 20.0, 0.0}});
    AddSpace(*data, {.name = "S"});
    // Thirty walls of 1 W/K, each losing 2 kWh over the period (2 × 30 = 60 in the group total).
    for (int i = 1; i <= 30; ++i)
        AddComponent(*data, {.name = "Wall " + std::to_string(i), .u = 1.0, .area = 1.0});
    auto form = OpenWindow(*data, 5, 1);

    // The worksheet grows to 42 rows; column 0 numbers the rows from 0 at row 1, so row 41 reads
    // "40".
    EXPECT_EQ(form->TaulukonRivit, 42);
    EXPECT_EQ(form->StringGrid1.RowCount(), 42);
    EXPECT_EQ(form->StringGrid1.Cell(0, 41), "40");
    const std::vector<std::string> rows = Worksheet(*form);
    ASSERT_EQ(rows.size(), 34u);
    EXPECT_EQ(rows[3], Row("2", "Wall 1", {{3, "2.000"}}));
    EXPECT_EQ(rows[33], Row("3", "Group total", {{4, "60.000"}}));

    // The hidden page shows the worksheet as it stands.
    EXPECT_EQ(form->gridView->model()->rowCount(), 42);
    EXPECT_EQ(form->gridView->model()->index(4, 2).data().toString(), "Wall 1");
    EXPECT_TRUE(form->gridView->isColumnHidden(1));

    // A refresh with no project keeps the 42 rows and their contents, rather than shrinking the
    // grid.
    form->Paivita(nullptr);
    EXPECT_EQ(form->StringGrid1.RowCount(), 42);
    EXPECT_EQ(Worksheet(*form), rows);
}

TEST(EnergyWindow, FirstShowAndCaptions) {
    auto data = TwoPeriodProject();
    TEnerKulForm form(nullptr, data.get());
    form.show();
    EXPECT_EQ(form.windowTitle(), "Energy results");
    EXPECT_EQ(form.Label1->text(), "Subject");
    EXPECT_EQ(form.Label2->text(), "Space");
    EXPECT_EQ(form.PageControl1->tabText(1), "Text");
    EXPECT_EQ(form.SBTNpros->toolTip(), "%");
    EXPECT_EQ(form.SBTNpros->statusTip(), "As shares");
    EXPECT_EQ(form.SBpilarit->toolTip(), "Periods");
    EXPECT_EQ(form.SBpilarit->statusTip(), "By periods");
    EXPECT_EQ(form.jotain1->title(), "Results");
    EXPECT_EQ(form.Leikkaakuvaleikepydlle1->text(), "Copy chart");
    ASSERT_EQ(form.CBmitatark->count(), 13);
    EXPECT_EQ(form.CBmitatark->itemText(10), "Hot water");
    EXPECT_EQ(form.CBmitatark->currentIndex(), 0);
    EXPECT_FALSE(form.PageControl1->isTabVisible(2));
    EXPECT_FALSE(form.PageControl1->isTabVisible(3));
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    // Column 1 and row 1 have zero size, so the kind codes and the flag row do not show.
    EXPECT_EQ(form.StringGrid1.ColWidth(0), 25);
    EXPECT_EQ(form.StringGrid1.ColWidth(1), 0);
    EXPECT_EQ(form.StringGrid1.ColWidth(2), 150);
    EXPECT_EQ(form.StringGrid1.ColWidth(3), 100);
    EXPECT_EQ(form.StringGrid1.RowHeight(1), 0);

    // The list position maps onto the subject code.
    for (const auto& [position, subject] :
         std::vector<std::pair<int, int>>{{10, 12}, {11, 10}, {12, 11}, {9, 9}}) {
        form.CBmitatark->setCurrentIndex(position);
        form.CBmitatarkChange();
        EXPECT_EQ(form.Tarkastelukohde, subject);
    }
}

TEST(EnergyWindow, TopPanelLayout) {
    TEnerKulForm form(nullptr, nullptr);
    // At 500 px the two combos share the width: 4 + 244 + 4 = 252 for the second combo, and 252 +
    // 244 + 4 = 500. Each label sits 4 px right of its combo.
    form.Panel1->resize(500, 49);
    form.Panel1Resize();
    EXPECT_EQ(form.CBmitatark->x(), 4);
    EXPECT_EQ(form.CBmitatark->width(), 244);
    EXPECT_EQ(form.CBmitkatilat->x(), 252);
    EXPECT_EQ(form.CBmitkatilat->width(), 244);
    EXPECT_EQ(form.Label1->x(), 8);
    EXPECT_EQ(form.Label2->x(), 256);

    // At 40 px the combos keep 244 px and their places instead of shrinking.
    form.Panel1->resize(40, 49);
    form.Panel1Resize();
    EXPECT_EQ(form.CBmitatark->width(), 244);
    EXPECT_EQ(form.CBmitkatilat->x(), 252);
}

} // namespace
