// What the energy results window writes of its worksheet: the chart title and the result text.
#include "calc/TEnerKulForm.h"

#include "data/NumberFormat.h"
#include "data/TextUtil.h"
#include "data/TilaVektori.h"
#include "platform/ReportFlow.h"
#include "platform/TabColumns.h"

#include <QGraphicsSimpleTextItem>
#include <QTextCursor>
#include <QTextEdit>
#include <QtCharts>

namespace {

constexpr std::size_t kLineLimit = 255;

} // namespace

void TEnerKulForm::appendLine(const std::string& teksti, bool sininen) {
    std::string rivi = teksti;
    CutChars(rivi, kLineLimit);
    pendingLines.append({QString::fromStdString(rivi), sininen});
}

void TEnerKulForm::showLines() {
    // The column stops come from the lines before they become paragraphs, so that each paragraph
    // gets its format once. In one edit block, the text is laid out once rather than after every
    // line; emptied inside the block, the document counts as new: the edit lays out what is shown
    // and the rest follows when the window is idle.
    QStringList rivit;
    for (const PendingLine& rivi : pendingLines)
        rivit.append(rivi.text);
    const QTextBlockFormat kappale = ColumnStops(*RichEdit1, rivit.join(QChar::ParagraphSeparator),
                                                 QChar::ParagraphSeparator, kTextTabStops);
    QTextCursor kursori(RichEdit1->document());
    kursori.beginEditBlock();
    RichEdit1->document()->clear();
    for (qsizetype i = 0; i < pendingLines.size(); ++i) {
        QTextCharFormat merkit;
        merkit.setForeground(pendingLines[i].blue && Varillinen == 1 ? QColor(0, 0, 255) : QColor(Qt::black));
        if (i == 0) {
            kursori.setBlockFormat(kappale);
            kursori.setBlockCharFormat(merkit);
        } else {
            kursori.insertBlock(kappale, merkit);
        }
        kursori.insertText(pendingLines[i].text, merkit);
        if (pendingLines[i].mark)
            pendingLines[i].mark(kursori.block());
    }
    kursori.endEditBlock();
    pendingLines.clear();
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
            pendingLines.back().mark = MarkGroupHeading;
        } else if (laji == "2") {
            appendLine(nimi + arvot, false);
        } else if (laji == "3" || laji == "11") {
            appendLine(nimi + arvot, true);
            if (laji == "11")
                pendingLines.back().mark = MarkColumnHeadings;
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

    TaulukkoTekstiksi();
    // The totals below stand outside the table's columns.
    pendingLines.back().mark = MarkSectionEnd;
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
    showLines();
    applyUnitFormats();
    fitValueAxis();
}
