/*
 * Edits one temperature group of the period table in a grid dialog. AsetaData must be called
 * before the dialog is shown, because FormShow reads the stored periods and group to fill the name
 * field and the grid. A changed period is written at once through ChangePeriod, and a new indoor
 * value can then be copied to every row of the group. An import reads a climate file into a
 * separate table and replaces the group's rows only after the read passes its check. OK stores the
 * name and closes the dialog only when StoreGroupName accepts it.
 */
#include "ui/TLjaKryhmaDLG.h"

#include "data/KaikkiData.h"
#include "platform/FileDialog.h"
#include "platform/Hint.h"
#include "platform/MessageBox.h"
#include "ui/ClimateGroups.h"
#include "ui/EditorWidgets.h"
#include "ui/UiText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include <array>

namespace {

// Widths of the grid's five columns, used when the grid is set up and again each time it is fitted
// after a fill.
constexpr std::array<int, 5> columnWidths = {30, 150, 70, 71, 70};
// Field index that MuutaLjaKClick reads with HaeReaali and writes with MuutaKentta as the indoor
// value of a period row.
constexpr int indoor = 1;

} // namespace

TLjaKryhmaDLG::TLjaKryhmaDLG(QWidget* owner, KaikkiData* data) : QDialog(owner), data(data) {
    setObjectName("TLjaKryhmaDLG");
    setSizeGripEnabled(true);
    Label1 = NamedChild<QLabel>(this, "Label1");
    RyhmanNimiE = NamedChild<QLineEdit>(this, "RyhmanNimiE");
    OKnappi = NamedChild<QPushButton>(this, "OKnappi");
    LjaKtaulukko = NamedChild<QTableWidget>(this, "LjaKtaulukko");
    LisaaLjaK = NamedChild<QPushButton>(this, "LisaaLjaK");
    MuutaLjaK = NamedChild<QPushButton>(this, "MuutaLjaK");
    PoistaLjaK = NamedChild<QPushButton>(this, "PoistaLjaK");
    HaeFromDB = NamedChild<QPushButton>(this, "HaeFromDB");
    SetUpGroupGrid(LjaKtaulukko, columnWidths);
    ReserveNameWidth({RyhmanNimiE});

    LayOutGroupEditor(this, Label1, RyhmanNimiE, OKnappi, LjaKtaulukko,
                      {LisaaLjaK, PoistaLjaK, MuutaLjaK, HaeFromDB});
    resize(460, 400);

    connect(LjaKtaulukko, &QTableWidget::cellDoubleClicked, this, &TLjaKryhmaDLG::MuutaLjaKClick);
    connect(MuutaLjaK, &QPushButton::clicked, this, &TLjaKryhmaDLG::MuutaLjaKClick);
    connect(HaeFromDB, &QPushButton::clicked, this, &TLjaKryhmaDLG::HaeFromDBClick);
    connect(OKnappi, &QPushButton::clicked, this, &TLjaKryhmaDLG::OKnappiClick);
}

// Only stores the pointers. periods starts as null and FormShow dereferences it, so this call must
// come before the first show.
void TLjaKryhmaDLG::AsetaData(TarkHetVektori* periods, int group, SateilyVektori*) {
    this->periods = periods;
    this->group = group;
}

void TLjaKryhmaDLG::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show made by the program refills the dialog.
    if (!event->spontaneous())
        FormShow();
}

void TLjaKryhmaDLG::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    setWindowTitle(UiText(texts, 231, 16));
    Label1->setText(UiText(texts, 231, 17));
    OKnappi->setText(UiText(texts, 231, 3));
    LisaaLjaK->setText(UiText(texts, 231, 4));
    MuutaLjaK->setText(UiText(texts, 231, 5));
    PoistaLjaK->setText(UiText(texts, 231, 6));
    HaeFromDB->setText(UiText(texts, 231, 7));
    SetHint(LjaKtaulukko, UiText(texts, 231, 8));
    SetGroupGridHeadings(LjaKtaulukko, texts, 231, 9);
}

void TLjaKryhmaDLG::FormShow() {
    RyhmanNimiE->setText(GroupHeaderName(*periods, group, data->texts->HaeTeksti(232, 1)));
    AsetaTekstit();
    TaytaTaulukko();
    LisaaLjaK->setEnabled(false);
    PoistaLjaK->setEnabled(false);
    StartAtField(RyhmanNimiE, OKnappi);
}

void TLjaKryhmaDLG::TaytaTaulukko() {
    FillGroupGrid(LjaKtaulukko, *periods, group);
    FitGroupGrid(LjaKtaulukko, columnWidths);
}

void TLjaKryhmaDLG::MuutaLjaKClick() {
    // Grid row r maps to period row header + r, and r must lie between 1 and the group's row
    // count. For example, header 10 and grid row 3 give period row 13. A group without a header
    // (negative) or no selection ends here.
    const int r = SelectedGroupRow(LjaKtaulukko);
    const int header = periods->HaeRyhmanOtsikko(group);
    const int count = periods->RivienMaara(group);
    if (header < 0 || r < 1 || r > count)
        return;
    // The old indoor value is kept so that, if the edit changed it, the new value can be offered
    // to the whole group.
    const double before = periods->HaeReaali(header + r, indoor);
    if (!ChangePeriod(this, data, *periods, header + r))
        return;
    const double after = periods->HaeReaali(header + r, indoor);
    const KieliSanasto& texts = *data->texts;
    if (after != before &&
        ShowMessageBox(this, UiText(texts, 31, 13), UiText(texts, 21, 1), 36) == AnswerYes) {
        for (int k = 1; k <= count; ++k)
            periods->MuutaKentta(header + k, indoor, nullptr, &after, nullptr);
    }
    // The grid is refilled even when the user declines, since ChangePeriod has already written the
    // edited row.
    TaytaTaulukko();
}

void TLjaKryhmaDLG::HaeFromDBClick() {
    const KieliSanasto& texts = *data->texts;
    const QString path =
        RunFileDialog(this, {FileDialogKind::Open, UiText(texts, 152, 6), UiText(texts, 232, 3),
                             ImportStartFolder(*data, 153, 2), "csv"});
    const int header = periods->HaeRyhmanOtsikko(group);
    // A cancelled file dialog or a missing group header leaves the group untouched.
    if (path.isEmpty() || header < 0)
        return;
    // Read apart first, so that a file that fails leaves the group as it was.
    TarkHetVektori read(20, 20);
    std::string title;
    const int result = read.LueIlmastotiedosto(path.toStdString(), "", periods->HaeKokonais(header, 0),
                                               &title, periods->RivienMaara(0));
    // ImportReadable decides whether the read result is usable; only then are the group's rows
    // replaced.
    if (!ImportReadable(this, texts, *periods, read, path, result))
        return;
    ReplaceGroupRows(*periods, group, read);
    periods->TasaaRyhma(group);
    ShowImportedTitle(RyhmanNimiE, title);
    TaytaTaulukko();
}

void TLjaKryhmaDLG::OKnappiClick() {
    if (StoreGroupName(this, *data->texts, *periods, group, 1, RyhmanNimiE->text(), 232, 5, 6))
        accept();
}
