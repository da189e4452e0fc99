#pragma once

#include "data/KieliSanasto.h"

#include <QString>

// An interface text (group, row) as the widgets take it.
inline QString UiText(const KieliSanasto& texts, int group, int row) {
    return QString::fromStdString(texts.HaeTeksti(group, row));
}

// An interface text whose "%s" is replaced by the value (the texts this program adds name a file
// or a reason that way).
inline QString UiText(const KieliSanasto& texts, int group, int row, const QString& value) {
    return UiText(texts, group, row).replace(QStringLiteral("%s"), value);
}
