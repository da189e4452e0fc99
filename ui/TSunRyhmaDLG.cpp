/*
 * Edits one group of a radiation table: the group name and its rows, shown in a grid. AsetaData
 * must be called before the dialog is shown, because FormShow and every handler dereference
 * radiation and periods. Muuta or a double-click edits the selected row through
 * ChangeRadiationRow. HaeFromDB imports a file into a separate vector first, then replaces the
 * group's rows. It pads them with zero rows up to the number of periods and relabels each row with
 * its period's name. OK stores the group name and accepts.
 */
#include "ui/TSunRyhmaDLG.h"

#include "data/KaikkiData.h"
#include "data/TextUtil.h"
#include "platform/FileDialog.h"
#include "platform/Hint.h"
#include "ui/ClimateGroups.h"
#include "ui/EditorWidgets.h"
#include "ui/UiText.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// Widths for the eight grid columns, used both when the grid is set up and when it is refitted
// after each fill.
constexpr std::array<int, 8> columnWidths = {30, 130, 65, 65, 65, 65, 65, 65};

} // namespace

TSunRyhmaDLG::TSunRyhmaDLG(QWidget* owner, KaikkiData* data) : QDialog(owner), data(data) {
    setObjectName("TSunRyhmaDLG");
    Label1 = NamedChild<QLabel>(this, "Label1");
    RyhmanNimiE = NamedChild<QLineEdit>(this, "RyhmanNimiE");
    OKnappi = NamedChild<QPushButton>(this, "OKnappi");
    SUNtaulukko = NamedChild<QTableWidget>(this, "SUNtaulukko");
    Muuta = NamedChild<QPushButton>(this, "Muuta");
    HaeFromDB = NamedChild<QPushButton>(this, "HaeFromDB");
    SetUpGroupGrid(SUNtaulukko, columnWidths);
    ReserveNameWidth({RyhmanNimiE});

    QVBoxLayout* layout =
        LayOutGroupEditor(this, Label1, RyhmanNimiE, OKnappi, SUNtaulukko, {Muuta, HaeFromDB});
    // The dialog is sized by its layout and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Qt drops the row and column arguments, so a double-click simply edits whichever row is
    // selected.
    connect(SUNtaulukko, &QTableWidget::cellDoubleClicked, this, &TSunRyhmaDLG::MuutaClick);
    connect(Muuta, &QPushButton::clicked, this, &TSunRyhmaDLG::MuutaClick);
    connect(HaeFromDB, &QPushButton::clicked, this, &TSunRyhmaDLG::HaeFromDBClick);
    connect(OKnappi, &QPushButton::clicked, this, &TSunRyhmaDLG::OKnappiClick);
}

// The tables are not owned, and group indexes their groups; all three must be set before showing.
void TSunRyhmaDLG::AsetaData(SateilyVektori* radiation, TarkHetVektori* periods, int group) {
    this->radiation = radiation;
    this->periods = periods;
    this->group = group;
}

void TSunRyhmaDLG::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TSunRyhmaDLG::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    setWindowTitle(UiText(texts, 311, 1));
    Label1->setText(UiText(texts, 311, 2));
    OKnappi->setText(UiText(texts, 311, 3));
    SetHint(SUNtaulukko, UiText(texts, 311, 4));
    Muuta->setText(UiText(texts, 311, 5));
    HaeFromDB->setText(UiText(texts, 311, 6));
    SetGroupGridHeadings(SUNtaulukko, texts, 311, 7);
}

void TSunRyhmaDLG::FormShow() {
    RyhmanNimiE->setText(GroupHeaderName(*radiation, group, data->texts->HaeTeksti(312, 1)));
    AsetaTekstit();
    TaytaTaulukko();
    StartAtField(RyhmanNimiE, OKnappi);
}

void TSunRyhmaDLG::TaytaTaulukko() {
    FillGroupGrid(SUNtaulukko, *radiation, group);
    FitGroupGrid(SUNtaulukko, columnWidths);
}

void TSunRyhmaDLG::MuutaClick() {
    // r is a 1-based row inside the group and header + r the table row, so header 10 with r = 3
    // edits row 13. No header, r below 1 or r beyond the group's rows does nothing.
    const int r = SelectedGroupRow(SUNtaulukko);
    const int header = radiation->HaeRyhmanOtsikko(group);
    if (header < 0 || r < 1 || r > radiation->RivienMaara(group))
        return;
    if (ChangeRadiationRow(this, data, *radiation, header + r))
        TaytaTaulukko();
}

QString TSunRyhmaDLG::ImportFolder() const {
    const QString last = QString::fromStdString(radiation->lahdetiedosto);
    const bool hasFolder = last.contains('/') || last.contains('\\');
    if (CharCount(radiation->lahdetiedosto) > 3 && hasFolder)
        return QFileInfo(QString(last).replace('\\', '/')).absolutePath();
    // Used when the last file name is too short or has no folder part.
    return ImportStartFolder(*data, 153, 4);
}

void TSunRyhmaDLG::HaeFromDBClick() {
    const KieliSanasto& texts = *data->texts;
    const QString path = RunFileDialog(
        this, {FileDialogKind::Open, UiText(texts, 152, 9), UiText(texts, 152, 10), ImportFolder(), "sun"});
    const int header = radiation->HaeRyhmanOtsikko(group);
    if (path.isEmpty() || header < 0)
        return;
    // Group 0 of the period table sets how many rows the group must end up with.
    const int periodCount = periods->RivienMaara(0);
    // Read apart first, so that a file that fails leaves the group as it was.
    SateilyVektori read(10, 10);
    std::string title;
    const int result = read.LueSateilytiedosto(path.toStdString(), "", radiation->HaeKokonais(header, 0),
                                               &title, periodCount);
    // On a failed read the method returns before the group is touched.
    if (!ImportReadable(this, texts, *radiation, read, path, result))
        return;
    ReplaceGroupRows(*radiation, group, read);

    // Missing periods come as rows of zeros; then every row takes its period's name and hours.
    radiation->LisaysRyhma = group;
    const char* const unnamed[] = {"?"};
    const std::array<double, 6> zeros{};
    const int zeroTag = 0;
    // For example, a file giving 3 rows with 5 periods appends two rows named "?" with zero values
    // and tag 0; rows beyond the period count are left as read.
    for (int k = radiation->RivienMaara(group); k < periodCount; ++k)
        radiation->Lisaa(unnamed, zeros.data(), &zeroTag);
    radiation->LisaysRyhma = -1;
    const int master = periods->HaeRyhmanOtsikko(0);
    for (int j = 1; j <= periodCount; ++j) {
        std::string name;
        std::array<double, 3> period{};
        periods->HaeRivi(master + j, &name, period.data());
        // Row j of the group takes period j's name and the value at period[0]; the other two
        // period values are not used.
        radiation->MuutaKentta(header + j, 0, name.c_str(), &period[0], nullptr);
    }

    ShowImportedTitle(RyhmanNimiE, title);
    TaytaTaulukko();
}

void TSunRyhmaDLG::OKnappiClick() {
    // The dialog stays open when StoreGroupName rejects the name.
    if (StoreGroupName(this, *data->texts, *radiation, group, 0, RyhmanNimiE->text(), 312, 2, 3))
        accept();
}
