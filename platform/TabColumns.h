#pragma once

#include <QChar>
#include <QList>
#include <QStringView>
#include <QTextBlockFormat>

#include <span>

class QFont;
class QTextDocument;

// Tab stops that keep every tab-separated field of a text under the field of the same number in
// the other lines: stop k lies past the widest field k - 1 of any line (from stop k - 1), and never
// before the stop asked for. Fields are measured in the fonts they are drawn in, on the device the
// document is laid out for; stops are in the document's own units, as a block format takes them.
QList<double> ColumnStops(const QTextDocument& document, std::span<const double> least);

// The same for lines of plain text drawn in one font on the screen, before they become a document.
QList<double> ColumnStops(QStringView lines, QChar lineEnd, const QFont& font, std::span<const double> least);

// A paragraph with left tab stops at these positions.
QTextBlockFormat StopsFormat(std::span<const double> stops);

// Every paragraph of the document gets those stops.
void SetColumnStops(QTextDocument& document, std::span<const double> least);

// The stops the document's first paragraph holds now.
QList<double> CurrentStops(const QTextDocument& document);
