/*
 * Builds and drives the energy results window: unit and chart-kind buttons beside four tabs
 * (chart, result text, worksheet grid, report), with the menu the base frame started. FormShow
 * sets the texts, hides one worksheet column and row, fills both lists and runs the first Paivita.
 * Every choice of subject, unit, chart kind or space ends in Paivita(nullptr), which recomputes
 * the worksheet from the held tables through runProgramme and writes the results. A project passed
 * to Paivita first replaces the held colour setting, number language, currency and tables.
 */
#include "calc/TEnerKulForm.h"

#include "calc/TEnergiaLaskenta.h"
#include "data/KaikkiData.h"
#include "data/TextUtil.h"
#include "platform/Hint.h"
#include "platform/LanguageNumbers.h"
#include "platform/StringGridView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCharts>

namespace {

// Subject codes of the subject list's positions.
constexpr std::array<int, 13> kSubjectOfPosition = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 10, 11};

// Angles are in sixteenths of a degree from 3 o'clock: a red sector of 250 degrees from 12 o'clock
// and a yellow one of 110 degrees from 340 together close the circle.
QIcon PieIcon() {
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::red);
    painter.drawPie(QRectF(2, 2, 16, 16), 90 * 16, 250 * 16);
    painter.setBrush(Qt::yellow);
    painter.drawPie(QRectF(2, 2, 16, 16), 340 * 16, 110 * 16);
    return picture;
}

QIcon BarsIcon() {
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(Qt::green);
    for (int row = 0; row < 3; ++row)
        painter.drawRect(2, 2 + 6 * row, 8 + 3 * ((row + 1) % 3), 4);
    return picture;
}

// A QButtonGroup is exclusive by default, so checking one button of a group unchecks the others.
QToolButton* SpeedButton(const QString& caption, QWidget* parent, QButtonGroup* group) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setFixedSize(38, 25);
    button->setCheckable(true);
    group->addButton(button);
    return button;
}

} // namespace

TEnerKulForm::TEnerKulForm(QWidget* owner, KaikkiData* data)
    : ResultFrame(owner, data, 49, 0), StringGrid1(TaulukonSarakkeet, TaulukonRivit, 100, 16) {
    createControls();
}

TEnerKulForm::~TEnerKulForm() = default;

void TEnerKulForm::createControls() {
    setWindowTitle("Energialaskelmat");
    resize(711, 564);

    CBmitatark->setMaxVisibleItems(16);

    Panel3 = new QFrame(this);
    Panel3->setFixedWidth(46);
    auto* units = new QButtonGroup(this);
    SBTNkwh = SpeedButton("kWh", Panel3, units);
    SBTNpros = SpeedButton("%", Panel3, units);
    SBTNmk = SpeedButton("euro", Panel3, units);
    SBTNjoule = SpeedButton("MJ", Panel3, units);
    // kWh and bars are checked at the start, matching Yksikko 0 and Kuvatyyppi 2.
    SBTNkwh->setChecked(true);
    auto* chartKinds = new QButtonGroup(this);
    SBPiiras = SpeedButton(QString(), Panel3, chartKinds);
    SBPiiras->setIcon(PieIcon());
    SBpilarit = SpeedButton(QString(), Panel3, chartKinds);
    SBpilarit->setIcon(BarsIcon());
    SBpilarit->setChecked(true);
    auto* buttons = new QVBoxLayout(Panel3);
    buttons->setContentsMargins(4, 4, 4, 4);
    for (QToolButton* button : {SBTNkwh, SBTNpros, SBTNmk, SBTNjoule})
        buttons->addWidget(button);
    buttons->addSpacing(12);
    buttons->addWidget(SBPiiras);
    buttons->addWidget(SBpilarit);
    buttons->addStretch();

    PageControl1 = new QTabWidget(this);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet4 = new QWidget;
    for (QWidget* page : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
        PageControl1->addTab(page, QString());

    createChart();
    chartView = new QChartView(Chart1, TabSheet1);
    // The whole view is drawn again on every change, so that nothing of an earlier axis range or
    // of a mark's earlier place can stay on the screen.
    chartView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    (new QVBoxLayout(TabSheet1))->addWidget(chartView);

    RichEdit1 = new QTextEdit(TabSheet2);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    (new QVBoxLayout(TabSheet2))->addWidget(RichEdit1);

    gridView = new StringGridView(StringGrid1, TabSheet3);
    (new QVBoxLayout(TabSheet3))->addWidget(gridView);

    REtulos1 = new QTextEdit(TabSheet4);
    QFont headingFont("sans-serif");
    headingFont.setPixelSize(16);
    headingFont.setBold(true);
    REtulos1->setFont(headingFont);
    REtulos2 = new QTextEdit(TabSheet4);
    auto* reportPage = new QVBoxLayout(TabSheet4);
    reportPage->addWidget(REtulos1);
    reportPage->addWidget(REtulos2);

    // The base frame's menu serves as this window's menu: its print entry stays first, and the two
    // clipboard entries follow it.
    jotain1 = menu;
    Leikkaatekstitulosleikepydlle1 = jotain1->addAction(QString());
    Leikkaakuvaleikepydlle1 = jotain1->addAction(QString());

    auto* lower = new QHBoxLayout;
    lower->setContentsMargins(0, 0, 0, 0);
    lower->addWidget(Panel3);
    lower->addWidget(PageControl1);
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(Panel1);
    form->addLayout(lower);

    connect(CBmitatark, &QComboBox::activated, this, &TEnerKulForm::CBmitatarkChange);
    connect(SBTNkwh, &QToolButton::clicked, this, &TEnerKulForm::SBTNkwhClick);
    connect(SBTNpros, &QToolButton::clicked, this, &TEnerKulForm::SBTNprosClick);
    connect(SBTNmk, &QToolButton::clicked, this, &TEnerKulForm::SBTNmkClick);
    connect(SBTNjoule, &QToolButton::clicked, this, &TEnerKulForm::SBTNjouleClick);
    connect(SBPiiras, &QToolButton::clicked, this, &TEnerKulForm::SBPiirasClick);
    connect(SBpilarit, &QToolButton::clicked, this, &TEnerKulForm::SBpilaritClick);
    connect(Leikkaatekstitulosleikepydlle1, &QAction::triggered, this,
            &TEnerKulForm::Leikkaatekstitulosleikepydlle1Click);
    connect(Leikkaakuvaleikepydlle1, &QAction::triggered, this, &TEnerKulForm::Leikkaakuvaleikepydlle1Click);
}

void TEnerKulForm::AsetaTekstit() {
    const auto text = [this](int ryhma, int rivi) {
        return QString::fromStdString(interfaceText(ryhma, rivi));
    };
    // Groups 211 and 123 hold the window and menu texts; only the first two tabs are named, as
    // FormShow hides the other two.
    setFrameTexts(211, 123);
    Leikkaatekstitulosleikepydlle1->setText(text(123, 3));
    Leikkaakuvaleikepydlle1->setText(text(123, 4));
    PageControl1->setTabText(0, text(211, 4));
    PageControl1->setTabText(1, text(211, 5));
    SetHint(SBTNkwh, text(212, 1));
    SetHint(SBTNpros, text(212, 2));
    SetHint(SBTNmk, text(212, 3));
    SetHint(SBTNjoule, text(212, 4));
    SetHint(SBPiiras, text(212, 5));
    SetHint(SBpilarit, text(212, 6));
}

void TEnerKulForm::FormShow() {
    AsetaTekstit();
    appendLine(resultText(121, 1), false);
    showLines();
    StringGrid1.SetColWidth(0, 25);
    // Column 1 and row 1 get zero size, so the grid view does not show them.
    StringGrid1.SetColWidth(1, 0);
    StringGrid1.SetColWidth(2, 150);
    StringGrid1.SetRowHeight(1, 0);
    fillSubjectList(213, 1, 13);
    TaytaTilat();
    Paivita(nullptr);
    gridView->Refresh();
    // The worksheet and report tabs are hidden, and the window opens on the chart tab.
    PageControl1->setTabVisible(2, false);
    PageControl1->setTabVisible(3, false);
    PageControl1->setCurrentIndex(0);
}

void TEnerKulForm::Paivita(KaikkiData* data) {
    // Freed on close: the project may already be gone.
    if (!calculation)
        return;
    calculation->AsetaData(data);
    if (data) {
        Data = data;
        // The separators are looked up again only when the language code in text 32 of group 33
        // changes.
        if (interfaceText(33, 32) != numberLanguage) {
            numberLanguage = interfaceText(33, 32);
            numberSeparators = LanguageNumberSeparators(numberLanguage);
        }
        applyColourSetting();
        SBTNmk->setText(QString::fromStdString(Data->currency));
        Yksikkonimet[2] = Data->currency;
        // The currency name, cut to 19 characters, becomes the money unit's name; when money is
        // the current unit the value format takes the new name at once.
        CutChars(Yksikkonimet[2], 19);
        if (Yksikko == 2)
            valueFormat = "#,##0.# " + Yksikkonimet[2];
        takeTables(*Data);
    }
    // Until all project tables are held nothing is computed, so the window shows only its texts.
    if (!haveAllTables())
        return;

    StringGrid1.SetRowCount(TaulukonRivit);
    StringGrid1.SetColCount(TaulukonSarakkeet);
    NykyinenRivi = 2;
    NimiSarake = 2;
    ArvoSarake = 3;
    // Bars of a balance subject hold the periods in one value column, so the subtotal and sum
    // columns move to 3: subject 11 as bars gives 3, while a pie or subject 5 gives 4.
    const bool periodsInOneColumn = Kuvatyyppi == 2 && (Tarkastelukohde == 0 || Tarkastelukohde == 1 ||
                                                        Tarkastelukohde == 2 || Tarkastelukohde == 11);
    ValisummaSarake = SummaSarake = periodsInOneColumn ? 3 : 4;

    TaytaTilat();
    // The space list is filled again first, so ValittuTilaNro names an existing space; being
    // one-based, space 1 reads row 0. Field 9 sets the factor of unit 2, the money unit.
    const double hyotysuhde = spaces->HaeReaali(ValittuTilaNro - 1, 8);
    Yksikkokertoimet[2] = spaces->HaeReaali(ValittuTilaNro - 1, 9);
    setUpSeries();
    AlustaTaulukko();
    AsetaSarakeotsikot();
    const double yhteensa = runProgramme(hyotysuhde);
    writeResults(yhteensa);
    gridView->Refresh();
}

void TEnerKulForm::TaytaTilat() {
    fillSpaceList(spaces, false);
}

void TEnerKulForm::CBmitatarkChange() {
    // Positions map to subject codes through kSubjectOfPosition, so the list order differs from
    // the codes: position 10 is subject 12.
    chooseSubject(kSubjectOfPosition, Tarkastelukohde);
}

// Each unit button stores its format and point texts and recomputes, even when that unit was
// already chosen.
void TEnerKulForm::setUnit(int yksikko, const std::string& format, PointText selite, PointText merkit) {
    legendText = selite;
    valueFormat = format;
    series2Marks = merkit;
    Yksikko = yksikko;
    Paivita(nullptr);
}

void TEnerKulForm::SBTNkwhClick() {
    setUnit(0, "#,##0.# kWh", PointText::Value, PointText::Value);
}

void TEnerKulForm::SBTNprosClick() {
    setUnit(1, "#,##0.# %", PointText::Share, PointText::Share);
}

void TEnerKulForm::SBTNmkClick() {
    // The money format uses the currency name that Paivita last cut to 19 characters.
    setUnit(2, "#,##0.# " + Yksikkonimet[2], PointText::Value, PointText::Value);
}

void TEnerKulForm::SBTNjouleClick() {
    setUnit(3, "#,##0.# MJ", PointText::Value, PointText::Value);
}

void TEnerKulForm::SBPiirasClick() {
    // Only a real change of chart kind recomputes: 1 is the pie, 2 the bars.
    if (Kuvatyyppi == 2) {
        Kuvatyyppi = 1;
        Paivita(nullptr);
    }
}

void TEnerKulForm::SBpilaritClick() {
    if (Kuvatyyppi == 1) {
        Kuvatyyppi = 2;
        Paivita(nullptr);
    }
}
