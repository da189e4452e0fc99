/*
 * Adds a new electrical device to data->devices or changes an existing one. Its fields can also be
 * filled from a device library loaded from a file. The constructor picks the row to change from
 * *result and resets *result to 0, so any close other than a successful OK reports 0. On the first
 * programmatic show, FormShow loads the row or the defaults, the space list, the picture and the
 * library list. OKnappiClick then checks the name, picture path and three numbers before changing
 * the row or appending one. The members unit, space, sortKey, shownSpaceEntry, naturalSize and
 * shownPicture carry state between FormShow, the change handlers and OK.
 */
#include "ui/TSlaiteDLG.h"

#include "data/KaikkiData.h"
#include "data/NumberReader.h"
#include "data/PicturePath.h"
#include "data/TextUtil.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "ui/EditorHelp.h"
#include "ui/EditorWidgets.h"
#include "ui/FolderPaths.h"
#include "ui/LibraryFiles.h"
#include "ui/NameRules.h"
#include "ui/PictureArea.h"
#include "ui/SpaceLists.h"
#include "ui/UiText.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <limits>

namespace {

// Longest name AcceptName lets through.
constexpr std::size_t longestName = 59;
// Usage units are the codes 0..3; ComboBox1 lists them in that order and KnownUnit tests against
// this count.
constexpr int unitCount = 4;
// The usage suggestion list always gets this many entries.
constexpr int suggestionCount = 11;

bool KnownUnit(int unit) {
    return unit >= 0 && unit < unitCount;
}

// Reads only the text of a string field, passing null for the other outputs of HaeKentta.
std::string Text(const QEXvektori& table, int row, int field) {
    std::string text;
    table.HaeKentta(row, field, &text, nullptr, nullptr);
    return text;
}

} // namespace

// With five devices, *result = 3 edits row 3, while *result = -1 or 7 gives row -1, meaning a new
// device.
TSlaiteDLG::TSlaiteDLG(QWidget* owner, KaikkiData* data, int* result, int presetSpace)
    : QDialog(owner), data(data), result(result), presetSpace(presetSpace),
      row(*result >= 0 && *result < data->devices->lukumaara() ? *result : -1), fields(this, *data->texts) {
    *result = 0;
    setObjectName("TSlaiteDLG");

    Lrakennekirjasto = NamedChild<QLabel>(this, "Lrakennekirjasto");
    BTNrakennekirjasto = NamedChild<QPushButton>(this, "BTNrakennekirjasto");
    Lkirjastorakenne = NamedChild<QLabel>(this, "Lkirjastorakenne");
    CBkirjastorakenne = NamedChild<QComboBox>(this, "CBkirjastorakenne");
    BTNinfo = NamedChild<QPushButton>(this, "BTNinfo");
    PageControl1 = NamedChild<QTabWidget>(this, "PageControl1");
    TabSheet1 = NamedChild<QWidget>(PageControl1, "TabSheet1");
    TabSheet2 = NamedChild<QWidget>(PageControl1, "TabSheet2");
    Label1 = NamedChild<QLabel>(TabSheet1, "Label1");
    Enimi = NamedChild<QLineEdit>(TabSheet1, "Enimi");
    Label3 = NamedChild<QLabel>(TabSheet1, "Label3");
    CBkulutusteho = EditableCombo(TabSheet1, "CBkulutusteho", {"30", "60", "90", "120", "150", "180", "220"});
    ComboBox1 = NamedChild<QComboBox>(TabSheet1, "ComboBox1");
    CBpaallapros = EditableCombo(TabSheet1, "CBpaallapros",
                                 {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"});
    Label5 = NamedChild<QLabel>(TabSheet1, "Label5");
    // The count field starts with no suggestions and is only typed into.
    CBmaara = EditableCombo(TabSheet1, "CBmaara", {});
    Lkuvannimi = NamedChild<QLabel>(TabSheet2, "Lkuvannimi");
    Ekuvannimi = NamedChild<QLineEdit>(TabSheet2, "Ekuvannimi");
    PANELkuvaalue = NamedChild<QFrame>(TabSheet2, "PANELkuvaalue");
    Image1 = NamedChild<QLabel>(PANELkuvaalue, "Image1");
    Image2 = NamedChild<QLabel>(this, "Image2");
    Label2 = NamedChild<QLabel>(this, "Label2");
    CBtila = NamedChild<QComboBox>(this, "CBtila");
    OKnappi = NamedChild<QPushButton>(this, "OKnappi");
    CANCELnappi = NamedChild<QPushButton>(this, "CANCELnappi");
    OHJEnappi = NamedChild<QPushButton>(this, "OHJEnappi");
    BTNvalitsekuva = NamedChild<QPushButton>(this, "BTNvalitsekuva");
    BTNpoistakuva = NamedChild<QPushButton>(this, "BTNpoistakuva");
    ReserveNameWidth({Enimi});
    ReserveNumberWidth({CBkulutusteho, CBpaallapros, CBmaara});
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // The picture is fitted into a panel of fixed size, white like paper.
    PANELkuvaalue->setFixedSize(406, 165);
    PANELkuvaalue->setAutoFillBackground(true);
    PANELkuvaalue->setPalette(QPalette(Qt::white));
    Image1->setScaledContents(true);
    // The hidden Image2 keeps the placeholder picture, which is what Image1 falls back to whenever
    // a picture is removed or fails to load.
    Image2->setPixmap(PlaceholderPicture());
    Image2->hide();
    Image1->setPixmap(Image2->pixmap());
    // Until a picture is fitted, Image1 takes the initial naturalSize at the panel's corner.
    Image1->setGeometry(0, 0, naturalSize.width(), naturalSize.height());

    // This grid has no parent here; it becomes owned once it is added to the dialog's main layout.
    auto* library = new QGridLayout;
    library->addWidget(Lrakennekirjasto, 0, 0);
    library->addWidget(BTNrakennekirjasto, 0, 1, 1, 2);
    library->addWidget(Lkirjastorakenne, 1, 0);
    library->addWidget(CBkirjastorakenne, 1, 1);
    library->addWidget(BTNinfo, 1, 2);
    library->setColumnStretch(1, 1);

    auto* device = new QGridLayout(TabSheet1);
    const std::array<std::pair<QWidget*, QWidget*>, 4> rows = {
        {{Label1, Enimi}, {Label3, CBkulutusteho}, {ComboBox1, CBpaallapros}, {Label5, CBmaara}}};
    for (int line = 0; line < int(rows.size()); ++line) {
        device->addWidget(rows[line].first, line, 0);
        device->addWidget(rows[line].second, line, 1);
    }
    // An empty stretching row below the four field rows keeps them packed at the top of the tab.
    device->setRowStretch(int(rows.size()), 1);
    auto* pictureLayout = new QGridLayout(TabSheet2);
    pictureLayout->addWidget(Lkuvannimi, 0, 0);
    pictureLayout->addWidget(Ekuvannimi, 0, 1);
    pictureLayout->addWidget(PANELkuvaalue, 1, 0, 1, 2);
    // Tab titles stay empty until AsetaTekstit sets them on show.
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {OKnappi, CANCELnappi, OHJEnappi})
        buttons->addWidget(button);
    // The stretch pushes the two picture buttons to the bottom of the button column, away from OK,
    // Cancel and Help.
    buttons->addStretch();
    for (QPushButton* button : {BTNvalitsekuva, BTNpoistakuva})
        buttons->addWidget(button);
    auto* middle = new QHBoxLayout;
    middle->addWidget(PageControl1, 1);
    middle->addLayout(buttons);
    auto* spaceRow = new QHBoxLayout;
    spaceRow->addWidget(Label2);
    spaceRow->addWidget(CBtila, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(library);
    layout->addLayout(middle);
    layout->addLayout(spaceRow);

    connect(OKnappi, &QPushButton::clicked, this, &TSlaiteDLG::OKnappiClick);
    connect(CANCELnappi, &QPushButton::clicked, this, &TSlaiteDLG::CANCELnappiClick);
    connect(OHJEnappi, &QPushButton::clicked, this, &TSlaiteDLG::OHJEnappiClick);
    // activated fires only on a user choice, not on setCurrentIndex, so FormShow and the library
    // handler can set the unit without triggering a usage conversion.
    connect(ComboBox1, &QComboBox::activated, this, &TSlaiteDLG::ComboBox1Change);
    connect(BTNrakennekirjasto, &QPushButton::clicked, this, &TSlaiteDLG::BTNrakennekirjastoClick);
    connect(CBkirjastorakenne, &QComboBox::activated, this, &TSlaiteDLG::CBkirjastorakenneChange);
    connect(BTNinfo, &QPushButton::clicked, this, &TSlaiteDLG::BTNinfoClick);
    connect(BTNvalitsekuva, &QPushButton::clicked, this, &TSlaiteDLG::BTNvalitsekuvaClick);
    connect(BTNpoistakuva, &QPushButton::clicked, this, &TSlaiteDLG::BTNpoistakuvaClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TSlaiteDLG::PageControl1Change);
}

void TSlaiteDLG::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a programmatic show reloads the fields; restoring the window keeps what was typed.
    if (!event->spontaneous())
        FormShow();
}

void TSlaiteDLG::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    setWindowTitle(UiText(texts, 331, 1));
    Lrakennekirjasto->setText(UiText(texts, 331, 2));
    Lkirjastorakenne->setText(UiText(texts, 331, 3));
    BTNinfo->setText(UiText(texts, 331, 4));
    PageControl1->setTabText(0, UiText(texts, 331, 5));
    PageControl1->setTabText(1, UiText(texts, 331, 6));
    Label1->setText(UiText(texts, 331, 7));
    Label3->setText(UiText(texts, 331, 8));
    Label5->setText(UiText(texts, 331, 9));
    Label2->setText(UiText(texts, 331, 10));
    BTNpoistakuva->setText(UiText(texts, 331, 11));
    BTNvalitsekuva->setText(UiText(texts, 331, 12));
    OHJEnappi->setText(UiText(texts, 331, 13));
    CANCELnappi->setText(UiText(texts, 331, 14));
    OKnappi->setText(UiText(texts, 331, 15));
    Lkuvannimi->setText(UiText(texts, 331, 16));
}

void TSlaiteDLG::FormShow() {
    const KieliSanasto& texts = *data->texts;
    const SlaiteVektori& devices = *data->devices;
    // A new device is named with text 323/1 followed by a space.
    QString name = UiText(texts, 323, 1) + " ";
    AsetaTekstit();
    ComboBox1->clear();
    // The unit list is rebuilt on each show from texts 332/1..4, one entry per unit code.
    for (int code = 0; code < unitCount; ++code)
        ComboBox1->addItem(UiText(texts, 332, code + 1));
    // The list stands in for a label, so no layout makes it narrower than its longest entry.
    ComboBox1->setMinimumWidth(ComboBox1->sizeHint().width());

    // Defaults for a new device are power 220, usage 0, count 0, space 0 and unit 0.
    double power = 220.0;
    double usage = 0.0;
    double count = 0.0;
    space = 0;
    unit = 0;
    // sortKey is read only here and written back unchanged on OK, so editing never reorders a
    // device.
    if (row >= 0) {
        name = QString::fromStdString(Text(devices, row, 0));
        power = devices.HaeReaali(row, 0);
        usage = devices.HaeReaali(row, 1);
        count = devices.HaeReaali(row, 2);
        space = devices.HaeKokonais(row, 0);
        sortKey = devices.HaeKokonais(row, 1);
        unit = devices.HaeKokonais(row, 2);
    } else if (presetSpace >= 0) {
        space = presetSpace;
    }
    Enimi->setText(name);
    fields.Show(CBkulutusteho, power, 2);
    fields.Show(CBpaallapros, usage, 3);
    fields.Show(CBmaara, count, 2);
    // A stored unit outside 0..3 stays in unit but leaves the list without a selection.
    ComboBox1->setCurrentIndex(KnownUnit(unit) ? unit : -1);

    FillSpaceList(CBtila, *data->spaces, texts.HaeTeksti(323, 2), texts.HaeTeksti(323, 3),
                  texts.HaeTeksti(323, 4));
    // Entry 0 of the list stands for space -1 and entry k+1 for space k, so space 2 selects entry
    // 3, while a space outside the list selects nothing.
    CBtila->setCurrentIndex(space >= -1 && space + 1 < CBtila->count() ? space + 1 : -1);
    // Remembered so OK can tell whether the user touched the list; if not, the stored space is
    // kept even when it had no entry.
    shownSpaceEntry = CBtila->currentIndex();

    if (row < 0) {
        // "?" in the picture field means no picture; OK stores it as it stands.
        Ekuvannimi->setText("?");
        SovitaKuva();
    } else {
        const std::string stored = Text(devices, row, 1);
        // The stored path is resolved against the project folder for display, and both forms are
        // kept in shownPicture for PicturePathToStore on OK.
        Ekuvannimi->setText(QString::fromStdString(ResolvePicturePath(stored, devices.projektikansio)));
        shownPicture = ShownPicturePath{stored, Ekuvannimi->text()};
        // A stored name of two characters or fewer, such as "?", counts as no picture, so only the
        // placeholder is fitted.
        if (CharCount(stored) > 2)
            NaytaKuva();
        else
            SovitaKuva();
    }

    TaytaKirjasto();
    PageControl1->setCurrentWidget(TabSheet1);
    // setCurrentWidget emits currentChanged only when the page actually changes, so the picture
    // buttons are updated here directly.
    PageControl1Change();
    // The space list is locked only when adding a device into a preset space.
    CBtila->setEnabled(!(row < 0 && presetSpace >= 0));
    StartAtField(Enimi, OKnappi);
}

void TSlaiteDLG::OKnappiClick() {
    const KieliSanasto& texts = *data->texts;
    const std::string name = Enimi->text().toStdString();
    // Each failed check returns and leaves the dialog open with *result still 0.
    if (!AcceptName(this, texts, name, longestName, UiText(texts, 323, 5), UiText(texts, 21, 1)))
        return;
    const QString shownPath = Ekuvannimi->text();
    const std::optional<std::string> path =
        PicturePathToStore(this, texts, shownPath.isEmpty() ? "?" : shownPath, shownPicture);
    if (!path)
        return;
    double values[3] = {};
    // The checks short-circuit at the first bad field. Usage is bounded by the current unit's
    // limit, or by the largest double when the unit code is not known.
    if (!fields.Read(CBkulutusteho, 0.0, 1e6, Label3->text(), values[0]) ||
        !fields.Read(CBpaallapros, 0.0, UsageLimit(), UsageLabel(), values[1]) ||
        !fields.Read(CBmaara, 0.0, 1000.0, Label5->text(), values[2]))
        return;

    // For a stored space 5 shown as entry 6, leaving the list alone gives 5, while picking entry 2
    // gives space 1 and entry 0 gives -1.
    const int chosenSpace = CBtila->currentIndex() == shownSpaceEntry ? space : CBtila->currentIndex() - 1;
    // The third and fourth string fields are always written as "?".
    const char* strings[] = {name.c_str(), path->c_str(), "?", "?"};
    const int integers[] = {chosenSpace, row >= 0 ? sortKey : 0, unit};
    SlaiteVektori& devices = *data->devices;
    // The row is rechecked against the current count; if it is out of range, the device is
    // appended instead.
    if (row >= 0 && row < devices.lukumaara())
        devices.MuutaTietue(row, strings, values, integers);
    else
        devices.Lisaa(strings, values, integers);
    *result = 1;
    accept();
}

void TSlaiteDLG::CANCELnappiClick() {
    *result = 0;
    reject();
}

QString TSlaiteDLG::UsageLabel() const {
    return KnownUnit(unit) ? ComboBox1->itemText(unit) : QString();
}

double TSlaiteDLG::UsageLimit() const {
    return KnownUnit(unit) ? SlaiteVektori::UsageLimit(unit) : std::numeric_limits<double>::max();
}

void TSlaiteDLG::FillUsageSuggestions(int newUnit) {
    CBpaallapros->clear();
    // Unit 0 is offered 100, 90 … 0, and every other unit is offered 0 … 10.
    for (int k = 0; k < suggestionCount; ++k)
        CBpaallapros->addItem(QString::number(newUnit == 0 ? 100 - 10 * k : k));
}

// Converts the usage already typed from the previous unit into the newly chosen one, scaling
// ShareOfTime for the old unit by the new unit's UsageLimit.
void TSlaiteDLG::ComboBox1Change() {
    const int previous = unit;
    unit = ComboBox1->currentIndex();
    // The text is taken before FillUsageSuggestions clears the combo, which would otherwise lose
    // it.
    const QString shown = CBpaallapros->currentText();
    FillUsageSuggestions(unit);
    // A usage in a unit that is not known cannot be converted: it is taken as it stands.
    if (!KnownUnit(previous)) {
        CBpaallapros->setEditText(shown);
        return;
    }
    std::string typed = shown.toStdString();
    double usage = 0.0;
    // LueLuku returning 0 means the text parsed within 0 and the old unit's limit; anything else
    // turns the field into "?" so OK will reject it.
    const bool valid = LueLuku(typed, usage, 0.0, SlaiteVektori::UsageLimit(previous)) == 0;
    if (valid)
        fields.Show(CBpaallapros,
                    SlaiteVektori::ShareOfTime(usage, previous) * SlaiteVektori::UsageLimit(unit), 3);
    else
        CBpaallapros->setEditText("?");
}

// Lists library rows by name with no selection, so that choosing any row, even the first, fires
// activated.
void TSlaiteDLG::TaytaKirjasto() {
    const SlaiteVektori& library = *data->deviceLibrary;
    CBkirjastorakenne->clear();
    for (int libraryRow = 0; libraryRow < library.lukumaara(); ++libraryRow)
        CBkirjastorakenne->addItem(QString::fromStdString(Text(library, libraryRow, 0)));
    CBkirjastorakenne->setCurrentIndex(-1);
    const QString caption = LibraryCaption(library.lahdetiedosto);
    BTNrakennekirjasto->setText(caption.isEmpty() ? "?" : caption);
}

void TSlaiteDLG::BTNrakennekirjastoClick() {
    SlaiteVektori& library = *data->deviceLibrary;
    // The file dialog opens in the library file's folder when that name has at least four
    // characters, otherwise in the program folder.
    const QString folder =
        CharCount(library.lahdetiedosto) >= 4 ? LibraryFolder(library.lahdetiedosto) : ProgramFolder(*data);
    const KieliSanasto& texts = *data->texts;
    const QString path =
        RunFileDialog(this, {FileDialogKind::Open, UiText(texts, 33, 27), UiText(texts, 33, 28), folder, {}});
    if (path.isEmpty())
        return;
    // A scratch vector with the library's capacity is handed to ReadLibrary with the library; the
    // list is then refilled from whatever the library now holds.
    SlaiteVektori scratch(library.kapasiteetti(), library.kapasiteetti());
    ReadLibrary(this, *data->texts, library, scratch, path);
    TaytaKirjasto();
}

void TSlaiteDLG::CBkirjastorakenneChange() {
    const SlaiteVektori& library = *data->deviceLibrary;
    const int libraryRow = CBkirjastorakenne->currentIndex();
    // activated can report an index the library no longer has, so only rows in range are copied.
    if (libraryRow < 0 || libraryRow >= library.lukumaara())
        return;
    Enimi->setText(QString::fromStdString(Text(library, libraryRow, 0)));
    // A long name shows its start, as when the editor opens.
    Enimi->setCursorPosition(0);
    const double power = library.HaeReaali(libraryRow, 0);
    const double usage = library.HaeReaali(libraryRow, 1);
    const double count = library.HaeReaali(libraryRow, 2);
    const int libraryUnit = library.HaeKokonais(libraryRow, 2);
    // A negative library value means not given, and the current field stays as it is.
    if (power >= 0.0)
        fields.Show(CBkulutusteho, power, 2);
    // Usage is copied only with a known-or-stored unit code, and it switches the unit list and
    // suggestions to that unit without any conversion.
    if (usage >= 0.0 && libraryUnit >= 0) {
        unit = libraryUnit;
        FillUsageSuggestions(unit);
        ComboBox1->setCurrentIndex(KnownUnit(unit) ? unit : -1);
        fields.Show(CBpaallapros, usage, 3);
    }
    if (count >= 0.0)
        fields.Show(CBmaara, count, 2);
}

void TSlaiteDLG::BTNinfoClick() {
    const SlaiteVektori& library = *data->deviceLibrary;
    const int libraryRow = CBkirjastorakenne->currentIndex();
    // Info needs a library file name longer than two characters and a selected row in range.
    if (CharCount(library.lahdetiedosto) <= 2 || libraryRow < 0 || libraryRow >= library.lukumaara())
        return;
    const std::string document = Text(library, libraryRow, 2);
    const std::string topic = Text(library, libraryRow, 3);
    // Both field 2 and field 3 must hold at least two characters, but only field 2 is passed on to
    // open the document.
    if (CharCount(document) < 2 || CharCount(topic) < 2)
        return;
    OpenLibraryDocument(this, *data->texts, library.lahdetiedosto, document);
}

void TSlaiteDLG::BTNvalitsekuvaClick() {
    const QString shown = Ekuvannimi->text();
    QString start = ProgramFolder(*data);
    // The file dialog starts at the shown picture path if there is one, else the project file's
    // folder if that name is longer than three characters, else the program folder.
    if (shown.size() > 2)
        start = shown;
    else if (CharCount(data->projectFile->nimi()) > 3)
        start = QFileInfo(QString::fromStdString(data->projectFile->nimi())).absolutePath();
    const QString path = RunFileDialog(
        this,
        {FileDialogKind::Picture, UiText(*data->texts, 33, 29), UiText(*data->texts, 33, 31), start, {}});
    if (path.isEmpty())
        return;
    // A path containing ';' is refused with a message, and the field keeps its old value.
    if (path.contains(';')) {
        ShowMessageBox(this, UiText(*data->texts, 33, 9), UiText(*data->texts, 21, 2), 64);
        return;
    }
    Ekuvannimi->setText(path);
    NaytaKuva();
}

void TSlaiteDLG::BTNpoistakuvaClick() {
    PoistaKuva();
}

void TSlaiteDLG::ShowPicture(const QPixmap& shown) {
    // The picture's own size is recorded before fitting, so SovitaKuva scales from it rather than
    // from the panel.
    naturalSize = shown.size();
    Image1->setPixmap(shown);
    SovitaKuva();
}

void TSlaiteDLG::NaytaKuva() {
    const QString path = Ekuvannimi->text();
    // Names of two characters or fewer, such as "?", are not loaded.
    if (path.size() <= 2)
        return;
    // A missing file shows the placeholder but keeps the typed path in the field, so OK would
    // still store it.
    if (!QFileInfo::exists(path)) {
        ShowMessageBox(this, UiText(*data->texts, 323, 6), UiText(*data->texts, 21, 2), 64);
        ShowPicture(Image2->pixmap());
        return;
    }
    const QPixmap loaded = LoadPicture(path);
    if (loaded.isNull()) {
        ShowStatusMessage(UiText(*data->texts, 33, 10, path));
        ShowPicture(Image2->pixmap());
        return;
    }
    ShowPicture(loaded);
}

// Removing resets both the picture and the field to "?", which OK then stores as no picture.
void TSlaiteDLG::PoistaKuva() {
    ShowPicture(Image2->pixmap());
    Ekuvannimi->setText("?");
}

void TSlaiteDLG::SovitaKuva() {
    // When FitPicture returns nothing, Image1 keeps its previous geometry.
    if (const auto place = FitPicture(PANELkuvaalue->size(), naturalSize))
        Image1->setGeometry(*place);
}

void TSlaiteDLG::PageControl1Change() {
    const bool picturePage = PageControl1->currentWidget() == TabSheet2;
    // The picture buttons are usable only while the picture tab is showing.
    BTNpoistakuva->setEnabled(picturePage);
    BTNvalitsekuva->setEnabled(picturePage);
}

void TSlaiteDLG::OHJEnappiClick() {
    OpenManual(this, *data);
}
