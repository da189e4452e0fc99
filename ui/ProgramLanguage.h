#pragma once

#include <QString>

class KieliSanasto;
class QCoreApplication;
class QTranslator;

// The language of the language set the build put beside the program ("en", "fi").
QString BuildLanguage();

// The file of Qt's own translation for the language, in Qt's translations folder.
QString QtTranslationFile(const QString& language);

// Loads Qt's own translation for the language from its file.
bool LoadQtTranslation(QTranslator& translator, const QString& language);

// Installs Qt's own translation for the language (standard buttons, file, print and preview
// dialogs) into the application, which owns it. False when Qt has none for it; Qt's texts then stay
// as Qt wrote them.
bool InstallQtTranslation(QCoreApplication& application, const QString& language);

// Gives the report preview its texts from the language set.
void SetPreviewTexts(const KieliSanasto& texts);
