#include "platform/ReportPreview.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalRun.h"
#include "platform/ReportPage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace {

ReportPreviewRunner& Runner() {
    static ReportPreviewRunner runner;
    return runner;
}

ReportPreviewTexts& Texts() {
    static ReportPreviewTexts texts;
    return texts;
}

// Asks for a file name, offering the report's own (the dialog adds the extension to a name typed
// without one), and writes the export there.
void Export(QWidget* parent, const QString& title, const QString& filter, const QString& offered,
            const QString& suffix, const std::function<bool(const QString&)>& write) {
    const QString name = RunFileDialog(parent, {FileDialogKind::Save, title, filter, offered, suffix});
    if (name.isEmpty())
        return;
    if (!write(name))
        ShowMessageBox(parent, QString(Texts().notWritten).replace(QStringLiteral("%s"), name), title, 48);
}

// The report's file with its extension: beside the project, or in the home folder while the
// project has no file (a bare name would land in whatever folder the program was started in).
QString Offered(const ReportPage& report, const QString& suffix) {
    if (report.documentPath.isEmpty())
        return QString();
    const QString file = report.documentPath + "." + suffix;
    return QFileInfo(file).fileName() == file ? QDir::home().filePath(file) : file;
}

} // namespace

void SetReportPreviewTexts(const ReportPreviewTexts& texts) {
    Texts() = texts;
}

ReportPreviewRunner SetReportPreviewRunner(ReportPreviewRunner runner) {
    std::swap(Runner(), runner);
    return runner;
}

std::unique_ptr<QPrintPreviewDialog> CreateReportPreview(ReportPage& report, QWidget* parent) {
    auto dialog = std::make_unique<QPrintPreviewDialog>(parent);
    const ReportPreviewTexts& texts = Texts();
    dialog->setWindowTitle(texts.title);
    QPrinter* printer = dialog->printer();
    printer->setFullPage(true);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                       QPageLayout::Millimeter));
    printer->setCopyCount(1);
    printer->setDuplex(QPrinter::DuplexNone);
    // The print dialog makes its file name for printing to a file from this, and the printer's
    // queue shows it.
    printer->setDocName(report.DocumentTitle());
    // Printing to a file offers the same file as the PDF export. The file name would switch the
    // printer to PDF, so it keeps the output it had.
    if (const QString offered = Offered(report, "pdf"); !offered.isEmpty()) {
        const QPrinter::OutputFormat output = printer->outputFormat();
        printer->setOutputFileName(QFileInfo(offered).absoluteFilePath());
        printer->setOutputFormat(output);
    }
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested,
                     [&report](QPrinter* device) { report.Print(*device); });

    QWidget* window = dialog.get();
    QToolBar* tools = dialog->findChild<QToolBar*>();
    tools->addSeparator();
    QAction* pdf = tools->addAction(texts.exportPdf);
    pdf->setObjectName("exportPdf");
    QObject::connect(pdf, &QAction::triggered, window, [window, &report, texts] {
        Export(window, texts.exportPdf, texts.pdfFilter, Offered(report, "pdf"), "pdf",
               [&report](const QString& name) { return report.ExportPdf(name); });
    });
    if (report.pictureExport) {
        QAction* picture = tools->addAction(texts.exportPicture);
        picture->setObjectName("exportPicture");
        QObject::connect(picture, &QAction::triggered, window, [window, &report, texts] {
            Export(window, texts.exportPicture, texts.pictureFilter, Offered(report, "svg"), "svg",
                   [&report](const QString& name) { return report.ExportPicture(name); });
        });
    }
    return dialog;
}

void ShowReportPreview(ReportPage& report) {
    const ModalRunScope scope;
    if (Runner()) {
        Runner()(report);
        return;
    }
    const auto dialog = CreateReportPreview(report);
    dialog->setWindowState(Qt::WindowMaximized);
    dialog->exec();
}
