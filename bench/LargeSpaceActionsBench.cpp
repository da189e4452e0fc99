// Working in a project whose one space holds 2 000, 8 000 or 32 000 copies of a wall, each action
// timed from its command until the window is idle: switching the tree to the building view, the
// component editor confirmed without and with an edit, copying the component window's text to the
// clipboard and pasting a copied space. Targets: every action grows linearly, doubling the
// components at most x2.3 its time; a space of 16 000 components pastes in under 1 s. With
// QEX_WALLS=520833 and one action chosen by --benchmark_filter, /usr/bin/time -v gives the memory
// that action takes on a project of half a million rows (under 1.2 GB).
#include "OffscreenApplication.h"
#include "WallsProject.h"
#include "calc/TYhdKarvoForm.h"
#include "platform/ModalRun.h"
#include "ui/TMainForm.h"
#include "ui/TRakosaForm.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QThread>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <benchmark/benchmark.h>

#include <functional>

#include <memory>
#include <string>

namespace {

const QString kProgram = QStringLiteral(QEX_BIN_DIR "/qexenergy");
const std::string kModel = QEX_BIN_DIR "/detached-house.ene";
constexpr int kSizes[] = {2000, 8000, 32000};
constexpr int kClimateView = 0;
constexpr int kBuildingView = 1;

// Until nothing has happened for a while: the result texts lay out in timed chunks after a change.
// Returns the seconds from the call to the last event handled.
double Settled() {
    QAbstractEventDispatcher* dispatcher = QCoreApplication::instance()->eventDispatcher();
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 100) {
        if (dispatcher->processEvents(QEventLoop::AllEvents)) {
            last = clock.nsecsElapsed();
            quiet.restart();
        } else {
            QThread::msleep(1);
        }
    }
    return double(last) * 1e-9;
}

// The seconds from the command's start until the window is idle, the chunks of layout it left
// behind included.
double Timed(const std::function<void()>& command) {
    QElapsedTimer clock;
    clock.start();
    command();
    const double done = double(clock.nsecsElapsed()) * 1e-9;
    return done + Settled();
}

// The main window with the walls project, shown and idle.
std::unique_ptr<TMainForm> Started(benchmark::State& state) {
    const std::string& file = WallsProject(kProgram, kModel, static_cast<int>(state.range(0)));
    auto form = std::make_unique<TMainForm>(kProgram, QStringList{QString::fromStdString(file)});
    form->resize(1200, 800);
    form->show();
    Settled();
    return form;
}

void ShowView(TMainForm& form, int view) {
    form.AlkioRyhmaCB->setCurrentIndex(view);
    form.AlkioRyhmaCBChange();
}

void SelectFirst(TMainForm& form, const QString& text) {
    for (QTreeWidgetItemIterator it(form.HierarkiaPuu); *it; ++it)
        if ((*it)->text(0) == text) {
            form.HierarkiaPuu->setCurrentItem(*it);
            return;
        }
}

QString SpaceName(const TMainForm& form) {
    std::string name;
    form.Data->spaces->HaeKentta(0, 0, &name, nullptr, nullptr);
    return QString::fromStdString(name);
}

void BuildingView(benchmark::State& state) {
    const auto form = Started(state);
    for (auto _ : state) {
        ShowView(*form, kClimateView);
        Settled();
        state.SetIterationTime(Timed([&] { ShowView(*form, kBuildingView); }));
    }
}

// The component editor opened on the first wall and confirmed, after a change of its area when
// edit is true (between two areas, so that every confirmation changes the project).
void ComponentEditor(benchmark::State& state, bool edit) {
    const auto form = Started(state);
    bool other = false;
    SetModalScript([&](QDialog& dialog) {
        auto& editor = static_cast<TRakosaForm&>(dialog);
        if (edit)
            editor.Edit3->setText((other = !other) ? "20.5" : "20");
        editor.OKnappiClick();
        return dialog.result();
    });
    ShowView(*form, kBuildingView);
    for (auto _ : state) {
        SelectFirst(*form, "External wall");
        Settled();
        state.SetIterationTime(Timed([&] { form->MuutaNappiClick(); }));
    }
    SetModalScript({});
}

void EditorWithoutEdit(benchmark::State& state) {
    ComponentEditor(state, false);
}

void EditorWithEdit(benchmark::State& state) {
    ComponentEditor(state, true);
}

void CopyComponentText(benchmark::State& state) {
    const auto form = Started(state);
    for (auto _ : state)
        state.SetIterationTime(Timed([&] { form->YhdKarvoIkkuna->Kopioitekstileikepydlle1Click(); }));
}

// A fresh window for every paste, so that each one pastes into the same project.
void PasteSpace(benchmark::State& state) {
    for (auto _ : state) {
        auto form = Started(state);
        ShowView(*form, kBuildingView);
        SelectFirst(*form, SpaceName(*form));
        form->Kopioiaktiivinenosa1Click();
        Settled();
        state.SetIterationTime(Timed([&] { form->Liitkopioidutosa1Click(); }));
    }
}

// QEX_WALLS=n measures n components instead, for a look at the memory of one action on a project
// of half a million rows.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    if (const int walls = qEnvironmentVariableIntValue("QEX_WALLS"); walls > 0)
        benchmark->Arg(walls);
    else
        for (const int walls : kSizes)
            benchmark->Arg(walls);
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(BuildingView)->Apply(Sizes);
BENCHMARK(EditorWithoutEdit)->Apply(Sizes);
BENCHMARK(EditorWithEdit)->Apply(Sizes);
BENCHMARK(CopyComponentText)->Apply(Sizes);
BENCHMARK(PasteSpace)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOffscreen(argc, argv);
}
