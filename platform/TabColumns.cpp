#include "platform/TabColumns.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Room between a field and the next stop, in the document's units.
constexpr double kGap = 8.0;

constexpr double kPointsPerInch = 72.0;

// Positions in points as pixels of the edit's screen.
std::vector<double> PixelStops(const QTextEdit& edit, std::span<const double> points) {
    const double pixelsPerPoint = edit.logicalDpiX() / kPointsPerInch;
    std::vector<double> pixels;
    for (const double point : points)
        pixels.push_back(point * pixelsPerPoint);
    return pixels;
}

QTextBlockFormat StopsFormat(std::span<const double> stops) {
    QList<QTextOption::Tab> tabs;
    for (const double stop : stops)
        tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    QTextBlockFormat paragraph;
    paragraph.setTabPositions(tabs);
    return paragraph;
}

void MergeIntoEveryParagraph(QTextDocument& document, const QTextBlockFormat& format) {
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}

// Field k's width joins the widest of its number; a negative width means no line has one yet.
void Widen(QList<double>& widest, qsizetype field, double width) {
    if (widest.size() <= field)
        widest.resize(field + 1, -1.0);
    widest[field] = std::max(widest[field], width);
}

// Stop k past the widest field k - 1 of the lines that have a field k: `widest` holds those widths by
// field number, only from fields that a tab follows.
QList<double> StopsFromWidest(const QList<double>& widest, std::span<const double> least) {
    const qsizetype count = std::max(static_cast<qsizetype>(least.size()), widest.size());
    QList<double> stops;
    double previous = 0.0;
    for (qsizetype k = 1; k <= count; ++k) {
        double stop = k <= static_cast<qsizetype>(least.size()) ? least[k - 1] : previous;
        if (k - 1 < widest.size() && widest[k - 1] >= 0.0)
            stop = std::max(stop, previous + widest[k - 1] + kGap);
        stops.append(stop);
        previous = stop;
    }
    return stops;
}

// The widths of a paragraph's tab-separated fields, in the document's units.
QList<double> FieldWidths(const QTextBlock& block, const QFont& defaultFont, QPaintDevice* device,
                          double unitsPerPixel) {
    QList<double> widths{0.0};
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const QFont font = fragment.charFormat().font().resolve(defaultFont);
        const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
        const QStringList pieces = fragment.text().split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                widths.append(0.0);
            widths.back() += metrics.horizontalAdvance(pieces[i]) * unitsPerPixel;
        }
    }
    return widths;
}

QList<double> DocumentStops(const QTextDocument& document, std::span<const double> least) {
    QPaintDevice* device = document.documentLayout()->paintDevice();
    // The layout takes tab positions at the screen's resolution and scales them to its device's.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenDpi = screen ? std::round(screen->logicalDotsPerInchY()) : 0.0;
    const double unitsPerPixel = device && screenDpi > 0.0 ? screenDpi / device->logicalDpiY() : 1.0;
    QList<double> widest;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QList<double> widths = FieldWidths(block, document.defaultFont(), device, unitsPerPixel);
        for (qsizetype k = 0; k + 1 < widths.size(); ++k)
            Widen(widest, k, widths[k]);
    }
    return StopsFromWidest(widest, least);
}

// Estimates of a field's width, each character and each pair of neighbours measured once. The sum of
// the characters' advances is the cheaper; kerning makes the drawn field narrower than that, but for
// rare pairs (such as "-J") that it widens by a fraction of a pixel. With the kerning of each pair of
// neighbours added, the estimate is the drawn width where a font does no more than kern pairs. A
// character outside the basic plane makes a field wider than any, so that the field is drawn.
class WidthEstimates {
public:
    explicit WidthEstimates(const QFontMetricsF& metrics) : metrics(metrics) {}

    double advances(QStringView field) {
        double width = 0.0;
        for (const QChar c : field) {
            if (c.isSurrogate())
                return std::numeric_limits<double>::infinity();
            width += advance(c);
        }
        return width;
    }

    double kerned(QStringView field) {
        double width = advances(field);
        for (qsizetype i = 1; i < field.size(); ++i)
            width += kerning(field[i - 1], field[i]);
        return width;
    }

private:
    double advance(QChar c) {
        auto known = characters.constFind(c);
        if (known == characters.constEnd())
            known = characters.insert(c, metrics.horizontalAdvance(c));
        return known.value();
    }

    double kerning(QChar first, QChar second) {
        const quint32 pair = (quint32(first.unicode()) << 16) | second.unicode();
        auto known = pairs.constFind(pair);
        if (known == pairs.constEnd())
            known = pairs.insert(pair, metrics.horizontalAdvance(QString(first) + second) - advance(first) -
                                           advance(second));
        return known.value();
    }

    const QFontMetricsF& metrics;
    QHash<QChar, double> characters;
    QHash<quint32, double> pairs;
};

// The widest of the fields as the font draws them. Drawing a field costs as much as adding up the
// advances of some hundred, so the fields are taken from the largest sum of advances down until no
// sum left exceeds the widest drawn width, and of those only the ones whose kerned estimate exceeds it
// are drawn: a column of a few hundred lines is settled by a few fields drawn.
double WidestField(std::vector<std::pair<double, QStringView>>& sums, const QFontMetricsF& metrics,
                   WidthEstimates& estimates) {
    std::sort(sums.begin(), sums.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    double widest = -1.0;
    for (const auto& [sum, field] : sums) {
        if (sum <= widest)
            break;
        if (estimates.kerned(field) > widest)
            widest = std::max(widest, metrics.horizontalAdvance(field.toString()));
    }
    return widest;
}

} // namespace

QTextBlockFormat TabStops(const QTextEdit& edit, std::span<const double> points) {
    return StopsFormat(PixelStops(edit, points));
}

void SetTabStops(QTextEdit& edit, std::span<const double> points) {
    MergeIntoEveryParagraph(*edit.document(), TabStops(edit, points));
}

void SetColumnStops(QTextEdit& edit, std::span<const double> points) {
    SetColumnStops(*edit.document(), PixelStops(edit, points));
}

QTextBlockFormat ColumnStops(const QTextEdit& edit, QStringView lines, QChar lineEnd,
                             std::span<const double> points) {
    const QList<double> stops =
        ColumnStops(lines, lineEnd, edit.document()->defaultFont(), PixelStops(edit, points));
    return StopsFormat(std::span(stops.constData(), stops.size()));
}

QList<double> ColumnStops(QStringView lines, QChar lineEnd, const QFont& font,
                          std::span<const double> least) {
    const QFontMetricsF metrics(font);
    WidthEstimates estimates(metrics);
    // By field number, the sums of the advances of the fields that a tab follows.
    std::vector<std::vector<std::pair<double, QStringView>>> columns;
    for (const QStringView line : lines.split(lineEnd)) {
        const QList<QStringView> fields = line.split(QLatin1Char('\t'));
        if (columns.size() + 1 < static_cast<std::size_t>(fields.size()))
            columns.resize(fields.size() - 1);
        for (qsizetype k = 0; k + 1 < fields.size(); ++k)
            columns[k].emplace_back(estimates.advances(fields[k]), fields[k]);
    }
    QList<double> widest;
    for (std::size_t k = 0; k < columns.size(); ++k)
        Widen(widest, static_cast<qsizetype>(k), WidestField(columns[k], metrics, estimates));
    return StopsFromWidest(widest, least);
}

void SetColumnStops(QTextDocument& document, std::span<const double> least) {
    const QList<double> stops = DocumentStops(document, least);
    MergeIntoEveryParagraph(document, StopsFormat(std::span(stops.constData(), stops.size())));
}

QList<double> CurrentStops(const QTextDocument& document) {
    QList<double> stops;
    for (const QTextOption::Tab& tab : document.begin().blockFormat().tabPositions())
        stops.append(tab.position);
    return stops;
}
