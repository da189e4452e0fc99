// The energy chart's legend as the window draws it: every entry whole, in the chosen unit and in the
// numbers of the language set, right after the unit button; with a hundred entries each one can be
// reached. The marks and the axis write their numbers the same way.
#include "EnergyWindowProject.h"
#include "EnergyWindowTesting.h"
#include "LongNamesProject.h"
#include "calc/ChartLegend.h"
#include "platform/FormatFloat.h"

#include <QApplication>
#include <QBuffer>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QSvgGenerator>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtCharts>

#include <gtest/gtest.h>

namespace {

const NumberSeparators kEnglish{".", ","};
const NumberSeparators kFinnish{",", "\u00a0"};

// Everything the chart's scene draws now, as SVG text.
QString DrawnScene(TEnerKulForm& form) {
    QApplication::processEvents();
    form.Chart1->layout()->activate();
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    const QRectF area = form.Chart1->sceneBoundingRect();
    generator.setSize(area.size().toSize());
    {
        QPainter painter(&generator);
        form.Chart1->scene()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    }
    return QString::fromUtf8(svg);
}

// The text as the SVG writes it.
QString AsSvgText(const QString& text) {
    return text.toHtmlEscaped();
}

struct Unit {
    const char* name;
    void (TEnerKulForm::*button)();
    bool share;
};
const Unit kUnits[] = {{"kWh", &TEnerKulForm::SBTNkwhClick, false},
                       {"%", &TEnerKulForm::SBTNprosClick, true},
                       {"money", &TEnerKulForm::SBTNmkClick, false},
                       {"MJ", &TEnerKulForm::SBTNjouleClick, false}};

// The legend entries of the pie in the unit: each slice's label and its value or share, in the
// unit table's format with the language's separators.
QStringList ExpectedPieLegend(const TEnerKulForm& form, const Unit& unit,
                              const NumberSeparators& separators) {
    const std::string unitName[] = {"kWh", "", form.Yksikkonimet[2], "MJ"};
    QStringList texts;
    const double sum = form.Series1->sum();
    for (const QPieSlice* slice : form.Series1->slices()) {
        const std::string value =
            unit.share ? FormatFloat("##0.# %", 100.0 * slice->value() / sum, separators)
                       : FormatFloat("#,##0.# " + unitName[form.Yksikko], slice->value(), separators);
        texts.append(slice->label() + "  " + QString::fromStdString(value));
    }
    return texts;
}

// For every subject and unit, in both language sets: what the window draws holds every entry of the
// legend whole, in the unit just chosen, without any other refresh.
TEST(EnergyChartLegend, DrawnEntriesInTheChosenUnit) {
    for (const auto& [kieli, separators] : {std::pair{"en", kEnglish}, std::pair{"fi", kFinnish}}) {
        SCOPED_TRACE(kieli);
        KaikkiData data;
        const auto window = longnames::EnergyWindow(data, kieli, 1);
        TEnerKulForm& form = *window;
        form.resize(1400, 900);
        form.SBPiirasClick();
        for (int position = 0; position < form.CBmitatark->count(); ++position) {
            form.CBmitatark->setCurrentIndex(position);
            form.CBmitatarkChange();
            for (const Unit& unit : kUnits) {
                SCOPED_TRACE("subject " + std::to_string(position) + " in " + unit.name);
                (form.*unit.button)();
                const QStringList expected = ExpectedPieLegend(form, unit, separators);
                QStringList listed;
                for (const PrintedLegend::Entry& entry : form.legendEntries())
                    listed.append(entry.text);
                EXPECT_EQ(listed, expected);
                const QString drawn = DrawnScene(form);
                for (const QString& text : expected)
                    EXPECT_TRUE(drawn.contains(AsSvgText(text))) << text.toStdString();
            }
        }
    }
}

// The numbers of the legend, the bar marks and the value axis of one subject in each unit: English
// in the English set, Finnish (no-break space between thousands, decimal comma) in the Finnish one.
TEST(EnergyChartLegend, NumbersOfTheLanguageSet) {
    struct Case {
        const char* kieli;
        std::vector<QStringList> legend; // per unit: kWh, %, money, MJ
        std::vector<QString> mark;
        QRegularExpression axisLabel;
    };
    const std::vector<Case> cases = {
        {"en",
         {{"Wall:  3,780.4 kWh", "Door:  2,000 kWh"},
          {"Wall:  65.4 %", "Door:  34.6 %"},
          {"Wall:  1,890.2 Euro", "Door:  1,000 Euro"},
          {"Wall:  13,609.4 MJ", "Door:  7,200 MJ"}},
         {"5,780.4 kWh", "100 %", "2,890.2 Euro", "20,809.4 MJ"},
         QRegularExpression("^[0-9]{1,3}(,[0-9]{3})*(\\.[0-9]+)?$")},
        {"fi",
         {{"Wall:  3\u00a0780,4 kWh", "Door:  2\u00a0000 kWh"},
          {"Wall:  65,4 %", "Door:  34,6 %"},
          {"Wall:  1\u00a0890,2 Euro", "Door:  1\u00a0000 Euro"},
          {"Wall:  13\u00a0609,4 MJ", "Door:  7\u00a0200 MJ"}},
         {"5\u00a0780,4 kWh", "100 %", "2\u00a0890,2 Euro", "20\u00a0809,4 MJ"},
         QRegularExpression("^[0-9]{1,3}(\u00a0[0-9]{3})*(,[0-9]+)?$")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kieli);
        auto data = NewProject();
        longnames::LoadLanguage(*data, c.kieli);
        data->currency = "Euro";
        AddPeriods(*data, {{"P1", 1000.0, 20.0, 0.0}});
        AddSpace(*data, {.name = "S", .price = 0.5});
        AddComponent(*data, {.name = "Wall", .u = 1.0, .area = 189.02});
        AddComponent(*data, {.name = "Door", .u = 1.0, .area = 100.0});
        auto form = OpenWindow(*data, 5, 1);
        form->resize(900, 700);
        for (std::size_t u = 0; u < std::size(kUnits); ++u) {
            SCOPED_TRACE(kUnits[u].name);
            form->SBPiirasClick();
            (form.get()->*kUnits[u].button)();
            QStringList legend;
            for (const PrintedLegend::Entry& entry : form->legendEntries())
                legend.append(entry.text);
            EXPECT_EQ(legend, c.legend[u]);
            form->SBpilaritClick();
            EXPECT_EQ(form->barMarks->texts(), QStringList{c.mark[u]});
            const QStringList axis = form->valueAxis->categoriesLabels();
            ASSERT_GE(axis.size(), 2);
            for (const QString& label : axis)
                EXPECT_TRUE(c.axisLabel.match(label).hasMatch()) << label.toStdString();
            // Thousands get their separator.
            if (!kUnits[u].share) {
                EXPECT_FALSE(c.axisLabel.match(axis.back()).captured(1).isEmpty())
                    << axis.back().toStdString();
            }
        }
    }
}

// A hundred components in one group, their names as long as the pie takes them.
std::unique_ptr<KaikkiData> HundredWindows() {
    auto data = NewProject();
    AddPeriods(*data, {{"P1", 1000.0, 20.0, 0.0}});
    AddSpace(*data, {.name = "S"});
    for (int k = 1; k <= 100; ++k)
        AddComponent(*data, {.name = "Window " + std::to_string(k) + " of the north facade",
                             .u = 1.0,
                             .area = 1.0 + k * 0.37});
    return data;
}

// The part of a scroll bar that moves, in the bar's coordinates.
QRect HandleRect(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

// The sides of the handle, drawn at `handle` in `image`, that have no line clearly darker than the
// handle's face just inside or outside them.
std::string UnmarkedSides(const QImage& image, const QRect& handle) {
    const QPoint middle = handle.center();
    const int face = qGray(image.pixel(middle));
    const auto marked = [&](QPoint from, QPoint step) {
        for (int i = 0; i < 5; ++i, from += step)
            if (image.rect().contains(from) && qGray(image.pixel(from)) <= face - 32)
                return true;
        return false;
    };
    std::string unmarked;
    if (!marked(QPoint(handle.left() + 1, middle.y()), QPoint(-1, 0)))
        unmarked += "left ";
    if (!marked(QPoint(handle.right() - 1, middle.y()), QPoint(1, 0)))
        unmarked += "right ";
    if (!marked(QPoint(middle.x(), handle.top() + 1), QPoint(0, -1)))
        unmarked += "top ";
    if (!marked(QPoint(middle.x(), handle.bottom() - 1), QPoint(0, 1)))
        unmarked += "bottom ";
    return unmarked;
}

// The handle of the legend's scroll bar stands out from what is around it as the handle of a text
// window's bar does: on the chart's white a bare bar's pale handle is taken for its groove.
TEST(EnergyChartLegend, ScrollBarHandleMarkedAsInTheTextWindows) {
    QTextEdit text;
    text.setPlainText(QString("line\n").repeated(200));
    text.resize(300, 300);
    text.show();
    QApplication::processEvents();
    const QScrollBar& textBar = *text.verticalScrollBar();
    ASSERT_GT(textBar.maximum(), 0);
    const QRect textHandle = HandleRect(textBar).translated(textBar.mapTo(&text, QPoint(0, 0)));
    ASSERT_EQ(UnmarkedSides(text.grab().toImage(), textHandle), "");

    auto data = HundredWindows();
    auto form = OpenWindow(*data, 5, 1);
    form->resize(900, 700);
    for (const int value : {0, 1000}) {
        QScrollBar& bar = *form->chartLegend->scrollBar();
        bar.setValue(value);
        QApplication::processEvents();
        const QPointF barInScene =
            bar.window()->graphicsProxyWidget()->mapToScene(bar.mapTo(bar.window(), QPoint(0, 0)));
        const QRect handle = HandleRect(bar).translated(form->chartView->mapFromScene(barInScene));
        EXPECT_EQ(UnmarkedSides(form->chartView->viewport()->grab().toImage(), handle), "") << value;
    }
}

// With a hundred entries, at 1200 x 800 and at 800 x 600 every entry is whole, the legend takes at
// most half the chart below the title and the plot the rest, and scrolling reaches every entry.
TEST(EnergyChartLegend, HundredEntriesEachReachable) {
    auto data = HundredWindows();
    auto form = OpenWindow(*data, 5, 1);
    for (const QSize size : {QSize(1200, 800), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        form->resize(size);
        QApplication::processEvents();
        form->Chart1->layout()->activate();
        const ChartLegend& legend = *form->chartLegend;
        ASSERT_EQ(legend.items().size(), 100);
        const QRectF chart = form->Chart1->rect();
        const QRectF shown = legend.mapRectToItem(form->Chart1, legend.boundingRect());
        EXPECT_TRUE(chart.contains(shown));
        EXPECT_GE(shown.top(),
                  form->chartTitle->mapRectToItem(form->Chart1, form->chartTitle->boundingRect()).bottom());
        EXPECT_LE(shown.height(), chart.height() / 2.0);
        EXPECT_GE(form->Chart1->plotArea().top(), shown.bottom());
        EXPECT_GT(form->Chart1->plotArea().height(), chart.height() / 3.0);

        const QFontMetricsF metrics(legend.font());
        QScrollBar& bar = *legend.scrollBar();
        EXPECT_GT(bar.maximum(), 0);
        for (const PrintedLegend::Item& item : legend.items()) {
            const std::string name = item.text.toStdString();
            EXPECT_TRUE(item.text.endsWith(" kWh")) << name;
            EXPECT_GE(item.textRect.width(), metrics.horizontalAdvance(item.text) - 0.5) << name;
            EXPECT_LE(item.textRect.right(), shown.width()) << name;
            // Scrolled to, the entry stands whole in the part shown.
            bar.setValue(static_cast<int>(item.textRect.top()));
            EXPECT_TRUE(legend.shownArea().contains(item.textRect)) << name;
        }
        // The wheel over the legend scrolls it.
        bar.setValue(0);
        QWidget* viewport = form->chartView->viewport();
        const QPoint at = form->chartView->mapFromScene(legend.mapToScene(QPointF(20.0, 20.0)));
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        EXPECT_GT(bar.value(), 0);
    }
}

} // namespace
