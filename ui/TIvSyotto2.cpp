/*
 * Runs the dialog that adds or changes one record of the ventilation and hot-water table. The
 * constructor turns the caller's int into a row and a kind and builds one tab per kind. FormShow
 * shows only the kind's tab and loads either the record or the defaults. OKnappiClick checks the
 * fields and writes one record back, changing the row or appending a new one. The five doubles,
 * the two texts and the four ints {kind, space, group, neighbour} are written in the same slot
 * order that FormShow reads them. The chosen space decides whether the temperature group and the
 * unheated neighbour can be set, and ComboBox22Change keeps that in step while the user picks.
 */
#include "ui/TIvSyotto2.h"

#include "data/IvVektori.h"
#include "data/KaikkiData.h"
#include "ui/EditorHelp.h"
#include "ui/EditorWidgets.h"
#include "ui/NameRules.h"
#include "ui/SpaceLists.h"
#include "ui/UiText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The longest name that AcceptName lets through on OK.
constexpr std::size_t longestName = 59;
// These are the kinds as stored in a record's first int, and as minus the caller's int for a new
// record: for example, -2 opens a new mechanical record.
constexpr int natural = 1;
constexpr int mechanical = 2;
constexpr int hotWater = 3;
// The number of entries offered in the hot-water unit list; a stored code from 0 to 5 selects its
// entry.
constexpr int unitCount = 6;

// Record doubles: natural 0 n; mechanical 0 rate while off, 1 air flow, 2 running share,
// 3 heat recovery, 4 fan power; hot water 0 consumption, 1 hot, 2 entering, 3 unit code.
constexpr std::size_t doubleCount = 5;
// The hot-water slot of the unit code, which OK fills from the unit list rather than from a number
// field.
constexpr std::size_t unitSlot = 3;

} // namespace

// row must be set before kind, because kind reads the row's first int; the member order in the
// class keeps that order. With *result 4, row 4 is changed with its stored kind; with *result -3,
// a new hot-water record starts. *result drops to 0 at once, so closing the window any way but OK
// leaves 0.
TIvSyotto2::TIvSyotto2(QWidget* owner, KaikkiData* data, IvVektori* table, int* result,
                       TarkHetVektori* periods, TilaVektori* spaces, int presetSpace)
    : QDialog(owner), data(data), table(table), result(result), periods(periods), spaces(spaces),
      presetSpace(presetSpace), row(*result >= 0 ? *result : -1),
      kind(row >= 0 ? table->HaeKokonais(row, 0) : -*result), numbers(this, *data->texts) {
    *result = 0;
    setObjectName("TIvSyotto2");

    PageControl1 = NamedChild<QTabWidget>(this, "PageControl1");
    TabSheet1 = NamedChild<QWidget>(PageControl1, "TabSheet1");
    Label1 = NamedChild<QLabel>(TabSheet1, "Label1");
    Edit1 = NamedChild<QLineEdit>(TabSheet1, "Edit1");
    Label2 = NamedChild<QLabel>(TabSheet1, "Label2");
    ComboBox2 =
        EditableCombo(TabSheet1, "ComboBox2", {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"});
    Label3 = NamedChild<QLabel>(TabSheet1, "Label3");
    Edit3 = NamedChild<QLineEdit>(TabSheet1, "Edit3");
    Label4 = NamedChild<QLabel>(TabSheet1, "Label4");
    Edit4 = NamedChild<QLineEdit>(TabSheet1, "Edit4");
    Label5 = NamedChild<QLabel>(TabSheet1, "Label5");
    ComboBox5 = EditableCombo(TabSheet1, "ComboBox5", {"30", "60", "90", "120", "150", "180", "220"});

    TabSheet2 = NamedChild<QWidget>(PageControl1, "TabSheet2");
    Label11 = NamedChild<QLabel>(TabSheet2, "Label11");
    ComboBox11 = EditableCombo(TabSheet2, "ComboBox11", {"0.5", "0.6", "0.7", "0.9", "1.2"});

    TabSheet3 = NamedChild<QWidget>(PageControl1, "TabSheet3");
    Label6 = NamedChild<QLabel>(TabSheet3, "Label6");
    ComboBox31a = EditableCombo(TabSheet3, "ComboBox31a", {});
    ComboBox31b = NamedChild<QComboBox>(TabSheet3, "ComboBox31b");
    Label7 = NamedChild<QLabel>(TabSheet3, "Label7");
    QStringList hotTemperatures;
    for (int degrees = 30; degrees <= 100; degrees += 5)
        hotTemperatures << QString::number(degrees);
    ComboBox32 = EditableCombo(TabSheet3, "ComboBox32", hotTemperatures);
    Label8 = NamedChild<QLabel>(TabSheet3, "Label8");
    ComboBox33 = EditableCombo(TabSheet3, "ComboBox33",
                               {"5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55", "60", "75",
                                "80", "85", "90", "95", "100"});

    Label21 = NamedChild<QLabel>(this, "Label21");
    Edit21 = NamedChild<QLineEdit>(this, "Edit21");
    Label22 = NamedChild<QLabel>(this, "Label22");
    ComboBox22 = NamedChild<QComboBox>(this, "ComboBox22");
    Label23 = NamedChild<QLabel>(this, "Label23");
    ComboBox23 = NamedChild<QComboBox>(this, "ComboBox23");
    CheckBox1 = NamedChild<QCheckBox>(this, "CheckBox1");
    ComboBox24 = NamedChild<QComboBox>(this, "ComboBox24");
    OKnappi = NamedChild<QPushButton>(this, "OKnappi");
    CANCELnappi = NamedChild<QPushButton>(this, "CANCELnappi");
    OHJEnappi = NamedChild<QPushButton>(this, "OHJEnappi");
    ReserveNameWidth({Edit21});
    ReserveNumberWidth(
        {Edit1, ComboBox2, Edit3, Edit4, ComboBox5, ComboBox11, ComboBox31a, ComboBox32, ComboBox33});

    AddRows(new QGridLayout(TabSheet1),
            {{Label1, Edit1}, {Label2, ComboBox2}, {Label3, Edit3}, {Label4, Edit4}, {Label5, ComboBox5}});
    auto* naturalGrid = new QGridLayout(TabSheet2);
    AddRows(naturalGrid, {{Label11, ComboBox11}});
    // An empty stretching row under the field keeps it at the top when the tab is taller than its
    // content.
    naturalGrid->setRowStretch(naturalGrid->rowCount(), 1);
    auto* hotWaterGrid = new QGridLayout(TabSheet3);
    AddRows(hotWaterGrid, {{Label6, ComboBox31a}, {Label7, ComboBox32}, {Label8, ComboBox33}});
    // The unit list sits in a third column on row 0, beside the consumption field.
    hotWaterGrid->addWidget(ComboBox31b, 0, 2);
    hotWaterGrid->setRowStretch(hotWaterGrid->rowCount(), 1);
    // The tabs start untitled; AsetaTekstit names them.
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->addTab(TabSheet3, QString());

    auto* panel = new QGridLayout;
    AddRows(panel,
            {{Label21, Edit21}, {Label22, ComboBox22}, {Label23, ComboBox23}, {CheckBox1, ComboBox24}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(panel);
    layout->addLayout(ButtonRow({OKnappi, CANCELnappi, OHJEnappi}));

    // activated fires only when the user picks an entry, so the setCurrentIndex calls in FormShow
    // do not run ComboBox22Change.
    connect(ComboBox22, &QComboBox::activated, this, &TIvSyotto2::ComboBox22Change);
    connect(CheckBox1, &QCheckBox::clicked, this, &TIvSyotto2::CheckBox1Click);
    connect(OKnappi, &QPushButton::clicked, this, &TIvSyotto2::OKnappiClick);
    connect(CANCELnappi, &QPushButton::clicked, this, &TIvSyotto2::CANCELnappiClick);
    connect(OHJEnappi, &QPushButton::clicked, this, &TIvSyotto2::OHJEnappiClick);
}

// Only a show the program asks for refills the dialog; one the window system sends leaves what the
// user has typed.
void TIvSyotto2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// A kind other than 1, 2 or 3 gets no tab and starts at the name.
TIvSyotto2::KindFields TIvSyotto2::KindPage() const {
    switch (kind) {
    case natural:
        return {TabSheet2, ComboBox11};
    case mechanical:
        return {TabSheet1, Edit1};
    case hotWater:
        return {TabSheet3, ComboBox31a};
    default:
        return {nullptr, Edit21};
    }
}

std::array<QWidget*, 4> TIvSyotto2::NeighbourControls() const {
    return {Label23, ComboBox23, CheckBox1, ComboBox24};
}

void TIvSyotto2::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    setWindowTitle(UiText(texts, 271, 1));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet1), UiText(texts, 271, 2));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet2), UiText(texts, 271, 3));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet3), UiText(texts, 271, 4));
    // In this order, the labels take the texts numbered 5 to 12 of group 271.
    const std::array<QLabel*, 8> labels = {Label1, Label2, Label3, Label4, Label5, Label21, Label22, Label23};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(UiText(texts, 271, int(i) + 5));
    CheckBox1->setText(UiText(texts, 271, 13));
    CANCELnappi->setText(UiText(texts, 271, 14));
    OHJEnappi->setText(UiText(texts, 271, 15));
    OKnappi->setText(UiText(texts, 271, 16));
    Label11->setText(UiText(texts, 271, 17));
    Label6->setText(UiText(texts, 271, 18));
    Label7->setText(UiText(texts, 271, 19));
    Label8->setText(UiText(texts, 271, 20));
}

void TIvSyotto2::FormShow() {
    AsetaTekstit();
    const KieliSanasto& texts = *data->texts;
    // The list is cleared first, so each show lists the units once.
    ComboBox31b->clear();
    for (int code = 0; code < unitCount; ++code)
        ComboBox31b->addItem(UiText(texts, 273, code + 1));
    ShowEntriesWhole(ComboBox31b);

    QWidget* page = KindPage().page;
    if (page != nullptr)
        PageControl1->setCurrentWidget(page);
    // Only the kind's tab stays visible; for an unknown kind, every tab is hidden.
    for (QWidget* sheet : {TabSheet1, TabSheet2, TabSheet3})
        PageControl1->setTabVisible(PageControl1->indexOf(sheet), sheet == page);

    // Space indices below the count of type-1 spaces are treated as heated. The unheated-space
    // list is taken to start at this index.
    const int heatedCount = spaces->TyypinMaara(1);
    // The defaults for a new record, by slot: 0.5 in slot 0, 100 as the running share and 220 as
    // the fan power.
    std::array<double, doubleCount> values = {0.5, 0.0, 100.0, 0.0, 220.0};
    int space = 0;
    int group = 0;
    int neighbour = -1;
    if (row >= 0) {
        std::string name;
        table->HaeKentta(row, 0, &name, nullptr, nullptr);
        Edit21->setText(QString::fromStdString(name));
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = table->HaeReaali(row, int(k));
        // A row past the table (a hand-edited file) is no space either.
        space = table->HaeKokonais(row, 1);
        if (space < -1 || space >= spaces->lukumaara())
            space = -1;
        // A negative stored group is shown as entry 0.
        group = std::max(table->HaeKokonais(row, 2), 0);
        // The neighbour is stored as an index into the whole space table, and the unheated list
        // starts at heatedCount. With 4 heated spaces, a stored 6 selects entry 2, while a stored
        // -1 gives -5 and leaves the box unchecked.
        neighbour = table->HaeKokonais(row, 3) - heatedCount;
    } else {
        // The default name depends on the kind.
        Edit21->setText(UiText(texts, 272, kind + 2));
        if (kind == hotWater)
            values = {0.0, 0.0, 0.0, 0.0, 220.0};
        // A preset space is used here and locked further down; otherwise the first space is
        // picked.
        space = presetSpace >= 0 ? presetSpace : 0;
        group = 1;
    }

    switch (kind) {
    case natural:
        // Each kind shows only its own slots, with two decimals; for mechanical ventilation, slot
        // 0 goes to Edit3.
        numbers.Show(ComboBox11, values[0], 2);
        break;
    case mechanical:
        numbers.Show(Edit1, values[1], 2);
        numbers.Show(ComboBox2, values[2], 2);
        numbers.Show(Edit3, values[0], 2);
        numbers.Show(Edit4, values[3], 2);
        numbers.Show(ComboBox5, values[4], 2);
        break;
    case hotWater: {
        numbers.Show(ComboBox31a, values[0], 2);
        storedUnit = values[unitSlot];
        const int code = IvVektori::HotWaterUnitCode(storedUnit);
        // An unknown code leaves the unit list with no entry, while storedUnit keeps the stored
        // value for OK.
        shownUnit = code >= 0 && code < unitCount ? code : -1;
        ComboBox31b->setCurrentIndex(shownUnit);
        numbers.Show(ComboBox32, values[1], 2);
        numbers.Show(ComboBox33, values[2], 2);
        // The space row keeps its own label: two rows named alike would not say which is the space.
        Label21->setText(UiText(texts, 272, 6));
        break;
    }
    default:
        break;
    }

    FillSpaceList(ComboBox22, *spaces, texts.HaeTeksti(272, 8), texts.HaeTeksti(272, 9),
                  texts.HaeTeksti(272, 10));
    FillUnheatedSpaceList(ComboBox24, *spaces);
    ComboBox24->setCurrentIndex(-1);
    FillTemperatureGroupList(ComboBox23, *periods, texts.HaeTeksti(272, 8));
    // Entry 0 of the space list stands for space -1, so the index is the space plus one.
    ComboBox22->setCurrentIndex(space + 1);
    // Space -1 counts as heated here, as it does in OKnappiClick, so its group can be set.
    if (space < heatedCount) {
        ComboBox23->setCurrentIndex(group);
        if (neighbour >= 0) {
            CheckBox1->setChecked(true);
            ComboBox24->setCurrentIndex(neighbour);
        } else {
            // With no stored neighbour, the list stays disabled until CheckBox1 is ticked.
            ComboBox24->setEnabled(false);
        }
    } else {
        // For an unheated space, the group list shows entry 0 and all four neighbour controls are
        // disabled.
        ComboBox23->setCurrentIndex(0);
        for (QWidget* widget : NeighbourControls())
            widget->setEnabled(false);
    }

    if (kind == hotWater) {
        setWindowTitle(UiText(texts, 272, 11));
        // Hot water asks for no group or neighbour, so the controls are hidden; OK still reads the
        // group list.
        for (QWidget* widget : NeighbourControls())
            widget->hide();
    } else {
        setWindowTitle(UiText(texts, 272, 12));
    }
    // A new record opened for a given space cannot be moved to another one.
    if (row < 0 && presetSpace >= 0)
        ComboBox22->setEnabled(false);
    StartAtField(KindPage().first, OKnappi);
}

void TIvSyotto2::ComboBox22Change() {
    const int space = ComboBox22->currentIndex() - 1;
    // The same rule as in FormShow: the index minus one, compared with the count of heated spaces.
    const bool unheatedSpace = space >= spaces->TyypinMaara(1);
    // Whether ComboBox23 is enabled tells which state the controls are in. Only a move across the
    // heated/unheated line changes them, so a move between two heated spaces keeps the chosen
    // group and neighbour.
    if (unheatedSpace && ComboBox23->isEnabled()) {
        for (QWidget* widget : NeighbourControls())
            widget->setEnabled(false);
        CheckBox1->setChecked(false);
        ComboBox23->setCurrentIndex(0);
        ComboBox24->setCurrentIndex(-1);
    } else if (!unheatedSpace && !ComboBox23->isEnabled()) {
        for (QWidget* widget : NeighbourControls())
            widget->setEnabled(true);
        // On a move back to a heated space, the group starts at entry 1, the group a new record
        // also gets.
        ComboBox23->setCurrentIndex(1);
    }
}

void TIvSyotto2::CheckBox1Click() {
    SetNeighbourListEnabled(ComboBox24, CheckBox1->isChecked());
}

void TIvSyotto2::OKnappiClick() {
    const KieliSanasto& texts = *data->texts;
    const std::string name = Edit21->text().toStdString();
    // A refused name leaves the dialog open with nothing written.
    if (!AcceptName(this, texts, name, longestName, UiText(texts, 272, 1), UiText(texts, 21, 2)))
        return;

    std::vector<NumberField> fields;
    switch (kind) {
    case natural:
        // Each field gives its widget, the label for messages, its least and greatest value, and
        // the slot in values it fills.
        fields = {{ComboBox11, Label11, 0, 100, 0}};
        break;
    case mechanical:
        fields = {{Edit1, Label1, 0, 1e6, 1},
                  {ComboBox2, Label2, 0, 100, 2},
                  {Edit3, Label3, 0, 100, 0},
                  {Edit4, Label4, 0, 100, 3},
                  {ComboBox5, Label5, 0, 1e6, 4}};
        break;
    case hotWater:
        fields = {{ComboBox31a, Label6, 0, 1e6, 0},
                  {ComboBox32, Label7, 0, 200, 1},
                  {ComboBox33, Label8, -200, 200, 2}};
        break;
    default:
        break;
    }
    // The values a kind does not ask for are the defaults of the mechanical fields.
    std::array<double, doubleCount> values = {0.0, 0.0, 100.0, 0.0, 220.0};
    // An unreadable or out-of-range value stops OK before anything is written.
    if (!ReadNumberFields(numbers, fields, values))
        return;
    if (kind == hotWater) {
        const int unit = ComboBox31b->currentIndex();
        // An untouched unit list writes the stored value back unchanged, so a code the list cannot
        // show is kept; picking an entry stores that entry's index.
        values[unitSlot] = unit == shownUnit ? storedUnit : unit;
    }

    // A list showing no entry (a stored group that no longer exists, or no unheated space to go
    // to) names nothing rather than a neighbouring row.
    const int heatedCount = spaces->TyypinMaara(1);
    const int space = ComboBox22->currentIndex() - 1;
    int group = -1;
    int neighbour = -1;
    // Group and neighbour are read only for a heated space or space -1; an unheated space stores
    // -1 for both.
    if (space < heatedCount) {
        group = std::max(ComboBox23->currentIndex(), 0);
        if (CheckBox1->isChecked() && ComboBox24->currentIndex() >= 0)
            neighbour = heatedCount + ComboBox24->currentIndex();
    }

    // This code writes the record's second text as "?".
    const char* const strings[] = {name.c_str(), "?"};
    const int integers[] = {kind, space, group, neighbour};
    // A row that is no longer in the table is appended as a new record instead of changed.
    if (row >= 0 && row < table->lukumaara())
        table->MuutaTietue(row, strings, values.data(), integers);
    else
        table->Lisaa(strings, values.data(), integers);
    *result = 1;
    accept();
}

void TIvSyotto2::CANCELnappiClick() {
    *result = 0;
    reject();
}

void TIvSyotto2::OHJEnappiClick() {
    OpenManual(this, *data);
}
