// Text reports over several pages: a page repeats the column headings of the section it continues
// and no others, a group heading goes on with its first row, and nothing is drawn below the footer.
#include "LongNamesProject.h"
#include "ResultWindowProject.h"
#include "calc/TIVtulosForm.h"
#include "calc/TQRkeskiarvoU.h"
#include "calc/TYhdKarvoForm.h"
#include "platform/ReportFlow.h"
#include "tests/calc/PdfTools.h"
#include "tests/calc/ReportBodyLines.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace {

// A line of a body text and how its writer marks it.
struct Line {
    QString text;
    void (*mark)(const QTextBlock&) = nullptr;
};

void Fill(QTextDocument& document, const std::vector<Line>& lines) {
    QStringList texts;
    for (const Line& line : lines)
        texts << line.text;
    document.setPlainText(texts.join('\n'));
    QTextBlock block = document.begin();
    for (const Line& line : lines) {
        if (line.mark)
            line.mark(block);
        block = block.next();
    }
}

// The bottom of line `number` as laid out.
double Below(const QTextDocument& document, int number) {
    const QTextLayout* layout = document.findBlockByNumber(number).layout();
    return layout->position().y() + layout->lineAt(layout->lineCount() - 1).rect().bottom();
}

std::vector<Line> Rows(const QString& name, int count) {
    std::vector<Line> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({QString("%1 %2\t%3.00 m2\t%4.00 W/K").arg(name).arg(i).arg(i % 7).arg(i % 11)});
    return rows;
}

std::vector<Line> operator+(std::vector<Line> first, const std::vector<Line>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

using reportbody::BodyLines;
using reportbody::Words;

std::string Words(const QString& line) {
    return Words(line.toStdString());
}

// The component data printout of a heading "Project Alpha" and the body given.
class BodyReport {
public:
    explicit BodyReport(const std::vector<Line>& lines) {
        heading.setPlainText("Project Alpha");
        Fill(*body.document(), lines);
        report.Valmistele({&heading, &body}, nullptr);
    }

    std::vector<std::vector<std::string>> Pages(const std::string& pdf) {
        EXPECT_TRUE(report.ExportPdf(QString::fromStdString(pdf)));
        return BodyLines(pdf);
    }

    QTextEdit heading;
    QTextEdit body;
    TQRkeskiarvoU report;
};

// How many lines of the body fit on the first page.
int FirstPageLines(const std::string& folder) {
    BodyReport probe(std::vector<Line>{{"Name\tArea\tH", MarkColumnHeadings}} + Rows("Row", 300));
    return static_cast<int>(probe.Pages(folder + "/probe.pdf").front().size());
}

// Where a page that starts below each line repeats headings from: the ventilation results' shape,
// two sections each closed by its total, and a total of both after them.
TEST(ReportTextPages, PageRepeatsOnlyTheHeadingsOfTheSectionItContinues) {
    const std::vector<Line> lines = {
        {"Space, ventilation:"},                     // 0
        {" "},                                       // 1
        {"Natural\tV/h\tH", MarkColumnHeadings},     // 2
        {"Kitchen\t0.50 V/h\t10.00 W/K"},            // 3
        {"Bath\t0.50 V/h\t5.00 W/K"},                // 4
        {"\t\t========"},                            // 5
        {"Total\t\t15.00 W/K", MarkSectionEnd},      // 6
        {" "},                                       // 7
        {"Mechanical\tm3/h\tH", MarkColumnHeadings}, // 8
        {"Apartments\t1080.00 m3/h\t161.40 W/K"},    // 9
        {"Stairs\t115.00 m3/h\t17.16 W/K"},          // 10
        {"\t\t========"},                            // 11
        {"Total\t\t178.56 W/K", MarkSectionEnd},     // 12
        {" "},                                       // 13
        {"\t\t========"},                            // 14
        {"Ventilation total\t\t193.56 W/K"},         // 15
    };
    struct Case {
        int below;    // the page starts on the line after this one
        int headings; // the headings line repeated; -1 for none
        bool sectionEnds;
        const char* what;
    };
    const Case cases[] = {
        {1, -1, true, "the blank line above the first headings"},
        {2, 2, true, "the first section's first row"},
        {4, 2, true, "the first section's separator"},
        {6, -1, true, "the blank line between the sections"},
        {7, -1, true, "the second section's own headings"},
        {8, 8, true, "the second section's first row"},
        {10, 8, true, "the second section's separator"},
        {12, -1, true, "the blank line after the last section"},
        {13, -1, true, "the total of both sections"},
        {6, -1, false, "the blank line between sections whose ends are not marked"},
        {13, 8, false, "the lines after a section whose end is not marked"},
    };
    for (const bool sectionEnds : {true, false}) {
        std::vector<Line> text = lines;
        if (!sectionEnds)
            for (Line& line : text)
                if (line.mark == MarkSectionEnd)
                    line.mark = nullptr;
        QTextDocument document;
        Fill(document, text);
        // Asking for the size lays the lines out.
        document.size();
        const ReportFlow flow = ReportFlow::OfText(document, 1.0);
        for (const Case& c : cases) {
            if (c.sectionEnds != sectionEnds)
                continue;
            SCOPED_TRACE(c.what);
            const auto expected =
                c.headings < 0 ? std::pair(0.0, 0.0)
                               : std::pair(Below(document, c.headings - 1), Below(document, c.headings));
            EXPECT_EQ(flow.headingsAt(Below(document, c.below)), expected);
        }
    }
}

// Two sections with their own headings, the first ending on the last line of page 1: page 2 starts
// on the blank line between them and shows the second section's headings once; page 3 continues the
// second section under its headings.
TEST(ReportTextPages, PageStartingBetweenTwoSectionsRepeatsNothing) {
    QTemporaryDir folder;
    const int firstPage = FirstPageLines(folder.path().toStdString());
    ASSERT_GT(firstPage, 10);
    BodyReport report(std::vector<Line>{{"Natural\tV/h\tH", MarkColumnHeadings}} +
                      Rows("Room", firstPage - 3) +
                      std::vector<Line>{{"\t\t========"},
                                        {"Total\t\t15.00 W/K", MarkSectionEnd},
                                        {" "},
                                        {"Mechanical\tm3/h\tH", MarkColumnHeadings}} +
                      Rows("Unit", 2 * firstPage) +
                      std::vector<Line>{{"\t\t========"}, {"Total\t\t99.00 W/K", MarkSectionEnd}});
    const auto pages = report.Pages(folder.filePath("sections.pdf").toStdString());
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages[0].back(), "Total 15.00 W/K");
    ASSERT_GE(pages[1].size(), 2u);
    EXPECT_EQ(pages[1][0], "Mechanical m3/h H");
    EXPECT_EQ(pages[1][1], Words(Rows("Unit", 1).front().text));
    ASSERT_GE(pages[2].size(), 2u);
    EXPECT_EQ(pages[2][0], "Mechanical m3/h H");
    EXPECT_EQ(pages[2][1], Words(Rows("Unit", static_cast<int>(pages[1].size())).back().text));
}

// A group heading that would be the last line of page 1 starts page 2, under the column headings
// and above its first row.
TEST(ReportTextPages, GroupHeadingGoesOnWithItsFirstRow) {
    QTemporaryDir folder;
    const int firstPage = FirstPageLines(folder.path().toStdString());
    ASSERT_GT(firstPage, 10);
    BodyReport report(
        std::vector<Line>{{"Name\tArea\tH", MarkColumnHeadings}} + Rows("Wall", firstPage - 5) +
        std::vector<Line>{
            {"\t\t========"}, {"Group total\t\t1.00 W/K"}, {" "}, {"Other components:", MarkGroupHeading}} +
        Rows("Hatch", 3) + std::vector<Line>{{"\t\t========"}, {"Group total\t\t2.00 W/K", MarkSectionEnd}});
    const auto pages = report.Pages(folder.filePath("group.pdf").toStdString());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].back(), "Group total 1.00 W/K");
    ASSERT_GE(pages[1].size(), 3u);
    EXPECT_EQ(pages[1][0], "Name Area H");
    EXPECT_EQ(pages[1][1], "Other components:");
    EXPECT_EQ(pages[1][2], Words(Rows("Hatch", 1).front().text));
}

// The energy text's table ends above the totals of the space: a page that starts among the rows
// repeats the table's headings, one that starts at the totals repeats nothing.
TEST(ReportTextPages, EnergyTextTotalsOutsideTheTable) {
    KaikkiData data;
    const auto form = longnames::EnergyWindow(data, "en", 2);
    const QTextDocument& text = *form->RichEdit1->document();
    // Asking for the size lays the lines out.
    text.size();
    const ReportFlow flow = ReportFlow::OfText(text, 1.0);
    int headings = -1;
    int totals = -1;
    const std::string total = data.texts->HaeTulosTeksti(122, 9);
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (HasColumnHeadings(block))
            headings = block.blockNumber();
        if (block.text().toStdString().starts_with(total + "\t"))
            totals = block.blockNumber();
    }
    ASSERT_GE(headings, 0);
    ASSERT_GT(totals, headings + 2);
    EXPECT_EQ(flow.headingsAt(Below(text, headings + 1)),
              std::pair(Below(text, headings - 1), Below(text, headings)));
    EXPECT_EQ(flow.headingsAt(Below(text, totals - 1)), std::pair(0.0, 0.0));
}

// Each word of each page of a PDF with the bottom of its box, in points from the top.
struct PlacedWord {
    int page;
    std::string text;
    double bottom;
};

std::vector<PlacedWord> WordBoxes(const std::string& pdf) {
    std::vector<PlacedWord> words;
    const QRegularExpression word(
        R"re(<word xMin="[^"]*" yMin="[^"]*" xMax="[^"]*" yMax="([^"]*)">([^<]*)</word>)re");
    int page = 0;
    std::istringstream lines(pdftools::Run("pdftotext -bbox " + pdftools::Quoted(pdf) + " -"));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<page ") != std::string::npos)
            ++page;
        if (const auto match = word.match(QString::fromStdString(line)); match.hasMatch())
            words.push_back({page, match.captured(2).toStdString(), match.captured(1).toDouble()});
    }
    return words;
}

// Headings as tall as page 1, one line taller, and taller than two pages: they are repeated only
// where a row fits under them, nothing is drawn below the footer's top, and every row is printed
// once, in order.
TEST(ReportTextPages, HeadingsTallerThanTheRoomNeverDrawnBelowTheFooter) {
    QTemporaryDir folder;
    const int firstPage = FirstPageLines(folder.path().toStdString());
    ASSERT_GT(firstPage, 10);
    for (const int headingLines : {firstPage, firstPage + 1, 2 * firstPage + 5}) {
        SCOPED_TRACE(std::to_string(headingLines) + " lines of headings");
        QStringList headings;
        for (int i = 1; i <= headingLines; ++i)
            headings << QString("Heading%1").arg(i);
        BodyReport report(std::vector<Line>{{headings.join(QChar::LineSeparator), MarkColumnHeadings}} +
                          Rows("Row", 80));
        const std::string pdf = folder.filePath(QString("tall-%1.pdf").arg(headingLines)).toStdString();
        const auto pages = report.Pages(pdf);
        const std::vector<ReportPage::Page> placed = report.report.Paginate();
        ASSERT_EQ(placed.size(), pages.size());

        std::vector<double> footerTop;
        for (const ReportPage::Page& page : placed)
            for (const ReportPage::PlacedBand& band : page)
                if (band.band == &report.report.PageFooterBand1)
                    footerTop.push_back(band.top * 72.0 / ReportPage::kDotsPerInch);
        ASSERT_EQ(footerTop.size(), placed.size());
        for (const PlacedWord& word : WordBoxes(pdf))
            if (word.text.starts_with("Heading") || word.text.starts_with("Row")) {
                EXPECT_LE(word.bottom, footerTop[word.page - 1] + 0.5)
                    << word.text << " on page " << word.page;
            }

        std::vector<std::string> rows;
        for (const auto& body : pages)
            for (const std::string& line : body)
                if (line.starts_with("Row"))
                    rows.push_back(line);
        std::vector<std::string> expected;
        for (const Line& row : Rows("Row", 80))
            expected.push_back(Words(row.text));
        EXPECT_EQ(rows, expected);
    }
}

// The real reports are measured against the window's text line by line.

bool IsSeparator(const std::string& words) {
    return !words.empty() && (words.find_first_not_of("= ") == std::string::npos ||
                              words.find_first_not_of("- ") == std::string::npos);
}

// A line of the window's text as the printout must treat it: the column headings of the section
// it belongs to are those above it, until the section's total line.
struct TextLine {
    std::string words;
    bool headings;
    bool group;
    int section; // the headings line; -1 outside a section
};

std::vector<TextLine> Sections(const QTextDocument& text, const std::vector<std::string>& groups,
                               const std::vector<std::string>& totals) {
    std::vector<TextLine> lines;
    int section = -1;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        TextLine line{Words(block.text()), HasColumnHeadings(block), false, -1};
        line.group = std::find(groups.begin(), groups.end(), line.words) != groups.end();
        if (line.headings)
            section = static_cast<int>(lines.size());
        else
            line.section = section;
        if (std::any_of(totals.begin(), totals.end(),
                        [&](const std::string& total) { return line.words.starts_with(total + " "); }))
            section = -1;
        lines.push_back(line);
    }
    return lines;
}

// How often the pages started on the blank lines above a section's headings, and with a group
// heading: the cases the sweep is there to reach.
struct Seen {
    int blankAboveHeadings = 0;
    int groupHeadingFirst = 0;
    // The last page (from 0) that started on the blank lines above headings, and the headings line.
    std::pair<std::size_t, int> lastBlankAboveHeadings;
};

// Every page after the first repeats the headings of the section it continues and no others; no
// page but the last ends with headings, a group heading or a separator; the parts follow each other.
void ExpectPagesRight(const std::vector<ReportPage::Page>& pages, const ReportBand& band,
                      const std::vector<TextLine>& lines, Seen& seen) {
    std::vector<ReportPage::PlacedBand> parts;
    for (const ReportPage::Page& page : pages)
        for (const ReportPage::PlacedBand& placed : page)
            if (placed.band == &band)
                parts.push_back(placed);
    ASSERT_EQ(parts.size(), pages.size());
    // Every line of these texts is as tall as the others.
    const double height = parts.back().to / static_cast<double>(lines.size());
    const auto number = [&](double at) {
        EXPECT_NEAR(at / height, std::round(at / height), 0.01);
        return static_cast<int>(std::lround(at / height));
    };
    const int count = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int first = number(parts[i].from);
        const int end = number(parts[i].to);
        if (i > 0) {
            EXPECT_EQ(parts[i].from, parts[i - 1].to);
            int shown = first;
            while (shown < count && lines[shown].words.empty())
                ++shown;
            const int expected = shown == count || lines[shown].headings ? -1 : lines[shown].section;
            const int repeated =
                parts[i].headingTo > parts[i].headingFrom ? number(parts[i].headingTo) - 1 : -1;
            EXPECT_EQ(repeated, expected)
                << "page " << i + 1 << " starts at line " << first << " \"" << lines[first].words << "\"";
            if (shown < count && shown > first && lines[shown].headings) {
                ++seen.blankAboveHeadings;
                seen.lastBlankAboveHeadings = {i, shown};
            }
            if (shown < count && lines[shown].group)
                ++seen.groupHeadingFirst;
        }
        if (i + 1 < parts.size()) {
            int last = end - 1;
            while (last > first && lines[last].words.empty())
                --last;
            EXPECT_FALSE(lines[last].headings || lines[last].group || IsSeparator(lines[last].words))
                << "page " << i + 1 << " ends with \"" << lines[last].words << "\"";
        }
    }
}

// The pages the window's printout has now.
std::vector<ReportPage::Page> Printed(TulosIkkuna& form, void (TulosIkkuna::*print)()) {
    std::vector<ReportPage::Page> pages;
    const ReportPreviewRunner previous =
        SetReportPreviewRunner([&](ReportPage& page) { pages = page.Paginate(); });
    (form.*print)();
    SetReportPreviewRunner(previous);
    return pages;
}

std::string Text(const KaikkiData& data, int group, int row) {
    return Words(data.texts->HaeTeksti(group, row));
}

std::string ResultText(const KaikkiData& data, int group, int row) {
    return Words(data.texts->HaeTulosTeksti(group, row));
}

// The page (from 0) of the printout that starts on the blank lines above the headings line given
// shows those headings and the line after them.
void ExpectPrintedPageStartsWithItsHeadings(TulosIkkuna& form, const std::vector<TextLine>& lines,
                                            std::size_t page, int headings, const std::string& pdf) {
    int below = headings + 1;
    while (below < static_cast<int>(lines.size()) && lines[below].words.empty())
        ++below;
    ASSERT_TRUE(longnames::ExportThroughPreview([&] { form.Tulostalaskelmat1Click(); }, pdf));
    const auto pages = BodyLines(pdf);
    ASSERT_GT(pages.size(), page);
    ASSERT_GE(pages[page].size(), 2u);
    EXPECT_EQ(pages[page][0], lines[headings].words);
    EXPECT_EQ(pages[page][1], lines[below].words);
}

// Adds one row at a time with `addRow`, `rows` times, and after each checks the window's printout:
// its pages, and once, as printed, a page that starts on the blank line above a section's headings.
Seen Sweep(KaikkiData& data, TulosIkkuna& form, const QTextEdit& text, const std::vector<std::string>& groups,
           const std::vector<std::string>& totals, int rows, const std::function<void(int)>& addRow,
           const std::string& pdf) {
    Seen seen;
    bool printed = false;
    for (int row = 1; row <= rows && !::testing::Test::HasFailure(); ++row) {
        SCOPED_TRACE(std::to_string(row) + " rows more");
        addRow(row);
        form.Paivita(&data);
        const std::vector<TextLine> lines = Sections(*text.document(), groups, totals);
        const int before = seen.blankAboveHeadings;
        ExpectPagesRight(Printed(form, &TulosIkkuna::Tulostalaskelmat1Click), QRkeskiarvoU->DetailBand1,
                         lines, seen);
        if (seen.blankAboveHeadings > before && !printed) {
            printed = true;
            ExpectPrintedPageStartsWithItsHeadings(form, lines, seen.lastBlankAboveHeadings.first,
                                                   seen.lastBlankAboveHeadings.second, pdf);
        }
    }
    EXPECT_TRUE(printed);
    return seen;
}

// The apartment model's reports with one row more at a time until the page breaks have fallen on
// every line of their ends. The component data with ventilation of the stairwell, with windows
// added: the group heading "Other components" and the blank line above the ventilation's headings
// among them. The ventilation results of the apartments, with natural ventilation added above the
// mechanical: the blank line between the two sections among them.
TEST(ReportTextPages, ApartmentModelReportsOverPages) {
    QTemporaryDir folder;
    longnames::OwnReport<TQRkeskiarvoU> report(QRkeskiarvoU);
    for (const std::string kieli : {"en", "fi"}) {
        SCOPED_TRACE(kieli);
        KaikkiData data;
        longnames::LoadModelWithLongNames(data, kieli, 2);
        const std::string total = ResultText(data, 142, 19);

        TYhdKarvoForm components(nullptr, &data);
        components.show();
        components.Paivita(&data);
        components.CBmitkatilat->setCurrentIndex(1);
        components.CBmitkatilatChange();
        components.CBmitatark->setCurrentIndex(1);
        components.CBmitatarkChange();
        ASSERT_EQ(components.Kokonaisuus, 5);
        std::vector<std::string> groups;
        for (int group = 1; group <= 5; ++group)
            groups.push_back(Text(data, 163, group));
        const Seen seen = Sweep(
            data, components, *components.YhdKarvoRE, groups, {Text(data, 164, 2), total}, 70,
            [&](int row) {
                resultwins::AddComponentRow(data, {.name = "Window " + std::to_string(row),
                                                   .group = 4,
                                                   .u = 1.0,
                                                   .area = 1.44,
                                                   .space = 1});
            },
            longnames::KeptName(folder.path().toStdString(), "stairwell-" + kieli + ".pdf"));
        EXPECT_GE(seen.groupHeadingFirst, 1);

        TIVtulosForm ventilation(nullptr, &data);
        ventilation.show();
        ventilation.Paivita(&data);
        Sweep(
            data, ventilation, *ventilation.REtulos, {}, {total}, 70,
            [&](int row) {
                resultwins::AddAirRow(
                    data, {.name = "Room " + std::to_string(row), .d = {0.5, 0.0, 0.0, 0.0, 0.0}});
            },
            longnames::KeptName(folder.path().toStdString(), "ventilation-" + kieli + ".pdf"));
    }
}

} // namespace
