#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrintPreviewDialog;
class QWidget;
class ReportPage;

// What the preview adds to Qt's dialog, in the program's language; filters as the file dialog takes
// them ("Adobe PDF Files|*.pdf"), and the failed export's message with "%s" for the file.
struct ReportPreviewTexts {
    QString title;
    QString exportPdf;
    QString exportPicture;
    QString pdfFilter;
    QString pictureFilter;
    QString notWritten;
};

// Set once the language texts are read; every preview after that uses them.
void SetReportPreviewTexts(const ReportPreviewTexts& texts);

// Shows a report's preview, opened maximised, until the user closes it; printing and the exports
// (PDF, and a picture of each page where the report offers it) happen there.
void ShowReportPreview(ReportPage& report);

// Tests put a runner in place of the dialog so that nothing modal blocks; an empty runner brings
// the dialog back. Returns the runner that was in place.
using ReportPreviewRunner = std::function<void(ReportPage&)>;
ReportPreviewRunner SetReportPreviewRunner(ReportPreviewRunner runner);

// The preview dialog set to A4 portrait, with its export actions, not yet shown.
std::unique_ptr<QPrintPreviewDialog> CreateReportPreview(ReportPage& report, QWidget* parent = nullptr);
