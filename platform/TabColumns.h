#pragma once

#include <QChar>
#include <QList>
#include <QStringView>
#include <QTextBlockFormat>

#include <span>

class QFont;
class QTextDocument;
class QTextEdit;

// Tab stops, given in points and placed for the screen an edit shows its text on. Column stops keep
// every tab-separated field of a text under the field of the same number in the other lines: stop k
// lies past the widest field k - 1 of any line (from stop k - 1), and never before the stop asked for.

// A paragraph with left tab stops at these points.
QTextBlockFormat TabStops(const QTextEdit& edit, std::span<const double> points);

// Every paragraph of the edit gets those stops.
void SetTabStops(QTextEdit& edit, std::span<const double> points);

// Every paragraph of the edit gets the same column stops for its text as it stands.
void SetColumnStops(QTextEdit& edit, std::span<const double> points);

// A paragraph with column stops for these lines, separated by `lineEnd`, before they become the edit's
// text in its own font.
QTextBlockFormat ColumnStops(const QTextEdit& edit, QStringView lines, QChar lineEnd,
                             std::span<const double> points);

// Column stops for lines of plain text drawn in one font on the screen, in pixels.
QList<double> ColumnStops(QStringView lines, QChar lineEnd, const QFont& font, std::span<const double> least);

// Every paragraph of the document gets column stops at least at `least`, in the document's own units
// (as a block format takes them), its fields measured in the fonts they are drawn in on the device
// the document is laid out for.
void SetColumnStops(QTextDocument& document, std::span<const double> least);

// The stops the document's first paragraph holds now.
QList<double> CurrentStops(const QTextDocument& document);
