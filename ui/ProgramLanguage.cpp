/*
 * Finds the build's language, loads Qt's own translation for a language from Qt's translations
 * folder, and hands the report preview its texts from the program's language set.
 */
#include "ui/ProgramLanguage.h"

#include "platform/ReportPreview.h"
#include "ui/UiText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString BuildLanguage() {
    // The build must define QEX_BUILD_LANGUAGE as a string literal.
    return QStringLiteral(QEX_BUILD_LANGUAGE);
}

QString QtTranslationFile(const QString& language) {
    // The language "fi" gives "qtbase_fi.qm" in Qt's translations folder.
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + language + ".qm";
}

bool LoadQtTranslation(QTranslator& translator, const QString& language) {
    return translator.load(QtTranslationFile(language));
}

bool InstallQtTranslation(QCoreApplication& application, const QString& language) {
    // The application owns the translator; when loading fails it is deleted at once, so nothing
    // empty is installed.
    auto* translator = new QTranslator(&application);
    if (!LoadQtTranslation(*translator, language)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void SetPreviewTexts(const KieliSanasto& texts) {
    // Six preview texts, entries 22 to 26 of group 33 and then entry 19.
    SetReportPreviewTexts({UiText(texts, 33, 22), UiText(texts, 33, 23), UiText(texts, 33, 24),
                           UiText(texts, 33, 25), UiText(texts, 33, 26), UiText(texts, 33, 19)});
}
