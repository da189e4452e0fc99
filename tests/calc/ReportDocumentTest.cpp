// The files of a report are named after the project file and the report's subject: the print
// dialog's file, the exports offered, and the documents' titles.
#include "calc/ReportDocument.h"
#include "../PreviewRunner.h"
#include "LongNamesProject.h"
#include "calc/TQRenergiankulutus.h"
#include "calc/TQRprojektitiedot.h"
#include "platform/FileDialog.h"
#include "tests/calc/PdfTools.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace longnames;

namespace {

// Each case traces the path's shape. Characters such as / : " ? become "_". One trailing dot of
// the subject goes. Only the last extension of "Talo.v2.ene" is cut. An empty subject leaves the
// project name alone, and without a project file or data the subject is the whole path.
TEST(ReportDocument, PathFromTheProjectFileAndTheSubject) {
    // Saves the new data's project file at the given path, so the document path has a folder and a
    // name to take.
    const auto withProject = [](const std::string& file) {
        auto data = std::make_unique<KaikkiData>();
        data->projectFile->Tallenna(file);
        return data;
    };
    QTemporaryDir folder;
    const std::string house = folder.filePath("House 1.ene").toStdString();
    const QString inFolder = folder.path() + "/";
    // A raw pointer lets nullptr be a case. The unique_ptrs above own the data for as long as the
    // loop runs.
    struct Case {
        KaikkiData* data;
        QString subject;
        QString path;
    };
    const auto project = withProject(house);
    const auto noFile = std::make_unique<KaikkiData>();
    const auto dotted = withProject(folder.filePath("Talo.v2.ene").toStdString());
    for (const Case& c : std::vector<Case>{
             {project.get(), "Living area, Heat losses", inFolder + "House 1 - Living area, Heat losses"},
             {project.get(), "Heat / cold: \"a\"?", inFolder + "House 1 - Heat _ cold_ _a__"},
             {project.get(), "", inFolder + "House 1"},
             {dotted.get(), "Devices.", inFolder + "Talo.v2 - Devices"},
             {noFile.get(), "Living area, Heat losses", "Living area, Heat losses"},
             {nullptr, "Project information", "Project information"},
         }) {
        // Failures are labelled by the subject, since several cases share one project.
        SCOPED_TRACE(c.subject.toStdString());
        EXPECT_EQ(ReportDocumentPath(c.data, c.subject), c.path);
    }
}

// The energy report of a saved project: the print dialog's file and both exports offer
// "<project> - <space>, <subject>", and the PDF and the SVG carry it as their title.
TEST(ReportDocument, EnergyReportNamedAfterProjectAndSubject) {
    QTemporaryDir folder;
    OwnReport<TQRenergiankulutus> energy(QRenergiankulutus);
    KaikkiData data;
    const auto window = EnergyWindow(data, "en", 1);
    // The project must be saved, with result 0, before the click, so the report's name can come
    // from its file.
    ASSERT_EQ(data.TallennaProjekti(folder.filePath("House 1.ene").toStdString()), 0);
    window->CBmitatark->setCurrentIndex(3);
    window->CBmitatarkChange();
    // Built from the two combo boxes' current texts, in the shape the comment above gives.
    const QString title =
        "House 1 - " + window->CBmitkatilat->currentText() + ", " + window->CBmitatark->currentText();

    std::vector<QString> offered;
    // The script stands in for the file dialog. It records the file offered and returns it
    // unchanged, so each export writes exactly there; the script it replaces is kept to restore.
    const FileDialogScript previousScript = SetFileDialogScript([&](const FileDialogCall& call) {
        offered.push_back(call.folder);
        return call.folder;
    });
    {
        // While the runner is in scope, the report previewed by the click comes to this callback.
        // The callback builds the real dialog, checks the printer's document name and triggers
        // both exports by their object names.
        PreviewRunner runner([&](ReportPage& report) {
            const auto dialog = CreateReportPreview(report);
            EXPECT_EQ(dialog->printer()->docName(), title);
            for (const char* action : {"exportPdf", "exportPicture"}) {
                QAction* export_ = dialog->findChild<QAction*>(action);
                ASSERT_NE(export_, nullptr) << action;
                export_->trigger();
            }
        });
        window->Tulostalaskelmat1Click();
    }
    // Restored after the runner's scope, so later tests get the file dialog as before.
    SetFileDialogScript(previousScript);

    const QString path = folder.filePath(title);
    // The PDF is offered first, then the SVG, both as the title beside the project with its
    // extension.
    ASSERT_EQ(offered, (std::vector<QString>{path + ".pdf", path + ".svg"}));
    // The PDF info carries the name on its Title line; the SVG carries it in a title element.
    EXPECT_NE(pdftools::Info((path + ".pdf").toStdString()).find("Title:           " + title.toStdString()),
              std::string::npos);
    QFile svg(path + ".svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains(("<title>" + title + "</title>").toUtf8()));
}

// The project information report takes its window's caption as its subject.
TEST(ReportDocument, ProjectInformationNamedAfterTheProject) {
    QTemporaryDir folder;
    KaikkiData data;
    LoadLanguage(data, "en");
    ASSERT_EQ(data.TallennaProjekti(folder.filePath("House 1.ene").toStdString()), 0);
    QTextEdit heading;
    QTextEdit body;
    TQRprojektitiedot report;
    // Prepared with no picture. The documentPath has no extension and lies beside the project,
    // while DocumentTitle is the same name without the folder.
    report.Valmistele({&heading, &body}, nullptr, &data);
    EXPECT_EQ(report.documentPath,
              folder.filePath("House 1 - " + QString::fromStdString(data.texts->HaeTeksti(241, 1))));
    EXPECT_EQ(report.DocumentTitle(), "House 1 - " + QString::fromStdString(data.texts->HaeTeksti(241, 1)));
}

// The print dialog's file for printing to a file and the files both exports offer are one: beside
// the project, or in the home folder while the project has no file; the printer keeps the output
// the dialog would have anyway.
TEST(ReportDocument, PrintDialogAndExportsOfferOneFile) {
    QTemporaryDir folder;
    // Opens a print dialog on the printer and reads its child line edit named "filename". If that
    // child is missing, it records a failure and gives an empty string.
    const auto printFile = [](QPrinter* printer) {
        QPrintDialog dialog(printer);
        const auto* file = dialog.findChild<QLineEdit*>("filename");
        EXPECT_NE(file, nullptr);
        return file ? file->text() : QString();
    };
    // A fresh printer gives the output format to compare against after the exports.
    QPrinter plain;
    // Saved, documentPath already lies beside the project. Unsaved, it is a bare name, which the
    // dialogs are expected to place in the home folder.
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved);
        KaikkiData data;
        LoadLanguage(data, "en");
        if (saved) {
            ASSERT_EQ(data.TallennaProjekti(folder.filePath("House 1.ene").toStdString()), 0);
        }
        QTextEdit heading;
        QTextEdit body;
        TQRprojektitiedot report;
        report.Valmistele({&heading, &body}, nullptr, &data);
        // Turned on so this form's dialog has the exportPicture action, which the project form
        // lacks otherwise.
        report.pictureExport = true;
        const QString file = saved ? report.documentPath : QDir::home().filePath(report.documentPath);

        std::vector<std::string> offered;
        // Returns an empty name, so no file is chosen and nothing is written; only the offered
        // files are recorded.
        const FileDialogScript previousScript = SetFileDialogScript([&](const FileDialogCall& call) {
            offered.push_back(call.folder.toStdString());
            return QString();
        });
        const auto preview = CreateReportPreview(report);
        for (const char* action : {"exportPdf", "exportPicture"})
            preview->findChild<QAction*>(action)->trigger();
        SetFileDialogScript(previousScript);

        EXPECT_EQ(offered,
                  (std::vector<std::string>{(file + ".pdf").toStdString(), (file + ".svg").toStdString()}));
        // The exports must leave the printer in the format a plain printer has, not in PDF.
        EXPECT_EQ(preview->printer()->outputFormat(), plain.outputFormat());
        // Printing to a file offers the same .pdf name as the PDF export.
        EXPECT_EQ(printFile(preview->printer()).toStdString(), (file + ".pdf").toStdString());
    }
}

} // namespace
