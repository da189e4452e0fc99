#pragma once

#include "calc/TextPictureReport.h"

#include <QImage>
#include <QPointer>

#include <utility>
#include <vector>

// The printout of the energy results: the heading, the result text and the chart picture.
class TQRenergiankulutus : public TextPictureReport {
public:
    explicit TQRenergiankulutus(QObject* owner = nullptr);

    // Prints the heading (first) and the body (second) of the caller's edits, which must live until
    // the preview closes, and the picture below them in a band 16 pixels taller than it, going on
    // onto the next pages at the rows `katkot` (its legend's rows) where it is taller than the rest
    // of the page; then takes the logo of the project's printing setting.
    void Valmistele(std::pair<QTextEdit*, QTextEdit*> tekstit, const QImage& kuva, KaikkiData* data,
                    const std::vector<int>& katkot = {});
};

// Created by the program's start-up (CreateReportForms, calc/ReportForms.h).
extern QPointer<TQRenergiankulutus> QRenergiankulutus;
