#pragma once

#include "data/GroupedTable.h"

#include <array>
#include <string>

// Solar radiation groups over the examination periods. A row holds the period name, its hours and
// the radiation in MJ/m2 on a horizontal surface and on vertical surfaces facing south, west,
// north and east (orientations 1 to 5, doubles d1 to d5). Every group is a radiation group.
class SateilyVektori : public GroupedTable {
public:
    SateilyVektori(int kapasiteetti, int kasvu);

    // Radiation of orientation c (1..5) summed over the rows of group k (r <= 0) or of row r alone,
    // MJ/m2; 0.0 when the orientation, the group or the row is missing.
    double LaskeSateily(int k, int c, int r) const;
    // Reads a radiation data file: rows "name;hours;horizontal;south;west;north;east".
    int LueSateilytiedosto(const std::string& polku, const std::string& ryhmanNimi, int tunniste,
                           std::string* viesti, int riviraja);

    int SuuntienMaara = 5;
    // Names of orientations 1 to 5; a new project takes them from the language texts.
    std::array<std::string, 5> Suunnat = {"Vaakataso", "Etelä", "Länsi", "Pohjoinen", "Itä"};
    std::string OletusNimi = "Nimetön";
};
