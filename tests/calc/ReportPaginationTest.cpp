// Reports longer than a page: the printed chart's legend goes on onto the next pages between its
// rows, inside the frame and never over the footer; a text repeats its column headings on every
// page it continues on and keeps a separator line with the total under it.
#include "LongNamesProject.h"
#include "calc/PrintedLegend.h"
#include "calc/TQRenergiankulutus.h"
#include "calc/TQRkeskiarvoU.h"
#include "calc/TYhdKarvoForm.h"
#include "platform/ReportFlow.h"
#include "tests/calc/PdfTools.h"
#include "tests/calc/ReportBodyLines.h"

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtCharts>

#include <gtest/gtest.h>

using namespace longnames;
using reportbody::BodyLines;
using reportbody::Words;

namespace {

bool IsSeparator(const std::string& line) {
    return !line.empty() && (line.find_first_not_of("= ") == std::string::npos ||
                             line.find_first_not_of("- ") == std::string::npos);
}

// Where the detail may stand on one page: below the page header, above the footer.
struct DetailRoom {
    double top = 0.0;
    double bottom = 0.0;
};

DetailRoom RoomOf(const ReportPage::Page& page, const ReportBand& lastHeader, const ReportBand& firstFooter) {
    DetailRoom room;
    for (const ReportPage::PlacedBand& placed : page) {
        if (placed.band == &lastHeader)
            room.top = placed.top + placed.height;
        if (placed.band == &firstFooter)
            room.bottom = placed.top;
    }
    return room;
}

// The text's lines on each page: every page after the first starts with the headings, no page ends
// with a separator line, and without the repeated headings the pages hold the lines in order.
void ExpectHeadingsRepeatedAndSeparatorsKept(const std::vector<std::vector<std::string>>& pages,
                                             const std::string& headings,
                                             const std::vector<std::string>& lines) {
    ASSERT_GE(pages.size(), 3u);
    std::vector<std::string> printed;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<std::string>& body = pages[page];
        ASSERT_FALSE(body.empty()) << "page " << page + 1;
        std::size_t first = 0;
        if (page > 0) {
            EXPECT_EQ(body.front(), headings) << "page " << page + 1;
            first = 1;
        }
        if (page + 1 < pages.size()) {
            EXPECT_FALSE(IsSeparator(body.back())) << "page " << page + 1 << " ends with " << body.back();
        }
        printed.insert(printed.end(), body.begin() + first, body.end());
    }
    EXPECT_EQ(printed, lines);
}

// The one picture of a page picture that is `pixelWidth` pixels wide: its place's size and its pixels.
struct SvgImage {
    double width = 0.0;
    double height = 0.0;
    QImage pixels;
};

SvgImage ChartImageOf(const std::string& svg, int pixelWidth) {
    QFile file(QString::fromStdString(svg));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << svg;
    static const QRegularExpression image(
        R"re(<image[^>]*width="([0-9.]+)"[^>]*height="([0-9.]+)"[^>]*xlink:href="data:image/[a-z]+;base64,([^"]*)")re");
    SvgImage found;
    int count = 0;
    for (auto it = image.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
        const auto m = it.next();
        const QImage pixels = QImage::fromData(QByteArray::fromBase64(m.captured(3).toLatin1()));
        if (pixels.width() == pixelWidth) {
            found = {m.captured(1).toDouble(), m.captured(2).toDouble(), pixels};
            ++count;
        }
    }
    EXPECT_EQ(count, 1) << svg;
    return found;
}

// Entries go left to right, row by row; each column is as wide as its widest entry, so a few long
// entries do not take the room of the short ones, and the last column ends inside the width.
TEST(ReportPagination, PrintedLegendColumnsAsWideAsTheirWidestEntry) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    const QFontMetricsF metrics(font);
    QList<PrintedLegend::Entry> entries;
    for (int i = 0; i < 30; ++i)
        entries.append({i % 3 == 0 ? QString("Window %1, triple glazing, south wall: 1,163.2 kWh").arg(i)
                                   : QString("Door %1: 2.1 kWh").arg(i),
                        QBrush(Qt::red)});
    const PrintedLegend legend(entries, font, 600);
    const QList<PrintedLegend::Item>& items = legend.items();
    ASSERT_EQ(items.size(), entries.size());
    std::vector<double> lefts;
    for (const PrintedLegend::Item& item : items)
        if (std::find(lefts.begin(), lefts.end(), item.marker.left()) == lefts.end())
            lefts.push_back(item.marker.left());
    const std::size_t columns = lefts.size();
    ASSERT_EQ(columns, 3u) << "a long entry in every third place leaves room for two short columns";
    std::vector<double> widest(columns, 0.0);
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].text, entries[i].text);
        EXPECT_EQ(items[i].marker.left(), lefts[i % columns]) << i;
        EXPECT_EQ(items[i].textRect.top(), items[i - i % columns].textRect.top()) << i;
        EXPECT_LE(items[i].textRect.right(), 600.0) << i;
        widest[i % columns] = std::max(widest[i % columns], items[i].textRect.right());
        EXPECT_GE(items[i].textRect.width() + 0.5, metrics.horizontalAdvance(items[i].text)) << i;
    }
    for (std::size_t c = 1; c < columns; ++c)
        EXPECT_NEAR(lefts[c] - widest[c - 1], 16.0, 1.0) << c;
    EXPECT_EQ(legend.rowBreaks().size(), 9u);
}

// The pie of the windows of the first space with 100 and with 300 windows: the picture goes on onto
// the next pages between the legend's rows, every entry whole on one page, inside the frame, and
// nothing below the footer's top.
TEST(ReportPagination, PieLegendOfManyEntriesGoesOnInsideTheFrame) {
    QTemporaryDir folder;
    OwnReport<TQRenergiankulutus> energy(QRenergiankulutus);
    for (const auto& [windows, kieli] : std::vector<std::pair<int, std::string>>{{100, "en"}, {300, "fi"}}) {
        SCOPED_TRACE(std::to_string(windows) + " windows, " + kieli);
        KaikkiData data;
        LoadModelWithLongNames(data, kieli, 1);
        AddWindows(data, windows);
        const auto window = PieWindow(data, 7);
        TEnerKulForm& form = *window;
        ASSERT_EQ(form.Tarkastelukohde, 7);
        const QList<PrintedLegend::Entry> entries = form.legendEntries();
        ASSERT_EQ(entries.size(), windows);

        const std::string name =
            KeptName(folder.path().toStdString(), "pie-" + std::to_string(windows) + "-" + kieli);
        const std::string pdf = name + ".pdf";
        ASSERT_TRUE(ExportThroughPreview([&] { form.Tulostalaskelmat1Click(); }, pdf));
        ASSERT_TRUE(energy->ExportPicture(QString::fromStdString(name + ".svg")));

        // The picture's parts, in order, one after the other, each on its page between the header and
        // the footer. The picture has more pixels than its size, which is that of the chart and its
        // legend.
        const QImage& picture = energy->QRImage1.picture;
        const QSizeF size = picture.deviceIndependentSize();
        const PrintedLegend legend(entries, form.Chart1->legend()->font(), size.width());
        ASSERT_EQ(size.width(), 600.0);
        ASSERT_NEAR(size.height(), 400 + std::ceil(legend.height()), 1.0);
        const std::vector<ReportPage::Page> pages = energy->Paginate();
        std::vector<ReportPage::PlacedBand> parts;
        for (const ReportPage::Page& page : pages) {
            const DetailRoom room = RoomOf(page, energy->ChildBand1, energy->PageFooterBand1);
            ASSERT_GT(room.bottom, room.top);
            for (const ReportPage::PlacedBand& placed : page)
                if (placed.top >= room.top - 0.01 && placed.top < room.bottom) {
                    EXPECT_LE(placed.top + placed.height, room.bottom + 0.01);
                    if (placed.band == &energy->ChildBand3)
                        parts.push_back(placed);
                }
        }
        ASSERT_GE(parts.size(), 2u);
        EXPECT_EQ(parts.front().from, 0.0);
        for (std::size_t i = 1; i < parts.size(); ++i)
            EXPECT_EQ(parts[i].from, parts[i - 1].to);
        EXPECT_EQ(parts.back().to, size.height());
        // The chart stays with the legend's first row.
        EXPECT_GT(parts.front().to, 400.0);

        const double pictureLeft = 20.0 + energy->QRImage1.geometry.left();
        EXPECT_LE(ReportPage::Pixels(pictureLeft) + size.width(), ReportPage::Pixels(200.0));
        ASSERT_EQ(legend.items().size(), entries.size());
        for (const PrintedLegend::Item& item : legend.items()) {
            const QRectF whole = item.textRect.united(item.marker).translated(0, 400);
            EXPECT_GE(whole.left(), 0.0) << item.text.toStdString();
            EXPECT_LE(whole.right(), size.width()) << item.text.toStdString();
            const auto on = std::find_if(parts.begin(), parts.end(), [&](const ReportPage::PlacedBand& part) {
                return part.from <= whole.top() && whole.bottom() <= part.to;
            });
            EXPECT_NE(on, parts.end()) << item.text.toStdString() << " is cut between pages";
        }

        // In the document and in the page pictures: on each page its part of the picture, at its own
        // size, the parts as tall as the picture.
        EXPECT_EQ(pdftools::Pages(pdf), static_cast<int>(pages.size()));
        int printedHeight = 0;
        for (const pdftools::Image& image : pdftools::Images(pdf))
            if (image.width == picture.width())
                printedHeight += image.height;
        EXPECT_EQ(printedHeight, picture.height());
        int pictureHeight = 0;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const std::string svg =
                page == 0 ? name + ".svg" : name + "-" + std::to_string(page + 1) + ".svg";
            for (const ReportPage::PlacedBand& placed : pages[page])
                if (placed.band == &energy->ChildBand3) {
                    const SvgImage part = ChartImageOf(svg, picture.width());
                    EXPECT_NEAR(part.height, placed.to - placed.from, 0.5) << "page " << page + 1;
                    EXPECT_NEAR(part.width, size.width(), 0.5) << "page " << page + 1;
                    EXPECT_NEAR(part.pixels.height(), (placed.to - placed.from) * picture.devicePixelRatio(),
                                1.0)
                        << "page " << page + 1;
                    pictureHeight += part.pixels.height();
                }
        }
        EXPECT_EQ(pictureHeight, picture.height());

        // The result text goes on over pages too, each starting with the column headings.
        std::string headings;
        for (QTextBlock block = form.RichEdit1->document()->begin(); block.isValid() && headings.empty();
             block = block.next())
            if (HasColumnHeadings(block))
                headings = Words(block.text().toStdString());
        ASSERT_FALSE(headings.empty());
        const std::vector<std::vector<std::string>> body = BodyLines(pdf);
        int continued = 0;
        for (std::size_t page = 0; page < pages.size(); ++page)
            for (const ReportPage::PlacedBand& placed : pages[page])
                if (placed.band == &energy->DetailBand1 && !placed.firstPart) {
                    ++continued;
                    ASSERT_FALSE(body[page].empty());
                    EXPECT_EQ(body[page].front(), headings) << "page " << page + 1;
                }
        EXPECT_GE(continued, 1);
    }
}

// A body text of headings, rows and a separator with its total, where the separator is the last
// line that fits on the first page: the separator goes on with its total, and every later page
// starts with the headings.
TEST(ReportPagination, TextRepeatsHeadingsAndKeepsSeparatorWithItsTotal) {
    QTemporaryDir folder;
    QTextEdit heading;
    heading.setPlainText("Project Alpha");
    QTextEdit body;
    const auto report = [&](const QStringList& lines, const std::string& name) {
        body.setPlainText(lines.join('\n'));
        MarkColumnHeadings(body.document()->begin());
        TQRkeskiarvoU form;
        form.Valmistele({&heading, &body}, nullptr);
        const std::string pdf = folder.filePath(QString::fromStdString(name)).toStdString();
        EXPECT_TRUE(form.ExportPdf(QString::fromStdString(pdf)));
        return BodyLines(pdf);
    };

    QStringList rows;
    for (int i = 1; i <= 300; ++i)
        rows << QString("Row %1\t%2.00 m2\t%3.00 W/K").arg(i).arg(i % 7).arg(i % 11);
    const std::string headings = "Name Area H";
    const qsizetype firstPage =
        static_cast<qsizetype>(report(QStringList{"Name\tArea\tH"} + rows, "rows.pdf").front().size());
    ASSERT_GT(firstPage, 10);

    QStringList lines{"Name\tArea\tH"};
    lines << rows.mid(0, firstPage - 2) << "\t\t========"
          << "Group total\t\t99.00 W/K"
          << " ";
    lines << rows.mid(firstPage, 90) << "\t\t========"
          << "Components total\t\t199.00 W/K";
    std::vector<std::string> expected;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            expected.push_back(Words(line.toStdString()));
    ExpectHeadingsRepeatedAndSeparatorsKept(report(lines, "separator.pdf"), headings, expected);
}

// The component data of a space of 160 windows, printed in three pages or more: the column
// headings on every page, no separator line left last on a page, every line printed once.
TEST(ReportPagination, ComponentDataRepeatsItsColumnHeadings) {
    QTemporaryDir folder;
    const OwnReport<TQRkeskiarvoU> report(QRkeskiarvoU);
    for (const std::string kieli : {"en", "fi"}) {
        SCOPED_TRACE(kieli);
        KaikkiData data;
        LoadModelWithLongNames(data, kieli, 1);
        AddWindows(data, 160);
        TYhdKarvoForm form(nullptr, &data);
        form.show();
        const std::string pdf = KeptName(folder.path().toStdString(), "components-" + kieli + ".pdf");
        ASSERT_TRUE(ExportThroughPreview([&] { form.Tulostalaskelmat1Click(); }, pdf));

        std::string headings;
        std::vector<std::string> expected;
        for (QTextBlock block = form.YhdKarvoRE->document()->begin(); block.isValid(); block = block.next()) {
            const std::string line = Words(block.text().toStdString());
            if (HasColumnHeadings(block) && headings.empty())
                headings = line;
            if (!line.empty())
                expected.push_back(line);
        }
        ASSERT_FALSE(headings.empty());
        ExpectHeadingsRepeatedAndSeparatorsKept(BodyLines(pdf), headings, expected);
    }
}

} // namespace
