#include "ui/FieldFocus.h"

#include <QApplication>
#include <QPushButton>

namespace {

bool CanTakeFocus(const QWidget* field) {
    return field != nullptr && field->isVisible() && field->isEnabled() &&
           (field->focusPolicy() & Qt::TabFocus) && qobject_cast<const QPushButton*>(field) == nullptr;
}

// The first field in the dialog's Tab order that can take the focus, or null.
QWidget* FirstField(QWidget* dialog) {
    for (QWidget* widget = dialog->nextInFocusChain(); widget != dialog; widget = widget->nextInFocusChain())
        if (widget->window() == dialog && CanTakeFocus(widget))
            return widget;
    return nullptr;
}

} // namespace

FieldFocus::FieldFocus(QWidget* dialog) : QObject(dialog), dialog(dialog) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Remember(now); });
    // Connected after the dialog's own handlers, so this runs once the button's work is done.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->window() == dialog)
            connect(button, &QPushButton::clicked, this, [this, button] { GiveBack(button); });
}

void FieldFocus::Start(QWidget* dialog, QWidget* first) {
    auto* watcher = dialog->findChild<FieldFocus*>(QString(), Qt::FindDirectChildrenOnly);
    if (watcher == nullptr)
        watcher = new FieldFocus(dialog);
    watcher->first = first;
    watcher->last = first;
    first->setFocus(Qt::OtherFocusReason);
}

void FieldFocus::Remember(QWidget* now) {
    if (now != nullptr && now->window() == dialog && qobject_cast<QPushButton*>(now) == nullptr)
        last = now;
}

void FieldFocus::GiveBack(QPushButton* button) {
    // A closed dialog, or a handler that put the focus somewhere itself, is left as it is. The
    // dialog's focus widget counts, not the application's: a nested dialog may just have closed and
    // the window system not yet given the focus back.
    if (!dialog->isVisible() || dialog->focusWidget() != button)
        return;
    QWidget* field = CanTakeFocus(last)    ? last.data()
                     : CanTakeFocus(first) ? first.data()
                                           : FirstField(dialog);
    if (field != nullptr)
        field->setFocus(Qt::OtherFocusReason);
}
