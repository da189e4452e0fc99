/*
 * Exercises the component data window, which lists a space's components by group with U, area,
 * count and an optional b column, or their prices, masses or heat capacities, and in mode 5 adds
 * the ventilation rows. House builds the project; Open shows the window, refreshes it and selects
 * quantity and space through the change handlers; Lines of YhdKarvoRE is then compared with the
 * expected text. Expected figures are per-unit value x area x count summed per group, then means
 * per component area, per floor and per volume. Other tests cover refresh edge cases, captions and
 * tab stops, panel layout, the clipboard, closing and printing.
 */
#include "calc/TYhdKarvoForm.h"
#include "ResultWindowProject.h"
#include "calc/TEnergiaLaskenta.h"
#include "calc/TQRkeskiarvoU.h"
#include "platform/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

using namespace resultwins;

namespace {

// A rule of 43 equals signs separates the sums from the mean lines in every mode.
const std::string kEquals(43, '=');
// The group heading expected above the Chimney in the Garage listing, exactly as the window writes
// it.
const std::string kHeading5 =
    "Other components of the building envelope: hatches, chimneys, ducts and the li";

// ThreeSpaces with the components of Home (a roof; two walls, the first next to the Garage, b =
// 30 / (10 + 30) = 0.75; a window; a hatch without a temperature group) and of the Garage (a wall
// and a chimney, both without a temperature group).
std::unique_ptr<KaikkiData> House() {
    auto data = ThreeSpaces();
    AddComponentRow(*data, {.name = "Roof",
                            .group = 1,
                            .u = 0.2,
                            .area = 50.0,
                            .mass = 300.0,
                            .price = 40.0,
                            .heatCapacity = 20.0});
    AddComponentRow(*data, {.name = "Wall of twenty chars",
                            .u = 0.5,
                            .area = 20.0,
                            .mass = 100.0,
                            .price = 30.0,
                            .heatCapacity = 50.0,
                            .neighbour = 2});
    AddComponentRow(*data, {.name = "Wall of twenty-one ch",
                            .u = 0.25,
                            .area = 10.0,
                            .mass = 200.0,
                            .price = 10.0,
                            .count = 2.0,
                            .heatCapacity = 10.0});
    AddComponentRow(*data, {.name = "Window",
                            .group = 4,
                            .u = 1.0,
                            .area = 2.0,
                            .mass = 20.0,
                            .price = 200.0,
                            .count = 3.0,
                            .heatCapacity = 1.0});
    AddComponentRow(*data, {.name = "Hatch", .group = 5, .u = 3.0, .temperatureGroup = 0});
    AddComponentRow(*data,
                    {.name = "Garage wall", .u = 1.0, .area = 30.0, .space = 2, .temperatureGroup = -1});
    // The Chimney has no area set yet is listed with 1.00 m2 and 1.00 kpl; with U 0 it adds to the
    // area sum, 30 + 1 = 31 m2, but not to the heat loss.
    AddComponentRow(*data, {.name = "Chimney", .group = 5, .u = 0.0, .space = 2, .temperatureGroup = -1});
    return data;
}

// Shown, refreshed with the project, at quantity list position `paikka` and space list position
// `tila`, both chosen through the handlers.
std::unique_ptr<TYhdKarvoForm> Open(KaikkiData& data, int paikka = 0, int tila = 0) {
    auto form = std::make_unique<TYhdKarvoForm>(nullptr, &data);
    form->show();
    form->Paivita(&data);
    // Each handler is called right after its index is set, so the quantity takes effect before the
    // space.
    form->CBmitatark->setCurrentIndex(paikka);
    form->CBmitatarkChange();
    form->CBmitkatilat->setCurrentIndex(tila);
    form->CBmitkatilatChange();
    return form;
}

void SetSpaceValue(KaikkiData& data, int tila, int kentta, double arvo) {
    // Only the number pointer is passed, so only a numeric value is written to field kentta of
    // space row tila; the tests' figures show field 6 as the volume and field 7 as a capacity per
    // cubic metre.
    data.spaces->MuutaKentta(tila, kentta, nullptr, &arvo, nullptr);
}

// Lines 4 to 21 of Home in modes 1 and 5 with the b column.
const std::vector<std::string> kHomeWithB = {
    "Roofs:",
    "Roof\t0.20 W/m2K\t50.00 m2\t1.00 kpl\t1.00\t10.00 W/K",
    "\t\t========\t\t\t========",
    "Group sum\t\t50.00 m2\t\t\t10.00 W/K",
    " ",
    "Walls:",
    "Wall of twenty chars\t0.50 W/m2K\t20.00 m2\t1.00 kpl\t0.75\t7.50 W/K",
    "Wall of twenty-one c...\t0.25 W/m2K\t10.00 m2\t2.00 kpl\t1.00\t5.00 W/K",
    "\t\t========\t\t\t========",
    "Group sum\t\t40.00 m2\t\t\t12.50 W/K",
    " ",
    "Windows:",
    "Window\t1.00 W/m2K\t2.00 m2\t3.00 kpl\t1.00\t6.00 W/K",
    "\t\t========\t\t\t========",
    "Group sum\t\t6.00 m2\t\t\t6.00 W/K",
    " ",
    "\t\t========\t\t\t========",
    "Components sum\t\t96.00 m2\t\t\t28.50 W/K",
};

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    // Concatenates the parts in order, so a listing is built from a head, the shared Home lines
    // and a per-test tail.
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

} // namespace

// The wall next to the Garage gets b = 0.75, so its 10 W/K becomes 7.50. Mean U is 28.5 W/K over
// 96 m2 = 0.297, shown as 0.30; per floor 28.5 / 50 = 0.57 and per volume 28.5 / 250 = 0.114,
// shown as 0.11.
TEST(ComponentDataWindow, UValuesWithBColumn) {
    auto data = House();
    auto form = Open(*data);
    EXPECT_EQ(form->Kokonaisuus, 1);
    EXPECT_EQ(Lines(*form->YhdKarvoRE),
              Join({{"Home, U and H:", " ", "Name\tU\tArea\tCount\tb\tH"},
                    kHomeWithB,
                    {kEquals, "Mean\t0.30 W/m2K\t(mean U)", "Mean\t0.57 (W/K)/m2\tper floor",
                     "Mean\t0.11 (W/K)/m3\tper volume"}}));
}

TEST(ComponentDataWindow, BColumnOnlyForAListedNeighbourWithB) {
    struct Case {
        std::string name;
        std::function<void(KaikkiData&)> change;
        bool shown;
    };
    // As these cases show, the b column needs the built switch value and a listed component whose
    // neighbour has a b below 1; switch values 0 and 2 both hide it.
    const std::vector<Case> cases = {
        {"as built", [](KaikkiData&) {}, true},
        {"switch off", [](KaikkiData& d) { d.bFactorComponents = 0; }, false},
        {"switch 2", [](KaikkiData& d) { d.bFactorComponents = 2; }, false},
        // The Garage loses nothing: b = 1.
        {"b of 1",
         [](KaikkiData& d) {
             d.components->Poista(6);
             d.components->Poista(3);
         },
         false},
        // Only the hatch, which is not listed, lies next to the Garage.
        {"neighbour not listed",
         [](KaikkiData& d) {
             const int none = -1;
             const int garage = 2;
             d.components->MuutaKentta(1, 3, nullptr, nullptr, &none);
             d.components->MuutaKentta(5, 3, nullptr, nullptr, &garage);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = House();
        c.change(*data);
        auto form = Open(*data);
        const auto lines = Lines(*form->YhdKarvoRE);
        ASSERT_GE(lines.size(), 8u);
        // Without the b column every row, dash line and sum has one tab fewer, as the four lines
        // checked here show.
        EXPECT_EQ(lines[2], c.shown ? "Name\tU\tArea\tCount\tb\tH" : "Name\tU\tArea\tCount\tH");
        EXPECT_EQ(lines[4], c.shown ? "Roof\t0.20 W/m2K\t50.00 m2\t1.00 kpl\t1.00\t10.00 W/K"
                                    : "Roof\t0.20 W/m2K\t50.00 m2\t1.00 kpl\t10.00 W/K");
        EXPECT_EQ(lines[5], c.shown ? "\t\t========\t\t\t========" : "\t\t========\t\t========");
        EXPECT_EQ(lines[6],
                  c.shown ? "Group sum\t\t50.00 m2\t\t\t10.00 W/K" : "Group sum\t\t50.00 m2\t\t10.00 W/K");
    }
}

TEST(ComponentDataWindow, WithoutBColumnTheHIsWithoutB) {
    auto data = House();
    // With b off the wall next to the Garage counts its full 0.5 x 20 = 10 W/K, so Walls sum to
    // 15.00 and all components to 10 + 15 + 6 = 31.00 W/K; the 25 lines end with the rule and
    // three mean lines.
    data->bFactorComponents = 0;
    auto form = Open(*data);
    const auto lines = Lines(*form->YhdKarvoRE);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[9], "Wall of twenty chars\t0.50 W/m2K\t20.00 m2\t1.00 kpl\t10.00 W/K");
    EXPECT_EQ(lines[12], "Group sum\t\t40.00 m2\t\t15.00 W/K");
    EXPECT_EQ(lines[19], "\t\t========\t\t========");
    EXPECT_EQ(lines[20], "Components sum\t\t96.00 m2\t\t31.00 W/K");
}

TEST(ComponentDataWindow, PriceMassAndHeatCapacityModes) {
    struct Case {
        int position;
        int mode;
        std::vector<std::string> lines;
    };
    // Positions and modes match for 2 to 4, and none of these modes has a b column. Prices: 40 x
    // 50 + 30 x 20 + 10 x 10 x 2 + 200 x 2 x 3 = 4000 euro, so 4000 / 96 = 41.67 per component m2,
    // 80 per floor m2 and 16 per m3. Capacities also give Wh by dividing by 3.6: 2206 / 50 = 44.12
    // kJ/K per m2 is 12.26 Wh/K.
    const std::vector<Case> cases = {
        {2,
         2,
         {"Home, Prices:",
          " ",
          "Name\tPrice/m2\tArea\tCount\tPrice",
          "Roofs:",
          "Roof\t40.00 euro/m2\t50.00 m2\t1.00 kpl\t2000.00 euro",
          "\t\t========\t\t========",
          "Group sum\t\t50.00 m2\t\t2000.00 euro",
          " ",
          "Walls:",
          "Wall of twenty chars\t30.00 euro/m2\t20.00 m2\t1.00 kpl\t600.00 euro",
          "Wall of twenty-one c...\t10.00 euro/m2\t10.00 m2\t2.00 kpl\t200.00 euro",
          "\t\t========\t\t========",
          "Group sum\t\t40.00 m2\t\t800.00 euro",
          " ",
          "Windows:",
          "Window\t200.00 euro/m2\t2.00 m2\t3.00 kpl\t1200.00 euro",
          "\t\t========\t\t========",
          "Group sum\t\t6.00 m2\t\t1200.00 euro",
          " ",
          "\t\t========\t\t========",
          "Components sum\t\t96.00 m2\t\t4000.00 euro",
          kEquals,
          "Mean\t41.67 euro/m2",
          "Mean\t80.00 euro/m2\tper floor",
          "Mean\t16.00 euro/m3\tper volume"}},
        {3,
         3,
         {"Home, Masses:",
          " ",
          "Name\tMass/m2\tArea\tCount\tMass",
          "Roofs:",
          "Roof\t300.00 kg/m2\t50.00 m2\t1.00 kpl\t15000.00 kg",
          "\t\t========\t\t========",
          "Group sum\t\t50.00 m2\t\t15000.00 kg",
          " ",
          "Walls:",
          "Wall of twenty chars\t100.00 kg/m2\t20.00 m2\t1.00 kpl\t2000.00 kg",
          "Wall of twenty-one c...\t200.00 kg/m2\t10.00 m2\t2.00 kpl\t4000.00 kg",
          "\t\t========\t\t========",
          "Group sum\t\t40.00 m2\t\t6000.00 kg",
          " ",
          "Windows:",
          "Window\t20.00 kg/m2\t2.00 m2\t3.00 kpl\t120.00 kg",
          "\t\t========\t\t========",
          "Group sum\t\t6.00 m2\t\t120.00 kg",
          " ",
          "\t\t========\t\t========",
          "Components sum\t\t96.00 m2\t\t21120.00 kg",
          kEquals,
          "Mean\t220.00 kg/m2",
          "Mean\t422.40 kg/m2\tper floor",
          "Mean\t84.48 kg/m3\tper volume"}},
        {4,
         4,
         {"Home, Capacities:",
          " ",
          "Name\tCap/m2\tArea\tCount\tCap",
          "Roofs:",
          "Roof\t20.00 kJ/m2K\t50.00 m2\t1.00 kpl\t1000.00 kJ/K",
          "\t\t========\t\t========",
          "Group sum\t\t50.00 m2\t\t1000.00 kJ/K",
          " ",
          "Walls:",
          "Wall of twenty chars\t50.00 kJ/m2K\t20.00 m2\t1.00 kpl\t1000.00 kJ/K",
          "Wall of twenty-one c...\t10.00 kJ/m2K\t10.00 m2\t2.00 kpl\t200.00 kJ/K",
          "\t\t========\t\t========",
          "Group sum\t\t40.00 m2\t\t1200.00 kJ/K",
          " ",
          "Windows:",
          "Window\t1.00 kJ/m2K\t2.00 m2\t3.00 kpl\t6.00 kJ/K",
          "\t\t========\t\t========",
          "Group sum\t\t6.00 m2\t\t6.00 kJ/K",
          " ",
          "\t\t========\t\t========",
          "Components sum\t\t96.00 m2\t\t2206.00 kJ/K",
          kEquals,
          "Mean\t22.98 kJ/m2K",
          "Mean\t44.12 (kJ/K)/m2\t= 12.26 (Wh/K)/m2 per floor",
          "Mean\t8.82 (kJ/K)/m3\t= 2.45 (Wh/K)/m3 per volume"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto data = House();
        auto form = Open(*data, c.position);
        EXPECT_EQ(form->Kokonaisuus, c.mode);
        EXPECT_EQ(Lines(*form->YhdKarvoRE), c.lines);
    }
}

TEST(ComponentDataWindow, HeatCapacityOfTheSpaceItself) {
    auto data = House();
    // 250 m3 x 40 Wh/(m3 K) x 3.6 = 36000 kJ/K.
    SetSpaceValue(*data, 0, 7, 40.0);
    // The space's own 36000 kJ/K adds to the 2206 kJ/K of the components for 38206 kJ/K, which is
    // 10612.78 Wh/K. The means then use that total, 38206 / 50 = 764.12 per floor, and the
    // per-component-area mean is dropped, which leaves 26 lines.
    auto form = Open(*data, 4);
    auto lines = Lines(*form->YhdKarvoRE);
    ASSERT_EQ(lines.size(), 26u);
    // Erasing the first 20 lines leaves the text from the components sum onward.
    lines.erase(lines.begin(), lines.begin() + 20);
    EXPECT_EQ(lines, (std::vector<std::string>{"Components sum\t\t96.00 m2\t\t2206.00 kJ/K",
                                               "Space capacity\t\t\t\t36000.00 kJ/K",
                                               "Total capacity = 38206.00 kJ/K\t(= 10612.78 Wh/K)", kEquals,
                                               "Mean\t764.12 (kJ/K)/m2\t= 212.26 (Wh/K)/m2 per floor",
                                               "Mean\t152.82 (kJ/K)/m3\t= 42.45 (Wh/K)/m3 per volume"}));

    // Without a building volume the space's own capacity is left out and the mean line is back.
    SetSpaceValue(*data, 0, 6, 0.0);
    // With volume 0 only 24 lines remain: the per-volume mean goes too, and the per-floor mean is
    // back to 2206 / 50 = 44.12.
    form->Paivita(data.get());
    lines = Lines(*form->YhdKarvoRE);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[20], "Components sum\t\t96.00 m2\t\t2206.00 kJ/K");
    EXPECT_EQ(lines[21], kEquals);
    EXPECT_EQ(lines[22], "Mean\t22.98 kJ/m2K");
    EXPECT_EQ(lines[23], "Mean\t44.12 (kJ/K)/m2\t= 12.26 (Wh/K)/m2 per floor");
}

TEST(ComponentDataWindow, WithVentilation) {
    auto data = House();
    AddAirRow(*data, {.name = "Natural air", .d = {0.5}});
    // 0.34 x (0.5 x 100 x 0.1 + 0.5 x (0.5 x 100 + 100 x 2 x 0.1)) = 13.6 W/K.
    AddAirRow(*data,
              {.name = "Ventilation unit of the hall 1", .type = 2, .d = {0.1, 100.0, 50.0, 50.0, 100.0}});
    // This unit has a zero running share and still counts 0.34 x 0.1 x 100 = 3.4 W/K. Its
    // 31-character name is cut to 27 plus "..." while the 30-character one is shown whole, so air
    // rows here are cut at 30 characters, not at the 20 of component rows.
    AddAirRow(*data, {.name = "Ventilation unit of the hall 12", .type = 2, .d = {0.1, 50.0, 0.0, 0.0, 0.0}});
    // Neither the hot water nor the Office air row appears in Home's ventilation section.
    AddAirRow(*data, {.name = "Hot water", .type = 3, .temperatureGroup = 0, .d = {50.0, 55.0, 5.0}});
    AddAirRow(*data, {.name = "Office air", .space = 1, .d = {1.0}});
    auto form = Open(*data, 1);
    // Quantity position 1 selects mode 5.
    EXPECT_EQ(form->Kokonaisuus, 5);
    // Air rows use the same six-column grid with U, area and count left empty; the mean U line is
    // absent, and the means use components plus air, (28.5 + 34) / 50 = 1.25 per floor and 62.5 /
    // 250 = 0.25 per volume.
    EXPECT_EQ(Lines(*form->YhdKarvoRE),
              Join({{"Home, H with air:", " ", "Name\tU\tArea\tCount\tb\tH"},
                    kHomeWithB,
                    {" ", "Natural:\tn\t\t\tH nat", "Natural air\t0.50 V/h\t\t\t17.00 W/K",
                     "\t\t\t\t========", "Type sum\t\t\t\t17.00 W/K", " ", "Mechanical:\tFlow\t\t\tH mech",
                     "Ventilation unit of the hall 1\t100.00 m3/h\t\t\t13.60 W/K",
                     "Ventilation unit of the hal...\t50.00 m3/h\t\t\t3.40 W/K", "\t\t\t\t========",
                     "Type sum\t\t\t\t17.00 W/K", " ", "\t\t\t\t========", "Air total\t\t\t\t34.00 W/K",
                     kEquals, "Mean\t1.25 (W/K)/m2\tper floor", "Mean\t0.25 (W/K)/m3\tper volume"}}));
    // KirjoitaIlmanvaihto returns the air total it wrote.
    EXPECT_DOUBLE_EQ(form->KirjoitaIlmanvaihto(data.get()), 34.0);

    // Outside mode 5 nothing is written.
    form->CBmitatark->setCurrentIndex(0);
    form->CBmitatarkChange();
    const auto before = Lines(*form->YhdKarvoRE);
    EXPECT_EQ(form->KirjoitaIlmanvaihto(data.get()), 0.0);
    EXPECT_EQ(Lines(*form->YhdKarvoRE), before);
}

TEST(ComponentDataWindow, VentilationWithBColumn) {
    auto data = House();
    // Next to the Garage: b = 30 / (10 + 3.4 + 30).
    AddAirRow(*data, {.name = "Grille", .neighbour = 2, .d = {0.1}});
    // The grille's b is 30 / 43.4 = 0.691, so it counts 3.4 x 0.691 = 2.35 W/K. The means show
    // that the same b now scales the wall too: 10 + 6.91 + 5 + 6 = 27.91 W/K, plus 2.35 gives
    // 30.26, so 0.605 per floor, shown as 0.61, and 0.12 per volume.
    auto form = Open(*data, 1);
    auto lines = Lines(*form->YhdKarvoRE);
    ASSERT_EQ(lines.size(), 32u);
    // The first 21 lines are the component listing and its rule, which kHomeWithB already covers.
    lines.erase(lines.begin(), lines.begin() + 21);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         " ", "Natural:\tn\t\t\tb nat\tH nat b", "Grille\t0.10 V/h\t\t\t0.69\t2.35 W/K",
                         "\t\t\t\t\t========", "Type sum\t\t\t\t\t2.35 W/K", " ",
                         "\t\t\t\t\t========", "Air total\t\t\t\t\t2.35 W/K", kEquals,
                         "Mean\t0.61 (W/K)/m2\tper floor", "Mean\t0.12 (W/K)/m3\tper volume"}));
}

TEST(ComponentDataWindow, WithoutVentilationRecords) {
    auto data = House();
    // Without air rows only the empty total block is written, and the means equal those of the
    // components alone, 28.5 / 50 = 0.57.
    auto form = Open(*data, 1);
    auto lines = Lines(*form->YhdKarvoRE);
    ASSERT_EQ(lines.size(), 27u);
    lines.erase(lines.begin(), lines.begin() + 21);
    EXPECT_EQ(lines, (std::vector<std::string>{" ", "\t\t\t\t========", "Air total\t\t\t\t0.00 W/K", kEquals,
                                               "Mean\t0.57 (W/K)/m2\tper floor",
                                               "Mean\t0.11 (W/K)/m3\tper volume"}));
}

TEST(ComponentDataWindow, SpaceWithoutComponents) {
    auto data = House();
    for (auto [position, lines] : std::vector<std::pair<int, std::vector<std::string>>>{
             {0,
              {"Office, U and H:", " ", "Name\tU\tArea\tCount\tH", "\t\t========\t\t========",
               "Components sum\t\t0.00 m2\t\t0.00 W/K", kEquals, "Mean\t?? W/m2K\t(mean U)",
               "Mean\t0.00 (W/K)/m2\tper floor", "Mean\t0.00 (W/K)/m3\tper volume"}},
             {2,
              {"Office, Prices:", " ", "Name\tPrice/m2\tArea\tCount\tPrice",
               "\t\t========\t\t========", "Components sum\t\t0.00 m2\t\t0.00 euro", kEquals,
               "Mean\t?? euro/m2", "Mean\t0.00 euro/m2\tper floor", "Mean\t0.00 euro/m3\tper volume"}}}) {
        SCOPED_TRACE(position);
        auto form = Open(*data, position, 1);
        EXPECT_EQ(Lines(*form->YhdKarvoRE), lines);
    }
}

TEST(ComponentDataWindow, UnheatedSpaceListsComponentsWithoutTemperatureGroup) {
    auto data = House();
    // The Garage, space 3, lists only its own components with temperature group -1, without a b
    // column, and the text ends with mean U 30 / 31 = 0.97 and no per-floor or per-volume lines.
    auto form = Open(*data, 0, 2);
    EXPECT_EQ(form->ValittuTilaNro, 3);
    EXPECT_EQ(Lines(*form->YhdKarvoRE),
              (std::vector<std::string>{"Garage, U and H:", " ", "Name\tU\tArea\tCount\tH",
                                        "Walls:", "Garage wall\t1.00 W/m2K\t30.00 m2\t1.00 kpl\t30.00 W/K",
                                        "\t\t========\t\t========", "Group sum\t\t30.00 m2\t\t30.00 W/K", " ",
                                        kHeading5, "Chimney\t0.00 W/m2K\t1.00 m2\t1.00 kpl\t0.00 W/K",
                                        "\t\t========\t\t========", "Group sum\t\t1.00 m2\t\t0.00 W/K", " ",
                                        "\t\t========\t\t========", "Components sum\t\t31.00 m2\t\t30.00 W/K",
                                        kEquals, "Mean\t0.97 W/m2K\t(mean U)"}));
}

TEST(ComponentDataWindow, FallsBackToTheFirstSpaceAfterADelete) {
    auto data = House();
    auto form = Open(*data, 0, 2);
    // Deleting the selected Garage must reset the form to space 1, the first list entry, with two
    // entries left.
    data->spaces->Poista(2);
    form->Paivita(data.get());
    EXPECT_EQ(form->ValittuTilaNro, 1);
    EXPECT_EQ(form->CBmitkatilat->count(), 2);
    EXPECT_EQ(form->CBmitkatilat->currentIndex(), 0);
    EXPECT_EQ(Lines(*form->YhdKarvoRE)[0], "Home, U and H:");

    // A selection that still exists is kept.
    form->CBmitkatilat->setCurrentIndex(1);
    form->CBmitkatilatChange();
    form->Paivita(data.get());
    // The Office keeps list position 1 and is space 2.
    EXPECT_EQ(form->ValittuTilaNro, 2);
    EXPECT_EQ(Lines(*form->YhdKarvoRE)[0], "Office, U and H:");
}

TEST(ComponentDataWindow, ChoosingTheSelectedEntryAgainDoesNotRebuild) {
    auto data = House();
    auto form = Open(*data, 2, 0);
    // Row 0 is the Roof. Renaming it and then calling both handlers with the same entries leaves
    // the text unchanged, so a handler rebuilds only when its entry changes; picking mode 3
    // rebuilds and shows the new name.
    data->components->MuutaKentta(0, 0, "Renamed roof", nullptr, nullptr);
    form->CBmitkatilatChange();
    form->CBmitatarkChange();
    EXPECT_EQ(Lines(*form->YhdKarvoRE)[4], "Roof\t40.00 euro/m2\t50.00 m2\t1.00 kpl\t2000.00 euro");
    form->CBmitatark->setCurrentIndex(3);
    form->CBmitatarkChange();
    EXPECT_EQ(Lines(*form->YhdKarvoRE)[4], "Renamed roof\t300.00 kg/m2\t50.00 m2\t1.00 kpl\t15000.00 kg");
}

TEST(ComponentDataWindow, NoProjectNoText) {
    TYhdKarvoForm form(nullptr, nullptr);
    form.show();
    EXPECT_EQ(form.YhdKarvoRE->toPlainText(), "");
    // Defaults before any project: no Data, space 1, mode 1.
    EXPECT_EQ(form.Data, nullptr);
    EXPECT_EQ(form.ValittuTilaNro, 1);
    EXPECT_EQ(form.Kokonaisuus, 1);

    // A refresh with a project fills it; one with null keeps the project.
    auto data = House();
    form.Paivita(data.get());
    // A refresh with a project stores it and its spaces table.
    EXPECT_EQ(form.Data, data.get());
    EXPECT_EQ(form.spaces, data->spaces.get());
    const auto lines = Lines(*form.YhdKarvoRE);
    // Paivita(nullptr) keeps the old project, and the text is unchanged.
    form.Paivita(nullptr);
    EXPECT_EQ(Lines(*form.YhdKarvoRE), lines);
}

TEST(ComponentDataWindow, FirstShowCaptionsAndTabStops) {
    auto data = House();
    TYhdKarvoForm form(nullptr, data.get());
    form.show();
    EXPECT_EQ(form.windowTitle(), "Component data");
    EXPECT_EQ(form.Label1->text(), "Quantity");
    EXPECT_EQ(form.Label2->text(), "Space");
    EXPECT_EQ(form.YhdistettyKarvo1->title(), "Components");
    EXPECT_EQ(form.Tulostalaskelmat1->text(), "Print preview");
    EXPECT_EQ(form.Kopioitekstileikepydlle1->text(), "Copy text");
    std::vector<std::string> entries;
    for (int i = 0; i < form.CBmitatark->count(); ++i)
        entries.push_back(form.CBmitatark->itemText(i).toStdString());
    EXPECT_EQ(entries, (std::vector<std::string>{"U and H", "H with air", "Prices", "Masses", "Capacities"}));
    EXPECT_EQ(form.CBmitkatilat->count(), 3);
    EXPECT_EQ(Lines(*form.YhdKarvoRE)[0], "Home, U and H:");
    // The header editor stays hidden; the print test shows it getting the header text.
    EXPECT_FALSE(form.REotsikko->isVisible());

    const double scale = form.YhdKarvoRE->logicalDpiX() / 72.0;
    // Every block of the result text has six tab stops, 130 pt to 460 pt, scaled by logicalDpiX /
    // 72; the print header gets the same grid.
    for (QTextBlock block = form.YhdKarvoRE->document()->begin(); block.isValid(); block = block.next()) {
        const QList<QTextOption::Tab> tabs = block.blockFormat().tabPositions();
        ASSERT_EQ(tabs.size(), 6);
        EXPECT_DOUBLE_EQ(tabs[0].position, 130 * scale);
        EXPECT_DOUBLE_EQ(tabs[5].position, 460 * scale);
    }
}

TEST(ComponentDataWindow, TopPanelLayout) {
    auto data = House();
    TYhdKarvoForm form(nullptr, data.get());
    form.Panel1->resize(412, 45);
    // Panel1Resize places the lists from the left with 4 px gaps, 4 + 200 + 4 = 208 for the second
    // one, and each label sits 4 px right of its list.
    form.Panel1Resize();
    EXPECT_EQ(form.CBmitatark->geometry().left(), 4);
    EXPECT_EQ(form.CBmitatark->width(), 200);
    EXPECT_EQ(form.CBmitkatilat->geometry().left(), 208);
    EXPECT_EQ(form.CBmitkatilat->width(), 200);
    EXPECT_EQ(form.Label1->x(), 8);
    EXPECT_EQ(form.Label2->x(), 212);

    form.Panel1->resize(40, 45);
    // A 40 px panel still leaves the second list at 208, so the lists do not shrink or move to
    // fit.
    form.Panel1Resize();
    EXPECT_EQ(form.CBmitkatilat->geometry().left(), 208);
}

TEST(ComponentDataWindow, CopyPutsTheTextOnTheClipboard) {
    auto data = House();
    auto form = Open(*data, 2);
    QApplication::clipboard()->clear();
    // Copying puts plain text equal to the editor and an HTML version on the clipboard, then
    // leaves no selection and the cursor at 0.
    form->Kopioitekstileikepydlle1Click();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), form->YhdKarvoRE->toPlainText());
    ASSERT_TRUE(copied->hasHtml());
    EXPECT_TRUE(copied->html().contains("Wall of twenty-one c..."));
    EXPECT_FALSE(form->YhdKarvoRE->textCursor().hasSelection());
    EXPECT_EQ(form->YhdKarvoRE->textCursor().position(), 0);
}

TEST(ComponentDataWindow, CloseMinimisesUntilFreed) {
    auto data = House();
    QMdiArea area;
    auto* form = new TYhdKarvoForm(nullptr, data.get());
    QPointer<QMdiSubWindow> frame = area.addSubWindow(form);
    QPointer<TYhdKarvoForm> child = form;
    area.show();
    frame->show();

    // In a QMdiArea, closing the sub-window frame is refused the same way: the frame is minimised
    // and the form keeps its calculation and text.
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frame && child);
    EXPECT_TRUE(frame->isMinimized());
    EXPECT_NE(child->calculation, nullptr);
    EXPECT_EQ(Lines(*child->YhdKarvoRE)[0], "Home, U and H:");

    // With the flag set, closing the frame destroys both the frame and the form once the deferred
    // deletes are flushed.
    child->VapautaSuljettaessa = 1;
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frame);
    EXPECT_FALSE(child);
}

TEST(ComponentDataWindow, PrintShowsTheHeaderAndTheResultText) {
    auto data = House();
    data->headerText = "Project X";
    auto form = Open(*data);
    TQRkeskiarvoU report;
    const QPointer<TQRkeskiarvoU> before = QRkeskiarvoU;
    QRkeskiarvoU = &report;
    int previews = 0;
    const ReportPreviewRunner runner = SetReportPreviewRunner([&](ReportPage& page) {
        ++previews;
        EXPECT_EQ(&page, &report);
        EXPECT_EQ(report.QREotsikko.text, form->REotsikko);
        EXPECT_EQ(report.QRRichText1.text, form->YhdKarvoRE);
    });
    // Printing swaps in the local report and runner as in the ventilation test; here the header
    // gets the same six tab stops as the result text.
    form->Tulostalaskelmat1Click();
    SetReportPreviewRunner(runner);
    QRkeskiarvoU = before;

    EXPECT_EQ(previews, 1);
    EXPECT_EQ(form->REotsikko->toPlainText(), "Project X");
    const QList<QTextOption::Tab> tabs = form->REotsikko->document()->begin().blockFormat().tabPositions();
    const double scale = form->REotsikko->logicalDpiX() / 72.0;
    ASSERT_EQ(tabs.size(), 6);
    EXPECT_DOUBLE_EQ(tabs[0].position, 130 * scale);
    EXPECT_DOUBLE_EQ(tabs[5].position, 460 * scale);
}
