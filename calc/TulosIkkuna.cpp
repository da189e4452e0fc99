#include "calc/TulosIkkuna.h"

#include "calc/TEnergiaLaskenta.h"
#include "calc/TQRkeskiarvoU.h"
#include "data/IvVektori.h"
#include "data/KaikkiData.h"
#include "data/TextUtil.h"
#include "data/TilaVektori.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr std::size_t kLineLimit = 255;
const std::vector<double> kResultTabStops = {130, 220, 280, 340, 400, 460};

QTextBlockFormat TabStops(const QWidget& view, const std::vector<double>& pisteet) {
    const double pikseleita = view.logicalDpiX() / 72.0;
    QList<QTextOption::Tab> sarkaimet;
    for (double piste : pisteet)
        sarkaimet.append(QTextOption::Tab(piste * pikseleita, QTextOption::LeftTab));
    QTextBlockFormat kappale;
    kappale.setTabPositions(sarkaimet);
    return kappale;
}

QTextEdit* RichText(QWidget* parent) {
    auto* view = new QTextEdit(parent);
    view->setLineWrapMode(QTextEdit::NoWrap);
    view->setAcceptRichText(true);
    view->setTabChangesFocus(false);
    return view;
}

} // namespace

TulosIkkuna::TulosIkkuna(QWidget* owner, KaikkiData* data, std::vector<int> kokonaisuudet,
                         std::vector<double> otsikonSarkaimet)
    : QWidget(owner), calculation(std::make_unique<TEnergiaLaskenta>()),
      kokonaisuudet(std::move(kokonaisuudet)), otsikonSarkaimet(std::move(otsikonSarkaimet)) {
    createControls();
    if (data) {
        Data = data;
        calculation->AsetaData(Data);
    }
}

TulosIkkuna::~TulosIkkuna() = default;

void TulosIkkuna::createControls() {
    resize(640, 480);

    Panel1 = new QFrame(this);
    Panel1->setFixedHeight(45);
    Label1 = new QLabel(Panel1);
    Label2 = new QLabel(Panel1);
    CBmitatark = new QComboBox(Panel1);
    CBmitkatilat = new QComboBox(Panel1);
    Label1->move(8, 2);
    Label2->move(252, 2);
    CBmitatark->setGeometry(4, 18, 240, 24);
    CBmitkatilat->setGeometry(248, 18, 240, 24);
    Panel1->installEventFilter(this);

    resultView = RichText(this);
    resultView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resultView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    REotsikko = RichText(this);
    QFont otsikkofontti("sans-serif");
    otsikkofontti.setPixelSize(16);
    otsikkofontti.setBold(true);
    REotsikko->setFont(otsikkofontti);
    REotsikko->setVisible(false);

    menu = new QMenu(this);
    Tulostalaskelmat1 = menu->addAction(QString());
    N1 = menu->addSeparator();
    Kopioitekstileikepydlle1 = menu->addAction(QString());

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(Panel1);
    form->addWidget(resultView);
    form->addWidget(REotsikko);

    // activated, not currentIndexChanged: refilling a list must not count as the user's choice.
    connect(CBmitatark, &QComboBox::activated, this, &TulosIkkuna::CBmitatarkChange);
    connect(CBmitkatilat, &QComboBox::activated, this, &TulosIkkuna::CBmitkatilatChange);
    connect(Tulostalaskelmat1, &QAction::triggered, this, &TulosIkkuna::Tulostalaskelmat1Click);
    connect(Kopioitekstileikepydlle1, &QAction::triggered, this, &TulosIkkuna::Kopioitekstileikepydlle1Click);
}

const std::string& TulosIkkuna::interfaceText(int ryhma, int rivi) const {
    static const std::string puuttuu = "NO TEXT";
    return Data && Data->texts ? Data->texts->HaeTeksti(ryhma, rivi) : puuttuu;
}

const std::string& TulosIkkuna::resultText(int ryhma, int rivi) const {
    static const std::string puuttuu = "NO TEXT";
    return Data && Data->texts ? Data->texts->HaeTulosTeksti(ryhma, rivi) : puuttuu;
}

void TulosIkkuna::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show: a minimised window shown again keeps its choices and its text.
    if (!shown) {
        shown = true;
        FormShow();
    }
}

void TulosIkkuna::closeEvent(QCloseEvent* event) {
    FormClose(event);
}

void TulosIkkuna::FormClose(QCloseEvent* event) {
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (VapautaSuljettaessa != 1) {
        event->ignore();
        if (frame)
            frame->showMinimized();
        else
            showMinimized();
        return;
    }
    calculation.reset();
    event->accept();
    setAttribute(Qt::WA_DeleteOnClose);
    if (frame)
        frame->setAttribute(Qt::WA_DeleteOnClose);
}

void TulosIkkuna::fillSpaceList(const TilaVektori* tilat) {
    const int p = CBmitkatilat->currentIndex();
    CBmitkatilat->clear();
    if (!tilat)
        return;
    const int lammitetyt = tilat->TyypinMaara(1);
    const int lammittamattomat = tilat->TyypinMaara(2);
    const int ensimmainen = tilat->HaeEnsimmainen(2);
    std::vector<int> rivit;
    for (int i = 0; i < lammitetyt; ++i)
        rivit.push_back(i);
    for (int i = 0; i < lammittamattomat; ++i)
        rivit.push_back(ensimmainen + i);
    for (int rivi : rivit) {
        std::string nimi;
        tilat->HaeKentta(rivi, 0, &nimi, nullptr, nullptr);
        CBmitkatilat->addItem(QString::fromStdString(nimi));
    }
    const int n = static_cast<int>(rivit.size());
    if (p >= 0 && p < n) {
        CBmitkatilat->setCurrentIndex(p);
        ValittuTilaNro = p + 1;
    } else if (n > 0) {
        CBmitkatilat->setCurrentIndex(0);
        ValittuTilaNro = 1;
    }
}

void TulosIkkuna::CBmitkatilatChange() {
    const int paikka = CBmitkatilat->currentIndex();
    if (paikka != ValittuTilaNro - 1) {
        ValittuTilaNro = paikka + 1;
        Paivita(nullptr);
    }
}

void TulosIkkuna::CBmitatarkChange() {
    const int paikka = CBmitatark->currentIndex();
    if (paikka < 0 || paikka >= static_cast<int>(kokonaisuudet.size()))
        return;
    if (kokonaisuudet[paikka] != Kokonaisuus) {
        Kokonaisuus = kokonaisuudet[paikka];
        Paivita(nullptr);
    }
}

bool TulosIkkuna::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel1 && event->type() == QEvent::Resize)
        Panel1Resize();
    return QWidget::eventFilter(watched, event);
}

void TulosIkkuna::Panel1Resize() {
    const int leveys = Panel1->width();
    if (leveys <= 40)
        return;
    const int w = (leveys - 12) / 2;
    CBmitatark->setGeometry(4, CBmitatark->y(), w, CBmitatark->height());
    CBmitkatilat->setGeometry(w + 8, CBmitkatilat->y(), w, CBmitkatilat->height());
    Label1->move(8, Label1->y());
    Label2->move(w + 12, Label2->y());
}

void TulosIkkuna::clearText() {
    resultView->clear();
    textEmpty = true;
}

void TulosIkkuna::appendLine(const std::string& teksti) {
    std::string rivi = teksti;
    CutChars(rivi, kLineLimit);
    const QTextBlockFormat kappale = TabStops(*resultView, kResultTabStops);
    QTextCursor kursori(resultView->document());
    kursori.movePosition(QTextCursor::End);
    if (textEmpty)
        kursori.setBlockFormat(kappale);
    else
        kursori.insertBlock(kappale);
    kursori.insertText(QString::fromStdString(rivi));
    textEmpty = false;
}

void TulosIkkuna::writeTitle() {
    appendLine(CBmitkatilat->currentText().toStdString() + ", " + CBmitatark->currentText().toStdString() +
               ":");
    appendLine(" ");
}

bool TulosIkkuna::isListed(int tila, int lampotilaryhma, int s, int lammitetyt) {
    return tila == s && s >= 0 && (lampotilaryhma > 0 || s >= lammitetyt);
}

std::string TulosIkkuna::shortName(const std::string& nimi, std::size_t kokonaan, std::size_t alku) {
    if (CharCount(nimi) <= kokonaan)
        return nimi;
    std::string lyhyt = nimi;
    CutChars(lyhyt, alku);
    return lyhyt + "...";
}

bool TulosIkkuna::ventilationBColumn(const IvVektori& ilmanvaihto, int s, int lammitetyt) const {
    if (!Data || Data->bFactorVentilation != 1)
        return false;
    for (int tyyppi = 1; tyyppi <= 2; ++tyyppi) {
        const int alku = ilmanvaihto.HaeEnsimmainen(tyyppi);
        if (alku < 0)
            continue;
        for (int k = alku; k < alku + ilmanvaihto.TyypinMaara(tyyppi); ++k) {
            const int naapuri = ilmanvaihto.HaeKokonais(k, 3);
            if (isListed(ilmanvaihto.HaeKokonais(k, 1), ilmanvaihto.HaeKokonais(k, 2), s, lammitetyt) &&
                naapuri >= lammitetyt && calculation->LaskeBKerroin(s, naapuri) != 1.0)
                return true;
        }
    }
    return false;
}

void TulosIkkuna::Tulostalaskelmat1Click() {
    if (Data) {
        REotsikko->clear();
        QTextCursor kursori(REotsikko->document());
        kursori.setBlockFormat(TabStops(*REotsikko, otsikonSarkaimet));
        kursori.insertText(QString::fromStdString(Data->headerText));
    }
    if (QRkeskiarvoU) {
        QRkeskiarvoU->Valmistele({REotsikko, resultView}, Data);
        QRkeskiarvoU->Preview();
    }
}

void TulosIkkuna::Kopioitekstileikepydlle1Click() {
    QTextCursor kursori(resultView->document());
    kursori.select(QTextCursor::Document);
    resultView->setTextCursor(kursori);
    const QTextDocumentFragment valinta = kursori.selection();
    auto* tiedot = new QMimeData;
    tiedot->setHtml(valinta.toHtml());
    tiedot->setText(valinta.toPlainText());
    QApplication::clipboard()->setMimeData(tiedot);
    kursori.movePosition(QTextCursor::Start);
    resultView->setTextCursor(kursori);
    resultView->ensureCursorVisible();
}
