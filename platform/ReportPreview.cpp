#include "platform/ReportPreview.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalRun.h"
#include "platform/ReportPage.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsView>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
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

// Records the pages again whenever the view shows them at another scale than they were recorded
// for, so that the report reduces its pictures to the screen's pixels. Every zoom, fit and move to
// another screen repaints the view, and so passes here; the recording waits until the paint is done.
class ScreenScaleWatch : public QObject {
public:
    ScreenScaleWatch(QPrintPreviewWidget& preview, QGraphicsView& view, QPrinter& printer, ReportPage& report)
        : QObject(&view), preview(preview), view(view), printer(printer), report(report) {
        view.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !pending && report.screenScale != scale()) {
            pending = true;
            QMetaObject::invokeMethod(this, &ScreenScaleWatch::record, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The view's scale goes from the printer's pixels to the screen's; the report draws 96 per inch.
    double scale() const {
        return view.transform().m11() * printer.logicalDpiY() / ReportPage::kDotsPerInch *
               view.viewport()->devicePixelRatioF();
    }

    // Only a recording whose pictures differ is worth the wait of a long report.
    void record() {
        pending = false;
        const double now = scale();
        if (report.screenScale == now)
            return;
        const bool redraw = report.ReducesPicturesAt(now) ||
                            (report.screenScale && report.ReducesPicturesAt(*report.screenScale));
        report.screenScale = now;
        if (redraw)
            preview.updatePreview();
    }

    QPrintPreviewWidget& preview;
    QGraphicsView& view;
    QPrinter& printer;
    ReportPage& report;
    bool pending = false;
};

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
    report.screenScale.reset();
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    new ScreenScaleWatch(*preview, *preview->findChild<QGraphicsView*>(), *printer, report);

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
