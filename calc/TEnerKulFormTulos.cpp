// What the energy results window shows of its worksheet: the series, the chart title and the
// result text.
#include "calc/TEnerKulForm.h"

#include "data/KaikkiData.h"
#include "data/NumberFormat.h"
#include "data/TextUtil.h"
#include "data/TilaVektori.h"
#include "platform/FormatFloat.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QtCharts>

namespace {

constexpr std::size_t kLineLimit = 255;

bool IsBalanceSubject(int subject) {
    return subject == 0 || subject == 1 || subject == 2 || subject == 11;
}

} // namespace

void TEnerKulForm::applyColourSetting() {
    Varillinen = Data->blackAndWhite == 1 ? 0 : 1;
}

void TEnerKulForm::setUpSeries() {
    Series1->clear();
    Series2->remove(0, Series2->count());
    Series3->remove(0, Series3->count());
    periodAxis->clear();

    static const std::array<std::pair<int, int>, 12> kTitleRows = {
        {{1, 2}, {3, 4}, {5, 6}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {7, 8}}};
    if (Tarkastelukohde >= 0 && Tarkastelukohde < static_cast<int>(kTitleRows.size())) {
        const auto [toka, kolmas] = kTitleRows[Tarkastelukohde];
        if (toka > 0) {
            Series2->setLabel(QString::fromStdString(resultText(122, toka)));
            Series3->setLabel(QString::fromStdString(resultText(122, kolmas)));
        }
    }

    // Series3 takes part only in the balance subjects; out of the bar series it stays ours.
    const bool tase = IsBalanceSubject(Tarkastelukohde);
    const bool mukana = barSeries->barSets().contains(Series3);
    if (tase && !mukana) {
        barSeries->append(Series3);
    } else if (!tase && mukana) {
        barSeries->take(Series3);
        Series3->setParent(this);
    }
    barSeries->setLabelsVisible(!tase);

    Series1->setVisible(Kuvatyyppi == 1);
    barSeries->setVisible(Kuvatyyppi != 1);
    periodAxis->setVisible(Kuvatyyppi != 1);
    valueAxis->setVisible(Kuvatyyppi != 1);
    for (QLegendMarker* merkki : Chart1->legend()->markers(barSeries))
        merkki->setVisible(tase && Kuvatyyppi != 1);
}

void TEnerKulForm::addPiePoint(double arvo, const std::string& nimi) {
    Series1->append(QString::fromStdString(nimi), arvo);
}

void TEnerKulForm::addBarPoint(QBarSet* sarja, double arvo, const std::string& nimi) {
    sarja->append(arvo);
    if (sarja->count() > periodAxis->count())
        periodAxis->append(QString::fromStdString(nimi));
}

void TEnerKulForm::applyUnitFormats() {
    const double summa = Series1->sum();
    const QList<QLegendMarker*> merkit = Chart1->legend()->markers(Series1);
    for (int i = 0; i < merkit.size() && i < Series1->count(); ++i) {
        const QPieSlice* sektori = Series1->slices().at(i);
        const std::string arvo =
            legendText == PointText::Value
                ? FormatFloat(valueFormat, sektori->value())
                : FormatFloat("##0.# %", summa > 0.0 ? 100.0 * sektori->value() / summa : 0.0);
        merkit[i]->setLabel(sektori->label() + "  " + QString::fromStdString(arvo));
    }
    // Qt Charts writes only a bar's own value on it, so shares cannot be marked on the bars.
    if (series2Marks == PointText::Value) {
        const std::size_t maski = valueFormat.find_first_not_of("#0,.");
        const std::string loppu = maski == std::string::npos ? std::string() : valueFormat.substr(maski);
        barSeries->setLabelsFormat(QString::fromStdString("@value" + loppu));
    } else {
        barSeries->setLabelsVisible(false);
    }
}

void TEnerKulForm::fitValueAxis() {
    // From the most negative to the longest bar of the stacked series.
    double pienin = 0.0;
    double suurin = 0.0;
    for (int p = 0; p < Series2->count(); ++p) {
        const double pituus = Series2->at(p) + (p < Series3->count() ? Series3->at(p) : 0.0);
        pienin = std::min(pienin, pituus);
        suurin = std::max(suurin, pituus);
    }
    valueAxis->setRange(pienin, suurin > pienin ? suurin : pienin + 1.0);
    valueAxis->applyNiceNumbers();
}

void TEnerKulForm::clearResultText() {
    RichEdit1->clear();
    resultTextEmpty = true;
}

void TEnerKulForm::appendLine(const std::string& teksti, bool sininen) {
    std::string rivi = teksti;
    CutChars(rivi, kLineLimit);
    QTextBlockFormat kappale;
    QList<QTextOption::Tab> sarkaimet;
    for (int kohta = 120; kohta <= 720; kohta += 100)
        sarkaimet.append(QTextOption::Tab(kohta, QTextOption::LeftTab));
    kappale.setTabPositions(sarkaimet);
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
    appendLine(CBmitkatilat->currentText().toStdString() + ", " + CBmitatark->currentText().toStdString() +
                   ":",
               false);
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
            appendLine(" ", true);
        } else if (laji == "4") {
            appendLine(" ", true);
            appendLine(nimi + arvot, true);
            appendLine(" ", true);
        }
    }
}

void TEnerKulForm::writeResults(double yhteensa) {
    const std::string& yksikko = Yksikkonimet[Yksikko];
    std::string otsikko =
        CBmitatark->currentText().toStdString() + ": " + FormatFixed(yhteensa, 2) + " " + yksikko;
    CutChars(otsikko, kLineLimit);
    Chart1->setTitle(QString::fromStdString(otsikko));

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
    applyUnitFormats();
    fitValueAxis();
}
