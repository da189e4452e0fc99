#pragma once

#include "data/KaikkiData.h"

#include <QString>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <utility>

// A ready-made model with its components replaced by copies of one external wall of its first space;
// written once per model and size into a folder that lives as long as the benchmark.
inline const std::string& WallsProject(const QString& program, const std::string& model, int walls) {
    static QTemporaryDir folder;
    static std::map<std::pair<std::string, int>, std::string> files;
    std::string& file = files[{model, walls}];
    if (file.empty()) {
        KaikkiData data;
        data.Uusi(program.toStdString());
        data.LueProjekti(model);
        data.components->Tyhjenna();
        const char* texts[] = {"External wall", "?", "?", "?", "?"};
        const double doubles[] = {0.17, 20.0, 550.0, 230.0, 1.0, 0.0, 0.0, 0.0, 210.0, 0.0};
        const int integers[] = {2, 0, 1, -1, 0, 0};
        for (int k = 0; k < walls; ++k)
            data.components->Lisaa(texts, doubles, integers);
        file = folder.filePath(QStringLiteral("walls-%1-%2.ene").arg(files.size()).arg(walls)).toStdString();
        data.TallennaProjekti(file);
    }
    return file;
}
