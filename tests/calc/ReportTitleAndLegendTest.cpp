// A long project title and long names in the printouts: the title is wrapped inside the frame in
// every report, and the printed chart's legend shows the window's legend texts whole.
#include "LongNamesProject.h"
#include "calc/ChartLegend.h"
#include "calc/PrintedLegend.h"
#include "calc/TEnerKulForm.h"
#include "calc/TIVtulosForm.h"
#include "calc/TQRenergiankulutus.h"
#include "calc/TQRkeskiarvoU.h"
#include "calc/TYhdKarvoForm.h"
#include "platform/ReportPage.h"
#include "tests/calc/PdfTools.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtCharts>

#include <gtest/gtest.h>

using namespace longnames;

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
// The frame's inner edges on the paper, points: the left and right margins.
constexpr double kFrameLeft = 20.0 * kPointsPerMm;
constexpr double kFrameRight = (210.0 - 10.0) * kPointsPerMm;

// 78 characters.
const std::string kTitle = "Asunto Oy Esimerkkitalo, kerrostalo, autotalli ja lammitetyt varastohuoneet 12";

struct PdfWord {
    double left;
    double right;
    std::string text;
};

std::vector<PdfWord> Words(const std::string& pdf, int page) {
    const std::string html = pdftools::Run("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                           std::to_string(page) + " " + pdftools::Quoted(pdf) + " -");
    static const QRegularExpression word(
        R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(QString::fromStdString(html)); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toStdString()});
    }
    return words;
}

// Every word of every page inside the frame, and every word of the title printed.
void ExpectInsideFrameWithWholeTitle(const std::string& pdf) {
    std::vector<std::string> printed;
    for (int page = 1; page <= pdftools::Pages(pdf); ++page)
        for (const PdfWord& word : Words(pdf, page)) {
            EXPECT_GE(word.left, kFrameLeft) << word.text << " on page " << page;
            EXPECT_LE(word.right, kFrameRight) << word.text << " on page " << page;
            printed.push_back(word.text);
        }
    for (const QString& word : QString::fromStdString(kTitle).split(' '))
        EXPECT_NE(std::find(printed.begin(), printed.end(), word.toStdString()), printed.end())
            << word.toStdString();
}

// The texts of legend items as a reader meets them: row by row from the top, left to right.
QStringList ReadingOrder(QList<PrintedLegend::Item> items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const PrintedLegend::Item& a, const PrintedLegend::Item& b) {
                         return std::pair(qRound(a.textRect.top()), a.marker.left()) <
                                std::pair(qRound(b.textRect.top()), b.marker.left());
                     });
    QStringList texts;
    for (const PrintedLegend::Item& item : items)
        texts.append(item.text);
    return texts;
}

TEST(ReportTitleAndLegend, LongTitleWrappedInsideTheFrameOfEveryReport) {
    QTemporaryDir folder;
    const OwnReport<TQRkeskiarvoU> twoTexts(QRkeskiarvoU);
    OwnReport<TQRenergiankulutus> energy(QRenergiankulutus);
    for (const std::string kieli : {"en", "fi"}) {
        SCOPED_TRACE(kieli);
        KaikkiData data;
        LoadModelWithLongNames(data, kieli, 2);
        data.headerText = kTitle + "\nStreet 1\tTown";
        const auto pdf = [&](const std::string& report) {
            return KeptName(folder.path().toStdString(), report + "-" + kieli + ".pdf");
        };

        TYhdKarvoForm components(nullptr, &data);
        components.show();
        components.CBmitatark->setCurrentIndex(1);
        components.CBmitatarkChange();
        ASSERT_TRUE(ExportThroughPreview([&] { components.Tulostalaskelmat1Click(); }, pdf("components")));
        ExpectInsideFrameWithWholeTitle(pdf("components"));

        TIVtulosForm ventilation(nullptr, &data);
        ventilation.show();
        ASSERT_TRUE(ExportThroughPreview([&] { ventilation.Tulostalaskelmat1Click(); }, pdf("ventilation")));
        ExpectInsideFrameWithWholeTitle(pdf("ventilation"));

        const auto results = PieWindow(data, 1);
        const int entries = results->legendEntries().size();
        ASSERT_TRUE(ExportThroughPreview([&] { results->Tulostalaskelmat1Click(); }, pdf("energy")));
        ExpectInsideFrameWithWholeTitle(pdf("energy"));
        // The legend below the chart, and the whole picture inside its place on the page.
        const double height = energy->QRImage1.picture.deviceIndependentSize().height();
        EXPECT_GT(height, 400) << entries;
        EXPECT_GE(ReportPage::Pixels(energy->QRImage1.geometry.height()) + 0.5, height);
    }
}

// The window's legend texts, each with its value, whole in the printed picture, inside it, and the
// picture inside its place on the page; a narrow picture takes more rows, not shorter texts.
TEST(ReportTitleAndLegend, PrintedLegendHoldsTheWindowsTextsWhole) {
    for (const std::string kieli : {"en", "fi"}) {
        SCOPED_TRACE(kieli);
        KaikkiData data;
        const auto window = EnergyWindow(data, kieli, 2);
        TEnerKulForm& form = *window;
        form.SBPiirasClick();
        for (const int subject : {0, 1, 3, 6}) {
            SCOPED_TRACE("subject " + std::to_string(subject));
            form.CBmitatark->setCurrentIndex(subject);
            form.CBmitatarkChange();
            for (void (TEnerKulForm::*unit)() : {&TEnerKulForm::SBTNkwhClick, &TEnerKulForm::SBTNprosClick}) {
                (form.*unit)();
                // Both legends are read row by row from left to right, whatever their widths: the
                // window's and the printed one show the entries in the pie's order.
                const QList<PrintedLegend::Entry> entries = form.legendEntries();
                QStringList printed;
                for (const PrintedLegend::Entry& entry : entries)
                    printed.append(entry.text);
                QStringList slices;
                for (const QPieSlice* slice : form.Series1->slices())
                    slices.append(slice->label());
                ASSERT_EQ(printed.size(), slices.size());
                for (qsizetype i = 0; i < printed.size(); ++i)
                    EXPECT_TRUE(printed[i].startsWith(slices[i] + "  ")) << printed[i].toStdString();
                EXPECT_EQ(ReadingOrder(form.chartLegend->items()), printed);
                EXPECT_TRUE(printed.front().endsWith(unit == &TEnerKulForm::SBTNprosClick ? "%" : "kWh"))
                    << printed.front().toStdString();

                const QFont font = form.chartLegend->font();
                const QFontMetricsF metrics(font);
                for (const qreal width : {600.0, 250.0}) {
                    const PrintedLegend legend(entries, font, width);
                    ASSERT_EQ(legend.items().size(), entries.size());
                    EXPECT_EQ(ReadingOrder(legend.items()), printed) << width;
                    for (const PrintedLegend::Item& item : legend.items()) {
                        EXPECT_GE(item.marker.left(), 0.0);
                        EXPECT_LE(item.textRect.right(), width) << item.text.toStdString();
                        EXPECT_LE(item.textRect.bottom(), legend.height());
                        // Whole: on one line as wide as the text, or wrapped onto more lines.
                        EXPECT_TRUE(item.textRect.width() >= metrics.horizontalAdvance(item.text) - 0.5 ||
                                    item.textRect.height() > metrics.height() * 1.5)
                            << item.text.toStdString();
                    }
                }
                const QSizeF picture = form.printPicture().kuva.deviceIndependentSize();
                EXPECT_EQ(picture.width(), 600);
                EXPECT_NEAR(picture.height(), 400 + std::ceil(PrintedLegend(entries, font, 600).height()),
                            1.0);
                EXPECT_LE(picture.width(), ReportPage::Pixels(175.9));
            }
        }
    }
}

} // namespace
