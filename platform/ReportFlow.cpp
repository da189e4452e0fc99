#include "platform/ReportFlow.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int kColumnHeadings = QTextFormat::UserProperty + 1;
// Places closer than this are the same place.
constexpr double kSame = 0.01;

bool IsSeparator(const QString& text) {
    const QString line = text.simplified().remove(QLatin1Char(' '));
    return line.size() >= 3 &&
           (line.count(QLatin1Char('=')) == line.size() || line.count(QLatin1Char('-')) == line.size());
}

} // namespace

void MarkColumnHeadings(const QTextBlock& block) {
    QTextBlockFormat headings;
    headings.setProperty(kColumnHeadings, true);
    QTextCursor(block).mergeBlockFormat(headings);
}

bool HasColumnHeadings(const QTextBlock& block) {
    return block.blockFormat().boolProperty(kColumnHeadings);
}

void CopyColumnHeadings(const QTextDocument& from, QTextDocument& to) {
    QTextBlock copy = to.begin();
    for (QTextBlock block = from.begin(); block.isValid() && copy.isValid();
         block = block.next(), copy = copy.next())
        if (HasColumnHeadings(block))
            MarkColumnHeadings(copy);
}

ReportFlow ReportFlow::OfText(const QTextDocument& document, double scale) {
    ReportFlow flow;
    // Whether the line last placed must stay with the one after it.
    bool keep = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (lines->lineCount() == 0)
            continue;
        const double y = lines->position().y();
        const bool headings = HasColumnHeadings(block);
        // Headings are drawn from the end of the line above them, the room between included.
        if (headings)
            flow.headings.emplace_back(flow.cuts.empty() ? 0.0 : flow.cuts.back().at,
                                       (y + lines->lineAt(lines->lineCount() - 1).rect().bottom()) * scale);
        const QString text = block.text();
        keep = headings || IsSeparator(text) || (keep && text.trimmed().isEmpty());
        for (int i = 0; i < lines->lineCount(); ++i)
            flow.cuts.push_back({(y + lines->lineAt(i).rect().bottom()) * scale, !keep});
    }
    if (!flow.cuts.empty())
        flow.cuts.back() = {std::max(flow.cuts.back().at, document.size().height() * scale), true};
    return flow;
}

ReportFlow ReportFlow::OfPicture(double height, const std::vector<int>& rows) {
    ReportFlow flow;
    for (const int row : rows)
        if (row > 0 && row < height)
            flow.cuts.push_back({static_cast<double>(row), true});
    flow.cuts.push_back({height, true});
    return flow;
}

double ReportFlow::cutWithin(double from, double limit) const {
    double any = from;
    double kept = from;
    for (const Cut& cut : cuts) {
        if (cut.at > limit + kSame)
            break;
        if (cut.at <= from + kSame)
            continue;
        any = cut.at;
        if (cut.kept)
            kept = cut.at;
    }
    return kept > from ? kept : any;
}

double ReportFlow::nextCut(double from) const {
    for (const Cut& cut : cuts)
        if (cut.at > from + kSame)
            return cut.at;
    return end();
}

std::pair<double, double> ReportFlow::headingsAt(double from) const {
    std::pair<double, double> found{0.0, 0.0};
    if (from <= kSame)
        return found;
    for (const auto& [top, bottom] : headings) {
        if (top > from + kSame)
            break;
        if (top >= from - kSame)
            return {0.0, 0.0};
        found = {top, bottom};
    }
    return found;
}
