/*
 * Lets the user edit one radiation row whose name and six numbers live in storage owned by the
 * caller, with the five orientation captions taken from the radiation table. The constructor
 * builds the labelled rows and connects the two buttons. Only a non-spontaneous show runs
 * FormShow, which fills the edits from the caller's values. OK passes all six edits through
 * HandRowBack, which writes the name and numbers straight back into the caller's storage. The
 * caller's name string and six-element array must therefore outlive the dialog.
 */
#include "ui/TSateily1DLG.h"

#include "data/KaikkiData.h"
#include "ui/ClimateGroups.h"
#include "ui/EditorWidgets.h"
#include "ui/UiText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Upper limit on the characters that can be typed into each of the six number edits.
constexpr int numberChars = 10;

} // namespace

TSateily1DLG::TSateily1DLG(QWidget* owner, KaikkiData* data, std::string& name, double numbers[6],
                           SateilyVektori* table)
    : QDialog(owner), data(data), name(name), numbers(numbers), table(table), fields(this, *data->texts) {
    setObjectName("TSateily1DLG");
    Label1 = NamedChild<QLabel>(this, "Label1");
    Edit1 = NamedChild<QLineEdit>(this, "Edit1");
    Label2 = NamedChild<QLabel>(this, "Label2");
    Edit2 = NamedChild<QLineEdit>(this, "Edit2");
    Label3 = NamedChild<QLabel>(this, "Label3");
    Edit3 = NamedChild<QLineEdit>(this, "Edit3");
    Label4 = NamedChild<QLabel>(this, "Label4");
    Edit4 = NamedChild<QLineEdit>(this, "Edit4");
    Label5 = NamedChild<QLabel>(this, "Label5");
    Edit5 = NamedChild<QLineEdit>(this, "Edit5");
    Label6 = NamedChild<QLabel>(this, "Label6");
    Edit6 = NamedChild<QLineEdit>(this, "Edit6");
    Label7 = NamedChild<QLabel>(this, "Label7");
    Edit7 = NamedChild<QLineEdit>(this, "Edit7");
    okBTN = NamedChild<QPushButton>(this, "okBTN");
    Peruuta = NamedChild<QPushButton>(this, "Peruuta");
    ReserveNameWidth({Edit1});
    ReserveNumberWidth({Edit2, Edit3, Edit4, Edit5, Edit6, Edit7});

    for (QLineEdit* edit : NumberEdits())
        edit->setMaxLength(numberChars);
    LayOutRowEditor(this,
                    {{Label1, Edit1},
                     {Label2, Edit2},
                     {Label3, Edit3},
                     {Label4, Edit4},
                     {Label5, Edit5},
                     {Label6, Edit6},
                     {Label7, Edit7}},
                    okBTN, Peruuta);

    connect(okBTN, &QPushButton::clicked, this, &TSateily1DLG::okBTNClick);
    connect(Peruuta, &QPushButton::clicked, this, &TSateily1DLG::PeruutaClick);
}

std::array<QLabel*, 6> TSateily1DLG::NumberLabels() const {
    return {Label2, Label3, Label4, Label5, Label6, Label7};
}

std::array<QLineEdit*, 6> TSateily1DLG::NumberEdits() const {
    return {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
}

void TSateily1DLG::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window,
    // so they do not reload the fields and wipe what the user typed.
    if (!event->spontaneous())
        FormShow();
}

void TSateily1DLG::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    setWindowTitle(UiText(texts, 321, 1));
    Label1->setText(UiText(texts, 321, 2));
    Label2->setText(UiText(texts, 321, 3));
    Peruuta->setText(UiText(texts, 321, 4));
    okBTN->setText(UiText(texts, 321, 5));
    // The five orientation labels take Suunnat[0..4] in order, so the table must hold at least
    // five direction names.
    const std::array<QLabel*, 5> orientations = {Label3, Label4, Label5, Label6, Label7};
    for (std::size_t c = 0; c < orientations.size(); ++c)
        orientations[c]->setText(
            QStringLiteral("%1 [MJ/m2]:").arg(QString::fromStdString(table->Suunnat[c])));
}

void TSateily1DLG::FormShow() {
    AsetaTekstit();
    Edit1->setText(QString::fromStdString(name));
    const auto edits = NumberEdits();
    // numbers[k] goes to edits[k], so numbers[0] is the duration in Edit2 and numbers[1..5] fill
    // Edit3..Edit7; OK reads them back in the same order.
    for (std::size_t k = 0; k < edits.size(); ++k)
        fields.Show(edits[k], numbers[k], 2);
    // Name and duration are shown but cannot be edited, which is why the cursor starts at Edit3,
    // the first orientation.
    for (QWidget* locked : std::initializer_list<QWidget*>{Label1, Edit1, Label2, Edit2})
        locked->setEnabled(false);
    StartAtField(Edit3, okBTN);
}

void TSateily1DLG::okBTNClick() {
    const auto labels = NumberLabels();
    const auto edits = NumberEdits();
    std::array<NumberField, 6> checked{};
    for (std::size_t k = 0; k < checked.size(); ++k)
        checked[k] = {edits[k], labels[k], 0, 1e6, k};
    // The dialog closes only when HandRowBack accepts every field; otherwise it stays open with
    // the user's input.
    if (HandRowBack(this, *data->texts, Edit1, 322, 1, fields, checked, name, std::span(numbers, 6)))
        accept();
}

void TSateily1DLG::PeruutaClick() {
    // Cancel leaves the numbers untouched but overwrites the caller's name with text 202/3, which
    // is how the caller tells a cancelled edit apart.
    name = data->texts->HaeTeksti(202, 3);
    reject();
}
