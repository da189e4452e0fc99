/*
 * Shows the name and three numbers of one examination period and lets only the indoor and outdoor
 * temperature be changed. The dialog works directly on the caller's name and three-number array,
 * so both must stay alive while it runs. OK writes them back through HandRowBack; Cancel puts a
 * text into the name instead.
 */
#include "ui/TKosteusjalampo.h"

#include "data/KaikkiData.h"
#include "ui/ClimateGroups.h"
#include "ui/EditorWidgets.h"
#include "ui/UiText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <array>

namespace {

// The longest text each number field takes.
constexpr int numberChars = 10;

} // namespace

TKosteusjalampo::TKosteusjalampo(QWidget* owner, KaikkiData* data, std::string& name, double numbers[3])
    : QDialog(owner), name(name), numbers(numbers), data(data), fields(this, *data->texts) {
    setObjectName("TKosteusjalampo");
    Label1 = NamedChild<QLabel>(this, "Label1");
    Edit1 = NamedChild<QLineEdit>(this, "Edit1");
    Label6 = NamedChild<QLabel>(this, "Label6");
    Edit6 = NamedChild<QLineEdit>(this, "Edit6");
    Label3 = NamedChild<QLabel>(this, "Label3");
    Edit3 = NamedChild<QLineEdit>(this, "Edit3");
    Label2 = NamedChild<QLabel>(this, "Label2");
    Edit2 = NamedChild<QLineEdit>(this, "Edit2");
    okBTN = NamedChild<QPushButton>(this, "okBTN");
    Peruuta = NamedChild<QPushButton>(this, "Peruuta");
    for (QLineEdit* field : {Edit6, Edit3, Edit2})
        field->setMaxLength(numberChars);
    ReserveNameWidth({Edit1});
    ReserveNumberWidth({Edit6, Edit3, Edit2});

    LayOutRowEditor(this, {{Label1, Edit1}, {Label6, Edit6}, {Label3, Edit3}, {Label2, Edit2}}, okBTN,
                    Peruuta);

    // The fields in the order they stand, so that Tab leads from the indoor temperature, where the
    // dialog opens, to the outdoor one.
    setTabOrder(Edit1, Edit6);
    setTabOrder(Edit6, Edit3);
    setTabOrder(Edit3, Edit2);
    setTabOrder(Edit2, okBTN);
    setTabOrder(okBTN, Peruuta);

    connect(okBTN, &QPushButton::clicked, this, &TKosteusjalampo::okBTNClick);
    connect(Peruuta, &QPushButton::clicked, this, &TKosteusjalampo::PeruutaClick);
}

void TKosteusjalampo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TKosteusjalampo::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    setWindowTitle(UiText(texts, 221, 11));
    Label1->setText(UiText(texts, 221, 2));
    Label2->setText(UiText(texts, 221, 3));
    Label3->setText(UiText(texts, 221, 4));
    Label6->setText(UiText(texts, 221, 5));
    Peruuta->setText(UiText(texts, 221, 6));
    okBTN->setText(UiText(texts, 221, 7));
}

void TKosteusjalampo::FormShow() {
    AsetaTekstit();
    Edit1->setText(QString::fromStdString(name));
    // numbers[0] is the duration, [1] the indoor and [2] the outdoor temperature, each shown with
    // two decimals.
    fields.Show(Edit6, numbers[0], 2);
    fields.Show(Edit3, numbers[1], 2);
    fields.Show(Edit2, numbers[2], 2);
    // The name and the duration are shown but cannot be edited.
    for (QWidget* locked : std::initializer_list<QWidget*>{Label1, Edit1, Label6, Edit6})
        locked->setEnabled(false);
    StartAtField(Edit3, okBTN);
}

void TKosteusjalampo::okBTNClick() {
    const std::array<NumberField, 3> checked = {
        {{Edit6, Label6, 0, 1e6, 0}, {Edit3, Label3, -50, 100, 1}, {Edit2, Label2, -50, 100, 2}}};
    if (HandRowBack(this, *data->texts, Edit1, 31, 12, fields, checked, name, std::span(numbers, 3)))
        accept();
}

void TKosteusjalampo::PeruutaClick() {
    // The caller tells Cancel from OK by this text in the name.
    name = data->texts->HaeTeksti(202, 3);
    reject();
}
