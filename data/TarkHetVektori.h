#pragma once

#include "data/GroupedTable.h"

#include <string>

// Examination periods and temperature groups. Group 0, the master group, defines the periods (name
// and duration in hours); every further group repeats them with its own indoor and outdoor
// temperatures. A record holds the name, the duration (negative on a header), the indoor and the
// outdoor temperature, and a tag.
class TarkHetVektori : public GroupedTable {
public:
    TarkHetVektori(int kapasiteetti, int kasvu);

    // Hours of group k over all its rows (r <= 0) or of row r alone; 0.0 when missing.
    double LaskeKesto(int k, int r) const;
    // Degree-hours (K h) of temperature group k over all its rows (r <= 0) or of row r alone;
    // a period that is not colder outside than inside adds nothing. 0.0 for the master group.
    double LaskeAsteTunnit(int k, int r) const;
    // Gives group k the master's names and durations, keeping its temperatures, and completes it
    // with copies of the master rows it lacks. Always 0.
    int TasaaRyhma(int k);
    // Appends a group that copies the master group; a name under 2 characters takes the master's.
    // Always 0; nothing happens without a master group.
    int LisaaRyhma(const std::string& nimi);
    // Reads a climate data file: rows "name;outdoor;indoor;number;number;hours".
    int LueIlmastotiedosto(const std::string& polku, const std::string& ryhmanNimi, int tunniste,
                           std::string* viesti, int riviraja);

    // EN 832 gain-utilisation parameters.
    double a0 = 1.0;
    double tau0 = 15.0;
};
