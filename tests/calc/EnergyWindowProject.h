#pragma once

#include "data/KaikkiData.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// Small projects for the energy results window's tests, with the result and interface texts of the
// fixtures loaded.

struct Period {
    std::string name;
    double hours;
    double indoor;
    double outdoor;
};

struct Space {
    std::string name;
    int kind = 1;
    double volume = 0.0; // heated air volume
    double n50 = 0.0;
    double e = 0.0;
    double floorArea = 0.0;
    double gainPerArea = 0.0;
    double buildingVolume = 0.0;
    double heatCapacity = 0.0; // Wh/(m3 K)
    double efficiency = 0.0;
    double price = 0.0;
};

struct Component {
    std::string name;
    int group = 2;
    double u = 1.0;
    double area = 1.0;
    double count = 1.0;
    std::array<double, 3> solar = {0.0, 0.0, 0.0};
    double heatCapacity = 0.0; // kJ/(m2 K)
    int space = 0;
    int temperatureGroup = 1;
    int neighbour = -1;
    int radiationGroup = 0;
    int orientation = 0;
};

struct Ventilation {
    std::string name;
    int type = 1;
    int space = 0;
    int temperatureGroup = 1;
    std::array<double, 5> d = {0.0, 0.0, 0.0, 0.0, 0.0};
};

struct Device {
    std::string name;
    double power = 0.0;
    double usage = 0.0;
    double count = 1.0;
    int space = 0;
    int unit = 0;
};

inline std::unique_ptr<KaikkiData> NewProject() {
    auto data = std::make_unique<KaikkiData>();
    data->texts->LueTekstit(std::string(QEX_FIXTURES) + "/lang001.dat");
    data->texts->LueTulosTekstit(std::string(QEX_FIXTURES) + "/lang101.dat");
    return data;
}

// The master group and one temperature group over the same periods.
inline void AddPeriods(KaikkiData& data, const std::vector<Period>& periods) {
    for (const char* group : {"Master", "Temperatures"}) {
        const char* header[] = {group};
        const double headerValues[] = {-1.0, 1.0, -1.0};
        data.periods->Lisaa(header, headerValues, nullptr);
        for (const Period& p : periods) {
            const char* texts[] = {p.name.c_str()};
            const double values[] = {p.hours, p.indoor, p.outdoor};
            data.periods->Lisaa(texts, values, nullptr);
        }
    }
}

// Radiation group 0 with the south-facing radiation of each period, MJ/m2.
inline void AddSouthRadiation(KaikkiData& data, const std::vector<Period>& periods,
                              const std::vector<double>& south) {
    const char* header[] = {"Sun"};
    const double headerValues[] = {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0};
    data.radiation->Lisaa(header, headerValues, nullptr);
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const char* texts[] = {periods[i].name.c_str()};
        const double values[] = {periods[i].hours, 0.0, south[i], 0.0, 0.0, 0.0};
        data.radiation->Lisaa(texts, values, nullptr);
    }
}

inline void AddSpace(KaikkiData& data, const Space& s) {
    const char* texts[] = {s.name.c_str()};
    const double values[] = {
        s.volume,         s.n50,          s.e,          0.0,    s.floorArea, s.gainPerArea,
        s.buildingVolume, s.heatCapacity, s.efficiency, s.price};
    data.spaces->Lisaa(texts, values, &s.kind);
}

inline void AddComponent(KaikkiData& data, const Component& c) {
    const char* texts[] = {c.name.c_str(), "?", "?", "?", "?"};
    const double values[] = {c.u,        c.area,         0.0, 0.0, c.count, c.solar[0], c.solar[1],
                             c.solar[2], c.heatCapacity, 0.0};
    const int integers[] = {c.group,     c.space,          c.temperatureGroup,
                            c.neighbour, c.radiationGroup, c.orientation};
    data.components->Lisaa(texts, values, integers);
}

inline void AddVentilation(KaikkiData& data, const Ventilation& v) {
    const char* texts[] = {v.name.c_str(), "?"};
    const int integers[] = {v.type, v.space, v.temperatureGroup, -1};
    data.ventilation->Lisaa(texts, v.d.data(), integers);
}

inline void AddDevice(KaikkiData& data, const Device& d) {
    const char* texts[] = {d.name.c_str(), "?", "?", "?"};
    const double values[] = {d.power, d.usage, d.count};
    const int integers[] = {d.space, 0, d.unit};
    data.devices->Lisaa(texts, values, integers);
}

// Two periods; the heated spaces Home and Office and the unheated Garage. Home has a wall (20 and
// 10 kWh of losses), a window (8 and 4 kWh, 10 and 20 kWh of solar gain) and a component without
// a temperature group; natural (34 and 17 kWh) and mechanical ventilation (23.8 and 11.9 kWh, fan
// 5 and 10 kWh); hot water (5.806 and 11.611 kWh); a lamp (3 and 6 kWh); internal gains of 20 and
// 40 kWh. Office has a roof, natural ventilation and a device, none of which count for Home.
inline std::unique_ptr<KaikkiData> TwoPeriodProject() {
    auto data = NewProject();
    const std::vector<Period> periods = {{"P1", 100.0, 20.0, 0.0}, {"P2", 200.0, 20.0, 15.0}};
    AddPeriods(*data, periods);
    AddSouthRadiation(*data, periods, {36.0, 72.0});
    AddSpace(*data, {"Home", 1, 100.0, 2.0, 0.1, 50.0, 4.0, 200.0, 10.0, 0.8, 0.1});
    AddSpace(*data, {"Office", 1, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.2});
    AddSpace(*data, {.name = "Garage", .kind = 2});
    AddComponent(*data, {.name = "Roof O", .group = 1, .u = 0.2, .area = 100.0, .space = 1});
    AddComponent(
        *data,
        {.name = "Wall A of the living room, north side", .u = 0.5, .area = 20.0, .heatCapacity = 36.0});
    AddComponent(
        *data,
        {.name = "Window S", .group = 4, .u = 2.0, .area = 2.0, .solar = {0.5, 1.0, 1.0}, .orientation = 2});
    AddComponent(*data, {.name = "Other X", .group = 5, .u = 1.0, .area = 5.0, .temperatureGroup = 0});
    AddVentilation(*data, {"Nat", 1, 0, 1, {0.5, 0.0, 0.0, 0.0, 0.0}});
    AddVentilation(*data, {"Mech", 2, 0, 1, {0.0, 100.0, 50.0, 50.0, 100.0}});
    AddVentilation(*data, {"DHW", 3, 0, 0, {0.001, 55.0, 5.0, 3.0, 0.0}});
    AddVentilation(*data, {"Office air", 1, 1, 1, {1.0, 0.0, 0.0, 0.0, 0.0}});
    AddDevice(*data, {"Lamp", 60.0, 6.0, 2.0, 0, 1});
    AddDevice(*data, {"Fridge", 100.0, 24.0, 1.0, 1, 1});
    return data;
}
