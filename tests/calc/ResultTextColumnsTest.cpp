// Headings and their values in the same columns, measured where the text is laid out: the cursor's
// x position in the window, and the words' positions in the exported PDF.
#include "LongNamesProject.h"
#include "ResultWindowProject.h"
#include "calc/TEnerKulForm.h"
#include "calc/TIVtulosForm.h"
#include "calc/TQRenergiankulutus.h"
#include "calc/TQRkeskiarvoU.h"
#include "calc/TYhdKarvoForm.h"
#include "platform/ReportPreview.h"
#include "tests/calc/PdfTools.h"

#include <QAbstractTextDocumentLayout>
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
using namespace longnames;

namespace {

using Stops = std::vector<double>;
const Stops kComponentStops = {130, 220, 280, 340, 400, 460};
const Stops kEnergyStops = {120, 220, 320, 420, 520, 620, 720};

constexpr double kPointsPerMm = 72.0 / 25.4;
// Left edge and width of the printed texts on the paper, mm: the left margin, then the control's
// place in its band.
constexpr double kBodyLeft = 20.0 + 4.2;
constexpr double kBodyWidth = 172.8;
constexpr double kEnergyBodyLeft = 20.0 + 2.1;
constexpr double kEnergyBodyWidth = 174.9;

// The tab-separated pieces of a block; each has its x position and its right edge, from the block's left.
struct Piece {
    QString text;
    double x;
    double right;
};

std::vector<Piece> Pieces(const QTextBlock& block) {
    std::vector<Piece> pieces;
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    const auto x = [layout](int at) { return layout->lineForTextPosition(at).cursorToX(at); };
    const double left = x(0);
    int start = 0;
    for (const QString& piece : text.split('\t')) {
        const int end = start + static_cast<int>(piece.size());
        pieces.push_back({piece, x(start) - left, x(end) - left});
        start = end + 1;
    }
    return pieces;
}

// Field k of every line begins where field k of every other line does, after the end of the field
// before it and not before the k-th stop asked for: a value stands under its heading.
void ExpectWindowColumns(const QTextEdit& view, const Stops& least) {
    const QTextDocument& document = *view.document();
    // The edit lays out what it shows first; the rest is laid out here.
    document.documentLayout()->blockBoundingRect(document.lastBlock());
    const double pixels = view.logicalDpiX() / 72.0;
    std::map<std::size_t, std::pair<double, std::string>> columns;
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const std::vector<Piece> pieces = Pieces(block);
        const std::string line = block.text().toStdString();
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const auto [column, added] = columns.try_emplace(i, pieces[i].x, line);
            EXPECT_NEAR(pieces[i].x, column->second.first, 0.05)
                << "field " << i << " of \"" << line << "\" against \"" << column->second.second << "\"";
            EXPECT_LT(pieces[i - 1].right, pieces[i].x) << "field " << i - 1 << " of \"" << line << "\"";
            if (i <= least.size()) {
                EXPECT_GE(pieces[i].x, least[i - 1] * pixels - 0.05)
                    << "field " << i << " of \"" << line << "\"";
            }
        }
        lines += pieces.size() > 1;
    }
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

QString FirstWord(const QString& text) {
    return text.trimmed().split(QRegularExpression(QStringLiteral("\\s"))).front();
}

// The PDF holds ligatures where the text has letters.
bool SameWord(const Word& word, const QString& text) {
    return QString::fromStdString(word.text).normalized(QString::NormalizationForm_KC) == text;
}

// The printed lines of the edit's blocks that hold text, found from the first one on, each on a line
// of its own: every piece that holds text begins where the piece of the same number begins on the
// other lines, and nothing runs past the text's right edge.
void PrintedColumns(const QTextEdit& view, const std::string& pdf, double leftMm, double widthMm) {
    const double left = leftMm * kPointsPerMm;
    const double right = (leftMm + widthMm) * kPointsPerMm;
    const std::vector<PdfLine> lines = PdfLines(pdf);
    const QString first = FirstWord(view.document()->begin().text());
    auto line = std::find_if(lines.begin(), lines.end(), [&](const PdfLine& l) {
        return std::fabs(l.front().x - left) < 0.05 && SameWord(l.front(), first);
    });
    ASSERT_NE(line, lines.end()) << first.toStdString();
    std::map<qsizetype, double> columns;
    int columnsChecked = 0;
    for (QTextBlock block = view.document()->begin(); block.isValid() && line != lines.end();
         block = block.next()) {
        if (block.text().trimmed().isEmpty())
            continue;
        // The words of the line, taken in order piece by piece.
        auto word = line->begin();
        const QStringList pieces = block.text().split('\t');
        for (qsizetype i = 0; i < pieces.size() && word != line->end(); ++i) {
            const QStringList words =
                pieces[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            EXPECT_TRUE(SameWord(*word, words.front()))
                << word->text << " for piece " << i << " of \"" << block.text().toStdString() << "\"";
            const auto [column, added] = columns.try_emplace(i, i == 0 ? left : word->x);
            EXPECT_NEAR(word->x, column->second, 0.05)
                << "piece " << i << " of \"" << block.text().toStdString() << "\"";
            columnsChecked += i > 0;
            word += std::min<std::ptrdiff_t>(words.size(), line->end() - word);
        }
        for (const Word& printed : *line)
            EXPECT_LE(printed.right, right + 0.05) << printed.text;
        ++line;
    }
    EXPECT_GT(columnsChecked, 3);
}

// Home with components in two groups, one of them next to the Garage, and ventilation of both kinds;
// the names use their whole cut (20 characters for a component, 30 for a ventilation record), some
// in wide letters.
std::unique_ptr<KaikkiData> Building(const std::string& kieli) {
    auto data = ThreeSpaces();
    LoadLanguage(*data, kieli);
    data->headerText = "House\tStreet 1\tTown";
    AddComponentRow(*data, {.name = "Roof",
                            .group = 1,
                            .u = 0.09,
                            .area = 125.0,
                            .mass = 80.0,
                            .price = 45.0,
                            .heatCapacity = 60.0});
    AddComponentRow(*data, {.name = "WWWWWWWWWWWWWWWWWWWW",
                            .u = 0.17,
                            .area = 120.0,
                            .mass = 300.0,
                            .price = 120.0,
                            .heatCapacity = 250.0,
                            .neighbour = 2});
    AddComponentRow(*data, {.name = "Wall of twenty-one ch", .u = 0.25, .area = 80.5, .count = 2.0});
    AddComponentRow(*data, {.name = "MMMMMMMMMMMMMMMMMMMMMMMMM", .group = 4, .u = 1.0, .area = 12.0});
    AddComponentRow(*data, {.name = "Garage wall", .area = 30.0, .space = 2, .temperatureGroup = -1});
    AddAirRow(*data, {.name = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", .d = {0.5}});
    AddAirRow(*data, {.name = "Grille to the garage", .neighbour = 2, .d = {0.1}});
    AddAirRow(
        *data,
        {.name = "Air handling unit with heat recovery", .type = 2, .d = {0.1, 100.0, 100.0, 50.0, 100.0}});
    AddAirRow(*data,
              {.name = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", .type = 2, .d = {0.1, 1000.0, 100.0, 0.0, 0.0}});
    return data;
}

template <typename Form> std::unique_ptr<Form> Shown(KaikkiData& data) {
    auto form = std::make_unique<Form>(nullptr, &data);
    form->resize(900, 600);
    form->show();
    return form;
}

template <typename Form> void ChooseQuantity(Form& form, int position) {
    form.CBmitatark->setCurrentIndex(position);
    form.CBmitatarkChange();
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
            for (int position = 0; position < components->CBmitatark->count(); ++position) {
                SCOPED_TRACE("component quantity " + std::to_string(position));
                ChooseQuantity(*components, position);
                ExpectWindowColumns(*components->YhdKarvoRE, kComponentStops);
            }
            ChooseQuantity(*components, 0);
            const std::string heading = Lines(*components->YhdKarvoRE)[2];
            EXPECT_EQ(std::count(heading.begin(), heading.end(), '\t'), 4 + bKerroin)
                << heading << ": the b column only with the switch on";
            // With the ventilation below the components: the widest names of both.
            ChooseQuantity(*components, 1);
            ASSERT_TRUE(ExportThroughPreview([&] { components->Tulostalaskelmat1Click(); }, pdf));
            PrintedColumns(*components->YhdKarvoRE, pdf, kBodyLeft, kBodyWidth);

            auto ventilation = Shown<TIVtulosForm>(*data);
            for (int position = 0; position < ventilation->CBmitatark->count(); ++position) {
                SCOPED_TRACE("ventilation quantity " + std::to_string(position));
                ChooseQuantity(*ventilation, position);
                ExpectWindowColumns(*ventilation->REtulos, kComponentStops);
            }
            ChooseQuantity(*ventilation, 0);
            ASSERT_TRUE(ExportThroughPreview([&] { ventilation->Tulostalaskelmat1Click(); }, pdf));
            PrintedColumns(*ventilation->REtulos, pdf, kBodyLeft, kBodyWidth);
        }
}

TEST(ResultTextColumns, EnergyWindowEverySubjectAndChartKindAndItsReport) {
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("energy.pdf").toStdString();
    const OwnReport<TQRenergiankulutus> report(QRenergiankulutus);
    for (const std::string kieli : {"en", "fi"}) {
        SCOPED_TRACE(kieli);
        KaikkiData data;
        const auto window = EnergyWindow(data, kieli, 2);
        TEnerKulForm& form = *window;
        for (const bool pie : {true, false}) {
            pie ? form.SBPiirasClick() : form.SBpilaritClick();
            for (int position = 0; position < form.CBmitatark->count(); ++position) {
                SCOPED_TRACE("subject " + std::to_string(position) + (pie ? " pie" : " bars"));
                form.CBmitatark->setCurrentIndex(position);
                form.CBmitatarkChange();
                ExpectWindowColumns(*form.RichEdit1, kEnergyStops);
            }
        }
        // The heat gains by groups: the longest names over a value column.
        form.SBPiirasClick();
        form.CBmitatark->setCurrentIndex(1);
        form.CBmitatarkChange();
        ASSERT_TRUE(ExportThroughPreview([&] { form.Tulostalaskelmat1Click(); }, pdf));
        PrintedColumns(*form.REtulos2, pdf, kEnergyBodyLeft, kEnergyBodyWidth);
    }
}

} // namespace
