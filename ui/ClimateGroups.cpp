/*
 * Helpers that the group editors share. They build, fill and size read-only grids showing one
 * group's rows, and open the period and radiation row dialogs, writing back what those dialogs
 * confirm. They also check and store group names, and check and copy imported data files into a
 * group. The rows of group g follow its header record directly, so row k is record header + k, and
 * the grids number them from 1.
 */
#include "ui/ClimateGroups.h"

#include "data/KaikkiData.h"
#include "data/NumberFormat.h"
#include "data/TextUtil.h"
#include "platform/MessageBox.h"
#include "platform/ModalRun.h"
#include "ui/EditorWidgets.h"
#include "ui/FolderPaths.h"
#include "ui/NameRules.h"
#include "ui/NumberFields.h"
#include "ui/TKosteusjalampo.h"
#include "ui/TSateily1DLG.h"
#include "ui/UiText.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Names longer than this are refused by the name checks and cut to this length from an imported
// title.
constexpr std::size_t longestName = 59;

} // namespace

QString RecordName(const QEXvektori& table, int i) {
    std::string name;
    table.HaeKentta(i, 0, &name, nullptr, nullptr);
    return QString::fromStdString(name);
}

QString GroupHeaderName(const GroupedTable& table, int g, const std::string& missing) {
    std::string name = missing;
    // The name is preset to `missing`, and only what HaeRivi writes replaces it.
    table.HaeRivi(table.HaeRyhmanOtsikko(g), &name, nullptr);
    return QString::fromStdString(name);
}

QVBoxLayout* LayOutGroupEditor(QDialog* dialog, QLabel* label, QLineEdit* name, QPushButton* ok,
                               QTableWidget* grid, std::initializer_list<QPushButton*> buttons) {
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    // Stretch factor 1 gives the name field all the spare width of the top row.
    top->addWidget(name, 1);
    top->addWidget(ok);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* button : buttons)
        bottom->addWidget(button);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    return layout;
}

void LayOutRowEditor(QDialog* dialog, std::initializer_list<std::pair<QWidget*, QWidget*>> rows,
                     QPushButton* ok, QPushButton* cancel) {
    auto* grid = new QGridLayout;
    AddRows(grid, rows);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow({ok, cancel}));
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SetUpGroupGrid(QTableWidget* grid, std::span<const int> widths) {
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnCount(int(widths.size()));
    for (std::size_t column = 0; column < widths.size(); ++column)
        grid->setColumnWidth(int(column), widths[column]);
    // Room for the twelve months of a year without scrolling.
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + 12 * 20 + 2 * grid->frameWidth());
}

void FillGroupGrid(QTableWidget* grid, const GroupedTable& table, int g) {
    const int header = table.HaeRyhmanOtsikko(g);
    const int rows = table.RivienMaara(g);
    grid->setRowCount(rows);
    // For example, a header at record 5 with three rows puts records 6, 7 and 8 into grid rows 0
    // to 2, numbered "1" to "3".
    for (int k = 1; k <= rows; ++k) {
        const int i = header + k;
        std::vector<QString> cells = {QString::number(k), RecordName(table, i)};
        for (int d = 0; d < table.reaalienMaara(); ++d)
            cells.push_back(QString::fromStdString(FormatFixed(table.HaeReaali(i, d), 2)));
        for (std::size_t column = 0; column < cells.size(); ++column)
            grid->setItem(k - 1, int(column), new QTableWidgetItem(cells[column]));
    }
}

void SetGroupGridHeadings(QTableWidget* grid, const KieliSanasto& texts, int group, int firstRow) {
    QStringList headings;
    // The number of headings follows the grid's column count, so the columns must already be set,
    // as SetUpGroupGrid does.
    for (int column = 0; column < grid->columnCount(); ++column)
        headings << UiText(texts, group, firstRow + column);
    grid->setHorizontalHeaderLabels(headings);
}

void FitGroupGrid(QTableWidget* grid, std::span<const int> widths) {
    const QHeaderView* header = grid->horizontalHeader();
    const QAbstractItemView* view = grid;
    int total = 0;
    for (int column = 0; column < int(widths.size()); ++column) {
        // For example, a design width of 60, a heading hint of 72 and cells needing 50 give a
        // column 72 wide.
        const int width = std::max(
            {widths[std::size_t(column)], header->sectionSizeHint(column), view->sizeHintForColumn(column)});
        grid->setColumnWidth(column, width);
        total += width;
    }
    // The minimum width is the sum of the columns plus both frame edges and one vertical scroll
    // bar.
    grid->setMinimumWidth(total + 2 * grid->frameWidth() +
                          grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid));
}

int SelectedGroupRow(const QTableWidget* grid) {
    const QModelIndexList rows = grid->selectionModel()->selectedRows();
    // Qt rows count from 0, so 1 is added, which leaves 0 free to mean that nothing is selected.
    return rows.isEmpty() ? 0 : rows.front().row() + 1;
}

bool ChangePeriod(QWidget* owner, KaikkiData* data, TarkHetVektori& periods, int i) {
    std::string name;
    std::array<double, 3> numbers{};
    periods.HaeRivi(i, &name, numbers.data());
    // The dialog edits the name and the three numbers in place, and they are stored only when it
    // is accepted.
    TKosteusjalampo dialog(owner, data, name, numbers.data());
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    // A one-element array pointing into `name` is the text argument that MuutaTietue takes.
    const char* const names[] = {name.c_str()};
    periods.MuutaTietue(i, names, numbers.data(), nullptr);
    return true;
}

bool ChangeRadiationRow(QWidget* owner, KaikkiData* data, SateilyVektori& radiation, int i) {
    std::string name;
    std::array<double, 6> numbers{};
    radiation.HaeRivi(i, &name, numbers.data());
    TSateily1DLG dialog(owner, data, name, numbers.data(), &radiation);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    radiation.MuutaTietue(i, nullptr, numbers.data(), nullptr);
    return true;
}

bool HandRowBack(QWidget* owner, const KieliSanasto& texts, const QLineEdit* nameField, int textGroup,
                 int tooShortRow, const NumberFields& fields, std::span<const NumberField> checked,
                 std::string& name, std::span<double> numbers) {
    // The text is read even from a disabled field, so a locked name is handed back unchanged.
    const std::string typed = nameField->text().toStdString();
    // A locked name is the master period's own: it goes back as it came.
    if (nameField->isEnabled() && !AcceptName(owner, texts, typed, longestName,
                                              UiText(texts, textGroup, tooShortRow), UiText(texts, 21, 2)))
        return false;
    // The values go to a scratch vector first, so `numbers` stays untouched when any field is
    // refused.
    std::vector<double> values(numbers.size());
    if (!ReadNumberFields(fields, checked, values))
        return false;
    std::copy(values.begin(), values.end(), numbers.begin());
    name = typed;
    return true;
}

bool StoreGroupName(QWidget* owner, const KieliSanasto& texts, GroupedTable& table, int g, int lowestOther,
                    const QString& typed, int textGroup, int tooShortRow, int takenRow) {
    const std::string name = typed.toStdString();
    if (!AcceptName(owner, texts, name, longestName, UiText(texts, textGroup, tooShortRow),
                    UiText(texts, 21, 1)))
        return false;
    const int holder = table.HaeRyhmaNimella(name);
    // A name held by g itself, or by a group numbered below `lowestOther`, does not block it.
    if (holder >= lowestOther && holder != g) {
        ShowMessageBox(owner, UiText(texts, textGroup, takenRow), UiText(texts, 21, 1), 64);
        return false;
    }
    const int header = table.HaeRyhmanOtsikko(g);
    // A group without a header record accepts the name without storing it anywhere.
    if (header < 0)
        return true;
    std::string stored;
    table.HaeKentta(header, 0, &stored, nullptr, nullptr);
    // The name it already has is no change: the header stays as it is.
    if (stored != name) {
        const char* const names[] = {name.c_str()};
        const std::vector<double> marks(std::size_t(table.reaalienMaara()), -1.0);
        table.MuutaTietue(header, names, marks.data(), nullptr);
    }
    return true;
}

QString ImportStartFolder(const KaikkiData& data, int group, int row) {
    const QString folder = ProgramFolder(data);
    const QString subfolder = UiText(*data.texts, group, row);
    // The text "?" names no subfolder. A subfolder text that BareFileInFolder rejects, such as one
    // containing a separator, also falls back to the program folder.
    if (subfolder == "?")
        return folder;
    const QString inside = BareFileInFolder(folder, subfolder);
    return inside.isEmpty() ? folder : inside;
}

bool ImportReadable(QWidget* owner, const KieliSanasto& texts, GroupedTable& target, const GroupedTable& read,
                    const QString& path, int result) {
    // The source file is copied across before the checks, so it is recorded even when a later
    // check refuses the file.
    if (read.lahdetiedosto != "?")
        target.lahdetiedosto = read.lahdetiedosto;
    const QString shown = QDir::toNativeSeparators(path);
    // The reader names its source file once the file is open, so -1 before that means it was not.
    if (read.lahdetiedosto == "?") {
        ShowMessageBox(owner, UiText(texts, 33, 2, shown), UiText(texts, 21, 1), 64);
        return false;
    }
    if (result != 0) {
        // The box names the file and the reader's result in brackets, for example "data.txt (3)".
        ShowMessageBox(owner,
                       UiText(texts, 33, 5, QStringLiteral("%1 (%2)").arg(shown, QString::number(result))),
                       UiText(texts, 21, 1), 64);
        return false;
    }
    // A file that was read to the end but gave no records is refused as well.
    if (read.lukumaara() == 0) {
        ShowMessageBox(owner, UiText(texts, 33, 6, shown), UiText(texts, 21, 1), 64);
        return false;
    }
    return true;
}

void ShowImportedTitle(QLineEdit* nameField, std::string title) {
    // The title is cut first and only then checked, so an over-long title still fills the field.
    CutChars(title, longestName);
    if (IsStorableName(title, longestName))
        nameField->setText(QString::fromStdString(title));
}

void ReplaceGroupRows(GroupedTable& table, int g, const QEXvektori& rows) {
    const int header = table.HaeRyhmanOtsikko(g);
    if (header < 0)
        return;
    // Each deletion moves the next row up to header + 1. For three rows, record header + 1 is
    // deleted three times.
    for (int k = table.RivienMaara(g); k > 0; --k)
        table.Poista(header + 1);
    // LisaysRyhma holds g while the records are added and goes back to -1 after the last one.
    table.LisaysRyhma = g;
    for (int i = 0; i < rows.lukumaara(); ++i) {
        const QEXalkio& record = *rows.Alkio(i);
        std::vector<const char*> names;
        for (const auto& text : record.tekstit)
            names.push_back(text ? text->c_str() : nullptr);
        table.Lisaa(names.data(), record.reaalit.data(), record.kokonaiset.data());
    }
    table.LisaysRyhma = -1;
}
