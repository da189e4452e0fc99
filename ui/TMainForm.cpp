// The main window: construction, layout, texts, the two tree views, the child windows and closing.
#include "ui/TMainForm.h"

#include "calc/TEnerKulForm.h"
#include "calc/TIVtulosForm.h"
#include "calc/TYhdKarvoForm.h"
#include "data/KaikkiData.h"
#include "data/PathShortening.h"
#include "data/TextUtil.h"
#include "platform/BusyCursor.h"
#include "platform/Hint.h"
#include "platform/MessageBox.h"
#include "ui/AllInOnePuu.h"
#include "ui/TKuvaikkunaForm.h"
#include "ui/TarkhetPuu.h"
#include "ui/UiText.h"
#include "ui/WholeNodeTexts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TMainForm* MainForm = nullptr;
// Set only at the end of the constructor, once the project's texts are loaded. tearDown clears it
// again, but only while it still points at this window's texts.
KieliSanasto* YleinenSanasto = nullptr;

namespace {

// Window titles are capped at 255 characters, and the project path shown in a title is shortened
// to 50 characters.
constexpr int kMaxTitleChars = 255;
constexpr int kTitlePathChars = 50;

// Makes a flat toolbar button: a 28-pixel icon from the resource folder inside a fixed 34-pixel
// square.
QToolButton* GlyphButton(QWidget* parent, const QString& icon) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(":/icons/" + icon));
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(34, 34);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TMainForm::TMainForm(const QString& programPath, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), Data(std::make_unique<KaikkiData>()), Puu(std::make_unique<AllInOnePuu>()),
      programPath(programPath) {
    createControls();
    // Until FormShow fills the selector, position i of the selector stands for view i.
    for (int i = 0; i < static_cast<int>(PuuRyhmat.size()); ++i)
        PuuRyhmat[i] = i;

    // Shorthand pointers into the project. They stay valid only while Data lives, and tearDown
    // nulls them when it frees Data.
    RakenneKirjasto = Data->structureLibrary.get();
    RakOsat = Data->components.get();
    TarkHet = Data->periods.get();
    Tilat = Data->spaces.get();
    IvTiedot = Data->ventilation.get();
    Slaitteet = Data->devices.get();
    Sateily = Data->radiation.get();
    SlaiteKirjasto = Data->deviceLibrary.get();
    ProjektiTiedosto = Data->projectFile.get();

    // Without its language texts the program cannot run: this error ends it at the program entry.
    Data->Uusi(programPath.toStdString());
    // The baseline for the modified mark is taken after the new project exists, so a fresh empty
    // project does not show as changed.
    changes.Reset(*Data);
    // The first argument is taken as a project file only when it is longer than four characters.
    // For example, "a.txt" (5 characters) is read, while "x.p" (3 characters) is ignored.
    if (!arguments.isEmpty() && arguments.first().size() > 4) {
        // Zero means the project was read. Any other value is the row of the refusal text in group
        // 33, which FormShow shows once the window is on the screen.
        const int refusal = readProject(arguments.first());
        commandLineProject = refusal == 0;
        if (refusal != 0)
            commandLineRefusal = UiText(*Data->texts, 33, refusal, arguments.first());
    }
    YleinenSanasto = Data->texts.get();
}

TMainForm::~TMainForm() {
    tearDown();
}

// The menus, the toolbar and the left pane must exist before connectCommands wires their actions
// and buttons. Object names are set last, once every named control exists.
void TMainForm::createControls() {
    setWindowIcon(QIcon(":/icons/app.svg"));
    createMenus();
    createToolBar();
    createLeftPane();

    mdiArea = new QMdiArea;
    Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setHandleWidth(5);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(Panel1);
    Splitter1->addWidget(mdiArea);
    // Only the child-window area grows with the main window; the left pane starts at 220 pixels
    // and cannot be collapsed.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({220, 800});
    setCentralWidget(Splitter1);

    StatusLine = statusBar();
    connectCommands();

    const std::pair<QObject*, const char*> names[] = {{SpeedBar, "SpeedBar"},
                                                      {SpeedButton4, "SpeedButton4"},
                                                      {SpeedButton6, "SpeedButton6"},
                                                      {SpeedButton1, "SpeedButton1"},
                                                      {SpeedButton2, "SpeedButton2"},
                                                      {SpeedButton3, "SpeedButton3"},
                                                      {SpeedButton5, "SpeedButton5"},
                                                      {SpeedButton7, "SpeedButton7"},
                                                      {Panel3, "Panel3"},
                                                      {Image1, "Image1"},
                                                      {Panel1, "Panel1"},
                                                      {Panel2, "Panel2"},
                                                      {AlkioRyhmaCB, "AlkioRyhmaCB"},
                                                      {LisaaNappi, "LisaaNappi"},
                                                      {PoistaNappi, "PoistaNappi"},
                                                      {MuutaNappi, "MuutaNappi"},
                                                      {HierarkiaPuu, "HierarkiaPuu"},
                                                      {Splitter1, "Splitter1"},
                                                      {StatusLine, "StatusLine"},
                                                      {Tiedosto, "Tiedosto"},
                                                      {Nyt1, "Nyt1"},
                                                      {Asetukset1, "Asetukset1"},
                                                      {PUMforALL, "PUMforALL"}};
    for (const auto& [control, name] : names)
        control->setObjectName(name);
}

// Every menu and action is created with an empty caption, and AsetaTekstit fills the captions from
// the language texts.
void TMainForm::createMenus() {
    Tiedosto = menuBar()->addMenu(QString());
    Aloitauusi1 = Tiedosto->addAction(QString());
    Avaamallipohja1 = Tiedosto->addAction(QString());
    Tiedosto->addSeparator();
    Avaavanha1 = Tiedosto->addAction(QIcon(":/icons/open.svg"), QString());
    Tiedosto->addSeparator();
    Tallenna1 = Tiedosto->addAction(QIcon(":/icons/save.svg"), QString());
    Tallennanimell1 = Tiedosto->addAction(QString());
    Tiedosto->addSeparator();
    Lopeta1 = Tiedosto->addAction(QIcon(":/icons/exit.svg"), QString());

    Nyt1 = menuBar()->addMenu(QString());
    Projektitiedot1 = Nyt1->addAction(QString());
    Nyt1->addSeparator();
    Energiankulutus1 = Nyt1->addAction(QString());
    YhditettyKarvo1 = Nyt1->addAction(QString());
    Ilmanvaihdontiedot1 = Nyt1->addAction(QString());
    Nyt1->addSeparator();
    Ikkunatperkkin1 = Nyt1->addAction(QIcon(":/icons/cascade.svg"), QString());

    Asetukset1 = menuBar()->addMenu(QString());
    Laskentaasetukset1 = Asetukset1->addAction(QString());
    Kyttliittymnasetukset1 = Asetukset1->addAction(QString());
    Tulostuksenasetukset1 = Asetukset1->addAction(QString());

    // The active child window's menu goes in before this item.
    Ohje1 = menuBar()->addAction(QString());

    // Context menu of the hierarchy tree. It pops up only while the space view has switched the
    // tree to a custom context-menu policy.
    PUMforALL = new QMenu(this);
    Kopioiaktiivinenosa1 = PUMforALL->addAction(QString());
    Liitkopioidutosa1 = PUMforALL->addAction(QString());
    PUMforALL->addSeparator();
    Lis1 = PUMforALL->addAction(QIcon(":/icons/add.svg"), QString());
    Muuta1 = PUMforALL->addAction(QIcon(":/icons/change.svg"), QString());
    Poista1 = PUMforALL->addAction(QIcon(":/icons/delete.svg"), QString());
}

void TMainForm::createToolBar() {
    SpeedBar = addToolBar(QString());
    SpeedBar->setMovable(false);
    SpeedBar->setFloatable(false);
    SpeedBar->setFixedHeight(41);
    // PreventContextMenu stops the main window's toolbar menu from opening over the bar, so the
    // bar cannot be hidden.
    SpeedBar->setContextMenuPolicy(Qt::PreventContextMenu);

    SpeedButton4 = GlyphButton(SpeedBar, "open.svg");
    SpeedButton6 = GlyphButton(SpeedBar, "save.svg");
    SpeedButton1 = GlyphButton(SpeedBar, "temperature.svg");
    SpeedButton2 = GlyphButton(SpeedBar, "radiation.svg");
    SpeedButton3 = GlyphButton(SpeedBar, "heatedspace.svg");
    SpeedButton5 = GlyphButton(SpeedBar, "cascade.svg");
    SpeedButton7 = GlyphButton(SpeedBar, "exit.svg");
    SpeedBar->addWidget(SpeedButton4);
    SpeedBar->addWidget(SpeedButton6);
    SpeedBar->addSeparator();
    SpeedBar->addWidget(SpeedButton1);
    SpeedBar->addWidget(SpeedButton2);
    SpeedBar->addWidget(SpeedButton3);
    SpeedBar->addSeparator();
    SpeedBar->addWidget(SpeedButton5);
    SpeedBar->addWidget(SpeedButton7);

    // The expanding gap pushes the logo panel to the right end of the bar.
    auto* gap = new QWidget(SpeedBar);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    SpeedBar->addWidget(gap);
    Panel3 = new QWidget(SpeedBar);
    Panel3->setFixedWidth(213);
    auto* logoLayout = new QVBoxLayout(Panel3);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(Panel3);
    Image1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    // Built-in logo; loadLogo replaces it when a readable logo file is found.
    Image1->setPixmap(QIcon(":/icons/logo.svg").pixmap(QSize(200, 36)));
    logoLayout->addWidget(Image1);
    SpeedBar->addWidget(Panel3);
}

void TMainForm::createLeftPane() {
    Panel1 = new QWidget;
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel2 = new QWidget(Panel1);
    Panel2->setFixedHeight(82);
    AlkioRyhmaCB = new QComboBox(Panel2);
    AlkioRyhmaCB->setEditable(false);
    // The controls in Panel2 have fixed geometries instead of a layout. Panel2Resize stretches
    // them to the panel's width through the event filter installed below.
    AlkioRyhmaCB->setGeometry(4, 4, 209, 21);
    LisaaNappi = new QPushButton(QIcon(":/icons/add.svg"), QString(), Panel2);
    LisaaNappi->setGeometry(4, 26, 103, 25);
    PoistaNappi = new QPushButton(QIcon(":/icons/delete.svg"), QString(), Panel2);
    PoistaNappi->setGeometry(112, 26, 99, 25);
    MuutaNappi = new QPushButton(QIcon(":/icons/change.svg"), QString(), Panel2);
    MuutaNappi->setGeometry(4, 52, 207, 25);
    // The buttons take no focus, so a click leaves the focus where it was, for example in the
    // tree.
    for (QPushButton* button : {LisaaNappi, PoistaNappi, MuutaNappi})
        button->setFocusPolicy(Qt::NoFocus);
    Panel2->installEventFilter(this);
    layout->addWidget(Panel2);

    HierarkiaPuu = new QTreeWidget(Panel1);
    HierarkiaPuu->setHeaderHidden(true);
    HierarkiaPuu->setIndentation(19);
    HierarkiaPuu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HierarkiaPuu->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection stays visible while another control has the focus.
    QPalette palette = HierarkiaPuu->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    HierarkiaPuu->setPalette(palette);
    ShowWholeNodeTexts(*HierarkiaPuu);
    // Key presses in the tree go to HierarkiaPuuKeyDown through eventFilter.
    HierarkiaPuu->installEventFilter(this);
    layout->addWidget(HierarkiaPuu);
}

void TMainForm::connectCommands() {
    const std::pair<QAction*, void (TMainForm::*)()> actions[] = {
        {Aloitauusi1, &TMainForm::FileNew},
        {Avaamallipohja1, &TMainForm::Avaamallipohja1Click},
        {Avaavanha1, &TMainForm::FileOpen},
        {Tallenna1, &TMainForm::FileSave},
        {Tallennanimell1, &TMainForm::FileSaveAs},
        {Lopeta1, &TMainForm::FileExit},
        {Projektitiedot1, &TMainForm::Projektitiedot1Click},
        {Energiankulutus1, &TMainForm::Energiankulutus1Click},
        {YhditettyKarvo1, &TMainForm::YhditettyKarvo1Click},
        {Ilmanvaihdontiedot1, &TMainForm::Ilmanvaihdontiedot1Click},
        {Ikkunatperkkin1, &TMainForm::Ikkunatperkkin1Click},
        {Laskentaasetukset1, &TMainForm::Laskentaasetukset1Click},
        {Kyttliittymnasetukset1, &TMainForm::Kyttliittymnasetukset1Click},
        {Tulostuksenasetukset1, &TMainForm::Tulostuksenasetukset1Click},
        {Ohje1, &TMainForm::Ohje1Click},
        {Kopioiaktiivinenosa1, &TMainForm::Kopioiaktiivinenosa1Click},
        {Liitkopioidutosa1, &TMainForm::Liitkopioidutosa1Click},
        {Lis1, &TMainForm::LisaaNappiClick},
        {Muuta1, &TMainForm::MuutaNappiClick},
        {Poista1, &TMainForm::PoistaNappiClick},
    };
    // Every command may take long on a large project: the wait cursor shows until it is done, and
    // steps aside while an editor or a box it opens is up.
    const auto busy = [this](void (TMainForm::*handler)()) {
        return [this, handler] {
            const BusyCursor cursor;
            (this->*handler)();
        };
    };
    for (const auto& [action, handler] : actions)
        connect(action, &QAction::triggered, this, busy(handler));

    // Menu entries and buttons share handlers. For example, Lis1 in the context menu and the
    // LisaaNappi button both call LisaaNappiClick, so both show the wait cursor in the same way.
    const std::pair<QAbstractButton*, void (TMainForm::*)()> buttons[] = {
        {SpeedButton4, &TMainForm::FileOpen},          {SpeedButton6, &TMainForm::FileSave},
        {SpeedButton1, &TMainForm::SpeedButton1Click}, {SpeedButton2, &TMainForm::SpeedButton2Click},
        {SpeedButton3, &TMainForm::SpeedButton3Click}, {SpeedButton5, &TMainForm::WindowCascade},
        {SpeedButton7, &TMainForm::FileExit},          {LisaaNappi, &TMainForm::LisaaNappiClick},
        {PoistaNappi, &TMainForm::PoistaNappiClick},   {MuutaNappi, &TMainForm::MuutaNappiClick},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, busy(handler));

    // activated, not currentIndexChanged: moving the selector from a command is no choice of the user.
    connect(AlkioRyhmaCB, &QComboBox::activated, this, busy(&TMainForm::AlkioRyhmaCBChange));
    connect(HierarkiaPuu, &QTreeWidget::itemDoubleClicked, this, busy(&TMainForm::HierarkiaPuuDblClick));
    // This fires only when the tree's policy is CustomContextMenu, which NaytaPuuRyhma sets for
    // the space view alone.
    connect(HierarkiaPuu, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        PUMforALL->popup(HierarkiaPuu->viewport()->mapToGlobal(position));
    });
    // Each time a child window is activated, its menu is swapped into the menu bar.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &TMainForm::mergeChildMenu);
}

// Every text is addressed by group and row in the project's language table.
QString TMainForm::text(int group, int row) const {
    return UiText(*Data->texts, group, row);
}

// Shows a row of message group 31 under the title text of group 21, row 1.
void TMainForm::information(int row) {
    ShowMessageBox(this, text(31, row), text(21, 1), 64);
}

// Qt shows the modified mark in place of the "[*]" placeholder, and only while setWindowModified
// is on.
void TMainForm::setTitle(const QString& title) {
    setWindowTitle(title + "[*]");
    showChangeState();
}

void TMainForm::showChangeState() {
    // Data is null after tearDown, and events that arrive later must not touch it.
    if (!Data)
        return;
    // Every call of setWindowModified sends a change event, even for the same state.
    const bool changed = changes.Changed(*Data);
    if (changed != isWindowModified())
        setWindowModified(changed);
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A child window that is maximised, restored or minimised hands its own modified state to the
    // frame; the mark follows the project, so it is put back.
    if (event->type() == QEvent::ModifiedChange)
        showChangeState();
}

bool TMainForm::event(QEvent* event) {
    // Status tips go through ShowHint instead of QMainWindow's default handling, so the tip shown
    // is remembered and an empty tip clears only that tip.
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::ShowHint(const QString& hint) {
    // An empty tip takes back a hint, never a message such as a missing picture's: a view sends one
    // whenever the mouse reaches a place without a tip.
    if (!hint.isEmpty())
        StatusLine->showMessage(hint);
    else if (StatusLine->currentMessage() == shownHint)
        StatusLine->clearMessage();
    // Remembering the last hint lets a later empty tip tell whether the status line still shows
    // that hint or some other message.
    shownHint = hint;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel2 && event->type() == QEvent::Resize)
        Panel2Resize();
    else if (watched == HierarkiaPuu && event->type() == QEvent::KeyPress) {
        const BusyCursor busy;
        HierarkiaPuuKeyDown(static_cast<QKeyEvent*>(event)->key());
    }
    // The event is always passed on, so the tree still handles the key itself after
    // HierarkiaPuuKeyDown has seen it.
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::Panel2Resize() {
    const int width = Panel2->width();
    // A width of 10 or less would give the controls zero or negative widths.
    if (width <= 10)
        return;
    AlkioRyhmaCB->resize(width - 10, AlkioRyhmaCB->height());
    LisaaNappi->resize((width - 10) / 2, LisaaNappi->height());
    // Example for a width of 220: the selector gets 210 and the add button 105. The remove button
    // moves to x = 4 + 210 − 105 = 109 with width 105, so its right edge meets the selector's edge
    // at 214.
    PoistaNappi->setGeometry(LisaaNappi->x() + AlkioRyhmaCB->width() - LisaaNappi->width(), PoistaNappi->y(),
                             LisaaNappi->width(), PoistaNappi->height());
    MuutaNappi->resize(width - 10, MuutaNappi->height());
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // FormShow runs only on the first show. A later show, such as a restore from minimised, would
    // otherwise add the selector items and child windows again.
    if (!shown) {
        shown = true;
        FormShow();
    }
}

QMdiSubWindow* TMainForm::addChild(QWidget* window) {
    // A child opens at its own design size (or the size its layout asks for), each one a step down
    // and right of the one before, as new child windows are placed on the desktop.
    const QSize size = (window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint())
                           .expandedTo(window->minimumSizeHint());
    // Example: with two windows already in the area, the new window is placed at (48, 48).
    const int step = 24 * int(mdiArea->subWindowList().size());
    QMdiSubWindow* frame = mdiArea->addSubWindow(window);
    window->show();
    // The frame's border and title height are measured as the difference between the frame and its
    // widget after show, and that amount is added to the wanted size.
    frame->resize(size + frame->size() - window->size());
    frame->move(step, step);
    return frame;
}

void TMainForm::FormShow() {
    AlkioRyhmaCB->addItem(text(142, 1));
    // PuuRyhmat maps each selector position to a view, in the order the items are added.
    PuuRyhmat[0] = kClimateView;
    AlkioRyhmaCB->addItem(text(142, 2));
    PuuRyhmat[1] = kSpaceView;
    AlkioRyhmaCB->setCurrentIndex(0);
    AktiivinenRyhma = PuuRyhmat[0];
    NaytaPuuRyhma(AktiivinenRyhma);

    // The child windows are created here and not in the constructor. Each one is added in turn, so
    // they cascade in this order.
    ProjektiIkkuna = new TKuvaikkunaForm(this, Data.get());
    // The project texts are stored as they are typed: the title's mark follows each keystroke.
    connect(ProjektiIkkuna, &TKuvaikkunaForm::projectChanged, this, &TMainForm::showChangeState);
    addChild(ProjektiIkkuna);
    YhdKarvoIkkuna = new TYhdKarvoForm(this, Data.get());
    addChild(YhdKarvoIkkuna);
    EnerKulIkkuna = new TEnerKulForm(this, Data.get());
    addChild(EnerKulIkkuna);
    IVtulosIkkuna = new TIVtulosForm(this, Data.get());
    addChild(IVtulosIkkuna);

    // The result windows are filled only once all of them exist.
    RefreshResults();
    AsetaTekstit();
    loadLogo();
    // A project named on the command line shows its name and picture like one opened later.
    if (commandLineProject) {
        ProjektiIkkuna->Paivita();
        PaivitaOtsikko();
    }
    // Its box stands over the window once that is on the screen, not in a corner before it.
    if (!commandLineRefusal.isEmpty())
        QTimer::singleShot(0, this, [this] {
            // std::exchange empties the stored message as it is taken, so the message appears only
            // once.
            ShowMessageBox(this, std::exchange(commandLineRefusal, QString()), text(21, 1), 64);
        });
}

void TMainForm::loadLogo() {
    std::string name = "logo1.bmp";
    // A nonzero result from HaeOhjelmapolku, or a name that is not an existing file, keeps the
    // built-in logo.
    if (Data->HaeOhjelmapolku(name) != 0 || !QFileInfo(QString::fromStdString(name)).isFile())
        return;
    // A file that cannot be read keeps the built-in logo.
    const QImage logo = QImageReader(QString::fromStdString(name)).read();
    if (!logo.isNull() && logo.width() > 0 && logo.height() > 0)
        Image1->setPixmap(QPixmap::fromImage(logo));
}

void TMainForm::AsetaTekstit() {
    // Resets the title to the text of row 11/1, dropping any project name. For a project from the
    // command line, FormShow calls PaivitaOtsikko after this call.
    setTitle(text(11, 1));
    // Menu titles take row 1 of groups 101 to 103, and their entries take the rows that follow.
    // The toolbar and left-pane hints take rows 1 to 10 of group 141.
    const std::pair<QMenu*, int> menus[] = {{Tiedosto, 101}, {Nyt1, 102}, {Asetukset1, 103}};
    for (const auto& [menu, group] : menus)
        menu->setTitle(text(group, 1));
    const std::pair<QAction*, std::pair<int, int>> captions[] = {{Aloitauusi1, {101, 2}},
                                                                 {Avaamallipohja1, {101, 3}},
                                                                 {Avaavanha1, {101, 4}},
                                                                 {Tallenna1, {101, 5}},
                                                                 {Tallennanimell1, {101, 6}},
                                                                 {Lopeta1, {101, 7}},
                                                                 {Projektitiedot1, {102, 2}},
                                                                 {Energiankulutus1, {102, 3}},
                                                                 {YhditettyKarvo1, {102, 4}},
                                                                 {Ilmanvaihdontiedot1, {102, 5}},
                                                                 {Ikkunatperkkin1, {102, 6}},
                                                                 {Laskentaasetukset1, {103, 2}},
                                                                 {Kyttliittymnasetukset1, {103, 3}},
                                                                 {Tulostuksenasetukset1, {103, 4}},
                                                                 {Ohje1, {104, 1}},
                                                                 {Kopioiaktiivinenosa1, {131, 1}},
                                                                 {Liitkopioidutosa1, {131, 2}},
                                                                 {Lis1, {131, 3}},
                                                                 {Muuta1, {131, 4}},
                                                                 {Poista1, {131, 5}}};
    for (const auto& [action, address] : captions)
        action->setText(text(address.first, address.second));

    const std::pair<QWidget*, int> hints[] = {
        {SpeedButton1, 1}, {SpeedButton2, 2}, {SpeedButton3, 3}, {SpeedButton5, 4}, {SpeedButton7, 5},
        {AlkioRyhmaCB, 6}, {HierarkiaPuu, 7}, {LisaaNappi, 8},   {PoistaNappi, 9},  {MuutaNappi, 10}};
    for (const auto& [control, row] : hints)
        SetHint(control, text(141, row));
    LisaaNappi->setText(text(151, 1));
    MuutaNappi->setText(text(151, 2));
    PoistaNappi->setText(text(151, 3));
}

void TMainForm::PaivitaOtsikko() {
    QString title = text(11, 3) + " ";
    std::string name = ProjektiTiedosto->nimi();
    // A name of three characters or fewer is left out, so the title shows only the label text. A
    // longer name is first cut to 255 characters and then shortened to 50 for display.
    if (CharCount(name) > 3) {
        CutChars(name, kMaxTitleChars);
        title += QString::fromStdString(LyhennaPolku(name, kTitlePathChars));
    }
    // The whole title is cut to 255 characters again after the label is added in front.
    setTitle(title.left(kMaxTitleChars));
}

void TMainForm::NaytaPuuRyhma(int ryhma) {
    // The climate view's tree gets no context menu, while the space view's tree asks for
    // PUMforALL. Any other value leaves the tree as it was.
    if (ryhma == kClimateView) {
        HierarkiaPuu->setContextMenuPolicy(Qt::NoContextMenu);
        TaytaTarkhetPuu(this, HierarkiaPuu, Data.get());
    } else if (ryhma == kSpaceView) {
        HierarkiaPuu->setContextMenuPolicy(Qt::CustomContextMenu);
        Puu->Tayta(this, HierarkiaPuu, Data.get());
    }
}

void TMainForm::AlkioRyhmaCBChange() {
    const int position = AlkioRyhmaCB->currentIndex();
    // A negative index means the selector is empty.
    if (position < 0)
        return;
    AktiivinenRyhma = PuuRyhmat[position];
    NaytaPuuRyhma(AktiivinenRyhma);
}

bool TMainForm::climateView() const {
    return AktiivinenRyhma == kClimateView;
}

void TMainForm::moveSelector(int group) {
    int position = AlkioRyhmaCB->currentIndex();
    // If no position holds the view, the selector stays where it is. setCurrentIndex does not emit
    // activated, so AlkioRyhmaCBChange does not run a second time.
    for (int p = 0; p < AlkioRyhmaCB->count() && p < static_cast<int>(PuuRyhmat.size()); ++p)
        if (PuuRyhmat[p] == group)
            position = p;
    if (position != AlkioRyhmaCB->currentIndex())
        AlkioRyhmaCB->setCurrentIndex(position);
}

void TMainForm::showView(int group) {
    // Switches the tree to a view from code and keeps the selector in step with it.
    AktiivinenRyhma = group;
    moveSelector(group);
    NaytaPuuRyhma(group);
}

QMenu* TMainForm::childMenu(const QWidget* window) const {
    // Returns the menu of one of the four known child windows. Any other widget, or none, gets
    // null.
    if (window == nullptr)
        return nullptr;
    if (window == EnerKulIkkuna)
        return EnerKulIkkuna->jotain1;
    if (window == YhdKarvoIkkuna)
        return YhdKarvoIkkuna->YhdistettyKarvo1;
    if (window == IVtulosIkkuna)
        return IVtulosIkkuna->IlmanvaihdonMnu;
    if (window == ProjektiIkkuna)
        return ProjektiIkkuna->Kohteenkuva1;
    return nullptr;
}

void TMainForm::mergeChildMenu(QMdiSubWindow* window) {
    // The previous child's menu is removed first, so at most one child menu sits in the bar,
    // always just before Ohje1.
    if (mergedMenu)
        menuBar()->removeAction(mergedMenu);
    mergedMenu = nullptr;
    if (QMenu* menu = childMenu(window ? window->widget() : nullptr)) {
        mergedMenu = menu->menuAction();
        menuBar()->insertAction(Ohje1, mergedMenu);
    }
    showChangeState();
}

void TMainForm::RefreshResults() {
    // Each window pointer is checked first because the pointers are null before FormShow and after
    // tearDown.
    if (EnerKulIkkuna)
        EnerKulIkkuna->Paivita(Data.get());
    if (YhdKarvoIkkuna)
        YhdKarvoIkkuna->Paivita(Data.get());
    if (IVtulosIkkuna)
        IVtulosIkkuna->Paivita(Data.get());
    showChangeState();
}

void TMainForm::RefreshAll() {
    if (ProjektiIkkuna)
        ProjektiIkkuna->Paivita();
    RefreshResults();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // If askToSave returns false, the window stays open. Once Data is gone, or when closeConfirmed
    // is set, the close goes ahead without asking.
    if (Data && !closeConfirmed && !askToSave()) {
        event->ignore();
        return;
    }
    // closeConfirmed holds for one close only, so a later close asks again.
    closeConfirmed = false;
    FormClose();
    event->accept();
}

void TMainForm::FormClose() {
    tearDown();
}

// The child windows go first, while the project they show still exists.
void TMainForm::tearDown() {
    // Disconnected first, so that deleting the subwindows below cannot call mergeChildMenu on
    // windows that are being destroyed.
    disconnect(mdiArea, nullptr, this, nullptr);
    if (mergedMenu)
        menuBar()->removeAction(mergedMenu);
    mergedMenu = nullptr;

    if (YhdKarvoIkkuna)
        YhdKarvoIkkuna->VapautaSuljettaessa = 1;
    if (EnerKulIkkuna)
        EnerKulIkkuna->VapautaSuljettaessa = 1;
    // Setting VapautaSuljettaessa lets the project window's close request free the window instead
    // of minimising it.
    if (ProjektiIkkuna)
        ProjektiIkkuna->VapautaSuljettaessa = true;
    if (IVtulosIkkuna)
        IVtulosIkkuna->VapautaSuljettaessa = 1;
    for (QWidget* window :
         std::initializer_list<QWidget*>{YhdKarvoIkkuna, EnerKulIkkuna, ProjektiIkkuna, IVtulosIkkuna}) {
        // A child in the MDI area is deleted through the frame that holds it. A child without a
        // frame is deleted directly, and a null pointer makes both deletes do nothing.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(window ? window->parentWidget() : nullptr))
            delete frame;
        else
            delete window;
    }
    // Clearing the pointers lets RefreshResults and childMenu see no windows afterwards. It also
    // makes the destructor's second call of tearDown find nothing left to free.
    YhdKarvoIkkuna = nullptr;
    EnerKulIkkuna = nullptr;
    ProjektiIkkuna = nullptr;
    IVtulosIkkuna = nullptr;

    Puu.reset();
    // The global is cleared only while it still points at this project's texts, just before those
    // texts are freed with Data.
    if (Data && YleinenSanasto == Data->texts.get())
        YleinenSanasto = nullptr;
    Data.reset();
    RakenneKirjasto = nullptr;
    RakOsat = nullptr;
    TarkHet = nullptr;
    Tilat = nullptr;
    IvTiedot = nullptr;
    Slaitteet = nullptr;
    Sateily = nullptr;
    SlaiteKirjasto = nullptr;
    ProjektiTiedosto = nullptr;
}
