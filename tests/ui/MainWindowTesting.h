#pragma once

#include "ui/TMainForm.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

// The first tree item whose text begins with the text, or null.
inline QTreeWidgetItem* FindItem(QTreeWidget* tree, const QString& text) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0).startsWith(text))
            return *it;
    return nullptr;
}

inline void Select(TMainForm& form, const QString& text) {
    QTreeWidgetItem* item = FindItem(form.HierarkiaPuu, text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    form.HierarkiaPuu->setCurrentItem(item);
}
