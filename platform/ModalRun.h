#pragma once

#include <functional>

class QDialog;

// Runs a dialog modally and returns its result (QDialog::Accepted or Rejected). Every editor and
// dialog of the program is run through here.
int RunModal(QDialog& dialog);

// Tests put a script in place of the modal loop: the dialog is shown (so its show handler fills
// it), the script receives it, fills its controls, calls its OK or cancel handler and returns the
// result; the dialog is hidden afterwards. Dialogs opened inside the script come back to it, so
// nesting works. An empty script brings the modal loop back. Returns the script that was in place.
using ModalScript = std::function<int(QDialog&)>;
ModalScript SetModalScript(ModalScript script);

// Marks a modal run (an editor, a dialog, a message box, a file dialog, a preview) for as long as it
// lives, scripted or not.
class ModalRunScope {
public:
    ModalRunScope();
    ~ModalRunScope();
    ModalRunScope(const ModalRunScope&) = delete;
    ModalRunScope& operator=(const ModalRunScope&) = delete;
};

// Runs the action at once when no modal run is active; otherwise from the event loop as soon as the
// last one has ended, so that nothing is pulled from under an open dialog.
void WhenNoModalRun(std::function<void()> action);
