/*
 * Installs a report preview runner for as long as the object lives, then restores whichever runner
 * was set before.
 */
#pragma once

#include "platform/ReportPreview.h"

#include <utility>

// The preview replaced for one test.
class PreviewRunner {
public:
    explicit PreviewRunner(ReportPreviewRunner runner)
        : previous(SetReportPreviewRunner(std::move(runner))) {}
    ~PreviewRunner() { SetReportPreviewRunner(previous); }

private:
    ReportPreviewRunner previous;
};
