/*
 * Implements the shared base of the result windows. The constructor builds the top panel with its
 * two lists and the window menu, and hands any project given to the window's own calculation
 * object. Subclasses fill the lists through fillSpaceList and fillSubjectList and react to a
 * choice through CBmitkatilatChange and chooseSubject, both of which call the subclass's
 * Paivita(nullptr) only when the choice really changed. The first show runs the subclass's
 * FormShow once. A close request minimises the window until VapautaSuljettaessa is 1; then the
 * calculation object is freed and the window and its sub-window delete themselves.
 */
#include "calc/ResultFrame.h"

#include "calc/TEnergiaLaskenta.h"
#include "data/KaikkiData.h"
#include "data/TilaVektori.h"
#include "platform/BusyCursor.h"
#include "platform/TextSnapshotMimeData.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

#include <vector>

ResultFrame::ResultFrame(QWidget* owner, KaikkiData* data, int paneelinKorkeus, int valittuTila)
    : QWidget(owner), calculation(std::make_unique<TEnergiaLaskenta>()), ValittuTilaNro(valittuTila) {
    Panel1 = new QFrame(this);
    Panel1->setFixedHeight(paneelinKorkeus);
    Label1 = new QLabel(Panel1);
    Label2 = new QLabel(Panel1);
    CBmitatark = new QComboBox(Panel1);
    CBmitkatilat = new QComboBox(Panel1);
    // Centres the block of labels and lists, 41 pixels tall, in the panel: a 49-pixel panel gives
    // ylhaalla 4, so the labels sit at 4 and the lists at 20.
    const int ylhaalla = (paneelinKorkeus - 41) / 2;
    Label1->move(8, ylhaalla);
    Label2->move(252, ylhaalla);
    CBmitatark->setGeometry(4, ylhaalla + 16, 240, 24);
    CBmitkatilat->setGeometry(248, ylhaalla + 16, 240, 24);
    // A resize of the panel comes back through eventFilter, which spreads the two lists over the
    // new width in Panel1Resize.
    Panel1->installEventFilter(this);

    menu = new QMenu(this);
    Tulostalaskelmat1 = menu->addAction(QString());
    N1 = menu->addSeparator();

    // activated, not currentIndexChanged: refilling a list must not count as the user's choice.
    connect(CBmitkatilat, &QComboBox::activated, this, &ResultFrame::CBmitkatilatChange);
    connect(Tulostalaskelmat1, &QAction::triggered, this, &ResultFrame::Tulostalaskelmat1Click);

    // Without a project Data stays null, and both text getters give "NO TEXT".
    if (data) {
        Data = data;
        calculation->AsetaData(Data);
    }
}

ResultFrame::~ResultFrame() = default;

const std::string& ResultFrame::interfaceText(int ryhma, int rivi) const {
    static const std::string puuttuu = "NO TEXT";
    return Data && Data->texts ? Data->texts->HaeTeksti(ryhma, rivi) : puuttuu;
}

const std::string& ResultFrame::resultText(int ryhma, int rivi) const {
    static const std::string puuttuu = "NO TEXT";
    return Data && Data->texts ? Data->texts->HaeTulosTeksti(ryhma, rivi) : puuttuu;
}

void ResultFrame::setFrameTexts(int ikkuna, int valikko) {
    const auto text = [this](int ryhma, int rivi) {
        return QString::fromStdString(interfaceText(ryhma, rivi));
    };
    setWindowTitle(text(ikkuna, 1));
    Label1->setText(text(ikkuna, 2));
    Label1->adjustSize();
    Label2->setText(text(ikkuna, 3));
    Label2->adjustSize();
    menu->setTitle(text(valikko, 1));
    Tulostalaskelmat1->setText(text(valikko, 2));
}

void ResultFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show: a minimised window shown again keeps its choices and its text.
    if (!shown) {
        shown = true;
        FormShow();
    }
}

void ResultFrame::closeEvent(QCloseEvent* event) {
    FormClose(event);
}

void ResultFrame::FormClose(QCloseEvent* event) {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Any value other than 1 keeps the window: the close is refused, and the MDI frame is
    // minimised, or the widget itself when it has no such frame.
    if (VapautaSuljettaessa != 1) {
        event->ignore();
        if (frame)
            frame->showMinimized();
        else
            showMinimized();
        return;
    }
    // The calculation object goes first; TEnerKulForm::Paivita returns at once when it is null, so
    // a refresh arriving after the close does nothing.
    calculation.reset();
    event->accept();
    // Both the widget and its sub-window are deleted once the close goes through.
    setAttribute(Qt::WA_DeleteOnClose);
    if (frame)
        frame->setAttribute(Qt::WA_DeleteOnClose);
}

void ResultFrame::fillSpaceList(const TilaVektori* tilat, bool lammittamattomat) {
    // The old position is read before clear(), which leaves the current index at -1.
    const int p = CBmitkatilat->currentIndex();
    CBmitkatilat->clear();
    if (!tilat)
        return;
    std::vector<int> rivit;
    // Type 1 spaces fill rows 0 to count - 1, so a list position equals a space row; type 2 rows
    // start where HaeEnsimmainen(2) says.
    for (int i = 0; i < tilat->TyypinMaara(1); ++i)
        rivit.push_back(i);
    if (lammittamattomat) {
        const int ensimmainen = tilat->HaeEnsimmainen(2);
        for (int i = 0; i < tilat->TyypinMaara(2); ++i)
            rivit.push_back(ensimmainen + i);
    }
    for (int rivi : rivit) {
        std::string nimi;
        tilat->HaeKentta(rivi, 0, &nimi, nullptr, nullptr);
        CBmitkatilat->addItem(QString::fromStdString(nimi));
    }
    const int n = static_cast<int>(rivit.size());
    // ValittuTilaNro is one-based, so position 0 is space 1. With an old position of 5 and only 3
    // spaces the first space is taken; an empty list leaves ValittuTilaNro as it was.
    if (p >= 0 && p < n) {
        CBmitkatilat->setCurrentIndex(p);
        ValittuTilaNro = p + 1;
    } else if (n > 0) {
        CBmitkatilat->setCurrentIndex(0);
        ValittuTilaNro = 1;
    }
}

void ResultFrame::CBmitkatilatChange() {
    const BusyCursor busy;
    const int paikka = CBmitkatilat->currentIndex();
    // activated fires even when the same entry is picked again; the comparison skips a needless
    // recalculation.
    if (paikka != ValittuTilaNro - 1) {
        ValittuTilaNro = paikka + 1;
        Paivita(nullptr);
    }
}

void ResultFrame::fillSubjectList(int ryhma, int ensimmainen, int viimeinen) {
    CBmitatark->clear();
    for (int rivi = ensimmainen; rivi <= viimeinen; ++rivi)
        CBmitatark->addItem(QString::fromStdString(interfaceText(ryhma, rivi)));
    CBmitatark->setCurrentIndex(0);
}

void ResultFrame::chooseSubject(std::span<const int> koodit, int& kohde) {
    const int paikka = CBmitatark->currentIndex();
    // Position -1 (an empty list) or a position past the end of the code table changes nothing.
    if (paikka < 0 || paikka >= static_cast<int>(koodit.size()))
        return;
    if (koodit[paikka] != kohde) {
        kohde = koodit[paikka];
        Paivita(nullptr);
    }
}

std::string ResultFrame::titleLine() const {
    return CBmitkatilat->currentText().toStdString() + ", " + CBmitatark->currentText().toStdString() + ":";
}

bool ResultFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel1 && event->type() == QEvent::Resize)
        Panel1Resize();
    return QWidget::eventFilter(watched, event);
}

void ResultFrame::Panel1Resize() {
    const int leveys = Panel1->width();
    if (leveys <= 40)
        return;
    // Two equal lists with 4-pixel gaps at the left, between them and at the right: a width of 500
    // gives w 244, with the lists at 4 and 252.
    const int w = (leveys - 12) / 2;
    CBmitatark->setGeometry(4, CBmitatark->y(), w, CBmitatark->height());
    CBmitkatilat->setGeometry(w + 8, CBmitkatilat->y(), w, CBmitkatilat->height());
    Label1->move(8, Label1->y());
    Label2->move(w + 12, Label2->y());
}

void ResultFrame::copyText(QTextEdit* teksti) {
    const BusyCursor busy;
    // The whole text goes to the clipboard as a snapshot; its HTML and plain text are made when
    // they are asked for. The selection is never shown, so it is not laid out either.
    QApplication::clipboard()->setMimeData(new TextSnapshotMimeData(*teksti->document()));
    // Moving the cursor to the start drops any selection and scrolls back to the top.
    QTextCursor kursori(teksti->document());
    kursori.movePosition(QTextCursor::Start);
    teksti->setTextCursor(kursori);
    teksti->ensureCursorVisible();
}
