#pragma once

#include <functional>
#include <memory>

class QPrintPreviewDialog;
class QWidget;
class ReportPage;

// Shows a report's preview, opened maximised, until the user closes it; printing and the exports
// (PDF, and a picture of each page where the report offers it) happen there.
void ShowReportPreview(ReportPage& report);

// Tests put a runner in place of the dialog so that nothing modal blocks; an empty runner brings
// the dialog back. Returns the runner that was in place.
using ReportPreviewRunner = std::function<void(ReportPage&)>;
ReportPreviewRunner SetReportPreviewRunner(ReportPreviewRunner runner);

// The preview dialog set to A4 portrait, with its export actions, not yet shown.
std::unique_ptr<QPrintPreviewDialog> CreateReportPreview(ReportPage& report, QWidget* parent = nullptr);
