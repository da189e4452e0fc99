/*
 * Serves a node's column 0 text, icon, kind, group and row from its own fields and hands every
 * other column or role to QTreeWidgetItem, so tree code reads and writes those roles as on a plain
 * item. When setData sets a held role, it updates the field and then signals the change so that
 * views repaint. clone rebuilds the fields and copies the whole subtree.
 */
#include "ui/TreeNodeItem.h"

#include "ui/TreeNodes.h"

TreeNodeItem::TreeNodeItem(const QString& text, const QIcon& icon, int kind, int group, int row)
    : QTreeWidgetItem(UserType), nodeText(text), nodeIcon(icon), kind(kind), group(group), row(row) {}

QVariant TreeNodeItem::data(int column, int role) const {
    if (column == 0)
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return nodeText;
        case Qt::DecorationRole:
            // A null icon answers an empty variant, so the view draws no decoration.
            return nodeIcon.isNull() ? QVariant() : QVariant(nodeIcon);
        case NodeKindRole:
            return kind;
        case NodeGroupRole:
            return group;
        case NodeRowRole:
            return row;
        default:
            break;
        }
    return QTreeWidgetItem::data(column, role);
}

void TreeNodeItem::setData(int column, int role, const QVariant& value) {
    if (column != 0) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        nodeText = value.toString();
        break;
    case Qt::DecorationRole:
        nodeIcon = value.value<QIcon>();
        break;
    case NodeKindRole:
        kind = value.toInt();
        break;
    case NodeGroupRole:
        group = value.toInt();
        break;
    case NodeRowRole:
        row = value.toInt();
        break;
    default:
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    // Only a field update signals here; the base setData used for other roles signals by itself.
    emitDataChanged();
}

QTreeWidgetItem* TreeNodeItem::clone() const {
    // Qt's copy constructor leaves the type at Type; the constructor sets it, the assignment brings
    // the base item's other columns and flags.
    auto* copy = new TreeNodeItem(nodeText, nodeIcon, kind, group, row);
    *static_cast<QTreeWidgetItem*>(copy) = *this;
    // Each child's own clone is called, so TreeNodeItem children keep their fields too.
    for (int i = 0; i < childCount(); ++i)
        copy->addChild(child(i)->clone());
    return copy;
}
