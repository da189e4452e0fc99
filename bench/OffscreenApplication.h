#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

#include <clocale>

// The application of a benchmark that creates windows: Qt's offscreen platform, quiet about the
// size hints it cannot pass on at every show, and the C numeric locale.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv) : application(argc, argv) {
        std::setlocale(LC_NUMERIC, "C");
    }

private:
    static QtMessageHandler& StandardMessages() {
        static QtMessageHandler standard = nullptr;
        return standard;
    }

    static void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (StandardMessages() && !message.contains("propagateSizeHints"))
            StandardMessages()(type, context, message);
    }

    // Before the application: the platform is chosen when it is created.
    static bool Prepare() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        StandardMessages() = qInstallMessageHandler(QuietOffscreen);
        return true;
    }

    bool prepared = Prepare();
    QApplication application;
};

// The main of a benchmark program that creates windows.
inline int RunBenchmarksOffscreen(int argc, char** argv) {
    OffscreenApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
