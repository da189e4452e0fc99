#include "platform/ModalRun.h"

#include <QDialog>

namespace {

ModalScript& Script() {
    static ModalScript script;
    return script;
}

} // namespace

ModalScript SetModalScript(ModalScript script) {
    std::swap(Script(), script);
    return script;
}

int RunModal(QDialog& dialog) {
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
