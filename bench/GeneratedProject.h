#pragma once

// Generated projects for the benchmarks: a small one (5 heated spaces, 100 components, 12 monthly
// periods), a large one (20 heated and 5 unheated spaces, 1 000 components, 50 ventilation records,
// 200 devices, 3 temperature groups and 2 radiation groups over 366 daily periods) and the large one
// with its components or its periods doubled.
#include "data/KaikkiData.h"

#include <string>

namespace GeneratedProject {

struct ProjectSize {
    const char* name;
    int heatedSpaces;
    int unheatedSpaces;
    int components;
    int ventilation;
    int devices;
    int temperatureGroups;
    int radiationGroups;
    int periods;
};

constexpr ProjectSize kSmall = {"small", 5, 0, 100, 15, 5, 1, 1, 12};
constexpr ProjectSize kLarge = {"large", 20, 5, 1000, 50, 200, 3, 2, 366};
constexpr ProjectSize kLargeComponents = {"large_2x_components", 20, 5, 2000, 50, 200, 3, 2, 366};
constexpr ProjectSize kLargePeriods = {"large_2x_periods", 20, 5, 1000, 50, 200, 3, 2, 732};

// Helsinki-like monthly means spread over the year, so that some periods are warm enough to lose
// nothing and gains exceed the losses in summer.
inline double OutdoorTemperature(int period, int periods, int group) {
    static const double monthly[12] = {-4.0, -4.5, -2.6, 4.5, 10.8, 14.2, 17.3, 16.1, 10.5, 6.2, 0.5, -2.2};
    return monthly[period * 12 / periods] + group;
}

inline void AddPeriods(KaikkiData& data, const ProjectSize& size) {
    const double hours = 8760.0 / size.periods;
    const int tag = 0;
    for (int group = 0; group <= size.temperatureGroups; ++group) {
        const std::string groupName = group == 0 ? "Master" : "Temperatures " + std::to_string(group);
        const char* header[] = {groupName.c_str()};
        const double headerValues[] = {-1.0, 1.0, -1.0};
        data.periods->Lisaa(header, headerValues, &tag);
        for (int p = 0; p < size.periods; ++p) {
            const std::string name = "Period " + std::to_string(p + 1);
            const char* texts[] = {name.c_str()};
            const double values[] = {hours, 21.0, OutdoorTemperature(p, size.periods, group)};
            data.periods->Lisaa(texts, values, &tag);
        }
    }
    for (int group = 0; group < size.radiationGroups; ++group) {
        const std::string groupName = "Sun " + std::to_string(group + 1);
        const char* header[] = {groupName.c_str()};
        const double headerValues[] = {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0};
        data.radiation->Lisaa(header, headerValues, &tag);
        for (int p = 0; p < size.periods; ++p) {
            const std::string name = "Period " + std::to_string(p + 1);
            const char* texts[] = {name.c_str()};
            const double season =
                1.0 + (p * 12 / size.periods < 6 ? p * 12 / size.periods : 11 - p * 12 / size.periods);
            const double scale = 30.0 * season / size.periods;
            const double values[] = {hours, 0.0, 4.0 * scale, 2.0 * scale, scale, 2.0 * scale};
            data.radiation->Lisaa(texts, values, &tag);
        }
    }
}

inline void AddSpaces(KaikkiData& data, const ProjectSize& size) {
    for (int s = 0; s < size.heatedSpaces + size.unheatedSpaces; ++s) {
        const bool heated = s < size.heatedSpaces;
        const std::string name = (heated ? "Space " : "Unheated ") + std::to_string(s + 1);
        const char* texts[] = {name.c_str()};
        const double values[] = {250.0, 1.5, 0.07, 15.0, 100.0, 5.0, 300.0, 40.0, 0.9, 0.12};
        const int kind = heated ? 1 : 2;
        data.spaces->Lisaa(texts, values, &kind);
    }
}

// Components spread over all spaces in every group; every fourth is a window with solar gain, every
// seventh of a heated space borders an unheated one. Those of unheated spaces have no temperature
// group; they count only in the b-factors.
inline void AddComponents(KaikkiData& data, const ProjectSize& size) {
    const int spaces = size.heatedSpaces + size.unheatedSpaces;
    for (int k = 0; k < size.components; ++k) {
        const int space = k % spaces;
        const bool heated = space < size.heatedSpaces;
        const int group = 1 + (k / spaces) % 5;
        const bool window = group == 4;
        const std::string name = "Component " + std::to_string(k + 1);
        const char* texts[] = {name.c_str(), "?", "?", "?", "?"};
        const double values[] = {0.2 + 0.001 * k, 5.0 + k % 7, 0.0, 0.0, 1.0, 0.5, 0.9, 0.7, 40.0, 0.0};
        const int neighbour = heated && size.unheatedSpaces > 0 && k % 7 == 0
                                  ? size.heatedSpaces + k % size.unheatedSpaces
                                  : -1;
        const int integers[] = {group,
                                space,
                                heated ? 1 + k % size.temperatureGroups : -1,
                                neighbour,
                                k % size.radiationGroups,
                                window ? 2 + k % 4 : 0};
        data.components->Lisaa(texts, values, integers);
    }
}

inline void AddVentilation(KaikkiData& data, const ProjectSize& size) {
    const int spaces = size.heatedSpaces + size.unheatedSpaces;
    for (int v = 0; v < size.ventilation; ++v) {
        const int type = 1 + v % 3;
        const int space = v % spaces;
        const bool heated = space < size.heatedSpaces;
        const std::string name = "Ventilation " + std::to_string(v + 1);
        const char* texts[] = {name.c_str(), "?"};
        const double natural[] = {0.5, 0.0, 0.0, 0.0, 0.0};
        const double mechanical[] = {0.1, 300.0, 80.0, 60.0, 150.0};
        const double water[] = {50.0, 55.0, 5.0, 0.0, 0.0};
        const double* values = type == 1 ? natural : type == 2 ? mechanical : water;
        const int integers[] = {type, space, heated ? 1 + v % size.temperatureGroups : -1, -1};
        data.ventilation->Lisaa(texts, values, integers);
    }
}

inline void AddDevices(KaikkiData& data, const ProjectSize& size) {
    for (int d = 0; d < size.devices; ++d) {
        const std::string name = "Device " + std::to_string(d + 1);
        const char* texts[] = {name.c_str(), "?", "?", "?"};
        const double values[] = {60.0 + d % 5 * 20.0, 3.0, 1.0 + d % 3};
        const int integers[] = {d % size.heatedSpaces, 0, 1};
        data.devices->Lisaa(texts, values, integers);
    }
}

// Appends the spaces, periods, radiation, components, ventilation and devices of that size.
inline void Fill(KaikkiData& data, const ProjectSize& size) {
    AddSpaces(data, size);
    AddPeriods(data, size);
    AddComponents(data, size);
    AddVentilation(data, size);
    AddDevices(data, size);
}

} // namespace GeneratedProject
