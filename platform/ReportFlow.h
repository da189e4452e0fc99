#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class QTextBlock;
class QTextDocument;

// Marks that keep a report's text readable over pages, given where the text is written.
// Column headings name the columns of the lines below them: a page that continues those lines
// repeats the headings at its top.
void MarkColumnHeadings(const QTextBlock& block);
bool HasColumnHeadings(const QTextBlock& block);
// The last line under column headings: a page after it repeats no headings until the next ones.
void MarkSectionEnd(const QTextBlock& block);
// A line naming a group of the lines below it: it stays on the page of the line after it.
void MarkGroupHeading(const QTextBlock& block);
// A copy made through the clipboard loses the marks: they are given again to the paragraphs of the
// same numbers.
void CopyLineMarks(const QTextDocument& from, QTextDocument& to);

// Where the content of a report band, a text or a tall picture, may go on onto the next page;
// places are pixels from the content's top. Every question is answered in logarithmic time, so that
// laying out a long report costs its lines, not its lines times its pages.
class ReportFlow {
public:
    // A text as laid out, drawn at `scale`: cut between any two lines, but where it can, not below
    // column headings, a group heading or a separator line ("====", "----") and the blank lines
    // after them.
    static ReportFlow OfText(const QTextDocument& document, double scale);
    // A picture of `height` pixels, cut only at the rows given.
    static ReportFlow OfPicture(double height, const std::vector<int>& rows);

    double end() const { return cuts.empty() ? 0.0 : cuts.back().at; }
    // The furthest cut after `from` and not below `limit`, one that keeps the rules when there is
    // one; `from` when nothing fits.
    double cutWithin(double from, double limit) const;
    // The first cut after `from`: where a content that does not fit even an empty page is cut.
    double nextCut(double from) const;
    // The column headings (top, bottom) that a page starting at `from` repeats: those of the section
    // the page continues; none (top equal to bottom) at the start, outside a section, or when the
    // page starts with a section's own headings or the blank lines before them.
    std::pair<double, double> headingsAt(double from) const;

private:
    struct Cut {
        double at;
        bool kept;    // leaves no separator or heading last on a page
        int lastKept; // the furthest kept cut up to this one; -1 when none
        int headings; // what a page starting here repeats: a place in `headings`, -1 for nothing
    };

    void addCut(double at, bool kept, int repeated);
    // The first cut below `at`.
    std::size_t after(double at) const;

    std::vector<Cut> cuts; // ascending, the content's end last
    std::vector<std::pair<double, double>> headings;
};
