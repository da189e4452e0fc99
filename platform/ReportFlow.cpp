/*
 * Marks what each paragraph of a report text is to the pages through a user property in its block
 * format, then turns a laid-out text or a picture into an ascending list of places where the
 * content may go on onto the next page. OfText walks the blocks once and records a cut under each
 * line: whether it keeps the rules, the furthest kept cut so far, and which column headings a page
 * starting there repeats. The queries find their place in that list by a binary search through
 * after, so cutWithin, nextCut and headingsAt each cost one search.
 */
#include "platform/ReportFlow.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// What a paragraph is to the pages, kept in its block format.
constexpr int kLineMark = QTextFormat::UserProperty + 1;
enum LineMark { kNoMark, kColumnHeadings, kSectionEnd, kGroupHeading };

// Places closer than this are the same place.
constexpr double kSame = 0.01;

// Spaces are dropped first, so "= = =" is a separator while "=-=" and "==" are not: at least three
// characters, all '=' or all '-'.
bool IsSeparator(const QString& text) {
    const QString line = text.simplified().remove(QLatin1Char(' '));
    return line.size() >= 3 &&
           (line.count(QLatin1Char('=')) == line.size() || line.count(QLatin1Char('-')) == line.size());
}

void Mark(const QTextBlock& block, int mark) {
    QTextBlockFormat format;
    format.setProperty(kLineMark, mark);
    QTextCursor(block).mergeBlockFormat(format);
}

// A block never marked gives 0 here, which is kNoMark.
int MarkOf(const QTextBlock& block) {
    return block.blockFormat().intProperty(kLineMark);
}

} // namespace

void MarkColumnHeadings(const QTextBlock& block) {
    Mark(block, kColumnHeadings);
}

bool HasColumnHeadings(const QTextBlock& block) {
    return MarkOf(block) == kColumnHeadings;
}

void MarkSectionEnd(const QTextBlock& block) {
    Mark(block, kSectionEnd);
}

void MarkGroupHeading(const QTextBlock& block) {
    Mark(block, kGroupHeading);
}

// Blocks are paired by position and the walk stops at the end of the shorter document; unmarked
// blocks leave the copy's format as it is.
void CopyLineMarks(const QTextDocument& from, QTextDocument& to) {
    QTextBlock copy = to.begin();
    for (QTextBlock block = from.begin(); block.isValid() && copy.isValid();
         block = block.next(), copy = copy.next())
        if (const int mark = MarkOf(block); mark != kNoMark)
            Mark(copy, mark);
}

// A kept cut points at itself, since its index is the size before the push; a cut not kept takes
// the previous cut's lastKept. For example kept, not kept, not kept gives 0, 0, 0.
void ReportFlow::addCut(double at, bool kept, int repeated) {
    const int last = cuts.empty() ? -1 : cuts.back().lastKept;
    cuts.push_back({at, kept, kept ? static_cast<int>(cuts.size()) : last, repeated});
}

ReportFlow ReportFlow::OfText(const QTextDocument& document, double scale) {
    ReportFlow flow;
    // Whether the line last placed must stay with the one after it.
    bool keep = false;
    // The headings of the section the lines belong to.
    int section = -1;
    // The cut below the last line that was not blank.
    std::size_t lastWritten = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        // A block without laid-out lines gives no cut and changes neither keep nor the section.
        if (lines->lineCount() == 0)
            continue;
        const double y = lines->position().y();
        const int mark = MarkOf(block);
        const QString text = block.text();
        const bool blank = text.trimmed().isEmpty();
        int repeated = section;
        if (mark == kColumnHeadings) {
            // A page that starts with these headings, or with the blank lines above them, repeats
            // nothing; they are drawn from the end of the line above, the room between included.
            for (std::size_t i = lastWritten; i < flow.cuts.size(); ++i)
                flow.cuts[i].headings = -1;
            flow.headings.emplace_back(flow.cuts.empty() ? 0.0 : flow.cuts.back().at,
                                       (y + lines->lineAt(lines->lineCount() - 1).rect().bottom()) * scale);
            section = static_cast<int>(flow.headings.size()) - 1;
            repeated = -1;
        }
        // Blank lines after a heading or separator stay with it too, since keep carries over while
        // the lines are blank.
        keep = mark == kColumnHeadings || mark == kGroupHeading || IsSeparator(text) || (keep && blank);
        for (int i = 0; i < lines->lineCount(); ++i)
            flow.addCut((y + lines->lineAt(i).rect().bottom()) * scale, !keep, repeated);
        if (mark == kColumnHeadings)
            flow.cuts.back().headings = section;
        if (mark == kSectionEnd) {
            section = -1;
            flow.cuts.back().headings = -1;
        }
        if (!blank)
            lastWritten = flow.cuts.size() - 1;
    }
    // The last cut is the content's end: stretched to the document's height and always kept, so a
    // page that holds the rest takes it whole.
    if (!flow.cuts.empty()) {
        Cut& last = flow.cuts.back();
        last.at = std::max(last.at, document.size().height() * scale);
        last.kept = true;
        last.lastKept = static_cast<int>(flow.cuts.size()) - 1;
    }
    return flow;
}

ReportFlow ReportFlow::OfPicture(double height, const std::vector<int>& rows) {
    ReportFlow flow;
    for (const int row : rows)
        if (row > 0 && row < height)
            flow.addCut(row, true, -1);
    flow.addCut(height, true, -1);
    return flow;
}

// A cut within kSame of `at` counts as reached: with cuts at 10 and 20, after(9.995) is 1.
std::size_t ReportFlow::after(double at) const {
    return std::upper_bound(cuts.begin(), cuts.end(), at + kSame,
                            [](double place, const Cut& cut) { return place < cut.at; }) -
           cuts.begin();
}

double ReportFlow::cutWithin(double from, double limit) const {
    const std::size_t first = after(from);
    const std::size_t beyond = after(limit);
    // With cuts at 10 kept, 20 and 30 not kept, from 0 and limit 35, the furthest cut is 30 and
    // its lastKept 0 is still after `from`, so 10 is returned; only when no kept cut lies after
    // `from` is an unkept one used.
    if (beyond <= first)
        return from;
    const Cut& furthest = cuts[beyond - 1];
    return furthest.lastKept >= static_cast<int>(first) ? cuts[furthest.lastKept].at : furthest.at;
}

double ReportFlow::nextCut(double from) const {
    const std::size_t next = after(from);
    return next < cuts.size() ? cuts[next].at : end();
}

std::pair<double, double> ReportFlow::headingsAt(double from) const {
    const std::size_t next = after(from);
    // A page at the content's top, or before the first cut, repeats nothing; otherwise the cut the
    // page starts at decides.
    if (from <= kSame || next == 0 || cuts[next - 1].headings < 0)
        return {0.0, 0.0};
    return headings[cuts[next - 1].headings];
}
