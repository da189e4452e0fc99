#include "platform/MessageBox.h"

#include "platform/ModalRun.h"

#include <QMessageBox>

namespace {

MessageBoxScript& Script() {
    static MessageBoxScript script;
    return script;
}

QMessageBox::Icon IconOf(int flags) {
    switch (flags & 0xF0) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(int flags) {
    switch (flags & 0x0F) {
    case 3:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case 4:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

int AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    case QMessageBox::Cancel:
        return AnswerCancel;
    default:
        return AnswerOk;
    }
}

} // namespace

MessageBoxScript SetMessageBoxScript(MessageBoxScript script) {
    std::swap(Script(), script);
    return script;
}

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags) {
    const ModalRunScope scope;
    if (Script())
        return Script()({text, caption, flags});
    QMessageBox box(IconOf(flags), caption, text, ButtonsOf(flags), owner);
    // A closed box (Escape or the close button) answers as its safest button does.
    if ((flags & 0x0F) == 3)
        box.setEscapeButton(QMessageBox::Cancel);
    else if ((flags & 0x0F) == 4)
        box.setEscapeButton(QMessageBox::No);
    return AnswerOf(box.exec());
}
