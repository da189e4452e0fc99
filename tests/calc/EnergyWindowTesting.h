#pragma once

#include "calc/BarMarks.h"
#include "calc/TEnerKulForm.h"

#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QtCharts>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One worksheet row as Worksheet gives it: the kind, the name and the values of columns 3 to 8.
inline std::string Row(const std::string& kind, const std::string& name,
                       const std::map<int, std::string>& values = {}) {
    std::string row = kind + "|" + name;
    for (int c = 3; c <= 8; ++c)
        row += "|" + (values.contains(c) ? values.at(c) : std::string());
    return row;
}

// Row 1: "1" over the columns 2 to n + 1 that the result text shows.
inline std::string Flags(int n) {
    std::string row;
    for (int c = 2; c <= 8; ++c)
        row += std::string("|") + (c - 1 <= n ? "1" : "0");
    return row;
}

// The worksheet from its flag row on, one text per row: the cells of columns 1 to 8 joined by "|",
// up to the last row that holds anything there.
inline std::vector<std::string> Worksheet(const TEnerKulForm& form) {
    std::vector<std::string> rows;
    std::size_t used = 0;
    for (int r = 1; r < form.StringGrid1.RowCount(); ++r) {
        std::string row = form.StringGrid1.Cell(1, r);
        bool any = !row.empty();
        for (int c = 2; c <= 8; ++c) {
            row += "|" + form.StringGrid1.Cell(c, r);
            any = any || !form.StringGrid1.Cell(c, r).empty();
        }
        rows.push_back(row);
        if (any)
            used = rows.size();
    }
    rows.resize(used);
    return rows;
}

// A window shown and refreshed with the project, at list position `subject` and chart kind `kind`.
inline std::unique_ptr<TEnerKulForm> OpenWindow(KaikkiData& data, int subject = 0, int kind = 2) {
    auto form = std::make_unique<TEnerKulForm>(nullptr, &data);
    form->show();
    form->Paivita(&data);
    form->CBmitatark->setCurrentIndex(subject);
    form->CBmitatarkChange();
    if (kind == 1)
        form->SBPiirasClick();
    return form;
}

inline std::vector<std::pair<std::string, double>> PiePoints(const TEnerKulForm& form) {
    std::vector<std::pair<std::string, double>> points;
    for (const QPieSlice* slice : form.Series1->slices())
        points.emplace_back(slice->label().toStdString(), slice->value());
    return points;
}

// The set holds the periods from the last one on, so that the first is drawn at the top; these are
// its points from the first period on.
inline std::vector<double> BarPoints(const QBarSet* set) {
    std::vector<double> points;
    for (int i = set->count() - 1; i >= 0; --i)
        points.push_back(set->at(i));
    return points;
}

// The period names on the axis from the first period on, as they read (a repeated name carries
// zero-width spaces to make it a category of its own).
inline QStringList PeriodNames(const TEnerKulForm& form) {
    QStringList names;
    for (QString category : form.periodAxis->categories())
        names.prepend(category.remove(QChar(0x200B)));
    return names;
}

inline std::vector<std::string> ResultLines(const TEnerKulForm& form) {
    std::vector<std::string> lines;
    for (const QString& line : form.RichEdit1->toPlainText().split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}
