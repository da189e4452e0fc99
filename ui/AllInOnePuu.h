#pragma once

#include <QIcon>

#include <array>

class KaikkiData;
class QTreeWidget;
class QWidget;

// The per-space view of the project tree: the heated and the unheated spaces, each with its
// building components, ventilation, hot water and electrical devices, and a section for the items
// that belong to no space. Each node carries its kind, its group and its table row in the item
// data roles Qt::UserRole, Qt::UserRole + 1 and Qt::UserRole + 2.
//
// The operations work on the selected node and return 0 when nothing changed, 101 or 102 when data
// changed, 111 when a space was deleted (its dependants still to be renumbered) and -3 when the last
// heated space was not deleted. Those that change data fill the tree again; a deleted space only
// leaves it with its items, and the caller fills it once the references are renumbered.
class AllInOnePuu {
public:
    AllInOnePuu();

    void Tayta(QWidget* owner, QTreeWidget* tree, KaikkiData* data);
    int Lisaa(QWidget* owner, QTreeWidget* tree, KaikkiData* data);
    int Muuta(QWidget* owner, QTreeWidget* tree, KaikkiData* data);
    int Poista(QWidget* owner, QTreeWidget* tree, KaikkiData* data);
    int DblClick(QWidget* owner, QTreeWidget* tree, KaikkiData* data);
    int Kopioi(QWidget* owner, QTreeWidget* tree, KaikkiData* data);
    int Liita(QWidget* owner, QTreeWidget* tree, KaikkiData* data);

    // The selected node's kind, group and row; -1 when nothing is selected.
    int SolmunLaji(const QTreeWidget* tree) const;
    int SolmunRyhma(const QTreeWidget* tree) const;
    int SolmunRivi(const QTreeWidget* tree) const;
    // The space row the selected node is or lies under; -1 on the heated-spaces section, in the
    // section without a space and with nothing selected. On the unheated-spaces section it is the
    // last heated space.
    int ValittuTila(const QTreeWidget* tree) const;

private:
    static constexpr int iconCount = 15;
    std::array<QIcon, iconCount> icons;
};
