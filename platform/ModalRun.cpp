#include "platform/ModalRun.h"

#include "platform/BusyCursor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <utility>
#include <vector>

namespace {

ModalScript& Script() {
    static ModalScript script;
    return script;
}

int modalRuns = 0;

std::vector<std::function<void()>>& Waiting() {
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

void RunWaiting() {
    // A run that began before the event loop came here calls again when it ends.
    if (modalRuns > 0)
        return;
    for (const auto& action : std::exchange(Waiting(), {}))
        action();
}

} // namespace

ModalScript SetModalScript(ModalScript script) {
    std::swap(Script(), script);
    return script;
}

int RunModal(QDialog& dialog) {
    const ModalRunScope scope;
    if (!Script())
        return dialog.exec();
    // Held by value: the script may replace the one in place while it runs.
    const ModalScript script = Script();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    const int result = script(dialog);
    dialog.hide();
    return result;
}

ModalRunScope::ModalRunScope() {
    ++modalRuns;
    BusyCursor::Suspend();
}

ModalRunScope::~ModalRunScope() {
    BusyCursor::Resume();
    // The caller of the run finishes first: what waited runs from the event loop.
    if (--modalRuns == 0 && !Waiting().empty())
        QTimer::singleShot(0, QCoreApplication::instance(), RunWaiting);
}

void WhenNoModalRun(std::function<void()> action) {
    if (modalRuns == 0)
        action();
    else
        Waiting().push_back(std::move(action));
}
