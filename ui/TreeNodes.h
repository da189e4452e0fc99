#pragma once

#include <QString>
#include <Qt>

// What every node of the two project trees carries in its item data, so that a command finds its
// record from the node itself: the node's kind (or section), its group and its row.
enum TreeNodeRole { NodeKindRole = Qt::UserRole, NodeGroupRole, NodeRowRole };

// The resource file of the tree icon with the given index.
inline QString NodeIconFile(int index) {
    return QStringLiteral(":/icons/node%1.svg").arg(index);
}
