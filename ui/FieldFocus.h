#pragma once

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

// Gives a dialog's focus back to its field once one of its push buttons has done its work and the
// dialog is still open. A button that opened a file dialog, a document, a program or another dialog
// would otherwise keep the focus, and Return, which presses the focused button, would open it again.
class FieldFocus : public QObject {
    Q_OBJECT

public:
    // Watches the dialog's push buttons (once) and starts it afresh at the field: the field takes the
    // focus now, and whenever the field that had it last can no longer take it.
    static void Start(QWidget* dialog, QWidget* first);

private:
    explicit FieldFocus(QWidget* dialog);

    void Remember(QWidget* now);
    void GiveBack(QPushButton* button);

    QWidget* dialog;
    QPointer<QWidget> first;
    QPointer<QWidget> last;
};
