#pragma once

#include <string>

class QComboBox;
class TarkHetVektori;
class TilaVektori;

// The lists of spaces and temperature groups that the component, ventilation and device editors
// offer alike. Each list is emptied first.

// The none entry, then every space in table order followed by the suffix of its kind: entry e is
// space row e - 1.
void FillSpaceList(QComboBox* list, const TilaVektori& spaces, const std::string& none,
                   const std::string& heatedSuffix, const std::string& unheatedSuffix);

// The name alone of every unheated space: entry j is space row (heated spaces) + j.
void FillUnheatedSpaceList(QComboBox* list, const TilaVektori& spaces);

// The none entry, then the header name of every temperature group 1 and up (group 0 defines the
// periods and is not offered): entry g is temperature group g.
void FillTemperatureGroupList(QComboBox* list, const TarkHetVektori& periods, const std::string& none);

// The neighbour list as its check box says: enabled with entry 0 selected (when it has one), or
// disabled with nothing selected.
void SetNeighbourListEnabled(QComboBox* list, bool enabled);
