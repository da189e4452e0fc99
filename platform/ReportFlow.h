#pragma once

#include <utility>
#include <vector>

class QTextBlock;
class QTextDocument;

// Marks a paragraph as the column headings of the lines below it: a page that the report's text
// continues on repeats the last such paragraph above it at its top.
void MarkColumnHeadings(const QTextBlock& block);
bool HasColumnHeadings(const QTextBlock& block);
// A copy made through the clipboard loses the marks: they are given again to the paragraphs of the
// same numbers.
void CopyColumnHeadings(const QTextDocument& from, QTextDocument& to);

// Where the content of a report band, a text or a tall picture, may go on onto the next page;
// places are pixels from the content's top.
class ReportFlow {
public:
    // A text as laid out, drawn at `scale`: cut between any two lines, but where it can, not below
    // column headings or a separator line ("====", "----") and the blank lines after them.
    static ReportFlow OfText(const QTextDocument& document, double scale);
    // A picture of `height` pixels, cut only at the rows given.
    static ReportFlow OfPicture(double height, const std::vector<int>& rows);

    double end() const { return cuts.empty() ? 0.0 : cuts.back().at; }
    // The furthest cut after `from` and not below `limit`, one that keeps the rules when there is
    // one; `from` when nothing fits.
    double cutWithin(double from, double limit) const;
    // The first cut after `from`: where a content that does not fit even an empty page is cut.
    double nextCut(double from) const;
    // The column headings (top, bottom) that a page starting at `from` repeats: none (top equal to
    // bottom) at the start, without headings above, or when the page starts with its own.
    std::pair<double, double> headingsAt(double from) const;

private:
    struct Cut {
        double at;
        bool kept; // leaves no separator or headings last on a page
    };
    std::vector<Cut> cuts; // ascending, the content's end last
    std::vector<std::pair<double, double>> headings;
};
