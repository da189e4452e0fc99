#pragma once

#include <QIcon>
#include <QString>
#include <QTreeWidgetItem>

// A node of the per-space tree that holds its text, icon, kind, group and row itself rather than as
// item data, where each would take an entry of its own on every one of half a million nodes. It
// answers the same roles (see TreeNodes.h) as a plain item would.
class TreeNodeItem : public QTreeWidgetItem {
public:
    TreeNodeItem(const QString& text, const QIcon& icon, int kind, int group, int row);

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;
    // A deep copy that keeps what the node holds itself; Qt's own copies only the base item.
    QTreeWidgetItem* clone() const override;

private:
    QString nodeText;
    QIcon nodeIcon;
    int kind;
    int group;
    int row;
};
