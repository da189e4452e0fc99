/*
 * A settings dialog that shows exactly one of its three pages (calculation, user interface,
 * printing), chosen by `page` at construction, with the other tabs hidden. The constructor builds
 * the named widgets and layouts; each show started by the program runs FormShow, which sets the
 * texts from the language set and loads the page's values from the project data. OK writes back
 * only the shown page's values, and for page 0 only after every check passes, so a refusal leaves
 * the data as it was and the dialog open.
 */
#include "ui/TAsetuksetFRM.h"

#include "data/KaikkiData.h"
#include "data/TextUtil.h"
#include "platform/MessageBox.h"
#include "ui/EditorHelp.h"
#include "ui/EditorWidgets.h"
#include "ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The longest currency stored or offered in the list, in characters.
constexpr std::size_t kCurrencyChars = 19;

std::string Currency(const QString& text) {
    std::string currency = text.toStdString();
    // CutChars shortens to at most kCurrencyChars characters, so a 25-character entry keeps its
    // first 19.
    CutChars(currency, kCurrencyChars);
    return currency;
}

} // namespace

TAsetuksetFRM::TAsetuksetFRM(QWidget* owner, KaikkiData* data, int page)
    : QDialog(owner), data(data), page(page), fields(this, *data->texts) {
    setObjectName(QStringLiteral("TAsetuksetFRM"));
    PageControl1 = NamedChild<QTabWidget>(this, "PageControl1");
    // The sheets start without a parent; addTab makes them pages of the tab widget.
    TabSheet1 = NamedChild<QWidget>(nullptr, "TabSheet1");
    TabSheet2 = NamedChild<QWidget>(nullptr, "TabSheet2");
    TabSheet3 = NamedChild<QWidget>(nullptr, "TabSheet3");
    for (QWidget* sheet : {TabSheet1, TabSheet2, TabSheet3})
        PageControl1->addTab(sheet, QString());

    CheckBox1 = NamedChild<QCheckBox>(TabSheet1, "CheckBox1");
    CheckBox2 = NamedChild<QCheckBox>(TabSheet1, "CheckBox2");
    // Both boxes start checked; FormShow sets them from the data on page 0.
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    Label1 = NamedChild<QLabel>(TabSheet1, "Label1");
    // The editable combos offer preset values, but the user may type any number.
    ComboBox1 = EditableCombo(TabSheet1, "ComboBox1", {QStringLiteral("1"), QStringLiteral("0.8")});
    Label2 = NamedChild<QLabel>(TabSheet1, "Label2");
    ComboBox2 = EditableCombo(TabSheet1, "ComboBox2", {QStringLiteral("16"), QStringLiteral("28")});
    Label3 = NamedChild<QLabel>(TabSheet1, "Label3");
    HintaYksikkoCB = EditableCombo(TabSheet1, "HintaYksikkoCB", {});
    ReserveNumberWidth({ComboBox1, ComboBox2});
    auto* calculation = new QFormLayout(TabSheet1);
    calculation->addRow(CheckBox1);
    calculation->addRow(CheckBox2);
    calculation->addRow(Label1, ComboBox1);
    calculation->addRow(Label2, ComboBox2);
    calculation->addRow(Label3, HintaYksikkoCB);

    RadioButton1 = NamedChild<QRadioButton>(TabSheet2, "RadioButton1");
    RadioButton2 = NamedChild<QRadioButton>(TabSheet2, "RadioButton2");
    // The user cannot pick RadioButton2, but FormShow checks it when pictureStorageMode is 1, and
    // OK then keeps 1.
    RadioButton2->setEnabled(false);
    auto* userInterface = new QVBoxLayout(TabSheet2);
    userInterface->addWidget(RadioButton1);
    userInterface->addWidget(RadioButton2);
    userInterface->addStretch();

    MustaValkoTulostus = NamedChild<QCheckBox>(TabSheet3, "MustaValkoTulostus");
    auto* printing = new QVBoxLayout(TabSheet3);
    printing->addWidget(MustaValkoTulostus);
    printing->addStretch();

    OKnappi = NamedChild<QPushButton>(this, "OKnappi");
    OHJEnappi = NamedChild<QPushButton>(this, "OHJEnappi");
    CANCELnappi = NamedChild<QPushButton>(this, "CANCELnappi");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(ButtonRow({OKnappi, OHJEnappi, CANCELnappi}));

    connect(OKnappi, &QPushButton::clicked, this, &TAsetuksetFRM::OKnappiClick);
    connect(OHJEnappi, &QPushButton::clicked, this, &TAsetuksetFRM::OHJEnappiClick);
    connect(CANCELnappi, &QPushButton::clicked, this, &TAsetuksetFRM::CANCELnappiClick);
}

void TAsetuksetFRM::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising; skipping
    // them keeps the user's unconfirmed edits from being reloaded.
    if (!event->spontaneous())
        FormShow();
}

void TAsetuksetFRM::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    // FormShow replaces this title with entry (342,1) right after calling here.
    setWindowTitle(UiText(texts, 341, 1));
    for (int sheet = 0; sheet < 3; ++sheet)
        PageControl1->setTabText(sheet, UiText(texts, 341, 2 + sheet));
    CheckBox1->setText(UiText(texts, 341, 5));
    CheckBox2->setText(UiText(texts, 341, 6));
    Label1->setText(UiText(texts, 341, 7));
    Label2->setText(UiText(texts, 341, 8));
    Label3->setText(UiText(texts, 341, 9));
    CANCELnappi->setText(UiText(texts, 341, 10));
    OHJEnappi->setText(UiText(texts, 341, 11));
    OKnappi->setText(UiText(texts, 341, 12));
    RadioButton1->setText(UiText(texts, 341, 13));
    RadioButton2->setText(UiText(texts, 341, 14));
    MustaValkoTulostus->setText(UiText(texts, 341, 15));
}

void TAsetuksetFRM::FormShow() {
    AsetaTekstit();
    for (int sheet = 0; sheet < PageControl1->count(); ++sheet)
        PageControl1->setTabVisible(sheet, sheet == page);
    PageControl1->setCurrentIndex(page);
    setWindowTitle(UiText(*data->texts, 342, 1));
    switch (page) {
    case 0: {
        // Shown with 2 decimals and remembered, so OK on unchanged text stores a0 and tau0 exactly
        // as they were.
        fields.Show(ComboBox1, data->periods->a0, 2);
        fields.Show(ComboBox2, data->periods->tau0, 2);
        HintaYksikkoCB->clear();
        const int currencies = data->texts->RivienMaara(343);
        // The list holds rows 1 up to the row count of group 343, each cut to the currency length.
        for (int row = 1; row <= currencies; ++row)
            HintaYksikkoCB->addItem(QString::fromStdString(Currency(UiText(*data->texts, 343, row))));
        // Set after filling so the project's currency shows even when the list lacks it.
        HintaYksikkoCB->setEditText(QString::fromStdString(data->currency));
        // Only a value of 1 checks the box.
        CheckBox1->setChecked(data->bFactorComponents == 1);
        CheckBox2->setChecked(data->bFactorVentilation == 1);
        break;
    }
    case 1:
        (data->pictureStorageMode == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
        break;
    case 2:
        MustaValkoTulostus->setChecked(data->blackAndWhite == 1);
        break;
    default:
        break;
    }
    // Page 1 starts at RadioButton1, page 2 at MustaValkoTulostus, any other page at CheckBox1.
    QWidget* const firstFields[] = {CheckBox1, RadioButton1, MustaValkoTulostus};
    StartAtField(page >= 1 && page <= 2 ? firstFields[page] : CheckBox1, OKnappi);
}

void TAsetuksetFRM::OKnappiClick() {
    switch (page) {
    case 0:
        // A refusal has already shown its box; returning without accept keeps the dialog open.
        if (!storeCalculation())
            return;
        break;
    case 1:
        data->pictureStorageMode = RadioButton2->isChecked() ? 1 : 0;
        break;
    case 2:
        data->blackAndWhite = MustaValkoTulostus->isChecked() ? 1 : 0;
        break;
    default:
        break;
    }
    accept();
}

bool TAsetuksetFRM::storeCalculation() {
    double a0 = 0.0;
    double tau0 = 0.0;
    // Both must lie in 0 to 100; the first failure stops the reading, so only one box shows.
    if (!fields.Read(ComboBox1, 0, 100, Label1->text(), a0) ||
        !fields.Read(ComboBox2, 0, 100, Label2->text(), tau0))
        return false;
    const QString caption = UiText(*data->texts, 21, 2);
    // The gain utilisation divides by tau0.
    if (tau0 <= 0.0) {
        ShowMessageBox(this, Label2->text(), caption, 32);
        return false;
    }
    // A line end would split the currency's row in the project file.
    const QString currency = HintaYksikkoCB->currentText();
    // An empty currency is refused as well.
    if (currency.isEmpty() || currency.contains(u'\n') || currency.contains(u'\r')) {
        ShowMessageBox(this, Label3->text(), caption, 32);
        return false;
    }
    // Nothing is written until all three checks have passed.
    data->periods->a0 = a0;
    data->periods->tau0 = tau0;
    // A typed currency of 25 characters is stored as its first 19.
    data->currency = Currency(currency);
    data->bFactorComponents = CheckBox1->isChecked() ? 1 : 0;
    data->bFactorVentilation = CheckBox2->isChecked() ? 1 : 0;
    return true;
}

void TAsetuksetFRM::CANCELnappiClick() {
    reject();
}

void TAsetuksetFRM::OHJEnappiClick() {
    OpenManual(this, *data);
}
