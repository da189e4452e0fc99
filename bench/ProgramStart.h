#pragma once

#include "calc/ReportForms.h"
#include "ui/TMainForm.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

// The program from its entry to the first window shown and painted, with a project file on its
// command line, once per iteration.
inline void StartProgram(benchmark::State& state, const QString& program, const QString& project) {
    for (auto _ : state) {
        QObject application;
        auto mainForm = std::make_unique<TMainForm>(program, QStringList{project});
        CreateReportForms(&application);
        mainForm->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        mainForm.reset();
        state.ResumeTiming();
    }
}
