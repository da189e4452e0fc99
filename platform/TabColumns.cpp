#include "platform/TabColumns.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

// Qt's own resolution of the screen, which tab positions are given in.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace {

// Room between a field and the next stop, in the document's units.
constexpr double kGap = 8.0;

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

// Stop k past the widest field k - 1 of the lines that have a field k.
QList<double> StopsFromWidths(const QList<QList<double>>& lines, std::span<const double> least) {
    qsizetype fields = static_cast<qsizetype>(least.size()) + 1;
    for (const QList<double>& widths : lines)
        fields = std::max(fields, widths.size());
    QList<double> stops;
    double previous = 0.0;
    for (qsizetype k = 1; k < fields; ++k) {
        double stop = k <= static_cast<qsizetype>(least.size()) ? least[k - 1] : previous;
        for (const QList<double>& widths : lines)
            if (widths.size() > k)
                stop = std::max(stop, previous + widths[k - 1] + kGap);
        stops.append(stop);
        previous = stop;
    }
    return stops;
}

} // namespace

QList<double> ColumnStops(const QTextDocument& document, std::span<const double> least) {
    QPaintDevice* device = document.documentLayout()->paintDevice();
    // Tab positions are scaled from the screen's resolution to the device's by the layout.
    const double unitsPerPixel = device ? qt_defaultDpiY() / static_cast<double>(device->logicalDpiY()) : 1.0;
    QList<QList<double>> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.append(FieldWidths(block, document.defaultFont(), device, unitsPerPixel));
    return StopsFromWidths(lines, least);
}

QList<double> ColumnStops(QStringView text, QChar lineEnd, const QFont& font, std::span<const double> least) {
    const QFontMetricsF metrics(font);
    // Long texts repeat their names and values; each distinct field is shaped once.
    QHash<QStringView, double> measured;
    QList<QList<double>> lines;
    for (const QStringView line : text.split(lineEnd)) {
        QList<double> widths;
        for (const QStringView field : line.split(QLatin1Char('\t'))) {
            auto known = measured.constFind(field);
            if (known == measured.constEnd())
                known = measured.insert(field, metrics.horizontalAdvance(field.toString()));
            widths.append(known.value());
        }
        lines.append(widths);
    }
    return StopsFromWidths(lines, least);
}

QTextBlockFormat StopsFormat(std::span<const double> stops) {
    QList<QTextOption::Tab> tabs;
    for (const double stop : stops)
        tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    QTextBlockFormat paragraph;
    paragraph.setTabPositions(tabs);
    return paragraph;
}

void SetColumnStops(QTextDocument& document, std::span<const double> least) {
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    const QList<double> stops = ColumnStops(document, least);
    all.mergeBlockFormat(StopsFormat(std::span(stops.constData(), stops.size())));
}

QList<double> CurrentStops(const QTextDocument& document) {
    QList<double> stops;
    for (const QTextOption::Tab& tab : document.begin().blockFormat().tabPositions())
        stops.append(tab.position);
    return stops;
}
