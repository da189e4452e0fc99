// One refresh of the energy results window for every subject and both chart kinds, on a small
// project (5 heated spaces, 100 components, 12 monthly periods) and on a large one (20 heated and 5
// unheated spaces, 1 000 components, 50 ventilation records, 200 devices, 3 temperature groups and
// 2 radiation groups over 366 daily periods). The large project is also run with its components
// doubled and with its periods doubled; the ratios printed at the end show how a refresh scales.
#include "GeneratedProject.h"
#include "OffscreenApplication.h"
#include "calc/TEnerKulForm.h"
#include "data/KaikkiData.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace GeneratedProject;

// Built once per size: a large project takes a while to build.
KaikkiData& Project(const ProjectSize& size) {
    static std::map<std::string, std::unique_ptr<KaikkiData>> projects;
    auto& project = projects[size.name];
    if (!project) {
        project = std::make_unique<KaikkiData>();
        Fill(*project, size);
    }
    return *project;
}

// The argument is the position in the subject list, 0 to 12.
void Refresh(benchmark::State& state, const ProjectSize* size, int chartKind) {
    KaikkiData& data = Project(*size);
    TEnerKulForm form(nullptr, &data);
    form.show();
    form.Paivita(&data);
    form.CBmitatark->setCurrentIndex(static_cast<int>(state.range(0)));
    form.CBmitatarkChange();
    if (chartKind == 1)
        form.SBPiirasClick();
    for (auto _ : state)
        form.Paivita(&data);
}

std::string BenchmarkName(const ProjectSize& size, int chartKind) {
    return std::string("Refresh/") + size.name + (chartKind == 1 ? "/groups" : "/periods");
}

void RegisterAll() {
    for (const ProjectSize* size : {&kSmall, &kLarge, &kLargeComponents, &kLargePeriods})
        for (const int chartKind : {1, 2})
            benchmark::RegisterBenchmark(BenchmarkName(*size, chartKind).c_str(), Refresh, size, chartKind)
                ->DenseRange(0, 12)
                ->Unit(benchmark::kMillisecond);
}

// Keeps the processor time per refresh of every run for the ratios: it varies less than the
// elapsed time on a busy machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds[run.benchmark_name()] =
                    run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }

    void PrintRatios() const {
        std::printf("\nProcessor time per refresh of the large project, and its ratio with the components\n"
                    "or the periods doubled (subject list position, chart kind)\n");
        std::printf("%-10s %-8s %12s %12s %12s\n", "position", "kind", "large ms", "2x comps", "2x periods");
        double large = 0.0;
        double components = 0.0;
        double periods = 0.0;
        for (const int chartKind : {1, 2}) {
            for (int position = 0; position <= 12; ++position) {
                const std::string suffix = "/" + std::to_string(position);
                const auto time = [&](const ProjectSize& size) {
                    const auto found = seconds.find(BenchmarkName(size, chartKind) + suffix);
                    return found == seconds.end() ? 0.0 : found->second;
                };
                if (time(kLarge) <= 0.0)
                    continue;
                large += time(kLarge);
                components += time(kLargeComponents);
                periods += time(kLargePeriods);
                std::printf("%-10d %-8s %12.3f %12.2f %12.2f\n", position,
                            chartKind == 1 ? "groups" : "periods", time(kLarge) * 1e3,
                            time(kLargeComponents) / time(kLarge), time(kLargePeriods) / time(kLarge));
            }
        }
        if (large > 0.0)
            std::printf("%-19s %12.3f %12.2f %12.2f\n", "all", large * 1e3, components / large,
                        periods / large);
    }

private:
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv) {
    OffscreenApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RegisterAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
