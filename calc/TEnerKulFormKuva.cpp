// The chart of the energy results window: its fixed set-up, its look in colour and in black and
// white, the series of each subject and the drawing of the chart into a picture.
#include "calc/TEnerKulForm.h"

#include "calc/BarMarks.h"
#include "calc/ChartLegend.h"
#include "data/KaikkiData.h"
#include "platform/FormatFloat.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QSet>
#include <QtCharts>

#include <algorithm>
#include <cmath>

namespace {

bool IsBalanceSubject(int subject) {
    return subject == 0 || subject == 1 || subject == 2 || subject == 11;
}

// One colour per slice in colour, one pattern per slice in black and white.
constexpr std::array<Qt::GlobalColor, 16> kSliceColours = {
    Qt::red,         Qt::darkGreen, Qt::yellow,   Qt::blue,    Qt::white, Qt::gray,
    Qt::magenta,     Qt::darkCyan,  Qt::darkBlue, Qt::darkRed, Qt::green, Qt::darkYellow,
    Qt::darkMagenta, Qt::lightGray, Qt::cyan,     Qt::black};
constexpr std::array<Qt::BrushStyle, 8> kSlicePatterns = {
    Qt::HorPattern,   Qt::VerPattern,       Qt::FDiagPattern,  Qt::BDiagPattern,
    Qt::CrossPattern, Qt::DiagCrossPattern, Qt::Dense5Pattern, Qt::Dense3Pattern};

const QColor kBarGreen(0, 128, 0);

// The format of a share, in the legend and on the bars.
const std::string kPercentFormat = "##0.# %";

// Where the title starts, from the chart's left edge.
constexpr qreal kTitleIndent = 5.0;

void StyleSlice(QPieSlice* slice, int index, bool colour) {
    slice->setPen(QPen(Qt::black, 1));
    slice->setBrush(colour ? QBrush(kSliceColours[index % kSliceColours.size()])
                           : QBrush(Qt::black, kSlicePatterns[index % kSlicePatterns.size()]));
}

// The axis takes its categories as keys and drops a repeated one: a repeated period name gets
// zero-width spaces until it is a category of its own, and looks the same.
QStringList DistinctNames(const QStringList& names) {
    QStringList distinct;
    QSet<QString> used;
    for (QString name : names) {
        while (name.isEmpty() || used.contains(name))
            name += QChar(0x200B);
        used.insert(name);
        distinct.append(name);
    }
    return distinct;
}

// The new values go in before the old ones are taken out, so the chart keeps its bar items instead
// of deleting all of them and building them again.
void ReplaceValues(QBarSet* set, const QList<qreal>& values) {
    const int old = set->count();
    if (!values.isEmpty())
        set->append(values);
    if (old > 0)
        set->remove(0, old);
}

} // namespace

void TEnerKulForm::createChart() {
    Chart1 = new QChart;
    Chart1->setBackgroundBrush(Qt::white);
    Chart1->setBackgroundRoundness(0);
    Chart1->setPlotAreaBackgroundBrush(Qt::white);
    Chart1->setPlotAreaBackgroundVisible(true);
    Chart1->legend()->setVisible(false);
    // The title is left-aligned, which the chart's own title cannot be; the legend starts below it.
    chartTitle = new QGraphicsSimpleTextItem(Chart1);
    QFont titleFont = Chart1->titleFont();
    titleFont.setBold(true);
    chartTitle->setFont(titleFont);
    chartTitle->setBrush(Qt::black);
    chartTitle->setPos(kTitleIndent, 1.0);
    chartTitle->setZValue(100);
    chartLegend = new ChartLegend(Chart1, Chart1->legend()->font());
    chartLegend->setZValue(100);
    connect(Chart1, &QGraphicsWidget::geometryChanged, this, &TEnerKulForm::fitPlot);

    Series1 = new QPieSeries;
    Series1->setVisible(false);
    Series1->setLabelsVisible(false);
    Chart1->addSeries(Series1);

    barSeries = new QHorizontalStackedBarSeries;
    Series2 = new QBarSet("Rakenneosat");
    Series3 = new QBarSet("Ilmanvaihto");
    for (QBarSet* set : {Series2, Series3})
        set->setLabelColor(Qt::black);
    barSeries->append(Series2);
    barSeries->append(Series3);
    barSeries->setBarWidth(0.95);
    Chart1->addSeries(barSeries);
    barMarks = new BarMarks(Chart1, barSeries);

    // The axis draws its first category at the bottom whatever its reverse flag says, so the
    // periods go in from the last one on.
    periodAxis = new QBarCategoryAxis;
    valueAxis = new QCategoryAxis;
    valueAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{periodAxis, valueAxis})
        axis->setLabelsBrush(Qt::black);
    // A new width may want another number of ticks.
    connect(Chart1, &QChart::plotAreaChanged, this, [this] {
        if (valueAxisSpan() != valueAxisWidth)
            fitValueAxis();
    });
    Chart1->addAxis(periodAxis, Qt::AlignLeft);
    Chart1->addAxis(valueAxis, Qt::AlignBottom);
    barSeries->attachAxis(periodAxis);
    barSeries->attachAxis(valueAxis);
}

void TEnerKulForm::drawChart(QPainter& painter, const QRectF& target) {
    // The chart is laid out at the picture's size for the drawing and given back to its view; the
    // picture's legend goes below it, so the plot takes the legend's room.
    const QSizeF shown = Chart1->size();
    chartLegend->setVisible(false);
    Chart1->resize(target.size());
    fitPlot();
    Chart1->layout()->activate();
    Chart1->scene()->render(&painter, target, Chart1->geometry());
    chartLegend->setVisible(true);
    Chart1->resize(shown);
    fitPlot();
    Chart1->layout()->activate();
}

void TEnerKulForm::drawPicture(QPainter& painter, const QSizeF& size, const PrintedLegend& legend) {
    drawChart(painter, QRectF(QPointF(0, 0), size));
    legend.draw(painter, QPointF(0, size.height()));
}

void TEnerKulForm::fitPlot() {
    const qreal top = chartTitle->y() + std::ceil(QFontMetricsF(chartTitle->font()).height());
    const QSizeF size = Chart1->size();
    const qreal height = chartLegend->isVisible()
                             ? chartLegend->fitInto(size.width() - 2.0, (size.height() - top) / 2.0)
                             : 0.0;
    chartLegend->setPos(1.0, top);
    // The last value label stands centred on the plot's right edge: its right half needs room.
    const int right = 1 + (valueAxis->isVisible() ? valueLabelOverhang : 0);
    const QMargins margins(1, static_cast<int>(std::ceil(top + height)), right, 1);
    if (Chart1->margins() != margins)
        Chart1->setMargins(margins);
}

double TEnerKulForm::valueAxisSpan() const {
    // The room kept for the last label counts: the ticks it asks for must not change the ticks.
    return std::round(Chart1->plotArea().width()) + Chart1->margins().right() - 1;
}

const QList<PrintedLegend::Entry>& TEnerKulForm::legendEntries() const {
    return chartLegend->entries();
}

void TEnerKulForm::setLegendEntries() {
    QList<PrintedLegend::Entry> entries;
    if (Kuvatyyppi == 1) {
        const double summa = Series1->sum();
        for (const QPieSlice* sektori : Series1->slices()) {
            const std::string arvo =
                legendText == PointText::Value
                    ? FormatFloat(valueFormat, sektori->value(), numberSeparators)
                    : FormatFloat(kPercentFormat, summa > 0.0 ? 100.0 * sektori->value() / summa : 0.0,
                                  numberSeparators);
            entries.append({sektori->label() + "  " + QString::fromStdString(arvo), sektori->brush()});
        }
    } else if (IsBalanceSubject(Tarkastelukohde)) {
        for (const QBarSet* sarja : {Series2, Series3})
            entries.append({sarja->label(), sarja->brush()});
    }
    chartLegend->setEntries(entries);
    fitPlot();
}

void TEnerKulForm::applyColourSetting() {
    Varillinen = Data->blackAndWhite == 1 ? 0 : 1;
    const bool colour = Varillinen == 1;
    const QList<QPieSlice*> slices = Series1->slices();
    for (int i = 0; i < slices.size(); ++i)
        StyleSlice(slices[i], i, colour);
    Series2->setPen(QPen(Qt::black, 1));
    Series2->setBrush(colour ? QBrush(kBarGreen) : QBrush(Qt::black, Qt::DiagCrossPattern));
    Series3->setPen(QPen(Qt::black, 1));
    Series3->setBrush(Qt::white);
    const QPen grid(colour ? QColor(Qt::gray) : QColor(Qt::black), 1, Qt::DotLine);
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{periodAxis, valueAxis})
        axis->setGridLinePen(grid);
}

void TEnerKulForm::setUpSeries() {
    pendingSlices.clear();
    pendingSeries2.clear();
    pendingSeries3.clear();
    pendingPeriods.clear();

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
        Series3->remove(0, Series3->count());
    }
    barMarks->setVisible(!tase);

    Series1->setVisible(Kuvatyyppi == 1);
    barSeries->setVisible(Kuvatyyppi != 1);
    periodAxis->setVisible(Kuvatyyppi != 1);
    valueAxis->setVisible(Kuvatyyppi != 1);
}

void TEnerKulForm::addPiePoint(double arvo, const std::string& nimi) {
    pendingSlices.append({QString::fromStdString(nimi), arvo});
}

void TEnerKulForm::addBarPoint(QBarSet* sarja, double arvo, const std::string& nimi) {
    QList<qreal>& pisteet = sarja == Series2 ? pendingSeries2 : pendingSeries3;
    pisteet.append(arvo);
    if (pisteet.size() > pendingPeriods.size())
        pendingPeriods.append(QString::fromStdString(nimi));
}

void TEnerKulForm::flushBarPoints() {
    fillPie();

    for (QList<qreal>* points : {&pendingSeries2, &pendingSeries3})
        std::reverse(points->begin(), points->end());
    std::reverse(pendingPeriods.begin(), pendingPeriods.end());
    if (series2Marks == PointText::Share) {
        // Each bar's share of all the bars shown.
        double sum = 0.0;
        for (const QList<qreal>* points : {&pendingSeries2, &pendingSeries3})
            for (const qreal value : *points)
                sum += value;
        for (QList<qreal>* points : {&pendingSeries2, &pendingSeries3})
            for (qreal& value : *points)
                value = sum > 0.0 ? 100.0 * value / sum : 0.0;
    }
    // Categories set again, even the same ones, make the axis measure every label.
    const QStringList categories = DistinctNames(pendingPeriods);
    if (periodAxis->categories() != categories) {
        periodAxis->clear();
        periodAxis->append(categories);
    }
    ReplaceValues(Series2, pendingSeries2);
    ReplaceValues(Series3, pendingSeries3);
    pendingSeries2.clear();
    pendingSeries3.clear();
    pendingPeriods.clear();
}

void TEnerKulForm::fillPie() {
    // The slices shown take the new labels and values in place and only the missing ones are added:
    // clearing deletes every slice and legend marker one by one, and a new slice costs some hundred
    // times what laying out one slice does. Each changed value lays out every slice again, so when
    // slices go or more values change than that, the series is filled anew.
    constexpr qsizetype kManyChanges = 100;
    QList<QPieSlice*> slices = Series1->slices();
    qsizetype changes = 0;
    for (qsizetype i = 0; i < slices.size() && i < pendingSlices.size(); ++i)
        changes += slices[i]->value() != pendingSlices[i].second;
    if (slices.size() > pendingSlices.size() || changes > kManyChanges) {
        Series1->clear();
        slices.clear();
    }
    for (qsizetype i = 0; i < slices.size(); ++i) {
        slices[i]->setLabel(pendingSlices[i].first);
        slices[i]->setValue(pendingSlices[i].second);
    }
    QList<QPieSlice*> added;
    for (qsizetype i = slices.size(); i < pendingSlices.size(); ++i)
        added.append(new QPieSlice(pendingSlices[i].first, pendingSlices[i].second, this));
    Series1->append(added);
    pendingSlices.clear();
    // The theme gives every slice it takes a white border: ours go on afterwards.
    slices = Series1->slices();
    for (int i = 0; i < slices.size(); ++i)
        StyleSlice(slices[i], i, Varillinen == 1);
}

void TEnerKulForm::applyUnitFormats() {
    setLegendEntries();
    // In shares the bars hold the shares already.
    const std::string& format = series2Marks == PointText::Value ? valueFormat : kPercentFormat;
    QList<qreal> values;
    QStringList texts;
    for (int i = 0; i < Series2->count(); ++i) {
        values.append(Series2->at(i));
        texts.append(QString::fromStdString(FormatFloat(format, Series2->at(i), numberSeparators)));
    }
    barMarks->setMarks(values, texts, Series2->labelFont(), Series2->brush());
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
    if (suurin <= pienin)
        suurin = pienin + 1.0;
    // About one tick per kTickSpacing pixels of the plot, a round step apart (1, 2, 2.5 or 5 times a
    // power of ten), from the bars and the width alone: nothing of an earlier range or tick count
    // stays, as it does when the axis rounds its own range from the tick count it had.
    valueAxisWidth = valueAxisSpan();
    const int askelia = std::clamp(static_cast<int>(valueAxisWidth / kTickSpacing), 2, 10);
    const double karkea = (suurin - pienin) / askelia;
    const double potenssi = std::pow(10.0, std::floor(std::log10(karkea)));
    double askel = 10.0 * potenssi;
    for (const double kerroin : {1.0, 2.0, 2.5, 5.0})
        if (kerroin * potenssi >= karkea * (1.0 - 1e-9)) {
            askel = kerroin * potenssi;
            break;
        }
    const double alku = std::floor(pienin / askel + 1e-9) * askel;
    const double loppu = std::ceil(suurin / askel - 1e-9) * askel;
    // As many decimals as the tick step needs, at most three, in the numbers of the value formats.
    int desimaalit = 0;
    for (double kerrottu = askel;
         desimaalit < 3 && std::fabs(kerrottu - std::round(kerrottu)) > 1e-6 * std::max(1.0, kerrottu);
         kerrottu *= 10.0)
        ++desimaalit;
    const std::string format = "#,##0" + (desimaalit > 0 ? "." + std::string(desimaalit, '0') : "");
    const int tickCount = static_cast<int>(std::lround((loppu - alku) / askel)) + 1;
    QStringList labels;
    for (int i = 0; i < tickCount; ++i)
        labels.append(QString::fromStdString(FormatFloat(format, alku + i * askel, numberSeparators)));
    // A label names one tick only: ticks closer than the decimals show get labels of their own.
    labels = DistinctNames(labels);
    valueLabelOverhang = static_cast<int>(
        std::ceil(QFontMetricsF(valueAxis->labelsFont()).horizontalAdvance(labels.back()) / 2.0));
    fitPlot();
    valueAxis->setRange(alku, loppu);
    if (labels == valueAxis->categoriesLabels() && valueAxis->startValue() == alku)
        return;
    for (const QString& label : valueAxis->categoriesLabels())
        valueAxis->remove(label);
    // The first tick is the end of an empty category: the axis labels category ends only.
    valueAxis->setStartValue(alku);
    for (int i = 0; i < tickCount; ++i)
        valueAxis->append(labels[i], alku + i * askel);
}
