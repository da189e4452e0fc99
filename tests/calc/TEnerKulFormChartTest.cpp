#include "EnergyWindowProject.h"
#include "EnergyWindowTesting.h"
#include "calc/ChartLegend.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

namespace {

// One wall of 1 000 W/K in Home: a period of h hours 1 K colder outside loses h kWh.
std::unique_ptr<KaikkiData> WallProject(const std::vector<Period>& periods) {
    auto data = NewProject();
    AddPeriods(*data, periods);
    AddSpace(*data, {.name = "Home", .price = 0.07});
    AddComponent(*data, {.name = "Wall", .u = 1.0, .area = 1000.0});
    return data;
}

// The chart as the clipboard gets it.
QImage ChartPicture(TEnerKulForm& form) {
    form.Leikkaakuvaleikepydlle1->trigger();
    return qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData());
}

// From the top of the picture down, the width of each run of rows that hold bar green.
std::vector<int> GreenBarLengths(const QImage& picture) {
    std::vector<int> lengths;
    bool inBar = false;
    for (int y = 0; y < picture.height(); ++y) {
        int green = 0;
        for (int x = 0; x < picture.width(); ++x)
            green += picture.pixelColor(x, y) == QColor(0, 128, 0);
        if (green > 0 && !inBar)
            lengths.push_back(green);
        inBar = green > 0;
    }
    return lengths;
}

// Every period has its own bar under its own name, whatever the names.
TEST(EnergyChart, RepeatedPeriodNames) {
    auto data = WallProject({{"Week", 100.0, 20.0, 19.0},
                             {"Week", 200.0, 20.0, 19.0},
                             {"", 300.0, 20.0, 19.0},
                             {"", 400.0, 20.0, 19.0},
                             {"Week", 500.0, 20.0, 19.0}});
    auto form = OpenWindow(*data, 3, 2);
    EXPECT_EQ(BarPoints(form->Series2), (std::vector<double>{100.0, 200.0, 300.0, 400.0, 500.0}));
    EXPECT_EQ(form->periodAxis->count(), 5);
    EXPECT_EQ(PeriodNames(*form), QStringList({"Week", "Week", "", "", "Week"}));
}

// The first period is drawn at the top, in the window's chart and in every picture of it.
TEST(EnergyChart, FirstPeriodAtTheTop) {
    auto data = WallProject(
        {{"Long", 300.0, 20.0, 19.0}, {"Middle", 200.0, 20.0, 19.0}, {"Short", 100.0, 20.0, 19.0}});
    auto form = OpenWindow(*data, 3, 2);
    const qreal top =
        form->Chart1->mapToPosition(QPointF(0.0, form->periodAxis->count() - 1), form->barSeries).y();
    EXPECT_EQ(form->periodAxis->categories().last(), "Long");
    EXPECT_LT(top, form->Chart1->mapToPosition(QPointF(0.0, 0.0), form->barSeries).y());

    const std::vector<int> lengths = GreenBarLengths(ChartPicture(*form));
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_GT(lengths[0], lengths[1]);
    EXPECT_GT(lengths[1], lengths[2]);
}

// The theme paints the borders of new slices white; after every refresh each slice has a black
// border and a fill of its own, in colour and in black and white, and so has its legend marker.
TEST(EnergyChart, SliceBordersAfterRefresh) {
    auto data = WallProject({{"P1", 100.0, 20.0, 19.0}});
    for (int k = 1; k <= 6; ++k)
        AddComponent(*data, {.name = "Wall " + std::to_string(k), .u = 1.0, .area = 10.0 * k});
    auto form = OpenWindow(*data, 5, 1);
    for (const int blackAndWhite : {0, 1, 0}) {
        SCOPED_TRACE(blackAndWhite);
        data->blackAndWhite = blackAndWhite;
        form->Paivita(data.get());
        form->Paivita(nullptr);
        ASSERT_EQ(form->Series1->count(), 7);
        std::set<std::pair<QRgb, int>> fills;
        for (const QPieSlice* slice : form->Series1->slices()) {
            EXPECT_EQ(slice->pen().color(), QColor(Qt::black));
            EXPECT_GE(slice->pen().width(), 1);
            fills.insert({slice->brush().color().rgb(), slice->brush().style()});
        }
        EXPECT_EQ(fills.size(), 7u);
        const QList<PrintedLegend::Entry> legend = form->legendEntries();
        ASSERT_EQ(legend.size(), 7);
        for (int i = 0; i < legend.size(); ++i)
            EXPECT_EQ(legend[i].brush, form->Series1->slices()[i]->brush());
    }
}

// What the pie shows: each slice's label, value, border and fill, and its legend text and fill.
using SliceLook = std::tuple<QString, qreal, QRgb, QRgb, int, QString, QRgb, int>;
std::vector<SliceLook> PieLook(const TEnerKulForm& form) {
    std::vector<SliceLook> look;
    const QList<PrintedLegend::Entry> legend = form.legendEntries();
    const QList<QPieSlice*> slices = form.Series1->slices();
    EXPECT_EQ(legend.size(), slices.size());
    for (qsizetype i = 0; i < slices.size() && i < legend.size(); ++i)
        look.emplace_back(slices[i]->label(), slices[i]->value(), slices[i]->pen().color().rgb(),
                          slices[i]->brush().color().rgb(), slices[i]->brush().style(), legend[i].text,
                          legend[i].brush.color().rgb(), legend[i].brush.style());
    return look;
}

// A refresh keeps the slices it can and changes them in place: after every change of the project
// the pie and its legend are what a window opened afresh shows, whether slices came, went or took
// new names and values, a few or more than a hundred of them.
TEST(EnergyChart, PieAfterProjectChanges) {
    const auto setEveryU = [](double u) {
        return [u](KaikkiData& data) {
            for (int k = 0; k < data.components->lukumaara(); ++k)
                data.components->MuutaKentta(k, 0, nullptr, &u, nullptr);
        };
    };
    const std::vector<std::pair<std::string, std::function<void(KaikkiData&)>>> changes = {
        {"renamed", [](KaikkiData& data) { data.components->MuutaKentta(2, 0, "Door", nullptr, nullptr); }},
        {"one value",
         [](KaikkiData& data) {
             const double u = 2.0;
             data.components->MuutaKentta(3, 0, nullptr, &u, nullptr);
         }},
        {"every value", setEveryU(0.5)},
        {"one added", [](KaikkiData& data) { AddComponent(data, {.name = "Wall 7", .area = 70.0}); }},
        {"one deleted", [](KaikkiData& data) { data.components->Poista(1); }},
        {"120 added",
         [](KaikkiData& data) {
             for (int k = 1; k <= 120; ++k)
                 AddComponent(data, {.name = "Panel " + std::to_string(k), .area = 1.0 + k});
         }},
        {"every value of 127", setEveryU(0.75)},
        {"all deleted", [](KaikkiData& data) { data.components->Tyhjenna(); }},
    };
    auto data = WallProject({{"P1", 100.0, 20.0, 19.0}});
    for (int k = 1; k <= 6; ++k)
        AddComponent(*data, {.name = "Wall " + std::to_string(k), .u = 1.0, .area = 10.0 * k});
    auto form = OpenWindow(*data, 5, 1);
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change(*data);
        form->Paivita(data.get());
        const std::vector<SliceLook> look = PieLook(*form);
        EXPECT_EQ(look, PieLook(*OpenWindow(*data, 5, 1)));
        EXPECT_EQ(look.size(), static_cast<std::size_t>(data->components->lukumaara()));
    }
}

// The marks on the bars follow the unit's format: grouped thousands and one decimal; in the
// percent unit the bars hold each period's share and the marks say so.
TEST(EnergyChart, BarMarks) {
    struct Case {
        std::string name;
        void (TEnerKulForm::*button)();
        QStringList marks; // from the first period on
        std::vector<double> bars;
    };
    const std::vector<Case> cases = {
        {"KWh", &TEnerKulForm::SBTNkwhClick, {"616.7 kWh", "1,411.4 kWh"}, {616.671, 1411.44}},
        {"MJ", &TEnerKulForm::SBTNjouleClick, {"2,220 MJ", "5,081.2 MJ"}, {2220.0156, 5081.184}},
        {"Money", &TEnerKulForm::SBTNmkClick, {"43.2 Euro", "98.8 Euro"}, {43.16697, 98.8008}},
        {"Percent", &TEnerKulForm::SBTNprosClick, {"30.4 %", "69.6 %"}, {30.40608, 69.59392}},
    };
    auto data = WallProject({{"P1", 616.671, 20.0, 19.0}, {"P2", 1411.44, 20.0, 19.0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = OpenWindow(*data, 3, 2);
        (form.get()->*c.button)();
        QStringList marks = form->barMarks->texts();
        std::reverse(marks.begin(), marks.end());
        EXPECT_EQ(marks, c.marks);
        const std::vector<double> bars = BarPoints(form->Series2);
        ASSERT_EQ(bars.size(), c.bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i)
            EXPECT_NEAR(bars[i], c.bars[i], 1e-4);
        // The value axis covers the longest bar, in the unit of the bars.
        EXPECT_GE(form->valueAxis->max(), c.bars[1]);
        EXPECT_LT(form->valueAxis->max(), 2.0 * c.bars[1]);
        EXPECT_TRUE(form->barMarks->isVisible());

        form->Leikkaakuvaleikepydlle1->trigger();
        const QByteArray svg = QApplication::clipboard()->mimeData()->data("image/svg+xml");
        for (const QString& mark : c.marks)
            EXPECT_TRUE(svg.contains(mark.toUtf8())) << mark.toStdString();
    }
}

// The title is bold and left-aligned on the chart, above the legend, in the window and in the
// picture.
TEST(EnergyChart, LeftAlignedTitle) {
    auto data = TwoPeriodProject();
    auto form = OpenWindow(*data, 0, 2);
    form->chartView->resize(800, 500);
    form->Chart1->layout()->activate();
    EXPECT_EQ(form->chartTitle->text(), "Heat losses: 128.70 kWh");
    EXPECT_TRUE(form->chartTitle->font().bold());
    const QRectF title = form->chartTitle->mapRectToItem(form->Chart1, form->chartTitle->boundingRect());
    EXPECT_LT(title.left(), 10.0);
    EXPECT_GT(title.top(), 0.0);
    EXPECT_LE(title.bottom(),
              form->chartLegend->mapRectToItem(form->Chart1, form->chartLegend->boundingRect()).top());
    EXPECT_TRUE(form->Chart1->title().isEmpty());

    form->Leikkaakuvaleikepydlle1->trigger();
    EXPECT_TRUE(
        QApplication::clipboard()->mimeData()->data("image/svg+xml").contains("Heat losses: 128.70 kWh"));
}

} // namespace
