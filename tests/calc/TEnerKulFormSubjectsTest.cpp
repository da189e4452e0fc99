// Every subject with both chart kinds on the two-period project: the worksheet cell by cell, the
// chart title and the chart's points.
#include "EnergyWindowProject.h"
#include "EnergyWindowTesting.h"

#include <gtest/gtest.h>

namespace {

using Points = std::vector<std::pair<std::string, double>>;

// One expected view of a subject in one chart kind. Rows are the worksheet lines as Flags and Row
// build them, pie lists each slice's label and value, and series2 and series3 hold the bar values
// per period, each left empty where the kind draws none.
struct SubjectCase {
    std::string name;
    int position; // in the subject list
    int kind;     // 1 by groups, 2 by periods
    std::vector<std::string> rows;
    std::string title;
    Points pie;
    std::vector<double> series2;
    std::vector<double> series3;
};

// gtest prints a parameter with this. Printing only the name keeps failure messages short instead
// of dumping every row.
void PrintTo(const SubjectCase& c, std::ostream* out) {
    *out << c.name;
}

// Column 3 and column 4 both say "[kWh]" in the heading rows of views with one value per line.
const std::map<int, std::string> kUnits = {{3, "[kWh]"}, {4, "[kWh]"}};

// Builds a group view by groups: flags, heading, the group's name, its item rows, then a total row
// with the total in column 4. An empty items list gives just the name and total rows, as for a
// group with nothing in this space.
std::vector<std::string> OneGroupByGroups(const std::string& group, const std::vector<std::string>& items,
                                          const std::string& total) {
    std::vector<std::string> rows = {Flags(3), Row("11", "Group by groups", kUnits), Row("1", group + ":")};
    rows.insert(rows.end(), items.begin(), items.end());
    rows.push_back(Row("3", "Group total", {{4, total}}));
    return rows;
}

// Builds a by-periods view with one value per period in column 3 and the total in column 4. The
// row code of the total is passed in because the cases use "4" for component totals and "3" for
// the others.
std::vector<std::string> ByPeriods(const std::string& heading, const std::string& p1, const std::string& p2,
                                   const std::string& totalKind, const std::string& totalName,
                                   const std::string& total) {
    return {Flags(3), Row("11", heading, kUnits), Row("2", "P1", {{3, p1}}), Row("2", "P2", {{3, p2}}),
            Row(totalKind, totalName, {{4, total}})};
}

const std::vector<std::string> kBalanceRows = {
    Flags(5),
    Row("11", "Balance", {{3, "Losses [kWh]:"}, {4, "Gains [kWh]:"}, {5, "Eta"}, {6, "Need [kWh]:"}}),
    Row("2", "P1", {{3, "85.800"}, {4, "30.000"}, {5, "0.991"}, {6, "56.070"}}),
    Row("2", "P2", {{3, "42.900"}, {4, "60.000"}, {5, "0.651"}, {6, "3.840"}}),
    Row("3", "Internal total", {{3, "128.700"}, {4, "90.000"}, {5, " "}, {6, "59.910"}})};

const std::vector<std::string> kPurchaseRows = {
    Flags(3), Row("11", "Purchase", {{3, "Heating [kWh]:"}, {4, "Water [kWh]:"}}),
    Row("2", "P1", {{3, "70.088"}, {4, "7.258"}, {5, "0.991"}}),
    Row("2", "P2", {{3, "4.800"}, {4, "14.514"}, {5, "0.651"}}),
    Row("3", "Hot water total", {{3, "74.887"}, {4, "21.771"}, {5, "0.651"}})};

// Positions 0 to 12 of the subject list, each in both kinds. The totals agree across subjects:
// losses 128.7 = components 42 + ventilation 86.7, per period 28 + 57.8 = 85.8 and 14 + 28.9 =
// 42.9, which are the balance losses. Gains are 30 solar + 60 internal = 90, electricity 15 + 9 =
// 24, and hot water 5.806 + 11.611 = 17.417. Groups with no share get no pie slice.
const std::vector<SubjectCase> kCases = {
    {"LossesByGroups",
     0,
     1,
     {Flags(3), Row("11", "Losses by groups", kUnits), Row("1", "Component losses"),
      Row("2", "Roofs:", {{3, "0.000"}}), Row("2", "Walls:", {{3, "30.000"}}),
      Row("2", "Windows:", {{3, "12.000"}}), Row("2", "Others:", {{3, "0.000"}}),
      Row("4", "Components total", {{4, "42.000"}}), Row("1", "Ventilation losses"),
      Row("2", "Natural", {{3, "51.000"}}), Row("2", "Mechanical", {{3, "35.700"}}),
      Row("3", "Ventilation total", {{4, "86.700"}})},
     "Heat losses: 128.70 kWh",
     {{"Walls", 30.0}, {"Windows", 12.0}, {"Natural", 51.0}, {"Mechanical", 35.7}},
     {},
     {}},
    {"LossesByPeriods",
     0,
     2,
     {Flags(4), Row("11", "Losses by periods", {{3, "Comp [kWh]:"}, {4, "Vent [kWh]:"}, {5, "Sum [kWh]:"}}),
      Row("2", "P1", {{3, "28.000"}, {4, "57.800"}, {5, "85.800"}}),
      Row("2", "P2", {{3, "14.000"}, {4, "28.900"}, {5, "42.900"}}),
      Row("3", "Ventilation total", {{3, "42.000"}, {4, "86.700"}, {5, "128.700"}})},
     "Heat losses: 128.70 kWh",
     {},
     {28.0, 14.0},
     {57.8, 28.9}},
    {"GainsByGroups",
     1,
     1,
     {Flags(3), Row("11", "Gains by groups", kUnits), Row("2", "Window S", {{3, "30.000"}}),
      Row("3", "Solar total", {{4, "30.000"}}), Row("2", "Internal gains", {{3, "60.000"}}),
      Row("3", "Internal total", {{4, "60.000"}})},
     "Heat gains: 90.00 kWh",
     {{"Window S:", 30.0}, {"Internal gains", 60.0}},
     {},
     {}},
    {"GainsByPeriods",
     1,
     2,
     {Flags(4),
      Row("11", "Gains by periods", {{3, "Solar [kWh]:"}, {4, "Internal [kWh]:"}, {5, "Sum [kWh]:"}}),
      Row("2", "P1", {{3, "10.000"}, {4, "20.000"}, {5, "30.000"}}),
      Row("2", "P2", {{3, "20.000"}, {4, "40.000"}, {5, "60.000"}}),
      Row("3", "Internal total", {{3, "30.000"}, {4, "60.000"}, {5, "90.000"}})},
     "Heat gains: 90.00 kWh",
     {},
     {10.0, 20.0},
     {20.0, 40.0}},
    {"BalanceByGroups",
     2,
     1,
     kBalanceRows,
     "Heat balance: 59.91 kWh",
     {{"Need", 59.91}, {"Utilised", 68.79}},
     {},
     {}},
    {"BalanceByPeriods", 2, 2, kBalanceRows, "Heat balance: 59.91 kWh", {}, {56.07, 3.84}, {29.73, 39.06}},
    {"ComponentGroupsByGroups",
     3,
     1,
     {Flags(3), Row("11", "Groups by groups", kUnits), Row("1", "Component losses"),
      Row("2", "Roofs:", {{3, "0.000"}}), Row("2", "Walls:", {{3, "30.000"}}),
      Row("2", "Windows:", {{3, "12.000"}}), Row("2", "Others:", {{3, "0.000"}}),
      Row("4", "Components total", {{4, "42.000"}})},
     "Losses by group: 42.00 kWh",
     {{"Walls", 30.0}, {"Windows", 12.0}},
     {},
     {}},
    {"ComponentGroupsByPeriods",
     3,
     2,
     ByPeriods("Groups by periods", "28.000", "14.000", "4", "Components total", "42.000"),
     "Losses by group: 42.00 kWh",
     {},
     {28.0, 14.0},
     {}},
    // A group whose only component is in another space.
    {"RoofsByGroups", 4, 1, OneGroupByGroups("Roofs", {}, "0.000"), "Roof losses: 0.00 kWh", {}, {}, {}},
    {"RoofsByPeriods",
     4,
     2,
     ByPeriods("Group by periods", "0.000", "0.000", "4", "Components total", "0.000"),
     "Roof losses: 0.00 kWh",
     {},
     {0.0, 0.0},
     {}},
    {"WallsByGroups",
     5,
     1,
     OneGroupByGroups("Walls", {Row("2", "Wall A of the living room, nor", {{3, "30.000"}})}, "30.000"),
     "Wall losses: 30.00 kWh",
     {{"Wall A of the living room, nor:", 30.0}},
     {},
     {}},
    {"WallsByPeriods",
     5,
     2,
     ByPeriods("Group by periods", "20.000", "10.000", "4", "Components total", "30.000"),
     "Wall losses: 30.00 kWh",
     {},
     {20.0, 10.0},
     {}},
    // A group without components.
    {"BaseFloorsByGroups",
     6,
     1,
     OneGroupByGroups("Base floors", {}, "0.000"),
     "Base floor losses: 0.00 kWh",
     {},
     {},
     {}},
    {"BaseFloorsByPeriods",
     6,
     2,
     ByPeriods("Group by periods", "0.000", "0.000", "4", "Components total", "0.000"),
     "Base floor losses: 0.00 kWh",
     {},
     {0.0, 0.0},
     {}},
    {"WindowsByGroups",
     7,
     1,
     OneGroupByGroups("Windows", {Row("2", "Window S", {{3, "12.000"}})}, "12.000"),
     "Window losses: 12.00 kWh",
     {{"Window S:", 12.0}},
     {},
     {}},
    {"WindowsByPeriods",
     7,
     2,
     ByPeriods("Group by periods", "8.000", "4.000", "4", "Components total", "12.000"),
     "Window losses: 12.00 kWh",
     {},
     {8.0, 4.0},
     {}},
    // The only other component has no temperature group.
    {"OthersByGroups", 8, 1, OneGroupByGroups("Others", {}, "0.000"), "Other losses: 0.00 kWh", {}, {}, {}},
    {"OthersByPeriods",
     8,
     2,
     ByPeriods("Group by periods", "0.000", "0.000", "4", "Components total", "0.000"),
     "Other losses: 0.00 kWh",
     {},
     {0.0, 0.0},
     {}},
    {"VentilationByGroups",
     9,
     1,
     {Flags(3), Row("11", "Air by groups", kUnits), Row("1", "Ventilation losses"), Row("1", "Natural"),
      Row("2", "Nat", {{3, "51.000"}}), Row("1", "Mechanical"), Row("2", "Mech", {{3, "35.700"}}),
      Row("3", "Ventilation total", {{4, "86.700"}})},
     "Ventilation: 86.70 kWh",
     {{"Nat", 51.0}, {"Mech", 35.7}},
     {},
     {}},
    {"VentilationByPeriods",
     9,
     2,
     ByPeriods("Air by periods", "57.800", "28.900", "3", "Ventilation total", "86.700"),
     "Ventilation: 86.70 kWh",
     {},
     {57.8, 28.9},
     {}},
    {"HotWaterByGroups",
     10,
     1,
     {Flags(3), Row("11", "Hot water by groups", kUnits), Row("1", "Hot water"),
      Row("2", "DHW", {{3, "17.417"}}), Row("3", "Hot water total", {{4, "17.417"}}),
      Row("4", "Hot water total", {{4, "17.417"}})},
     "Hot water: 17.42 kWh",
     {{"DHW", 17.41666666666667}},
     {},
     {}},
    {"HotWaterByPeriods",
     10,
     2,
     ByPeriods("Hot water by periods", "5.806", "11.611", "3", "Hot water total", "17.417"),
     "Hot water: 17.42 kWh",
     {},
     {5.805555555555556, 11.61111111111111},
     {}},
    {"ElectricityByGroups",
     11,
     1,
     {Flags(3), Row("11", "Electricity by groups", kUnits), Row("1", "Fans"),
      Row("2", "Mech", {{3, "15.000"}}), Row("3", "Set total", {{4, "15.000"}}), Row("1", "Devices"),
      Row("2", "Lamp", {{3, "9.000"}}), Row("3", "Set total", {{4, "9.000"}}),
      Row("4", "Electricity total", {{4, "24.000"}})},
     "Electricity: 24.00 kWh",
     {{"Mech", 15.0}, {"Lamp", 9.0}},
     {},
     {}},
    {"ElectricityByPeriods",
     11,
     2,
     ByPeriods("Electricity by periods", "8.000", "16.000", "3", "Electricity total", "24.000"),
     "Electricity: 24.00 kWh",
     {},
     {8.0, 16.0},
     {}},
    {"PurchaseByGroups",
     12,
     1,
     kPurchaseRows,
     "Energy to buy: 96.66 kWh",
     {{"Buy heating", 74.888}, {"Buy water", 21.772}},
     {},
     {}},
    {"PurchaseByPeriods",
     12,
     2,
     kPurchaseRows,
     "Energy to buy: 96.66 kWh",
     {},
     {70.088, 4.8},
     {7.258, 14.514}},
};

// The fixture keeps no state; each case opens its own project and window.
class SubjectTest : public testing::TestWithParam<SubjectCase> {};

TEST_P(SubjectTest, WorksheetTitleAndPoints) {
    const SubjectCase& c = GetParam();
    auto data = TwoPeriodProject();
    auto form = OpenWindow(*data, c.position, c.kind);

    // The whole worksheet is compared at once, flag line included, so an extra, missing or
    // reordered row fails.
    EXPECT_EQ(Worksheet(*form), c.rows);
    EXPECT_EQ(form->chartTitle->text().toStdString(), c.title);

    const Points pie = PiePoints(*form);
    // The sizes are checked first, so a missing slice or bar fails here before any indexing past
    // the end.
    ASSERT_EQ(pie.size(), c.pie.size());
    for (std::size_t i = 0; i < pie.size(); ++i) {
        EXPECT_EQ(pie[i].first, c.pie[i].first);
        EXPECT_NEAR(pie[i].second, c.pie[i].second, 1e-9) << pie[i].first;
    }
    const std::vector<double> series2 = BarPoints(form->Series2);
    const std::vector<double> series3 = BarPoints(form->Series3);
    ASSERT_EQ(series2.size(), c.series2.size());
    ASSERT_EQ(series3.size(), c.series3.size());
    for (std::size_t i = 0; i < series2.size(); ++i)
        EXPECT_NEAR(series2[i], c.series2[i], 1e-9);
    for (std::size_t i = 0; i < series3.size(); ++i)
        EXPECT_NEAR(series3[i], c.series3[i], 1e-9);
    // Only bars by periods have a period axis; every kind 1 case expects empty bar series.
    if (c.kind == 2) {
        EXPECT_EQ(PeriodNames(*form), QStringList({"P1", "P2"}));
    }
}

// Names each test after its case, for example HotWaterByPeriods, so case names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EnergyWindow, SubjectTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SubjectCase>& info) { return info.param.name; });

} // namespace
