// Headings and their values in the same columns, measured where the text is laid out: the cursor's
// x position in the window, and the words' positions in the exported PDF.
#include "ResultWindowProject.h"
#include "calc/TEnerKulForm.h"
#include "calc/TIVtulosForm.h"
#include "calc/TQRenergiankulutus.h"
#include "calc/TQRkeskiarvoU.h"
#include "calc/TYhdKarvoForm.h"
#include "platform/ReportPreview.h"
#include "tests/calc/PdfTools.h"

#include <QComboBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace resultwins;

namespace {

using Stops = std::vector<double>;
const Stops kComponentStops = {130, 220, 280, 340, 400, 460};
const Stops kEnergyStops = {120, 220, 320, 420, 520, 620, 720};
const Stops kHeadingStops = {100, 175, 225, 300, 375};

constexpr double kPointsPerMm = 72.0 / 25.4;
// Left edge and width of the printed texts on the paper, mm: the left margin, then the control's
// place in its band.
constexpr double kBodyLeft = 20.0 + 4.2;
constexpr double kBodyWidth = 172.8;
constexpr double kEnergyBodyLeft = 20.0 + 2.1;
constexpr double kEnergyBodyWidth = 174.9;
constexpr double kHeadingLeft = 20.0 + 2.1;

void LoadLanguage(KaikkiData& data, const std::string& kieli) {
    const std::string sets = QEX_LANGUAGE_SETS_PATH;
    data.texts->LueTekstit(sets + "/" + kieli + "/lang001.dat");
    data.texts->LueTulosTekstit(sets + "/" + kieli + "/lang101.dat");
}

// The tab-separated pieces of a block; each has its x position, from the block's left edge.
struct Piece {
    QString text;
    double x;
};

std::vector<Piece> Pieces(const QTextBlock& block) {
    std::vector<Piece> pieces;
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    const double left = layout->lineForTextPosition(0).cursorToX(0);
    int start = 0;
    for (const QString& piece : text.split('\t')) {
        pieces.push_back({piece, layout->lineForTextPosition(start).cursorToX(start) - left});
        start += static_cast<int>(piece.size()) + 1;
    }
    return pieces;
}

// Every line from the one that begins with `first` to `last`: piece i begins at stop i (counted from the
// line's start), so a heading and the values below it begin at the same x.
void ExpectWindowColumns(const QTextEdit& view, const Stops& stops, const QString& first,
                         const QString& last) {
    const double pixels = view.logicalDpiX() / 72.0;
    bool inside = false;
    int lines = 0;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        inside = inside || block.text().startsWith(first);
        if (!inside)
            continue;
        const std::vector<Piece> pieces = Pieces(block);
        for (std::size_t i = 1; i < pieces.size(); ++i)
            EXPECT_NEAR(pieces[i].x, stops[i - 1] * pixels, 0.05)
                << "piece " << i << " of \"" << block.text().toStdString() << "\"";
        ++lines;
        if (block.text() == last)
            break;
    }
    EXPECT_TRUE(inside) << first.toStdString();
    EXPECT_GT(lines, 3);
}

struct Word {
    double x;
    double right;
    std::string text;
};
using PdfLine = std::vector<Word>;

// The words of page 1, as lines from the top, each from the left.
std::vector<PdfLine> PdfLines(const std::string& pdf) {
    const std::string html = pdftools::Run("pdftotext -bbox -f 1 -l 1 " + pdftools::Quoted(pdf) + " -");
    static const QRegularExpression word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::map<long, PdfLine> byY;
    for (auto it = word.globalMatch(QString::fromStdString(html)); it.hasNext();) {
        const auto m = it.next();
        byY[std::lround(m.captured(2).toDouble() * 10)].push_back(
            {m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(4).toStdString()});
    }
    std::vector<PdfLine> lines;
    for (auto& [y, line] : byY) {
        std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
        lines.push_back(line);
    }
    return lines;
}

bool HasWordAt(const PdfLine& line, double x) {
    return std::any_of(line.begin(), line.end(), [x](const Word& w) { return std::fabs(w.x - x) < 0.05; });
}

QString FirstWord(const QString& text) {
    return text.trimmed().split(QRegularExpression(QStringLiteral("\\s"))).front();
}

// The PDF holds ligatures where the text has letters.
bool SameWord(const Word& word, const QString& text) {
    return QString::fromStdString(word.text).normalized(QString::NormalizationForm_KC) == text;
}

// The printed lines of the edit's blocks that hold text, found from the first one on, each on a line
// of its own: every piece that holds text begins at its stop, and nothing runs past the text's right
// edge. A text too wide for its place is drawn smaller, its stops with it; returns that scale.
double PrintedColumns(const QTextEdit& view, const Stops& stops, const std::string& pdf, double leftMm,
                      double widthMm) {
    const double left = leftMm * kPointsPerMm;
    const double right = (leftMm + widthMm) * kPointsPerMm;
    const std::vector<PdfLine> lines = PdfLines(pdf);
    const QString first = FirstWord(view.document()->begin().text());
    auto line = std::find_if(lines.begin(), lines.end(), [&](const PdfLine& l) {
        return std::fabs(l.front().x - left) < 0.05 && SameWord(l.front(), first);
    });
    EXPECT_NE(line, lines.end()) << first.toStdString();
    double scale = 0.0;
    for (QTextBlock block = view.document()->begin(); block.isValid() && line != lines.end();
         block = block.next()) {
        if (block.text().trimmed().isEmpty())
            continue;
        const QStringList pieces = block.text().split('\t');
        if (scale == 0.0 && pieces.size() > 1 && !pieces[1].trimmed().isEmpty()) {
            const auto word = std::find_if(line->begin(), line->end(),
                                           [&](const Word& w) { return SameWord(w, FirstWord(pieces[1])); });
            EXPECT_NE(word, line->end()) << block.text().toStdString();
            if (word != line->end())
                scale = (word->x - left) / stops[0];
        }
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (pieces[i].trimmed().isEmpty())
                continue;
            EXPECT_TRUE(HasWordAt(*line, left + (i == 0 ? 0.0 : stops[i - 1] * scale)))
                << "piece " << i << " of \"" << block.text().toStdString() << "\" at scale " << scale;
        }
        for (const Word& word : *line)
            EXPECT_LE(word.right, right + 0.05) << word.text;
        ++line;
    }
    return scale;
}

// The report's preview replaced by a PDF export for one call.
bool ExportThroughPreview(const std::function<void()>& print, const std::string& pdf) {
    bool exported = false;
    const ReportPreviewRunner previous = SetReportPreviewRunner(
        [&](ReportPage& page) { exported = page.ExportPdf(QString::fromStdString(pdf)); });
    print();
    SetReportPreviewRunner(previous);
    return exported;
}

// Home with components in two groups, one of them next to the Garage, and ventilation of both kinds.
std::unique_ptr<KaikkiData> Building(const std::string& kieli) {
    auto data = ThreeSpaces();
    LoadLanguage(*data, kieli);
    data->headerText = "House\tStreet 1\tTown";
    AddComponentRow(*data, {.name = "Roof", .group = 1, .u = 0.09, .area = 125.0});
    AddComponentRow(*data, {.name = "Wall of twenty chars", .u = 0.17, .area = 120.0, .neighbour = 2});
    AddComponentRow(*data, {.name = "Wall of twenty-one ch", .u = 0.25, .area = 80.5, .count = 2.0});
    AddComponentRow(*data, {.name = "Garage wall", .area = 30.0, .space = 2, .temperatureGroup = -1});
    AddAirRow(*data, {.name = "Natural air", .d = {0.5}});
    AddAirRow(*data, {.name = "Grille to the garage", .neighbour = 2, .d = {0.1}});
    AddAirRow(*data, {.name = "Air handling unit", .type = 2, .d = {0.1, 100.0, 100.0, 50.0, 100.0}});
    return data;
}

// A report form of the test's own in the global pointer that the windows print through.
template <typename Report> class OwnReport {
public:
    explicit OwnReport(QPointer<Report>& global) : global(global), before(global) { global = &report; }
    ~OwnReport() { global = before; }
    OwnReport(const OwnReport&) = delete;
    OwnReport& operator=(const OwnReport&) = delete;

private:
    Report report;
    QPointer<Report>& global;
    QPointer<Report> before;
};

template <typename Form> std::unique_ptr<Form> Shown(KaikkiData& data) {
    auto form = std::make_unique<Form>(nullptr, &data);
    form->resize(900, 600);
    form->show();
    form->Paivita(&data);
    return form;
}

TEST(ResultTextColumns, ComponentAndVentilationWindowsAndTheirReports) {
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("columns.pdf").toStdString();
    const OwnReport<TQRkeskiarvoU> report(QRkeskiarvoU);
    for (const std::string kieli : {"en", "fi"})
        for (int bKerroin : {0, 1}) {
            SCOPED_TRACE(kieli + " b " + std::to_string(bKerroin));
            auto data = Building(kieli);
            data->bFactorComponents = bKerroin;
            data->bFactorVentilation = bKerroin;

            auto components = Shown<TYhdKarvoForm>(*data);
            const QString names = QString::fromStdString(data->texts->HaeTeksti(163, 6));
            const QString equals(43, '=');
            ExpectWindowColumns(*components->YhdKarvoRE, kComponentStops, names, equals);
            const std::string heading = Lines(*components->YhdKarvoRE)[2];
            EXPECT_EQ(std::count(heading.begin(), heading.end(), '\t'), 4 + bKerroin)
                << heading << ": the b column only with the switch on";
            ASSERT_TRUE(ExportThroughPreview([&] { components->Tulostalaskelmat1Click(); }, pdf));
            EXPECT_NEAR(PrintedColumns(*components->YhdKarvoRE, kComponentStops, pdf, kBodyLeft, kBodyWidth),
                        1.0, 1e-3);
            EXPECT_NEAR(
                PrintedColumns(*components->REotsikko, kComponentStops, pdf, kHeadingLeft, kBodyWidth), 1.0,
                1e-3);

            auto ventilation = Shown<TIVtulosForm>(*data);
            const QString natural = QString::fromStdString(data->texts->HaeTulosTeksti(142, 1));
            ExpectWindowColumns(*ventilation->REtulos, kComponentStops, natural,
                                ventilation->REtulos->document()->lastBlock().text());
            ASSERT_TRUE(ExportThroughPreview([&] { ventilation->Tulostalaskelmat1Click(); }, pdf));
            EXPECT_NEAR(PrintedColumns(*ventilation->REtulos, kComponentStops, pdf, kBodyLeft, kBodyWidth),
                        1.0, 1e-3);
            EXPECT_NEAR(PrintedColumns(*ventilation->REotsikko, kHeadingStops, pdf, kHeadingLeft, kBodyWidth),
                        1.0, 1e-3);
        }
}

TEST(ResultTextColumns, EnergyWindowAndItsReport) {
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("energy.pdf").toStdString();
    const OwnReport<TQRenergiankulutus> report(QRenergiankulutus);
    for (const std::string kieli : {"en", "fi"}) {
        SCOPED_TRACE(kieli);
        KaikkiData data;
        const std::string kansio = QEX_BIN_DIR_PATH;
        ASSERT_NO_THROW(data.Uusi(kansio + "/qexenergy"));
        LoadLanguage(data, kieli);
        std::string malli = data.models->RiviTeksti(201, 1);
        ASSERT_EQ(data.HaeOhjelmapolku(malli), 0);
        data.LueProjekti(malli);
        data.headerText = "House\tStreet 1\tTown";

        TEnerKulForm form(nullptr, &data);
        form.resize(900, 700);
        form.show();
        form.Paivita(&data);
        // The heat balance: five headings over a row per period.
        form.CBmitatark->setCurrentIndex(2);
        form.CBmitatarkChange();
        const QTextDocument& text = *form.RichEdit1->document();
        ExpectWindowColumns(*form.RichEdit1, kEnergyStops, text.begin().next().next().text(),
                            text.lastBlock().text());
        ASSERT_TRUE(ExportThroughPreview([&] { form.Tulostalaskelmat1Click(); }, pdf));
        // The Part's stops reach beyond the paper: a wide text is drawn smaller, not wrapped.
        const double scale =
            PrintedColumns(*form.REtulos2, kEnergyStops, pdf, kEnergyBodyLeft, kEnergyBodyWidth);
        EXPECT_GT(scale, 0.8);
        EXPECT_LE(scale, 1.0);
        EXPECT_NEAR(PrintedColumns(*form.REtulos1, kHeadingStops, pdf, kHeadingLeft, kEnergyBodyWidth), 1.0,
                    1e-3);
    }
}

} // namespace
