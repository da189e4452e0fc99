#include "ui/EditorWidgets.h"

#include "ui/NumberFields.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

QComboBox* EditableCombo(QWidget* parent, const char* name, const QStringList& suggestions) {
    auto* combo = NamedChild<QComboBox>(parent, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(suggestions);
    return combo;
}

bool ReadNumberFields(const NumberFields& numbers, std::span<const NumberField> fields,
                      std::span<double> values) {
    for (const NumberField& field : fields) {
        if (!numbers.Read(field.field, field.lower, field.upper, field.label->text(), values[field.slot]))
            return false;
    }
    return true;
}

void AddRows(QGridLayout* grid, std::initializer_list<std::pair<QWidget*, QWidget*>> rows) {
    int line = grid->count() == 0 ? 0 : grid->rowCount();
    for (const auto& [label, field] : rows) {
        grid->addWidget(label, line, 0);
        grid->addWidget(field, line, 1);
        ++line;
    }
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}
