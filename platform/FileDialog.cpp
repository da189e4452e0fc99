/*
 * Runs one modal file dialog inside a ModalRunScope, or hands the call to a test script when one
 * is set, after turning the program's filter pairs into Qt's filter string.
 */
#include "platform/FileDialog.h"

#include "platform/ModalRun.h"

#include <QFileDialog>
#include <QStringList>

namespace {

FileDialogScript& Script() {
    // Built on first use and shared by both functions below.
    static FileDialogScript script;
    return script;
}

} // namespace

FileDialogScript SetFileDialogScript(FileDialogScript script) {
    // The swap hands back the old script, so a test can put it back when done.
    std::swap(Script(), script);
    return script;
}

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Only whole pairs count: a last description without patterns is dropped.
    // "Projects|*.ene;*.bak" gives "Projects (*.ene *.bak)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ').trimmed();
        const QString shown = "(" + patterns + ")";
        const QString written = "(" + parts[i + 1].trimmed() + ")";
        // Qt reads the patterns from the last brackets, so a description that already shows them
        // shows them once, in Qt's form.
        if (description.endsWith(shown))
            filters << description;
        else if (description.endsWith(written))
            filters << description.chopped(written.size()) + shown;
        else
            filters << description + " " + shown;
    }
    return filters.join(";;");
}

QString RunFileDialog(QWidget* owner, const FileDialogCall& call) {
    const ModalRunScope scope;
    if (Script())
        return Script()(call);
    QFileDialog dialog(owner, call.title, call.folder, QtFileFilter(call.filter));
    // Only Save accepts a new name; Open and Picture both require an existing file.
    if (call.kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setDefaultSuffix(call.defaultSuffix);
    // Cancelling, or accepting with nothing chosen, gives the empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
