/*
 * Fills combo boxes with the names of spaces and temperature groups. Each fill empties the list
 * first, so entry indices line up with table rows as the header describes.
 */
#include "ui/SpaceLists.h"

#include "data/TarkHetVektori.h"
#include "data/TilaVektori.h"

#include <QComboBox>

namespace {

QString Name(const QEXvektori& table, int row) {
    std::string name;
    // Only the text of field 0, the name, is asked for; the other outputs are null.
    table.HaeKentta(row, 0, &name, nullptr, nullptr);
    return QString::fromStdString(name);
}

} // namespace

void FillSpaceList(QComboBox* list, const TilaVektori& spaces, const std::string& none,
                   const std::string& heatedSuffix, const std::string& unheatedSuffix) {
    list->clear();
    list->addItem(QString::fromStdString(none));
    for (int row = 0; row < spaces.lukumaara(); ++row) {
        // Only an integer field 0 of 1 counts as heated; any other value counts as unheated here
        // and in the unheated list.
        const bool heated = spaces.HaeKokonais(row, 0) == 1;
        list->addItem(Name(spaces, row) + QString::fromStdString(heated ? heatedSuffix : unheatedSuffix));
    }
}

void FillUnheatedSpaceList(QComboBox* list, const TilaVektori& spaces) {
    list->clear();
    for (int row = 0; row < spaces.lukumaara(); ++row) {
        if (spaces.HaeKokonais(row, 0) != 1)
            list->addItem(Name(spaces, row));
    }
}

void FillTemperatureGroupList(QComboBox* list, const TarkHetVektori& periods, const std::string& none) {
    list->clear();
    list->addItem(QString::fromStdString(none));
    // Group 0 is skipped; each group's name is read from the row of its header.
    for (int group = 1; group < periods.RyhmienMaara(); ++group)
        list->addItem(Name(periods, periods.HaeRyhmanOtsikko(group)));
}

void SetNeighbourListEnabled(QComboBox* list, bool enabled) {
    if (!enabled) {
        // Index -1 clears the selection before disabling, so a disabled list shows no neighbour.
        list->setCurrentIndex(-1);
        list->setEnabled(false);
        return;
    }
    list->setEnabled(true);
    // An empty list keeps index -1.
    if (list->count() > 0)
        list->setCurrentIndex(0);
}
