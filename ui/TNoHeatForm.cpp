/*
 * Dialog that edits one space record of a TilaVektori or adds a new one. The caller's *result
 * chooses the case: a value from 0 up is the row to edit, whose kind is read from its integer
 * column 0, while a negative value adds a record of kind -*result, so -2 gives an unheated one.
 * *result is set to 0 at once and becomes 1 only when OK stores the record. Each show started by
 * the program fills the fields from the row or from defaults. OK checks the name, reads ten
 * bounded numbers into the record's columns 0 to 9, and then either changes the row or appends one
 * and leaves its index in LisattyRivi.
 */
#include "ui/TNoHeatForm.h"

#include "data/KaikkiData.h"
#include "data/NumberFormat.h"
#include "data/TextUtil.h"
#include "platform/MessageBox.h"
#include "ui/EditorHelp.h"
#include "ui/EditorWidgets.h"
#include "ui/NameRules.h"
#include "ui/UiText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>

namespace {

// The longest name the OK check accepts, and the length the currency is cut to before it goes into
// the price label.
constexpr std::size_t longestName = 59;
constexpr std::size_t longestCurrency = 19;
// The kind that hides three rows of fields and takes the second default name and its own volume
// label.
constexpr int unheated = 2;

} // namespace

TNoHeatForm::TNoHeatForm(QWidget* owner, KaikkiData* data, TilaVektori* spaces, int* result,
                         const std::string& currency)
    : QDialog(owner), data(data), spaces(spaces), result(result), currency(currency),
      row(*result >= 0 ? *result : -1), kind(row >= 0 ? spaces->HaeKokonais(row, 0) : -*result),
      numbers(this, *data->texts) {
    *result = 0;
    CutChars(this->currency, longestCurrency);
    setObjectName("TNoHeatForm");

    Label1 = NamedChild<QLabel>(this, "Label1");
    NoHeatNameE = NamedChild<QLineEdit>(this, "NoHeatNameE");
    Label2 = NamedChild<QLabel>(this, "Label2");
    RakenneTilavuusE = NamedChild<QLineEdit>(this, "RakenneTilavuusE");
    Label8 = NamedChild<QLabel>(this, "Label8");
    NoHeatm3E = NamedChild<QLineEdit>(this, "NoHeatm3E");
    Label6 = NamedChild<QLabel>(this, "Label6");
    PintaAlam2E = NamedChild<QLineEdit>(this, "PintaAlam2E");
    Label7 = NamedChild<QLabel>(this, "Label7");
    SisaTehoCB = EditableCombo(this, "SisaTehoCB", {"0.0", "4.0", "5.0"});
    Label9 = NamedChild<QLabel>(this, "Label9");
    LampokasiteettiCB = EditableCombo(
        this, "LampokasiteettiCB", {"15.00", "20.00", "25.00", "30.00", "40.00", "50.00", "60.00", "70.00"});
    Label10 = NamedChild<QLabel>(this, "Label10");
    HyotysuhdeCB = EditableCombo(this, "HyotysuhdeCB", {});
    Label11 = NamedChild<QLabel>(this, "Label11");
    EnergianHintaE = NamedChild<QLineEdit>(this, "EnergianHintaE");
    GroupBox1 = NamedChild<QGroupBox>(this, "GroupBox1");
    Label3 = NamedChild<QLabel>(GroupBox1, "Label3");
    n50CB = EditableCombo(GroupBox1, "n50CB", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    Label4 = NamedChild<QLabel>(GroupBox1, "Label4");
    kerroineCB = EditableCombo(GroupBox1, "kerroineCB", {"0.10", "0.07", "0.04", "0.03", "0.02", "0.01"});
    Label5 = NamedChild<QLabel>(GroupBox1, "Label5");
    kerroinfCB = EditableCombo(GroupBox1, "kerroinfCB", {"15", "20"});
    okBTN = NamedChild<QPushButton>(this, "okBTN");
    OhjeBTN = NamedChild<QPushButton>(this, "OhjeBTN");
    PeruutaBTN = NamedChild<QPushButton>(this, "PeruutaBTN");
    ReserveNameWidth({NoHeatNameE});
    ReserveNumberWidth({RakenneTilavuusE, NoHeatm3E, PintaAlam2E, SisaTehoCB, LampokasiteettiCB, HyotysuhdeCB,
                        EnergianHintaE, n50CB, kerroineCB, kerroinfCB});

    // The main grid gets no parent until the outer layout adds it below, while the group box's
    // grid is installed on GroupBox1 directly.
    auto* fields = new QGridLayout;
    AddRows(fields, {{Label1, NoHeatNameE},
                     {Label2, RakenneTilavuusE},
                     {Label8, NoHeatm3E},
                     {Label6, PintaAlam2E},
                     {Label7, SisaTehoCB},
                     {Label9, LampokasiteettiCB},
                     {Label10, HyotysuhdeCB},
                     {Label11, EnergianHintaE}});
    AddRows(new QGridLayout(GroupBox1), {{Label3, n50CB}, {Label4, kerroineCB}, {Label5, kerroinfCB}});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(GroupBox1);
    layout->addLayout(ButtonRow({okBTN, OhjeBTN, PeruutaBTN}));

    connect(okBTN, &QPushButton::clicked, this, &TNoHeatForm::okBTNClick);
    connect(OhjeBTN, &QPushButton::clicked, this, &TNoHeatForm::OhjeBTNClick);
    connect(PeruutaBTN, &QPushButton::clicked, this, &TNoHeatForm::PeruutaBTNClick);
}

void TNoHeatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when the dialog is restored, so only
    // a show started by the program refills the fields and overwrites what was typed.
    if (!event->spontaneous())
        FormShow();
}

void TNoHeatForm::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    setWindowTitle(UiText(texts, 251, 1));
    // The labels are listed in screen order and take rows 2 to 9 of group 251, so Label8, third in
    // the list, gets row 4; FormShow may then replace the texts of Label8 and Label11.
    const std::array<QLabel*, 8> labels = {Label1, Label2, Label8, Label6, Label7, Label9, Label10, Label11};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(UiText(texts, 251, int(i) + 2));
    GroupBox1->setTitle(UiText(texts, 251, 10));
    Label3->setText(UiText(texts, 251, 11));
    Label4->setText(UiText(texts, 251, 12));
    Label5->setText(UiText(texts, 251, 13));
    PeruutaBTN->setText(UiText(texts, 251, 14));
    OhjeBTN->setText(UiText(texts, 251, 15));
    okBTN->setText(UiText(texts, 251, 16));
}

void TNoHeatForm::FormShow() {
    AsetaTekstit();
    const KieliSanasto& texts = *data->texts;

    // Defaults for a new record, indexed by record column: column 1 (n50CB) is 5, column 2
    // (kerroineCB) 0.1, column 3 (kerroinfCB) 15 and every other column 0.
    std::array<double, 10> values = {0.0, 5.0, 0.1, 15.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (row >= 0) {
        std::string name;
        spaces->HaeKentta(row, 0, &name, nullptr, nullptr);
        NoHeatNameE->setText(QString::fromStdString(name));
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = spaces->HaeReaali(row, int(k));
    } else {
        NoHeatNameE->setText(UiText(texts, 252, kind == unheated ? 5 : 4));
    }
    HyotysuhdeCB->clear();
    // Twenty-one choices from 0.00 to 1.00 in steps of 0.05; the list is cleared first, so showing
    // the dialog again does not grow it.
    for (int step = 0; step <= 20; ++step)
        HyotysuhdeCB->addItem(QString::fromStdString(FormatFixed(0.05 * step, 2)));

    // Each widget shows, with two decimals, the record column that okBTNClick stores it back to.
    numbers.Show(NoHeatm3E, values[0], 2);
    numbers.Show(n50CB, values[1], 2);
    numbers.Show(kerroineCB, values[2], 2);
    numbers.Show(kerroinfCB, values[3], 2);
    numbers.Show(PintaAlam2E, values[4], 2);
    numbers.Show(SisaTehoCB, values[5], 2);
    numbers.Show(RakenneTilavuusE, values[6], 2);
    numbers.Show(LampokasiteettiCB, values[7], 2);
    numbers.Show(HyotysuhdeCB, values[8], 2);
    numbers.Show(EnergianHintaE, values[9], 2);

    Label11->setText(
        QStringLiteral("%1 [%2/kWh]:").arg(UiText(texts, 252, 6), QString::fromStdString(currency)));

    // For the unheated kind the volume label gets its own text, and the rows of SisaTehoCB,
    // HyotysuhdeCB and EnergianHintaE are hidden.
    if (kind == unheated) {
        Label8->setText(UiText(texts, 252, 7));
        for (QWidget* widget : std::initializer_list<QWidget*>{Label7, SisaTehoCB, Label10, HyotysuhdeCB,
                                                               Label11, EnergianHintaE})
            widget->hide();
    }
    StartAtField(NoHeatNameE, okBTN);
}

void TNoHeatForm::okBTNClick() {
    const KieliSanasto& texts = *data->texts;
    const std::string name = NoHeatNameE->text().toStdString();
    // The name passes its own check first, then a search of the table; a match in the edited row
    // itself is allowed, so an unchanged name is accepted.
    if (!AcceptName(this, texts, name, longestName, UiText(texts, 252, 1), UiText(texts, 21, 1)))
        return;
    const int found = spaces->HaeNimella(name);
    if (found >= 0 && found != row) {
        ShowMessageBox(this, UiText(texts, 252, 2), UiText(texts, 21, 1), 64);
        return;
    }

    // Each entry gives the widget, its label, the lower and upper bound and the index into values;
    // the fields hidden for the unheated kind stay in this list.
    const std::array<NumberField, 10> fields = {{{NoHeatm3E, Label8, 0, 1e9, 0},
                                                 {n50CB, Label3, 0, 100, 1},
                                                 {kerroineCB, Label4, 0, 1, 2},
                                                 {kerroinfCB, Label5, 0, 100, 3},
                                                 {PintaAlam2E, Label6, 0, 1e6, 4},
                                                 {SisaTehoCB, Label7, 0, 1000, 5},
                                                 {RakenneTilavuusE, Label2, 0, 1e6, 6},
                                                 {LampokasiteettiCB, Label9, 0, 1e9, 7},
                                                 {HyotysuhdeCB, Label10, 0, 100, 8},
                                                 {EnergianHintaE, Label11, 0, 1e6, 9}}};
    std::array<double, 10> values{};
    // A field that fails leaves the dialog open and the record untouched, since nothing is written
    // before this point.
    if (!ReadNumberFields(numbers, fields, values))
        return;

    const char* const names[] = {name.c_str()};
    // A row outside the table counts as new; the appended row's index goes to LisattyRivi, which
    // the main window reads after the command to renumber references.
    if (row >= 0 && row < spaces->lukumaara())
        spaces->MuutaTietue(row, names, values.data(), &kind);
    else
        spaces->LisattyRivi = spaces->Lisaa(names, values.data(), &kind);
    *result = 1;
    accept();
}

void TNoHeatForm::PeruutaBTNClick() {
    *result = 0;
    reject();
}

void TNoHeatForm::OhjeBTNClick() {
    OpenManual(this, *data);
}
