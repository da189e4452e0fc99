// The chart of the energy report keeps its size on the page and is drawn with more pixels, so that
// it is sharp on paper and in the preview's zooms.
#include "LongNamesProject.h"
#include "calc/TQRenergiankulutus.h"
#include "tests/calc/PdfTools.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtCharts>

#include <gtest/gtest.h>

using namespace longnames;

namespace {

// The mean difference of two pictures of one size in grey levels (0 to 255).
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

// In the PDF the chart's picture has at least 300 dots per inch. Scaled back to its size it shows
// what the window's chart copied at that size shows: the same texts, bars, slices and legend in the
// same places, and not a chart laid out at the larger size.
TEST(PrintedChart, DrawnAtPrintResolutionAsTheWindowShowsIt) {
    QTemporaryDir folder;
    OwnReport<TQRenergiankulutus> energy(QRenergiankulutus);
    for (const std::string kieli : {"en", "fi"}) {
        KaikkiData data;
        const auto window = EnergyWindow(data, kieli, 1);
        TEnerKulForm& form = *window;
        form.chartView->setFixedSize(600, 400);
        form.layout()->activate();
        ASSERT_EQ(form.chartView->size(), QSize(600, 400));
        for (const auto& [subject, pie] : {std::pair{2, false}, std::pair{7, true}}) {
            SCOPED_TRACE(kieli + ", subject " + std::to_string(subject));
            if (pie)
                form.SBPiirasClick();
            else
                form.SBpilaritClick();
            form.CBmitatark->setCurrentIndex(subject);
            form.CBmitatarkChange();
            const std::string pdf = KeptName(folder.path().toStdString(),
                                             "chart-" + std::to_string(subject) + "-" + kieli + ".pdf");
            ASSERT_TRUE(ExportThroughPreview([&] { form.Tulostalaskelmat1Click(); }, pdf));

            const QImage& picture = energy->QRImage1.picture;
            EXPECT_EQ(picture.deviceIndependentSize().width(), 600.0);
            int charts = 0;
            for (const pdftools::Image& image : pdftools::Images(pdf))
                if (image.width == picture.width()) {
                    ++charts;
                    EXPECT_GE(image.xPpi, 300);
                    EXPECT_GE(image.yPpi, 300);
                }
            EXPECT_EQ(charts, 1);

            form.Leikkaakuvaleikepydlle1->trigger();
            const QImage copied = QGuiApplication::clipboard()->mimeData()->imageData().value<QImage>();
            ASSERT_EQ(copied.width(), 600);
            ASSERT_NEAR(copied.height(), picture.deviceIndependentSize().height(), 1.0);
            const QImage printed =
                picture.scaled(copied.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LT(MeanDifference(printed, copied), 6.0);
        }
    }
}

} // namespace
