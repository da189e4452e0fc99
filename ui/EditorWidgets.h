#pragma once

#include <QComboBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <span>
#include <utility>

class NumberFields;
class QGridLayout;
class QHBoxLayout;
class QPushButton;

// A child widget that carries its member's name as object name, so scripts and tests find it.
template <class Widget> Widget* NamedChild(QWidget* parent, const char* name) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// An editable combo box offering the suggestions; typing does not add to them, and what is typed is
// never completed into one of them.
QComboBox* EditableCombo(QWidget* parent, const char* name, const QStringList& suggestions);

// Makes a list box and its open list as wide as the widest entry. A dialog that filled the box when
// it was first shown has already taken its size, and the layout would squeeze the box below its
// entries; Qt opens the list as wide as the box, and a style that draws entries beside a check
// column then cuts the widest. Called once the entries are in.
void ShowEntriesWhole(QComboBox* list);

// Called at every show of an editor, once its fields are filled: every text field shows the start of
// its text, the focus goes to its first field and OK is the default button. Return presses the focused push
// button, OK from any other field; after a button has done its work with the editor still open, the focus
// goes back to the field that had it before.
void StartAtField(QWidget* field, QPushButton* ok);

// Lays rows of a label and its field into the grid's first two columns, below what it holds.
void AddRows(QGridLayout* grid, std::initializer_list<std::pair<QWidget*, QWidget*>> rows);

// Room for ten digits in number fields and about thirty-five characters in name fields, so that no
// layout squeezes a field below what it is for (line edits and editable combo boxes).
void ReserveNumberWidth(std::initializer_list<QWidget*> fields);
void ReserveNameWidth(std::initializer_list<QWidget*> fields);

// The dialog's buttons in one row, on its right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// One number field of an editor: its label (whose text names the field in the error box), bounds
// and the slot of the value it gives.
struct NumberField {
    QWidget* field;
    const QLabel* label;
    double lower;
    double upper;
    std::size_t slot;
};

// Reads the fields in order into their slots; false at the first refusal, whose box is shown.
bool ReadNumberFields(const NumberFields& numbers, std::span<const NumberField> fields,
                      std::span<double> values);
