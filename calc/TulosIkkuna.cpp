/*
 * Result-window frame shared by the component and ventilation reports. It builds the text view
 * with its column font and gathers report lines in a buffer. Some lines are marked as column
 * headings, group headings or section ends, and showText puts all lines in with the result tab
 * stops in one insertion. Callers clear, append, then call showText. The frame also lists a
 * space's records, shortens names, decides the ventilation b column, and prints through
 * QRkeskiarvoU with the project header.
 */
#include "calc/TulosIkkuna.h"

#include "calc/ReportDocument.h"
#include "calc/TEnergiaLaskenta.h"
#include "calc/TQRkeskiarvoU.h"
#include "data/IvVektori.h"
#include "data/KaikkiData.h"
#include "data/TextUtil.h"
#include "platform/BusyCursor.h"
#include "platform/ReportFlow.h"
#include "platform/TabColumns.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Each line is cut to 255 characters before it is buffered.
constexpr std::size_t kLineLimit = 255;
// Result tab stops, in points; their narrowest gap, 60, bounds the separator width in ColumnFont.
const std::array<double, 6> kResultTabStops = {130, 220, 280, 340, 400, 460};

// The printout's Arial 13 pixels, in points so that the window and the printout scale alike, made
// smaller where the family found draws the separator lines' "========" too wide to end before the
// next stop: the lines then stay under their columns.
QFont ColumnFont(const QWidget& view) {
    constexpr double kRoom = 0.9;
    QFont fontti(QStringLiteral("Arial"));
    // 13 pixels at 96 dpi are 9.75 points.
    fontti.setPointSizeF(13 * 72.0 / 96.0);
    double kapein = kResultTabStops.front();
    for (std::size_t i = 1; i < kResultTabStops.size(); ++i)
        kapein = std::min(kapein, kResultTabStops[i] - kResultTabStops[i - 1]);
    // The measured width is turned from the view's pixels into points by its logical dpi.
    const double leveys = QFontMetricsF(fontti, &view).horizontalAdvance(QStringLiteral("========")) * 72.0 /
                          view.logicalDpiX();
    // For example, if "========" measures 60 points, which is above 0.9 × 60 = 54, the size is
    // scaled by 54/60.
    if (leveys > kRoom * kapein)
        fontti.setPointSizeF(fontti.pointSizeF() * kRoom * kapein / leveys);
    return fontti;
}

QTextEdit* RichText(QWidget* parent) {
    auto* view = new QTextEdit(parent);
    // No wrapping, so each report line stays one row and its tab columns line up.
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
    resultView->setFont(ColumnFont(*resultView));
    resultView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resultView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    REotsikko = RichText(this);
    QFont otsikkofontti("sans-serif");
    otsikkofontti.setPixelSize(16);
    otsikkofontti.setBold(true);
    REotsikko->setFont(otsikkofontti);
    // Filled only when printing, to carry the project header to the report.
    REotsikko->setVisible(false);

    // Its text is set later by setWindowTexts.
    Kopioitekstileikepydlle1 = menu->addAction(QString());

    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(Panel1);
    form->addWidget(resultView);
    form->addWidget(REotsikko);

    // activated fires only on the user's choice, so filling the list does not trigger a change.
    connect(CBmitatark, &QComboBox::activated, this, &TulosIkkuna::CBmitatarkChange);
    connect(Kopioitekstileikepydlle1, &QAction::triggered, this, &TulosIkkuna::Kopioitekstileikepydlle1Click);
}

void TulosIkkuna::setWindowTexts(int ikkuna, int valikko) {
    setFrameTexts(ikkuna, valikko);
    Kopioitekstileikepydlle1->setText(QString::fromStdString(interfaceText(valikko, 3)));
}

void TulosIkkuna::CBmitatarkChange() {
    const BusyCursor busy;
    chooseSubject(kokonaisuudet, Kokonaisuus);
}

void TulosIkkuna::clearText() {
    resultView->clear();
    pendingText.clear();
    textEmpty = true;
    lineCount = 0;
    markedLines.clear();
}

void TulosIkkuna::appendLine(const std::string& teksti) {
    std::string rivi = teksti;
    CutChars(rivi, kLineLimit);
    // Separators go between lines, not after the last: three lines get two separators.
    if (!textEmpty)
        pendingText += QChar::ParagraphSeparator;
    pendingText += QString::fromStdString(rivi);
    textEmpty = false;
    ++lineCount;
}

void TulosIkkuna::appendColumnHeadings(const std::string& rivi) {
    // lineCount before appendLine is the block number this line gets in the document, which
    // showText relies on.
    markedLines.emplace_back(lineCount, MarkColumnHeadings);
    appendLine(rivi);
}

void TulosIkkuna::appendSectionEnd(const std::string& rivi) {
    markedLines.emplace_back(lineCount, MarkSectionEnd);
    appendLine(rivi);
}

void TulosIkkuna::appendGroupHeading(const std::string& rivi) {
    markedLines.emplace_back(lineCount, MarkGroupHeading);
    appendLine(rivi);
}

void TulosIkkuna::showText() {
    // With an empty buffer the view stays as clearText left it.
    if (textEmpty)
        return;
    // One insertion: every paragraph separator makes a paragraph of the first one's format. Emptied
    // inside the edit block, the document counts as new: the edit lays out what is shown and the rest
    // follows when the window is idle.
    QTextCursor kursori(resultView->document());
    kursori.beginEditBlock();
    resultView->document()->clear();
    kursori.setBlockFormat(ColumnStops(*resultView, pendingText, QChar::ParagraphSeparator, kResultTabStops));
    kursori.insertText(pendingText);
    // Marks are applied after the insertion, by block number; each separator starts one block, so
    // the numbers match the counts taken when appending.
    for (const auto& [line, mark] : markedLines)
        mark(resultView->document()->findBlockByNumber(line));
    kursori.endEditBlock();
    pendingText.clear();
}

void TulosIkkuna::writeTitle() {
    appendLine(titleLine());
    appendLine(" ");
}

bool TulosIkkuna::isListed(int tila, int lampotilaryhma, int s, int lammitetyt) {
    // For example, with 3 heated spaces a record of space 4 is listed even with group 0, while a
    // record of space 1 needs a group above 0.
    return tila == s && s >= 0 && (lampotilaryhma > 0 || s >= lammitetyt);
}

std::string TulosIkkuna::shortName(const std::string& nimi, std::size_t kokonaan, std::size_t alku) {
    // For example, a 25-character name with both limits at 20 becomes its first 20 characters and
    // "...", 23 in all.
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
    // A negative first index means no records of this type, and the loop does not run.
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
        // The project header is written into the hidden heading with the heading's own tab stops.
        REotsikko->clear();
        QTextCursor kursori(REotsikko->document());
        kursori.setBlockFormat(TabStops(*REotsikko, otsikonSarkaimet));
        kursori.insertText(QString::fromUtf8(ShownText(Data->headerText)));
    }
    // Without Data the heading keeps its former text; without the report object nothing is
    // printed.
    if (QRkeskiarvoU) {
        QRkeskiarvoU->Valmistele({REotsikko, resultView}, Data);
        // chopped(1) drops the title line's last character, the colon of its "space, quantity:"
        // form.
        QRkeskiarvoU->documentPath = ReportDocumentPath(Data, QString::fromStdString(titleLine()).chopped(1));
        QRkeskiarvoU->Preview();
    }
}

void TulosIkkuna::Kopioitekstileikepydlle1Click() {
    copyText(resultView);
}
