// What the energy results window writes of its worksheet: the chart title and the result text.
#include "calc/TEnerKulForm.h"

#include "data/NumberFormat.h"
#include "data/TextUtil.h"
#include "data/TilaVektori.h"
#include "platform/ReportFlow.h"

#include <QGraphicsSimpleTextItem>
#include <QTextCursor>
#include <QTextEdit>
#include <QtCharts>

namespace {

constexpr std::size_t kLineLimit = 255;

} // namespace

void TEnerKulForm::clearResultText() {
    RichEdit1->clear();
    resultTextEmpty = true;
}

void TEnerKulForm::appendLine(const std::string& teksti, bool sininen) {
    std::string rivi = teksti;
    CutChars(rivi, kLineLimit);
    const QTextBlockFormat kappale = tabStops(*RichEdit1, kTextTabStops);
    QTextCharFormat merkit;
    merkit.setForeground(sininen && Varillinen == 1 ? QColor(0, 0, 255) : QColor(Qt::black));

    QTextCursor kursori(RichEdit1->document());
    kursori.movePosition(QTextCursor::End);
    if (resultTextEmpty) {
        kursori.setBlockFormat(kappale);
        kursori.setBlockCharFormat(merkit);
    } else {
        kursori.insertBlock(kappale, merkit);
    }
    kursori.insertText(QString::fromStdString(rivi), merkit);
    resultTextEmpty = false;
}

void TEnerKulForm::TaulukkoTekstiksi() {
    appendLine(titleLine(), false);
    appendLine(" ", false);
    for (int r = 2; r < TaulukonRivit; ++r) {
        std::string arvot;
        for (int c = 3; c < TaulukonSarakkeet; ++c)
            if (StringGrid1.Cell(c, 1) == "1")
                arvot += "\t" + StringGrid1.Cell(c, r);
        const std::string& laji = StringGrid1.Cell(1, r);
        const std::string& nimi = StringGrid1.Cell(2, r);
        if (laji == "1") {
            appendLine(nimi, true);
        } else if (laji == "2") {
            appendLine(nimi + arvot, false);
        } else if (laji == "3" || laji == "11") {
            appendLine(nimi + arvot, true);
            if (laji == "11")
                MarkColumnHeadings(RichEdit1->document()->lastBlock());
            appendLine(" ", true);
        } else if (laji == "4") {
            appendLine(" ", true);
            appendLine(nimi + arvot, true);
            appendLine(" ", true);
        }
    }
}

void TEnerKulForm::writeResults(double yhteensa) {
    flushBarPoints();
    const std::string& yksikko = Yksikkonimet[Yksikko];
    std::string otsikko =
        CBmitatark->currentText().toStdString() + ": " + FormatFixed(yhteensa, 2) + " " + yksikko;
    CutChars(otsikko, kLineLimit);
    chartTitle->setText(QString::fromStdString(otsikko));

    // One edit block, so the text is laid out once rather than after every line. Emptied inside
    // the block, the document counts as new: the edit lays out what is shown and the rest follows
    // when the window is idle.
    QTextCursor muokkaus(RichEdit1->document());
    muokkaus.beginEditBlock();
    RichEdit1->document()->clear();
    TaulukkoTekstiksi();
    appendLine(" ", false);
    appendLine(resultText(122, 9) + "\t" + FormatFixed(yhteensa, 2) + " " + yksikko, false);
    const double ala = spaces->HaeReaali(ValittuTilaNro - 1, 4);
    if (ala > 0.0)
        appendLine(resultText(122, 10) + "\t" + FormatFixed(yhteensa / ala, 2) + " (" + yksikko + ")/m2" +
                       resultText(122, 11),
                   false);
    const double tilavuus = spaces->HaeReaali(ValittuTilaNro - 1, 6);
    if (tilavuus > 0.0)
        appendLine(resultText(122, 12) + "\t" + FormatFixed(yhteensa / tilavuus, 2) + " (" + yksikko +
                       ")/m3" + resultText(122, 13),
                   false);
    setColumnStops(*RichEdit1, kTextTabStops);
    muokkaus.endEditBlock();
    applyUnitFormats();
    fitValueAxis();
}
