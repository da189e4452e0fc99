// The program entry: the application, the main window and the report forms, and the message loop.
#include "calc/ReportForms.h"
#include "data/FileOpenError.h"
#include "data/KaikkiData.h"
#include "platform/MessageBox.h"
#include "platform/TerminationRequest.h"
#include "ui/ProgramLanguage.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <iostream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The application's title; not its display name, which Qt would append to every window title.
    QApplication::setApplicationName("QEXENERGY 1.2");
    QApplication::setApplicationVersion("1.2");
    // Qt's buttons and dialogs speak the language of the program's texts, not the user's locale.
    // Without its translation they stay in English, which only matters in another language.
    if (!InstallQtTranslation(application, BuildLanguage()) && BuildLanguage() != "en")
        std::cerr << "qexenergy: Qt's translation " << QtTranslationFile(BuildLanguage()).toStdString()
                  << " could not be loaded; Qt's own buttons and dialogs stay in English\n";
    // Report dates read as the program's language writes them; the English build keeps Qt's
    // neutral form, which names the month.
    if (BuildLanguage() != "en")
        QLocale::setDefault(QLocale(BuildLanguage()));
    // Numbers in files and results never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    // A request to terminate closes the main window as its close button does, once no box or
    // dialog is open.
    HandleTerminationRequests([] {
        if (MainForm)
            MainForm->close();
    });

    try {
        TMainForm mainForm(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
        MainForm = &mainForm;
        CreateReportForms(&application);
        SetPreviewTexts(*mainForm.Data->texts);
        mainForm.showMaximized();
        QApplication::exec();
        MainForm = nullptr;
    } catch (const FileOpenError& error) {
        MainForm = nullptr;
        ShowMessageBox(nullptr, QString::fromStdString(error.what()), QApplication::applicationName(), 16);
    }
    return 0;
}
