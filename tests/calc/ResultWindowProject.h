#pragma once

#include "EnergyWindowProject.h"

#include <QTextEdit>

#include <array>
#include <memory>
#include <string>
#include <vector>

// Small projects for the component data and ventilation results windows, with their own fixture
// language texts loaded.
namespace resultwins {

inline std::unique_ptr<KaikkiData> NewProject() {
    auto data = std::make_unique<KaikkiData>();
    data->texts->LueTekstit(std::string(QEX_FIXTURES) + "/resultwins/lang001.dat");
    data->texts->LueTulosTekstit(std::string(QEX_FIXTURES) + "/resultwins/lang101.dat");
    return data;
}

struct ComponentRow {
    std::string name;
    int group = 2;
    double u = 1.0;
    double area = 1.0;
    double mass = 0.0;  // kg/m2
    double price = 0.0; // per m2
    double count = 1.0;
    double heatCapacity = 0.0; // kJ/(m2 K)
    int space = 0;
    int temperatureGroup = 1;
    int neighbour = -1;
};

inline void AddComponentRow(KaikkiData& data, const ComponentRow& c) {
    const char* texts[] = {c.name.c_str(), "?", "?", "?", "?"};
    const double values[] = {c.u, c.area, c.mass, c.price, c.count, 0.0, 0.0, 0.0, c.heatCapacity, 0.0};
    const int integers[] = {c.group, c.space, c.temperatureGroup, c.neighbour, 0, 0};
    data.components->Lisaa(texts, values, integers);
}

// Natural: d0 air change rate. Mechanical: d0 rate while off, d1 air flow, d2 running share %,
// d3 heat recovery %, d4 fan power. Hot water: d0 consumption, d1 and d2 temperatures, d3 unit.
struct AirRow {
    std::string name;
    int type = 1;
    int space = 0;
    int temperatureGroup = 1;
    int neighbour = -1;
    std::array<double, 5> d = {0.0, 0.0, 0.0, 0.0, 0.0};
};

inline void AddAirRow(KaikkiData& data, const AirRow& v) {
    const char* texts[] = {v.name.c_str(), "?"};
    const int integers[] = {v.type, v.space, v.temperatureGroup, v.neighbour};
    data.ventilation->Lisaa(texts, v.d.data(), integers);
}

// The heated spaces Home (air volume 100 m3, n50 2, e 0.1, floor 50 m2, building volume 250 m3)
// and Office (floor 10 m2, building volume 30 m3, nothing in it) and the unheated Garage.
inline std::unique_ptr<KaikkiData> ThreeSpaces() {
    auto data = NewProject();
    AddSpace(
        *data,
        {.name = "Home", .volume = 100.0, .n50 = 2.0, .e = 0.1, .floorArea = 50.0, .buildingVolume = 250.0});
    AddSpace(*data, {.name = "Office", .floorArea = 10.0, .buildingVolume = 30.0});
    AddSpace(*data, {.name = "Garage", .kind = 2});
    return data;
}

inline std::vector<std::string> Lines(const QTextEdit& view) {
    std::vector<std::string> lines;
    for (const QString& line : view.toPlainText().split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

} // namespace resultwins
