#pragma once

#include "UiTesting.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <array>
#include <string>
#include <vector>

// A project whose climate is small enough to check node by node: a master group of three periods,
// temperature groups 1 "Warm" and 2 "Cool", radiation groups 0 "Sunny" and 1 "Shady".
struct ClimateProject {
    struct Period {
        const char* name;
        double hours;
        double indoor;
        double outdoor;
    };

    ClimateProject() : data(NewProject()) {
        TarkHetVektori& periods = *data->periods;
        periods.Tyhjenna();
        AddTemperatureGroup("Periods", {{"Jan", 744, 20, -5}, {"Feb", 672, 20, -6}, {"Mar", 744, 20, -2}});
        AddTemperatureGroup("Warm", {{"Jan", 744, 21, -4.5}, {"Feb", 672, 21, -5.5}, {"Mar", 744, 21, -1.5}});
        AddTemperatureGroup("Cool", {{"Jan", 744, 18, -4}, {"Feb", 672, 18, -5}, {"Mar", 744, 18, -1}});
        data->radiation->Tyhjenna();
        AddRadiationGroup("Sunny", {{"Jan", 744, 10, 40, 20, 5, 20},
                                    {"Feb", 672, 30, 90, 50, 15, 50},
                                    {"Mar", 744, 60, 150, 90, 30, 90}});
        AddRadiationGroup(
            "Shady",
            {{"Jan", 744, 1, 4, 2, 0.5, 2}, {"Feb", 672, 3, 9, 5, 1.5, 5}, {"Mar", 744, 6, 15, 9, 3, 9}});
    }

    void AddTemperatureGroup(const char* name, const std::vector<Period>& rows) {
        const int tag = -1;
        const char* header[] = {name};
        const double marks[] = {-1.0, 1.0, -1.0};
        data->periods->Lisaa(header, marks, &tag);
        for (const Period& period : rows) {
            const char* names[] = {period.name};
            const double numbers[] = {period.hours, period.indoor, period.outdoor};
            data->periods->Lisaa(names, numbers, &tag);
        }
    }

    struct RadiationRow {
        const char* name;
        double hours, horizontal, south, west, north, east;
    };

    void AddRadiationGroup(const char* name, const std::vector<RadiationRow>& rows) {
        const int tag = -1;
        const char* header[] = {name};
        const double marks[] = {-1.0, 0, 0, 0, 0, 0};
        data->radiation->Lisaa(header, marks, &tag);
        for (const RadiationRow& row : rows) {
            const char* names[] = {row.name};
            const double numbers[] = {row.hours, row.horizontal, row.south, row.west, row.north, row.east};
            data->radiation->Lisaa(names, numbers, &tag);
        }
    }

    std::unique_ptr<KaikkiData> data;
};

// Every record of a table as its row text, to compare a table before and after.
inline std::vector<std::string> Rows(QEXvektori& table) {
    std::vector<std::string> rows;
    for (int i = 0; i < table.lukumaara(); ++i) {
        std::string row;
        table.TietueRiviksi(i, &row, 6);
        rows.push_back(row);
    }
    return rows;
}

inline std::string Name(const QEXvektori& table, int i) {
    std::string name;
    table.HaeKentta(i, 0, &name, nullptr, nullptr);
    return name;
}

// Writes a data file (CR LF line ends) into the folder and gives its path.
inline QString WriteDataFile(const QTemporaryDir& folder, const QString& name,
                             const std::vector<std::string>& lines) {
    const QString path = QDir(folder.path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (const std::string& line : lines)
        file.write((line + "\r\n").c_str());
    return path;
}

// The path of the first radiation data file shipped in the program folder's climate folder.
inline QString ShippedRadiationFile() {
    const QStringList files = QDir(QEX_BIN_DIR "/climate").entryList({"*.sun"}, QDir::Files);
    return files.isEmpty() ? QString() : QDir(QEX_BIN_DIR "/climate").filePath(files.front());
}

// The headings of a group grid.
inline QStringList Headings(const QTableWidget* grid) {
    QStringList headings;
    for (int column = 0; column < grid->columnCount(); ++column)
        headings << grid->horizontalHeaderItem(column)->text();
    return headings;
}

// The cells of grid row `row` (from 0).
inline QStringList GridRow(const QTableWidget* grid, int row) {
    QStringList cells;
    for (int column = 0; column < grid->columnCount(); ++column)
        cells << grid->item(row, column)->text();
    return cells;
}

// What the group editor tests share: the project, and scripts in place of boxes, dialogs and file
// dialogs.
class ClimateEditorTest : public ::testing::Test {
protected:
    ClimateProject project;
    ScriptedBoxes boxes;
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    QTemporaryDir folder;
};
