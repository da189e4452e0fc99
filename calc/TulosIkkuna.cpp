#include "calc/TulosIkkuna.h"

#include "calc/TEnergiaLaskenta.h"
#include "calc/TQRkeskiarvoU.h"
#include "data/IvVektori.h"
#include "data/KaikkiData.h"
#include "data/TextUtil.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>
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
    : ResultFrame(owner, data, 45, 1), kokonaisuudet(std::move(kokonaisuudet)),
      otsikonSarkaimet(std::move(otsikonSarkaimet)) {
    createControls();
}

void TulosIkkuna::createControls() {
    resize(640, 480);
    Label1->setText("Tarkasteltava kokonaisuus:");
    Label2->setText("Tarkasteltava tila:");

    resultView = RichText(this);
    resultView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resultView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    REotsikko = RichText(this);
    QFont otsikkofontti("sans-serif");
    otsikkofontti.setPixelSize(16);
    otsikkofontti.setBold(true);
    REotsikko->setFont(otsikkofontti);
    REotsikko->setVisible(false);

    Kopioitekstileikepydlle1 = menu->addAction(QString());

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(Panel1);
    form->addWidget(resultView);
    form->addWidget(REotsikko);

    connect(CBmitatark, &QComboBox::activated, this, &TulosIkkuna::CBmitatarkChange);
    connect(Kopioitekstileikepydlle1, &QAction::triggered, this, &TulosIkkuna::Kopioitekstileikepydlle1Click);
}

void TulosIkkuna::setWindowTexts(int ikkuna, int valikko) {
    setFrameTexts(ikkuna, valikko);
    Kopioitekstileikepydlle1->setText(QString::fromStdString(interfaceText(valikko, 3)));
}

void TulosIkkuna::CBmitatarkChange() {
    chooseSubject(kokonaisuudet, Kokonaisuus);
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
    appendLine(titleLine());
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

std::vector<int> TulosIkkuna::listedVentilation(const IvVektori& ilmanvaihto, int tyyppi, int s,
                                                int lammitetyt) {
    std::vector<int> listatut;
    const int alku = ilmanvaihto.HaeEnsimmainen(tyyppi);
    for (int i = 0; alku >= 0 && i < ilmanvaihto.TyypinMaara(tyyppi); ++i)
        if (isListed(ilmanvaihto.HaeKokonais(alku + i, 1), ilmanvaihto.HaeKokonais(alku + i, 2), s,
                     lammitetyt))
            listatut.push_back(alku + i);
    return listatut;
}

bool TulosIkkuna::ventilationBColumn(const IvVektori& ilmanvaihto, int s, int lammitetyt) const {
    if (!Data || Data->bFactorVentilation != 1)
        return false;
    for (int tyyppi = 1; tyyppi <= 2; ++tyyppi)
        for (const int k : listedVentilation(ilmanvaihto, tyyppi, s, lammitetyt)) {
            const int naapuri = ilmanvaihto.HaeKokonais(k, 3);
            if (naapuri >= lammitetyt && calculation->LaskeBKerroin(s, naapuri) != 1.0)
                return true;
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
    copyText(resultView);
}
