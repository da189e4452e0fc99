/*
 * Only the first "|" splits: "a|b|c" gives the tooltip "a" and the status tip "b|c".
 */
#include "platform/Hint.h"

#include <QString>
#include <QWidget>

void SetHint(QWidget* widget, const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    widget->setToolTip(bar < 0 ? hint : hint.left(bar));
    widget->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}
