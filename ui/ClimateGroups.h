#pragma once

#include "ui/EditorWidgets.h"

#include <QString>

#include <span>
#include <string>

class GroupedTable;
class KaikkiData;
class KieliSanasto;
class QDialog;
class QEXvektori;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;
class SateilyVektori;
class TarkHetVektori;

// What the climate tree and the temperature and radiation group editors share: the group grids,
// the changing of one row, the group name and the import of data files.

// The name of record i; empty when it has none.
QString RecordName(const QEXvektori& table, int i);
// The header name of group g; `missing` when there is no group g.
QString GroupHeaderName(const GroupedTable& table, int g, const std::string& missing);

// The group editors' layout: the label, the group name and OK on top, the grid taking the room
// below, and the buttons in a row under it on the left. The dialog's layout is returned.
QVBoxLayout* LayOutGroupEditor(QDialog* dialog, QLabel* label, QLineEdit* name, QPushButton* ok,
                               QTableWidget* grid, std::initializer_list<QPushButton*> buttons);
// The row editors' layout: the rows of a label and its field, OK and Cancel below on the right, and
// the dialog held at the size its contents ask for.
void LayOutRowEditor(QDialog* dialog, std::initializer_list<std::pair<QWidget*, QWidget*>> rows,
                     QPushButton* ok, QPushButton* cancel);

// A group grid: read-only, one whole row selected at a time, columns the user may widen, rows 20
// pixels high, with these column widths, the last one stretching to the grid's edge.
void SetUpGroupGrid(QTableWidget* grid, std::span<const int> widths);
// Row k of group g as grid row k - 1: "%d" with k, the row's name, then each of its numbers "%.2f".
void FillGroupGrid(QTableWidget* grid, const GroupedTable& table, int g);
// The grid's column headings: interface texts (group, firstRow) onwards, one a column.
void SetGroupGridHeadings(QTableWidget* grid, const KieliSanasto& texts, int group, int firstRow);
// Widens each column from its design width to its heading and cells, so that the grid asks for
// room to show them all beside its scroll bar; the last column stretches to the grid's edge.
void FitGroupGrid(QTableWidget* grid, std::span<const int> widths);
// The group row (from 1) selected in the grid; 0 when none is.
int SelectedGroupRow(const QTableWidget* grid);

// Opens the period dialog on record i of the period table; on OK the record takes the name and
// numbers handed back. Whether it was confirmed.
bool ChangePeriod(QWidget* owner, KaikkiData* data, TarkHetVektori& periods, int i);
// Opens the radiation row dialog on record i; on OK the record takes the six numbers handed back
// (its name stays). Whether it was confirmed.
bool ChangeRadiationRow(QWidget* owner, KaikkiData* data, SateilyVektori& radiation, int i);

// The OK of the period and radiation row dialogs: a name the user can edit must be storable (else
// a box says why, with text (textGroup, tooShortRow) for a name too short); then the number fields
// are read in order. Only when all pass are the name and the numbers handed back.
bool HandRowBack(QWidget* owner, const KieliSanasto& texts, const QLineEdit* nameField, int textGroup,
                 int tooShortRow, const NumberFields& fields, std::span<const NumberField> checked,
                 std::string& name, std::span<double> numbers);

// Stores the name typed for group g in its header, whose numbers become -1: a storable name that
// no group from `lowestOther` up other than g carries; the group's own name leaves the header as it
// is. Otherwise an information box says why (text (textGroup, tooShortRow) for a name too short,
// (textGroup, takenRow) for a name taken) and false.
bool StoreGroupName(QWidget* owner, const KieliSanasto& texts, GroupedTable& table, int g, int lowestOther,
                    const QString& typed, int textGroup, int tooShortRow, int takenRow);

// The folder where an import dialog starts: the program folder, or its subfolder that interface
// text (group, row) names unless that text is "?".
QString ImportStartFolder(const KaikkiData& data, int group, int row);
// After a data file was read into a table of its own: the target takes over its source file when
// the file was opened. True when the reading finished and gave rows; otherwise a box says why.
bool ImportReadable(QWidget* owner, const KieliSanasto& texts, GroupedTable& target, const GroupedTable& read,
                    const QString& path, int result);
// Puts the title row of an imported data file into the group's name field, cut to the longest name
// a group can hold, so that OK takes it as it stands; a title that is still no storable name (a
// single character, or what a record cannot hold) leaves the field as it was.
void ShowImportedTitle(QLineEdit* nameField, std::string title);
// Replaces the rows of group g by copies of every record of `rows`; the header stays.
void ReplaceGroupRows(GroupedTable& table, int g, const QEXvektori& rows);
