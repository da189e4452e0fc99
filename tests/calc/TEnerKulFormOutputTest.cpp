/*
 * Checks how the energy window shows and hands out its results apart from the subject figures:
 * chart colours and black-and-white patterns, the total lines under the worksheet, text and chart
 * copies to the clipboard, the print preview with its PDF, and the decimals of the value axis.
 * Each test builds the two-period project, opens the window at a subject position and chart kind
 * through OpenWindow, and reads the form's series, text views and actions directly. A changed
 * project setting such as blackAndWhite shows only after Paivita is called with the project. The
 * print preview test points the global report at a local one and catches the preview through a
 * PreviewRunner callback.
 */
#include "../PreviewRunner.h"
#include "EnergyWindowProject.h"
#include "EnergyWindowTesting.h"
#include "PdfTools.h"
#include "calc/ChartLegend.h"
#include "calc/TQRenergiankulutus.h"
#include "platform/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// No pixel with a colour: black, white and greys only, as near as 16 bits per pixel keep a grey.
bool Monochrome(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts as grey when its largest and smallest channels differ by at most 12:
            // (130, 128, 124) spreads 6 and passes, while the bar green (0, 128, 0) spreads 128
            // and fails.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 12)
                return false;
        }
    return true;
}

// Only exact matches count, so antialiased edge pixels in a near colour are left out; callers ask
// for more than 100 rather than an exact number.
int PixelsOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Gives one flag per block, in block order. A block is true when any of its fragments has pure
// blue text, so a single blue word marks the whole block. Empty blocks give false, which keeps the
// indices of two documents aligned for comparison.
std::vector<bool> BlueBlocks(const QTextDocument& document) {
    std::vector<bool> blue;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool any = false;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            any = any || it.fragment().charFormat().foreground().color() == QColor(0, 0, 255);
        blue.push_back(any);
    }
    return blue;
}

// Colour: one colour per slice, green bars; black and white: one pattern per slice, cross-hatched
// bars; the refresh that takes the project switches between them.
TEST(EnergyOutput, ChartLook) {
    auto data = TwoPeriodProject();
    auto form = OpenWindow(*data, 0, 1);
    const auto sliceBrushes = [&form] {
        std::vector<QBrush> brushes;
        for (const QPieSlice* slice : form->Series1->slices())
            brushes.push_back(slice->brush());
        return brushes;
    };

    // Subject 0 by groups has four nonzero loss groups, Walls, Windows, Natural and Mechanical, so
    // there are four slices.
    ASSERT_EQ(form->Series1->count(), 4);
    EXPECT_EQ(form->Varillinen, 1);
    std::set<QRgb> colours;
    for (const QBrush& brush : sliceBrushes()) {
        EXPECT_EQ(brush.style(), Qt::SolidPattern);
        colours.insert(brush.color().rgb());
    }
    EXPECT_EQ(colours.size(), 4u);
    // CopyChart looks for this red in the copied picture to find the pie.
    EXPECT_EQ(sliceBrushes().front().color(), QColor(Qt::red));
    EXPECT_EQ(form->Series2->brush(), QBrush(QColor(0, 128, 0)));
    EXPECT_EQ(form->Chart1->backgroundBrush().color(), QColor(Qt::white));

    // Setting the flag changes nothing shown until Paivita takes the project and redraws with
    // patterns.
    data->blackAndWhite = 1;
    form->Paivita(data.get());
    EXPECT_EQ(form->Varillinen, 0);
    std::set<Qt::BrushStyle> patterns;
    for (const QBrush& brush : sliceBrushes()) {
        EXPECT_EQ(brush.color(), QColor(Qt::black));
        patterns.insert(brush.style());
    }
    EXPECT_EQ(patterns.size(), 4u);
    EXPECT_EQ(patterns.count(Qt::SolidPattern), 0u);
    // In black and white the bars are black cross-hatch and the second bar series is plain white,
    // so the two series can still be told apart without colour.
    EXPECT_EQ(form->Series2->brush(), QBrush(Qt::black, Qt::DiagCrossPattern));
    EXPECT_EQ(form->Series3->brush(), QBrush(Qt::white));

    // Switching back must bring the colours back as well, so the refresh rebuilds the brushes in
    // both directions and not only the first time.
    data->blackAndWhite = 0;
    form->Paivita(data.get());
    EXPECT_EQ(form->Varillinen, 1);
    EXPECT_EQ(sliceBrushes().front(), QBrush(Qt::red));
    EXPECT_EQ(form->Series2->brush(), QBrush(QColor(0, 128, 0)));
}

// The total lines after the worksheet text: per floor area and per volume only where they exist.
TEST(EnergyOutput, TotalLines) {
    struct Case {
        double floorArea;
        double volume;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {50.0,
         200.0,
         {"Total\t42.00 kWh", "Per floor area\t0.84 (kWh)/m2 of floor",
          "Per volume\t0.21 (kWh)/m3 of volume"}},
        {50.0, 0.0, {"Total\t42.00 kWh", "Per floor area\t0.84 (kWh)/m2 of floor"}},
        {0.0, 200.0, {"Total\t42.00 kWh", "Per volume\t0.21 (kWh)/m3 of volume"}},
        {0.0, 0.0, {"Total\t42.00 kWh"}},
    };
    for (const Case& c : cases) {
        // Folds both inputs into one number so a failure names its case, for example 50 m2 and 200
        // m3 give 50200.
        SCOPED_TRACE(c.floorArea * 1000 + c.volume);
        auto data = TwoPeriodProject();
        // Fields 4 and 6 of the first space hold floor area and volume, and a zero drops the
        // matching line. With the 42 kWh total, 42 / 50 = 0.84 per m2 and 42 / 200 = 0.21 per m3.
        data->spaces->MuutaKentta(0, 4, nullptr, &c.floorArea, nullptr);
        data->spaces->MuutaKentta(0, 6, nullptr, &c.volume, nullptr);
        // Percent still names kWh.
        auto form = OpenWindow(*data, 3, 1);
        form->SBTNprosClick();
        const std::vector<std::string> lines = ResultLines(*form);
        ASSERT_GE(lines.size(), c.lines.size() + 1);
        // A line holding a single space separates the total lines from the worksheet text, so it
        // must sit just before the expected tail.
        EXPECT_EQ(lines[lines.size() - c.lines.size() - 1], " ");
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.lines.size()), lines.end()),
                  c.lines);
    }
}

TEST(EnergyOutput, CopyText) {
    auto data = TwoPeriodProject();
    auto form = OpenWindow(*data);
    // Clearing first makes sure the checks see what the action copied, not something an earlier
    // test left behind.
    QApplication::clipboard()->clear();
    form->Leikkaatekstitulosleikepydlle1->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_EQ(copied->text(), form->RichEdit1->toPlainText());
    // The HTML copy keeps the blue of the result text, written as #0000ff, while the plain copy
    // equals the view's text.
    EXPECT_TRUE(copied->html().contains("#0000ff"));
    // Copying must not leave the view's text selected.
    EXPECT_FALSE(form->RichEdit1->textCursor().hasSelection());
}

// The chart goes to the clipboard as a picture and as an SVG vector picture, at the size the window
// shows it with its legend whole below it.
TEST(EnergyOutput, CopyChart) {
    auto data = TwoPeriodProject();
    // Kind 2 draws green period bars and kind 1 draws a pie that starts in red. Each kind comes
    // with a word its SVG must contain.
    for (const auto& [kind, legendText] :
         std::vector<std::pair<int, QByteArray>>{{2, "Components"}, {1, "Walls"}}) {
        SCOPED_TRACE(kind);
        auto form = OpenWindow(*data, 0, kind);
        QApplication::clipboard()->clear();
        form->Leikkaakuvaleikepydlle1->trigger();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        ASSERT_TRUE(copied->hasImage());
        const QImage picture = qvariant_cast<QImage>(copied->imageData());
        // Lays out the legend the way the copy does, at the view's width. The expected picture
        // height is the view height plus the legend height rounded up, so a 500-pixel view and a
        // 37.2-pixel legend give 538.
        const PrintedLegend legend(form->legendEntries(), form->chartLegend->font(),
                                   form->chartView->width());
        EXPECT_EQ(picture.size(),
                  form->chartView->size() + QSize(0, static_cast<int>(std::ceil(legend.height()))));
        if (kind == 2)
            EXPECT_GT(PixelsOf(picture, QColor(0, 128, 0)), 100);
        else
            EXPECT_GT(PixelsOf(picture, QColor(Qt::red)), 100);
        ASSERT_TRUE(copied->hasFormat("image/svg+xml"));
        const QByteArray svg = copied->data("image/svg+xml");
        EXPECT_TRUE(svg.contains("<svg"));
        EXPECT_TRUE(svg.contains(form->chartTitle->text().toUtf8()));
        EXPECT_TRUE(svg.contains(legendText));
        // The chart is given back to its view at its own size.
        EXPECT_EQ(form->Chart1->size(), QSizeF(form->chartView->size()));
    }
}

// The print preview: the project header and a formatted copy of the result text bound to the
// report with the chart drawn at 600 x 400 and its legend below it; the clipboard keeps the result
// text.
TEST(EnergyOutput, PrintPreview) {
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("energy.pdf").toStdString();
    // For its lifetime the global report pointer names this local report. Destroying the report
    // must clear the pointer again, as the last check of the test shows.
    auto report = std::make_unique<TQRenergiankulutus>();
    QRenergiankulutus = report.get();
    for (int blackAndWhite : {0, 1}) {
        SCOPED_TRACE(blackAndWhite);
        auto data = TwoPeriodProject();
        data->headerText = "House on the hill\nDesigner D";
        data->blackAndWhite = blackAndWhite;
        auto form = OpenWindow(*data, 0, 2);
        int previews = 0;
        int pictureHeight = 0;
        {
            // The callback runs when the preview is shown, so the checks inside see the report as
            // filled at that moment. The runner lives only for this block, and the counts are read
            // after it ends.
            PreviewRunner runner([&](ReportPage& shown) {
                ++previews;
                EXPECT_EQ(&shown, report.get());
                EXPECT_EQ(report->QREotsikko.text, form->REtulos1);
                EXPECT_EQ(report->QRRichText1.text, form->REtulos2);
                // 600 pixels of 96 per inch wide, drawn with more pixels.
                const QSizeF size = report->QRImage1.picture.deviceIndependentSize();
                pictureHeight = report->QRImage1.picture.height();
                EXPECT_EQ(size.width(), 600);
                EXPECT_GT(size.height(), 400);
                EXPECT_EQ(report->QRImage1.picture.depth(), 16);
                // The band holds the picture plus 16 pixels, so a picture 452.3 pixels tall gives
                // a band of 469.
                EXPECT_EQ(report->ChildBand3.HeightPixels(), std::ceil(size.height()) + 16);
                // A black-and-white print holds greys only, and a colour print must have at least
                // one coloured pixel.
                EXPECT_EQ(Monochrome(report->QRImage1.picture), blackAndWhite == 1);
                EXPECT_TRUE(shown.ExportPdf(QString::fromStdString(pdf)));
            });
            form->Tulostalaskelmat1->trigger();
        }
        // One print action must open exactly one preview.
        EXPECT_EQ(previews, 1);

        EXPECT_EQ(form->REtulos1->toPlainText(), "House on the hill\nDesigner D");
        for (QTextBlock block = form->REtulos1->document()->begin(); block.isValid(); block = block.next())
            EXPECT_EQ(block.blockFormat().tabPositions().size(), 5);
        EXPECT_EQ(form->REtulos2->toPlainText(), form->RichEdit1->toPlainText());
        EXPECT_EQ(BlueBlocks(*form->REtulos2->document()), BlueBlocks(*form->RichEdit1->document()));
        // The third block is blue in colour mode and not in black and white, in the view and in
        // its copy alike.
        EXPECT_EQ(BlueBlocks(*form->REtulos2->document())[2], blackAndWhite == 0);
        QList<qreal> stops;
        for (const QTextOption::Tab& tab :
             form->REtulos2->document()->lastBlock().blockFormat().tabPositions())
            stops << tab.position;
        // Points, placed for the screen.
        const double pixels = form->REtulos2->logicalDpiX() / 72.0;
        EXPECT_EQ(stops, QList<qreal>({120 * pixels, 220 * pixels, 320 * pixels, 420 * pixels, 520 * pixels,
                                       620 * pixels, 720 * pixels}));
        EXPECT_EQ(QApplication::clipboard()->text(), form->RichEdit1->toPlainText());

        // Reads back the exported PDF: the header, the result text and the chart picture at its
        // own pixel size must all be in it.
        const std::string text = pdftools::Text(pdf);
        EXPECT_NE(text.find("House on the hill"), std::string::npos);
        EXPECT_NE(text.find("Home, Heat losses:"), std::string::npos);
        EXPECT_NE(text.find("Total"), std::string::npos);
        std::set<std::pair<int, int>> sizes;
        for (const pdftools::Image& image : pdftools::Images(pdf))
            sizes.insert({image.width, image.height});
        EXPECT_TRUE(sizes.contains({report->QRImage1.picture.width(), pictureHeight}));
    }
    report.reset();
    EXPECT_FALSE(QRenergiankulutus);
}

// The value axis writes as many decimals as its tick step needs, at most three.
TEST(EnergyOutput, ValueAxisDecimals) {
    struct Case {
        double price;
        QString first;
        double step;
    };
    const std::vector<Case> cases = {{0.1, "0", 2.0},
                                     {0.01, "0.0", 0.2},
                                     {0.0005, "0.00", 0.01},
                                     {0.0002, "0.000", 0.005},
                                     {0.00001, "0.000", 0.0002}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        auto data = TwoPeriodProject();
        // Field 9 of the first space is the price. Lower prices shrink the money bars and with
        // them the tick step: 0.01 gives a step of 0.2 and one decimal, "0.0". At 0.00001 the step
        // of 0.0002 would need four decimals, but the limit keeps three, "0.000".
        data->spaces->MuutaKentta(0, 9, nullptr, &c.price, nullptr);
        auto form = OpenWindow(*data, 0, 2);
        form->SBTNmkClick();
        const QStringList labels = form->valueAxis->categoriesLabels();
        ASSERT_GE(labels.size(), 2);
        // The step is the distance between the end values of the first two axis labels.
        EXPECT_NEAR(form->valueAxis->endValue(labels[1]) - form->valueAxis->endValue(labels[0]), c.step,
                    1e-9);
        EXPECT_EQ(labels[0], c.first);
    }
}

} // namespace
