// The program entry: the application, the main window and the report forms, and the message loop.
#include "calc/ReportForms.h"
#include "data/FileOpenError.h"
#include "platform/MessageBox.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QSocketNotifier>

#include <clocale>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int terminateSockets[2] = {-1, -1};

void OnTerminate(int) {
    const char signalled = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminateSockets[0], &signalled, 1);
}

// A request to terminate (the session ending, kill) closes the main window as its close button
// does; the handler only passes the request on to the message loop.
void CloseOnTerminate() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminateSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(terminateSockets[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char signalled = 0;
        [[maybe_unused]] const ssize_t read = ::read(terminateSockets[1], &signalled, 1);
        if (MainForm)
            MainForm->close();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The application's title; not its display name, which Qt would append to every window title.
    QApplication::setApplicationName("QEXENERGY 1.2");
    QApplication::setApplicationVersion("1.2");
    // Numbers in files and results never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    CloseOnTerminate();

    try {
        TMainForm mainForm(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        MainForm = &mainForm;
        CreateReportForms(&application);
        mainForm.showMaximized();
        QApplication::exec();
        MainForm = nullptr;
    } catch (const FileOpenError& error) {
        MainForm = nullptr;
        ShowMessageBox(nullptr, QString::fromStdString(error.what()), QApplication::applicationName(), 16);
    }
    return 0;
}
