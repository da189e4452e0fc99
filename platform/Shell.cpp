/*
 * Opening documents and starting programs go either to a replacement function installed by tests
 * or to the desktop and process services; status messages go to the first main window found. Each
 * replacement sits in a function-local static, and a swap hands back the previous one so that a
 * test can put it back.
 */
#include "platform/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QStatusBar>
#include <QUrl>

namespace {

DocumentOpener& Opener() {
    static DocumentOpener opener;
    return opener;
}

ProgramStarter& Starter() {
    static ProgramStarter starter;
    return starter;
}

} // namespace

DocumentOpener SetDocumentOpener(DocumentOpener opener) {
    std::swap(Opener(), opener);
    return opener;
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
    std::swap(Starter(), starter);
    return starter;
}

bool OpenDocument(const QString& path) {
    if (Opener())
        return Opener()(path);
    // A missing path or a folder returns false here, without asking the desktop for a viewer.
    if (!QFileInfo(path).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool StartProgram(const QString& program, const QStringList& arguments) {
    if (Starter())
        return Starter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void ShowStatusMessage(const QString& message) {
    constexpr int shownMs = 8000;
    // Only the first main window among the top-level widgets gets the message; with none, it is
    // dropped, and otherwise it clears after eight seconds.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            main->statusBar()->showMessage(message, shownMs);
            return;
        }
    }
}
