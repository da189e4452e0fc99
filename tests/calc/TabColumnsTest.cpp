// Column stops measured cheaply must be the stops of every field drawn: kerning makes a field
// narrower than its letters' advances add up to, so the widest by those sums need not be the widest.
#include "platform/TabColumns.h"

#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kGap = 8.0;

// The stops with every field a tab follows drawn and measured.
QList<double> EveryFieldDrawn(const QStringList& lines, const QFont& font, std::span<const double> least) {
    const QFontMetricsF metrics(font);
    QList<double> widest;
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        for (qsizetype k = 0; k + 1 < fields.size(); ++k) {
            if (widest.size() <= k)
                widest.resize(k + 1, 0.0);
            widest[k] = std::max(widest[k], metrics.horizontalAdvance(fields[k]));
        }
    }
    QList<double> stops;
    double previous = 0.0;
    for (qsizetype k = 0; k < std::max(static_cast<qsizetype>(least.size()), widest.size()); ++k) {
        double stop = k < static_cast<qsizetype>(least.size()) ? least[k] : previous;
        if (k < widest.size())
            stop = std::max(stop, previous + widest[k] + kGap);
        stops.append(stop);
        previous = stop;
    }
    return stops;
}

TEST(TabColumns, StopsEqualThoseOfEveryFieldDrawn) {
    const std::array<double, 3> least = {40, 80, 120};
    for (const char* family : {"DejaVu Sans", "Liberation Sans"}) {
        SCOPED_TRACE(family);
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(13);
        const QFontMetricsF metrics(font);
        // A kerned name whose letters add up to more than a plain name that is drawn wider.
        const QString kerned = QStringLiteral("AVAVAVAVAVAVTyTyToTo");
        const double kernedSum = [&] {
            double sum = 0.0;
            for (const QChar c : kerned)
                sum += metrics.horizontalAdvance(c);
            return sum;
        }();
        const double l = metrics.horizontalAdvance(QLatin1Char('l'));
        const QString plain(static_cast<qsizetype>(std::ceil(kernedSum / l)) - 1, QLatin1Char('l'));
        ASSERT_GT(metrics.horizontalAdvance(plain), metrics.horizontalAdvance(kerned))
            << "the font kerns too little for this case";

        const QStringList cases[] = {
            {kerned + "\t1", plain + "\t2"},
            // Numbers of one length tie; the widest name decides; a last field never moves a stop.
            {"Seinät\t12,416.1 kWh\t3.5 %", "Ikkunat ja ovet\t7,780.4 kWh\t1.1 %",
             "Yläpohja\t15,001.9 kWh\t12.0 %\tWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
            // Lines without tabs, empty fields, more fields than stops asked for.
            {"Heading without fields", "\t\t", "a\tb\tc\td\te\tfinal"},
        };
        for (const QStringList& lines : cases) {
            SCOPED_TRACE(lines.join(" | ").toStdString());
            EXPECT_EQ(
                ColumnStops(lines.join(QChar::ParagraphSeparator), QChar::ParagraphSeparator, font, least),
                EveryFieldDrawn(lines, font, least));
        }
    }
}

} // namespace
