// The energy bar chart's value axis and the marks on its bars, as they are drawn: one set of round
// ticks after any change, and every mark whole, inside the plot and readable on what is under it.
#include "LongNamesProject.h"
#include "calc/BarMarks.h"
#include "calc/TEnerKulForm.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtCharts>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>

using namespace longnames;

namespace {

// The texts drawn below the plot area, from the left: the value axis's labels.
QStringList ValueAxisLabels(TEnerKulForm& form) {
    QApplication::processEvents();
    form.Chart1->layout()->activate();
    const QRectF plot = form.Chart1->mapRectToScene(form.Chart1->plotArea());
    const QRectF chart = form.Chart1->sceneBoundingRect();
    std::vector<std::pair<double, QString>> labels;
    for (QGraphicsItem* item : form.Chart1->scene()->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->effectiveOpacity() <= 0.0 || text->toPlainText().isEmpty())
            continue;
        const QRectF place = text->sceneBoundingRect();
        if (place.top() >= plot.bottom() - 1.0 && place.center().x() > plot.left() - 40.0 &&
            place.center().x() < plot.right() + 40.0) {
            labels.push_back({place.center().x(), text->toPlainText()});
            // Whole inside the chart, the last one too.
            const qreal halfText = QFontMetricsF(text->font()).horizontalAdvance(text->toPlainText()) / 2.0;
            EXPECT_LE(place.center().x() + halfText, chart.right() + 0.5)
                << text->toPlainText().toStdString();
        }
    }
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    for (const auto& label : labels)
        texts.append(label.second);
    return texts;
}

// A label's number, written with the separators of the language set. The drawn text gives its
// no-break spaces back as plain ones.
double LabelNumber(const QString& label, const std::string& kieli, bool* number) {
    QString plain = label;
    plain.remove(QChar(0x200B));
    if (kieli == "fi")
        plain.remove(QChar(0x00A0)).remove(' ').replace(',', '.');
    else
        plain.remove(',');
    return plain.toDouble(number);
}

// One set of ticks from the axis's minimum to its maximum, a step of 1, 2, 2.5 or 5 times a power of
// ten apart, about one per 100 pixels of the plot's width with the room on its right for the last
// label: as many as that gives (at least 2, at most 10), and more than half as many, as the round
// step is less than twice the width's step.
void ExpectOneSetOfRoundTicks(TEnerKulForm& form, const std::string& step, const std::string& kieli) {
    SCOPED_TRACE(step);
    const QStringList labels = ValueAxisLabels(form);
    std::string shown;
    for (const QString& label : labels)
        shown += label.toStdString() + " ";
    if (std::getenv("QEX_SHOW_TICKS"))
        std::cerr << step << ": " << shown << "\n";
    ASSERT_GE(labels.size(), 2) << shown;
    EXPECT_LE(labels.size(), 11) << shown;
    std::vector<double> ticks;
    for (const QString& label : labels) {
        bool number = false;
        ticks.push_back(LabelNumber(label, kieli, &number));
        EXPECT_TRUE(number) << shown;
    }
    const double interval = ticks[1] - ticks[0];
    ASSERT_GT(interval, 0.0) << shown;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i] - ticks[i - 1], interval, 1e-6 * interval) << shown;
    const double mantissa = interval / std::pow(10.0, std::floor(std::log10(interval)));
    EXPECT_TRUE(std::fabs(mantissa - 1.0) < 1e-6 || std::fabs(mantissa - 2.0) < 1e-6 ||
                std::fabs(mantissa - 2.5) < 1e-6 || std::fabs(mantissa - 5.0) < 1e-6)
        << shown;
    const double span = form.Chart1->size().width() - 1.0 - form.Chart1->plotArea().left();
    const int target = std::clamp(static_cast<int>(span / 100.0), 2, 10);
    const int intervals = static_cast<int>(labels.size()) - 1;
    EXPECT_LE(intervals, target + 1) << shown << "for a plot " << span << " wide";
    EXPECT_GT(intervals, target / 2.0) << shown << "for a plot " << span << " wide";
    EXPECT_NEAR(ticks.front(), form.valueAxis->min(), 1e-6 * interval) << shown;
    EXPECT_NEAR(ticks.back(), form.valueAxis->max(), 1e-6 * interval) << shown;
    // The longest bar within the axis.
    for (int p = 0; p < form.Series2->count(); ++p)
        EXPECT_LE(form.Series2->at(p) + (p < form.Series3->count() ? form.Series3->at(p) : 0.0),
                  ticks.back() + 1e-9)
            << shown;
}

// The window resized to `width`, and then refreshed there: the same ticks both ways, the number
// that the width asks for.
void ExpectTicksOfARefreshAtWidth(TEnerKulForm& form, int width, const std::string& kieli) {
    const std::string step = "resized to " + std::to_string(width);
    form.resize(width, 560);
    ExpectOneSetOfRoundTicks(form, step, kieli);
    const std::string resized = ValueAxisLabels(form).join(" ").toStdString();
    form.SBTNkwhClick();
    EXPECT_EQ(ValueAxisLabels(form).join(" ").toStdString(), resized) << step;
}

TEST(EnergyChartAxis, OneSetOfRoundTicksAfterEveryChange) {
    for (const std::string kieli : {"en", "fi"}) {
        SCOPED_TRACE(kieli);
        KaikkiData data;
        auto form = EnergyWindow(data, kieli, 1);
        TEnerKulForm& f = *form;
        const auto subject = [&f](int position) {
            f.CBmitatark->setCurrentIndex(position);
            f.CBmitatarkChange();
        };
        ExpectOneSetOfRoundTicks(f, "heat losses in kWh", kieli);
        const QStringList first = ValueAxisLabels(f);
        f.SBTNprosClick();
        ExpectOneSetOfRoundTicks(f, "in %", kieli);
        f.SBTNjouleClick();
        ExpectOneSetOfRoundTicks(f, "in MJ", kieli);
        f.SBTNmkClick();
        ExpectOneSetOfRoundTicks(f, "in money", kieli);
        f.SBTNkwhClick();
        for (int position = 0; position < f.CBmitatark->count(); ++position) {
            subject(position);
            ExpectOneSetOfRoundTicks(f, "subject " + std::to_string(position), kieli);
            f.SBTNprosClick();
            ExpectOneSetOfRoundTicks(f, "subject " + std::to_string(position) + " in %", kieli);
            f.SBTNkwhClick();
        }
        subject(0);
        // The same bars at the same width, the same ticks, whatever came before.
        EXPECT_EQ(ValueAxisLabels(f), first);
        // More width, more ticks.
        std::map<int, qsizetype> ticksAtWidth;
        for (const QSize size : {QSize(360, 420), QSize(520, 420), QSize(1400, 900), QSize(2400, 900),
                                 QSize(700, 560), QSize(900, 700)}) {
            f.resize(size);
            ExpectOneSetOfRoundTicks(f, "window " + std::to_string(size.width()), kieli);
            ticksAtWidth[size.width()] = ValueAxisLabels(f).size();
        }
        EXPECT_LT(ticksAtWidth[360], ticksAtWidth[1400]);
        EXPECT_EQ(ValueAxisLabels(f), first);
        // Narrower and wider in steps smaller than a tick: at each width the ticks that a refresh at
        // that width gives, however the window came to it.
        for (int width = 900; width >= 420; width -= 15)
            ExpectTicksOfARefreshAtWidth(f, width, kieli);
        for (int width = 435; width <= 900; width += 15)
            ExpectTicksOfARefreshAtWidth(f, width, kieli);
        f.printPicture();
        ExpectOneSetOfRoundTicks(f, "after the printout's picture", kieli);
        f.SBPiirasClick();
        EXPECT_TRUE(ValueAxisLabels(f).isEmpty());
        f.SBpilaritClick();
        ExpectOneSetOfRoundTicks(f, "bars again", kieli);
        for (int space = 0; space < f.CBmitkatilat->count(); ++space) {
            f.CBmitkatilat->setCurrentIndex(space);
            f.CBmitkatilatChange();
            ExpectOneSetOfRoundTicks(f, "space " + std::to_string(space), kieli);
        }
        // The state reached after all that, and the same state in a window opened afresh: the same
        // ticks.
        for (const int position : {3, 9}) {
            SCOPED_TRACE("reached two ways, subject " + std::to_string(position));
            subject(position);
            f.SBTNjouleClick();
            KaikkiData again;
            auto fresh = EnergyWindow(again, kieli, 1);
            fresh->CBmitkatilat->setCurrentIndex(f.CBmitkatilat->currentIndex());
            fresh->CBmitkatilatChange();
            fresh->CBmitatark->setCurrentIndex(position);
            fresh->CBmitatarkChange();
            fresh->SBTNjouleClick();
            EXPECT_EQ(ValueAxisLabels(*fresh), ValueAxisLabels(f));
        }
    }
}

// Every mark whole inside the plot area; inside its bar in a colour apart from the bar's fill or on
// a box of its own, or beside the bar on the plot's white.
TEST(EnergyChartMarks, WholeInsideThePlotAndReadable) {
    KaikkiData data;
    auto form = EnergyWindow(data, "en", 1);
    TEnerKulForm& f = *form;
    int inside = 0;
    int beside = 0;
    for (const int blackAndWhite : {0, 1}) {
        data.blackAndWhite = blackAndWhite;
        f.Paivita(&data);
        for (const QSize size : {QSize(900, 700), QSize(480, 420)}) {
            f.resize(size);
            for (const int position : {3, 4, 5, 7, 9, 10, 11}) {
                SCOPED_TRACE("subject " + std::to_string(position) + " b/w " + std::to_string(blackAndWhite) +
                             " width " + std::to_string(size.width()));
                f.CBmitatark->setCurrentIndex(position);
                f.CBmitatarkChange();
                QApplication::processEvents();
                f.Chart1->layout()->activate();
                const QRectF plot = f.Chart1->plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
                const QBrush fill = f.Series2->brush();
                const QFontMetricsF metrics(f.Series2->labelFont());
                for (const BarMarks::Mark& mark : f.barMarks->layOut()) {
                    const std::string name = mark.text.toStdString();
                    EXPECT_TRUE(plot.contains(mark.rect)) << name;
                    EXPECT_GE(mark.rect.width(), metrics.horizontalAdvance(mark.text)) << name;
                    if (mark.background.style() != Qt::NoBrush) {
                        EXPECT_GE(std::abs(qGray(mark.background.color().rgb()) - qGray(mark.colour.rgb())),
                                  128)
                            << name;
                    } else if (mark.inside) {
                        ASSERT_EQ(fill.style(), Qt::SolidPattern) << name;
                        EXPECT_GE(std::abs(qGray(fill.color().rgb()) - qGray(mark.colour.rgb())), 128)
                            << name;
                    } else {
                        EXPECT_EQ(mark.colour, QColor(Qt::black)) << name;
                    }
                    if (mark.inside) {
                        EXPECT_GE(mark.rect.left(), mark.bar.left() - 0.5) << name;
                        EXPECT_LE(mark.rect.right(), mark.bar.right() + 0.5) << name;
                        ++inside;
                    } else {
                        EXPECT_FALSE(mark.rect.intersects(mark.bar.adjusted(0.5, 0, -0.5, 0))) << name;
                        ++beside;
                    }
                }
            }
        }
    }
    // Both placements were met.
    EXPECT_GT(inside, 0);
    EXPECT_GT(beside, 0);
}

} // namespace
