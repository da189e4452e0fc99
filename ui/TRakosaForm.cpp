/*
 * Builds and runs the component editor. BuildLayout makes the widgets once, and each show that the
 * program asks for runs FormShow, which refills every list from the project's tables and then
 * fills the fields either with defaults for a new component or from the stored record at row. The
 * group, space, temperature, neighbour and radiation lists stand for the record's six integer
 * codes: ShowStoredComponent turns codes into list entries and ReadCodes turns entries back into
 * codes, keeping a stored code wherever the user left its list at the shown entry. OKnappiClick
 * checks the name, the picture path and the numbers before it writes, so a refused field leaves
 * the table unchanged and the dialog open.
 */
#include "ui/TRakosaForm.h"

#include "data/KaikkiData.h"
#include "data/PicturePath.h"
#include "data/TextUtil.h"
#include "ui/EditorHelp.h"
#include "ui/EditorWidgets.h"
#include "ui/NameRules.h"
#include "ui/PictureArea.h"
#include "ui/SpaceLists.h"
#include "ui/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

// The mode that adds a component; any other mode changes the stored one at row.
constexpr int kAdd = 1;
// The number of component groups; list entry 0 stands for group 1.
constexpr int kGroups = 5;
constexpr std::size_t kNameLength = 78;
// The design size of the picture, which also stands for its natural size until one is shown.
constexpr QSize kPictureDesignSize(208, 132);

// Reads one text field of a row; the two other outputs of HaeKentta are not asked for.
QString TextField(const QEXvektori& table, int row, int field) {
    std::string text;
    table.HaeKentta(row, field, &text, nullptr, nullptr);
    return QString::fromStdString(text);
}

} // namespace

TRakosaForm::TRakosaForm(QWidget* owner, KaikkiData* data, int mode, int group, int row, int presetSpace)
    : QDialog(owner), data(data), texts(data->texts.get()), components(data->components.get()),
      library(data->structureLibrary.get()), periods(data->periods.get()), spaces(data->spaces.get()),
      radiation(data->radiation.get()), mode(mode), group(group), row(row), presetSpace(presetSpace),
      naturalSize(kPictureDesignSize), fields(this, *data->texts) {
    // A stored component's group comes from field 0 of its row, whatever group the caller passed.
    if (mode != kAdd)
        this->group = components->HaeKokonais(row, 0);
    BuildLayout();
}

void TRakosaForm::BuildLayout() {
    setObjectName("TRakosaForm");
    resize(567, 425);

    auto* libraryPanel = new QGridLayout;
    Lrakennekirjasto = NamedChild<QLabel>(this, "Lrakennekirjasto");
    BTNrakennekirjasto = NamedChild<QPushButton>(this, "BTNrakennekirjasto");
    Lkirjastorakenne = NamedChild<QLabel>(this, "Lkirjastorakenne");
    CBkirjastorakenne = NamedChild<QComboBox>(this, "CBkirjastorakenne");
    BTNinfo = NamedChild<QPushButton>(this, "BTNinfo");
    libraryPanel->addWidget(Lrakennekirjasto, 0, 0);
    libraryPanel->addWidget(BTNrakennekirjasto, 0, 1, 1, 2);
    libraryPanel->addWidget(Lkirjastorakenne, 1, 0);
    libraryPanel->addWidget(CBkirjastorakenne, 1, 1);
    libraryPanel->addWidget(BTNinfo, 1, 2);
    libraryPanel->setColumnStretch(1, 1);

    PageControl1 = NamedChild<QTabWidget>(this, "PageControl1");
    // The pages are made without a parent; addTab then makes the tab widget their parent.
    TabSheet1 = NamedChild<QWidget>(nullptr, "TabSheet1");
    TabSheet2 = NamedChild<QWidget>(nullptr, "TabSheet2");
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());

    auto* dataPage = new QGridLayout(TabSheet1);
    const auto addField = [&](QLabel*& label, const char* labelName, QWidget* field, int line, int column) {
        label = NamedChild<QLabel>(TabSheet1, labelName);
        label->setBuddy(field);
        dataPage->addWidget(label, line, column);
        dataPage->addWidget(field, line, column + 1);
    };
    Edit1 = NamedChild<QLineEdit>(TabSheet1, "Edit1");
    Edit2 = NamedChild<QLineEdit>(TabSheet1, "Edit2");
    Edit3 = NamedChild<QLineEdit>(TabSheet1, "Edit3");
    Edit4 = NamedChild<QLineEdit>(TabSheet1, "Edit4");
    Edit5 = NamedChild<QLineEdit>(TabSheet1, "Edit5");
    Edit10 = NamedChild<QLineEdit>(TabSheet1, "Edit10");
    // Their suggestions are given at every show.
    ComboBox1 = EditableCombo(TabSheet1, "ComboBox1", {});
    ComboBox2 = EditableCombo(TabSheet1, "ComboBox2", {});
    ComboBox3 = EditableCombo(TabSheet1, "ComboBox3", {});
    ComboBox4 = EditableCombo(TabSheet1, "ComboBox4", {});
    Label1 = NamedChild<QLabel>(TabSheet1, "Label1");
    ReserveNameWidth({Edit1});
    ReserveNumberWidth({Edit2, Edit3, Edit4, Edit5, Edit10, ComboBox1, ComboBox2, ComboBox3, ComboBox4});
    dataPage->addWidget(Label1, 0, 0);
    dataPage->addWidget(Edit1, 0, 1, 1, 3);
    addField(Label2, "Label2", Edit2, 1, 0);
    addField(Label3, "Label3", Edit3, 2, 0);
    addField(Label4, "Label4", Edit4, 3, 0);
    addField(Label5, "Label5", Edit5, 4, 0);
    addField(Label10, "Label10", Edit10, 5, 0);
    addField(Label6, "Label6", ComboBox1, 1, 2);
    addField(Label7, "Label7", ComboBox2, 2, 2);
    addField(Label8, "Label8", ComboBox3, 3, 2);
    addField(Label9, "Label9", ComboBox4, 4, 2);
    dataPage->setRowStretch(6, 1);

    auto* picturePage = new QVBoxLayout(TabSheet2);
    picturePage->setContentsMargins(0, 0, 0, 0);
    PANELkuvaalue = NamedChild<QFrame>(TabSheet2, "PANELkuvaalue");
    PANELkuvaalue->setFrameShape(QFrame::Box);
    PANELkuvaalue->setAutoFillBackground(true);
    QPalette white = PANELkuvaalue->palette();
    white.setColor(QPalette::Window, Qt::white);
    PANELkuvaalue->setPalette(white);
    // The filter sends each resize of the panel to PANELkuvaalueResize, so the picture is fitted
    // to the new size.
    PANELkuvaalue->installEventFilter(this);
    picturePage->addWidget(PANELkuvaalue);
    // Image2 stays hidden and only keeps the placeholder picture, which Image1 shows until a
    // picture is loaded and which PoistaKuva and a failed load put back.
    Image2 = NamedChild<QLabel>(this, "Image2");
    Image2->setPixmap(PlaceholderPicture());
    Image2->hide();
    Image1 = NamedChild<QLabel>(PANELkuvaalue, "Image1");
    Image1->setPixmap(Image2->pixmap());
    // Image1 stretches its pixmap to whatever geometry SovitaKuva gives it.
    Image1->setScaledContents(true);
    Image1->resize(kPictureDesignSize);
    // This hidden field holds the picture path that is shown; "?" stands for no picture.
    Ekuvannimi = NamedChild<QLineEdit>(this, "Ekuvannimi");
    Ekuvannimi->setText("?");
    Ekuvannimi->hide();

    auto* lists = new QGridLayout;
    const auto addList = [&](QLabel*& label, const char* labelName, QComboBox*& list, const char* listName,
                             int line) {
        label = NamedChild<QLabel>(this, labelName);
        list = NamedChild<QComboBox>(this, listName);
        label->setBuddy(list);
        lists->addWidget(label, line, 0);
        lists->addWidget(list, line, 1);
    };
    addList(RakosaRyhmaL, "RakosaRyhmaL", RakosaRyhmaCB, "RakosaRyhmaCB", 0);
    addList(SisatilaL, "SisatilaL", SisatilaCB, "SisatilaCB", 1);
    addList(LampotilatL, "LampotilatL", LampotilatCB, "LampotilatCB", 2);
    addList(LsunJAsuunta, "LsunJAsuunta", SunJaSuuntaCB, "SunJaSuuntaCB", 3);
    CBOXkylmatila = NamedChild<QCheckBox>(this, "CBOXkylmatila");
    KylmatilaCB = NamedChild<QComboBox>(this, "KylmatilaCB");
    lists->addWidget(CBOXkylmatila, 4, 0);
    lists->addWidget(KylmatilaCB, 4, 1);
    lists->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    qexlampoBTN = NamedChild<QPushButton>(this, "qexlampoBTN");
    OKnappi = NamedChild<QPushButton>(this, "OKnappi");
    CANCELnappi = NamedChild<QPushButton>(this, "CANCELnappi");
    HELPnappi = NamedChild<QPushButton>(this, "HELPnappi");
    buttons->addWidget(qexlampoBTN);
    buttons->addStretch(1);
    buttons->addWidget(OKnappi);
    buttons->addWidget(CANCELnappi);
    buttons->addWidget(HELPnappi);

    auto* middle = new QVBoxLayout;
    middle->addLayout(libraryPanel);
    middle->addWidget(PageControl1, 1);
    middle->addLayout(lists);
    auto* window = new QHBoxLayout(this);
    window->addLayout(middle, 1);
    window->addLayout(buttons);

    // Lists act on the user's choice only, as the handlers expect; the box also when it is set.
    connect(SisatilaCB, &QComboBox::activated, this, &TRakosaForm::SisatilaCBChange);
    connect(CBOXkylmatila, &QCheckBox::toggled, this, &TRakosaForm::CBOXkylmatilaClick);
    connect(CBkirjastorakenne, &QComboBox::activated, this, &TRakosaForm::CBkirjastorakenneChange);
    connect(OKnappi, &QPushButton::clicked, this, &TRakosaForm::OKnappiClick);
    connect(CANCELnappi, &QPushButton::clicked, this, &TRakosaForm::CANCELnappiClick);
    connect(HELPnappi, &QPushButton::clicked, this, &TRakosaForm::HELPnappiClick);
    connect(BTNrakennekirjasto, &QPushButton::clicked, this, &TRakosaForm::BTNrakennekirjastoClick);
    connect(BTNinfo, &QPushButton::clicked, this, &TRakosaForm::BTNinfoClick);
    connect(qexlampoBTN, &QPushButton::clicked, this, &TRakosaForm::qexlampoBTNClick);
}

QString TRakosaForm::Text(int group, int row) const {
    return UiText(*texts, group, row);
}

void TRakosaForm::AsetaTekstit() {
    setWindowTitle(Text(181, 1));
    Lrakennekirjasto->setText(Text(181, 3));
    Lkirjastorakenne->setText(Text(181, 4));
    PageControl1->setTabText(0, Text(181, 5));
    PageControl1->setTabText(1, Text(181, 6));
    BTNrakennekirjasto->setText(Text(181, 7));
    BTNinfo->setText(Text(181, 8));
    qexlampoBTN->setText(Text(181, 9));
    QLabel* fieldLabels[] = {Label1, Label2, Label3, Label4, Label5};
    // Label1 to Label5 take texts 10 to 14 of group 181, in order.
    for (int i = 0; i < 5; ++i)
        fieldLabels[i]->setText(Text(181, 10 + i));
    Label10->setText(Text(181, 15));
    Label6->setText(Text(181, 16));
    HELPnappi->setText(Text(181, 19));
    CANCELnappi->setText(Text(181, 20));
    OKnappi->setText(Text(181, 21));
    RakosaRyhmaL->setText(Text(181, 22));
    SisatilaL->setText(Text(181, 23));
    LampotilatL->setText(Text(181, 24));
    LsunJAsuunta->setText(Text(181, 25));
    CBOXkylmatila->setText(Text(181, 26));
    Label7->setText(Text(181, 28));
    Label8->setText(Text(181, 29));
    Label9->setText(Text(181, 30));
}

void TRakosaForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TRakosaForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PANELkuvaalue && event->type() == QEvent::Resize)
        PANELkuvaalueResize();
    // The event is always passed on, so the panel still handles its own resize.
    return QDialog::eventFilter(watched, event);
}

// The direction count is clamped between 0 and the number of direction names, so the lists never
// index Suunnat past its end; with SuuntienMaara 8 and 4 names it gives 4.
int TRakosaForm::Orientations() const {
    return std::clamp(radiation->SuuntienMaara, 0, static_cast<int>(radiation->Suunnat.size()));
}

// Heated spaces are counted first in the space table, so every row below their count is heated;
// with 3 heated spaces rows 0 to 2 are.
bool TRakosaForm::CountsAsHeated(int spaceRow) const {
    return spaceRow < spaces->TyypinMaara(1);
}

// Entry 0 is the none text; after it each radiation group adds one entry per orientation, so with
// 4 orientations group 0 fills entries 1 to 4 and group 1 fills entries 5 to 8.
// ShowStoredComponent and ReadCodes depend on this order.
void TRakosaForm::FillRadiationList() {
    SunJaSuuntaCB->clear();
    SunJaSuuntaCB->addItem(Text(183, 6));
    for (int radiationGroup = 0; radiationGroup < radiation->RyhmienMaara(); ++radiationGroup) {
        const QString name = TextField(*radiation, radiation->HaeRyhmanOtsikko(radiationGroup), 0);
        for (int orientation = 0; orientation < Orientations(); ++orientation)
            SunJaSuuntaCB->addItem(QString("%1, %2").arg(
                name, QString::fromStdString(radiation->Suunnat[static_cast<std::size_t>(orientation)])));
    }
}

void TRakosaForm::FormShow() {
    AsetaTekstit();
    setWindowTitle(Text(181, mode == kAdd ? 1 : 2));

    RakosaRyhmaCB->clear();
    for (int g = 1; g <= kGroups; ++g)
        RakosaRyhmaCB->addItem(Text(183, g));
    // The group counts from 1, the list from 0.
    RakosaRyhmaCB->setCurrentIndex(group - 1);

    ComboBox1->clear();
    // The first list suggests counts 0 to 10, the factor lists 0.00 to 1.00 in steps of a tenth.
    for (int count = 0; count <= 10; ++count)
        ComboBox1->addItem(QString::number(count));
    for (QComboBox* factor : {ComboBox2, ComboBox3, ComboBox4}) {
        factor->clear();
        for (int tenth = 0; tenth <= 10; ++tenth)
            factor->addItem(QString::asprintf("%.2f", tenth * 0.1));
    }

    const std::string none = texts->HaeTeksti(183, 6);
    // Entry 0 of the space list is the none text, so entry n stands for space row n - 1.
    FillSpaceList(SisatilaCB, *spaces, none, texts->HaeTeksti(183, 7), texts->HaeTeksti(183, 8));
    SisatilaCB->setCurrentIndex(0);
    FillUnheatedSpaceList(KylmatilaCB, *spaces);
    FillTemperatureGroupList(LampotilatCB, *periods, none);
    LampotilatCB->setCurrentIndex(0);
    FillRadiationList();
    SunJaSuuntaCB->setCurrentIndex(0);

    // The fields are set only after every list is filled, because the setters pick entries of
    // those lists.
    if (mode == kAdd)
        ShowNewComponent();
    else
        ShowStoredComponent();
    TaytaKirjasto();
    SetEnabling();
    PageControl1->setCurrentWidget(TabSheet1);
    // The button works only when SeparateProgram finds an executable file.
    qexlampoBTN->setEnabled(!SeparateProgram().isEmpty());
    // A space given by the caller cannot be changed for a new component.
    if (mode == kAdd && presetSpace >= 0)
        SisatilaCB->setEnabled(false);
    // The entries are recorded after every list is set, so that ReadCodes can tell which lists the
    // user changed.
    if (mode != kAdd)
        shown = ShownEntries{RakosaRyhmaCB->currentIndex(), SisatilaCB->currentIndex(),
                             LampotilatCB->currentIndex(),  CBOXkylmatila->isChecked(),
                             KylmatilaCB->currentIndex(),   SunJaSuuntaCB->currentIndex()};
    StartAtField(Edit1, OKnappi);
}

void TRakosaForm::ShowStoredComponent() {
    const int heatedCount = spaces->TyypinMaara(1);
    const int space = components->HaeKokonais(row, 1);
    // A negative stored space shows as none; space 3 shows as entry 4, and rememberedSpace gets 3.
    const int spaceEntry = space < 0 ? 0 : space + 1;
    SisatilaCB->setCurrentIndex(spaceEntry);
    rememberedSpace = spaceEntry - 1;
    // A negative temperature code shows the first entry.
    LampotilatCB->setCurrentIndex(std::max(components->HaeKokonais(row, 2), 0));
    const int neighbour = components->HaeKokonais(row, 3);
    // Neighbour codes at or above the heated count name unheated spaces, which the neighbour list
    // counts from 0; with 5 heated spaces, code 7 selects entry 2.
    if (neighbour >= heatedCount) {
        CBOXkylmatila->setChecked(true);
        KylmatilaCB->setCurrentIndex(neighbour - heatedCount);
    }
    // The inverse of ReadCodes: with 4 orientations, radiation group 1 and orientation 2 give
    // entry 4 * 1 + 2 = 6. An entry outside the list shows as none.
    const int entry = Orientations() * components->HaeKokonais(row, 4) + components->HaeKokonais(row, 5);
    SunJaSuuntaCB->setCurrentIndex(entry >= 1 && entry < SunJaSuuntaCB->count() ? entry : 0);

    Edit1->setText(TextField(*components, row, 0));
    QWidget* numberFields[] = {Edit2,     Edit3,     Edit4,     Edit5, ComboBox1,
                               ComboBox2, ComboBox3, ComboBox4, Edit10};
    // The record's nine reals go to these fields in order, so Edit10 shows real 8.
    for (int field = 0; field < 9; ++field)
        ShowNumber(numberFields[field], components->HaeReaali(row, field));
    ShowStoredPicture();
}

// Any field that is not a line edit is taken to be a combo box; both show three decimals.
void TRakosaForm::ShowNumber(QWidget* field, double value) {
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        fields.Show(edit, value, 3);
    else
        fields.Show(static_cast<QComboBox*>(field), value, 3);
}

// The stored text and the path shown are kept together so that PicturePathToStore can tell whether
// the user changed the picture.
void TRakosaForm::ShowStoredPicture() {
    const std::string stored = TextField(*components, row, 1).toStdString();
    // A picture inside the project folder is kept relative to it.
    const std::string path =
        CharCount(stored) > 3 ? ResolvePicturePath(stored, components->projektikansio) : stored;
    Ekuvannimi->setText(QString::fromStdString(path));
    shownPicture = ShownPicturePath{stored, Ekuvannimi->text()};
    // A path of two characters or fewer, such as "?", is not loaded; the placeholder is only
    // fitted to the panel.
    if (CharCount(path) > 2)
        NaytaKuva();
    else
        SovitaKuva();
}

void TRakosaForm::ShowNewComponent() {
    // Without a preset space, entry 1 picks the first space row, row 0.
    SisatilaCB->setCurrentIndex(presetSpace >= 0 ? presetSpace + 1 : 1);
    rememberedSpace = presetSpace >= 0 ? presetSpace : 0;
    LampotilatCB->setCurrentIndex(1);
    SunJaSuuntaCB->setCurrentIndex(0);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        edit->setText("?");
    for (QLineEdit* edit : {Edit4, Edit5, Edit10})
        edit->setText("0.0");
    ComboBox1->setEditText("1.0");
    for (QComboBox* factor : {ComboBox2, ComboBox3, ComboBox4})
        factor->setEditText("0.0");
    Ekuvannimi->setText("?");
}

// The temperature list and the neighbour box work only for a heated space or none; the box also
// needs at least one unheated space.
void TRakosaForm::SetEnabling() {
    KylmatilaCB->setEnabled(CBOXkylmatila->isChecked());
    const bool heated = CountsAsHeated(rememberedSpace);
    LampotilatCB->setEnabled(heated);
    LampotilatL->setEnabled(heated);
    CBOXkylmatila->setEnabled(heated && spaces->TyypinMaara(2) > 0);
}

// Acts only when the choice crosses between heated and unheated. Leaving heated unchecks the
// neighbour box, disables the temperature and neighbour controls and selects nothing in either
// list; coming back enables them and selects the first temperature entry. A move between two
// spaces of the same kind changes none of them.
void TRakosaForm::SisatilaCBChange() {
    const int space = SisatilaCB->currentIndex() - 1;
    const bool heated = CountsAsHeated(space);
    const bool wasHeated = CountsAsHeated(rememberedSpace);
    if (!heated && wasHeated) {
        CBOXkylmatila->setChecked(false);
        for (QWidget* control : {static_cast<QWidget*>(KylmatilaCB), static_cast<QWidget*>(LampotilatCB),
                                 static_cast<QWidget*>(LampotilatL), static_cast<QWidget*>(CBOXkylmatila)})
            control->setEnabled(false);
        KylmatilaCB->setCurrentIndex(-1);
        LampotilatCB->setCurrentIndex(-1);
    } else if (heated && !wasHeated) {
        LampotilatCB->setEnabled(true);
        LampotilatL->setEnabled(true);
        CBOXkylmatila->setEnabled(true);
        LampotilatCB->setCurrentIndex(0);
    }
    // Updated only after both branches have compared the new space with the old one.
    rememberedSpace = space;
}

void TRakosaForm::CBOXkylmatilaClick() {
    SetNeighbourListEnabled(KylmatilaCB, CBOXkylmatila->isChecked());
}

// Fills the codes as group from 1, space row or -1, temperature entry or -1, neighbour space row
// or -1, radiation group and orientation from 1. With 4 orientations, entry 6 gives group (6 - 1)
// / 4 = 1 and orientation 6 - 4 = 2; the none entry gives 0 and 0.
void TRakosaForm::ReadCodes(int codes[6]) const {
    const int heatedCount = spaces->TyypinMaara(1);
    const int orientations = Orientations();
    codes[0] = RakosaRyhmaCB->currentIndex() + 1;
    codes[1] = SisatilaCB->currentIndex() - 1;
    const bool heated = CountsAsHeated(codes[1]);
    codes[2] = heated ? LampotilatCB->currentIndex() : -1;
    const int neighbour = KylmatilaCB->currentIndex();
    // A neighbour is stored as its row in the space table, so its list index is moved past the
    // heated spaces.
    codes[3] = heated && CBOXkylmatila->isChecked() && neighbour >= 0 ? neighbour + heatedCount : -1;
    const int entry = SunJaSuuntaCB->currentIndex();
    // A count of 0 orientations would divide by zero, so it gives group 0.
    codes[4] = entry > 0 && orientations > 0 ? (entry - 1) / orientations : 0;
    codes[5] = entry > 0 ? entry - orientations * codes[4] : 0;
    // A new component takes every code as read.
    if (!shown)
        return;
    // The temperature and the neighbour are kept only with an unchanged space, as they depend on
    // it.
    const bool spaceKept = SisatilaCB->currentIndex() == shown->space;
    const auto keep = [&](int field, bool unchanged) {
        if (unchanged)
            codes[field] = components->HaeKokonais(row, field);
    };
    keep(0, RakosaRyhmaCB->currentIndex() == shown->group);
    keep(1, spaceKept);
    keep(2, spaceKept && LampotilatCB->currentIndex() == shown->temperature);
    keep(3, spaceKept && CBOXkylmatila->isChecked() == shown->neighbourChecked &&
                KylmatilaCB->currentIndex() == shown->neighbour);
    const bool radiationKept = SunJaSuuntaCB->currentIndex() == shown->radiation;
    keep(4, radiationKept);
    keep(5, radiationKept);
}

// Each check that refuses returns before anything is written, leaving the dialog open.
void TRakosaForm::OKnappiClick() {
    const std::string name = Edit1->text().toStdString();
    if (!AcceptName(this, *texts, name, kNameLength, Text(182, 1), Text(21, 2)))
        return;
    const std::optional<std::string> picturePath =
        PicturePathToStore(this, *texts, Ekuvannimi->text(), shownPicture);
    if (!picturePath)
        return;
    const NumberField numberFields[] = {
        {Edit2, Label2, 1e-5, 1000, 0}, {Edit3, Label3, 0, 1e6, 1},     {Edit4, Label4, 0, 1e6, 2},
        {Edit5, Label5, 0, 1e6, 3},     {ComboBox1, Label6, 0, 1e6, 4}, {ComboBox2, Label7, 0, 1000, 5},
        {ComboBox3, Label8, 0, 1, 6},   {ComboBox4, Label9, 0, 1, 7},   {Edit10, Label10, 0, 1e6, 8},
    };
    // The data page is shown: its fields count as editable there, and a refused one can be seen.
    PageControl1->setCurrentWidget(TabSheet1);
    // Zeroed, so every value that no field sets is stored as 0.
    double values[10] = {};
    if (!ReadNumberFields(fields, numberFields, values))
        return;
    int codes[6];
    ReadCodes(codes);
    // The last three texts are always written as "?". The pointers stay valid until the table is
    // written below, as name and picturePath live to the end of the method.
    const char* recordTexts[5] = {name.c_str(), picturePath->c_str(), "?", "?", "?"};
    if (mode == kAdd) {
        components->Lisaa(recordTexts, values, codes);
    } else if (components->HaeKokonais(row, 0) == codes[0]) {
        components->MuutaTietue(row, recordTexts, values, codes);
    } else {
        // A component that changes its group moves to the end of the new group.
        components->Poista(row);
        components->Lisaa(recordTexts, values, codes);
    }
    accept();
}

void TRakosaForm::CANCELnappiClick() {
    reject();
}

// Opens the program's manual.
void TRakosaForm::HELPnappiClick() {
    OpenManual(this, *data);
}
