#pragma once

class KaikkiData;
class QTreeWidget;
class QWidget;

// The climate view of the project tree: the temperature groups with their periods (the master group
// that defines the periods is not shown) and the radiation groups with their rows. Each node
// carries its section (2 temperatures, 3 radiation) in Qt::UserRole, its group number in the table
// in Qt::UserRole + 1 and its record index in Qt::UserRole + 2.

void TaytaTarkhetPuu(QWidget* owner, QTreeWidget* tree, KaikkiData* data);

// The commands on the selected node. 0 nothing to refresh (also after adding a group), 102 climate
// data changed and the tree refilled, -1 the last temperature group cannot be deleted.
int LisaaTarkhet(QWidget* owner, QTreeWidget* tree, KaikkiData* data);
int MuutaTarkhet(QWidget* owner, QTreeWidget* tree, KaikkiData* data);
int PoistaTarkhet(QWidget* owner, QTreeWidget* tree, KaikkiData* data);
int TarkhetDblClick(QWidget* owner, QTreeWidget* tree, KaikkiData* data);

// The section of the selection: 2 temperatures, 3 radiation, 1 with nothing selected.
int ValittuTarkhetOsio(QTreeWidget* tree);
// The temperature group (1 and up) of a node in the temperature section; 0 on the section node and
// with nothing selected.
int ValittuTarkhetRyhma(QTreeWidget* tree);
// The record index in the period table of a selected period (or of the period of a value node).
int ValittuTarkhetRivi(QTreeWidget* tree);
// The radiation group (from 0) of a node in the radiation section; -1 elsewhere.
int ValittuSateilyRyhma(QTreeWidget* tree);
// The record index in the radiation table of a selected radiation row; -1 outside the section.
int ValittuSateilyRivi(QTreeWidget* tree);
