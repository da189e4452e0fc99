/*
 * Takes both separators from the QLocale built from the code, so Qt's locale data decides them.
 */
#include "platform/LanguageNumbers.h"

#include <QLocale>

NumberSeparators LanguageNumberSeparators(const std::string& language) {
    const QLocale locale(QString::fromStdString(language));
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}
