#pragma once

#include "platform/ReportPage.h"

#include <QImage>
#include <QPointer>

#include <utility>

class KaikkiData;
class QTextEdit;

// The printout of the energy results: the heading, the result text and the chart picture.
class TQRenergiankulutus : public ReportPage {
public:
    explicit TQRenergiankulutus(QObject* owner = nullptr);

    // Prints the heading (first) and the body (second) of the caller's edits, which must live until
    // the preview closes, and the picture below them in a band 16 pixels taller than it; then takes
    // the logo of the project's printing setting.
    void Valmistele(std::pair<QTextEdit*, QTextEdit*> tekstit, const QImage& kuva, KaikkiData* data);

    ReportBand PageHeaderBand1;
    ReportControl QREotsikko;
    ReportBand ChildBand1;
    ReportControl QRShape1;
    ReportBand DetailBand1;
    ReportControl QRRichText1;
    ReportBand ChildBand3;
    ReportControl QRImage1;
    ReportBand PageFooterBand1;
    ReportControl QRShape2;
    ReportBand ChildBand2;
    ReportControl QRSysData1;
    ReportControl QRSysData2;
    ReportControl QRImage2;
};

// Created by the program's start-up (CreateReportForms, calc/ReportForms.h).
extern QPointer<TQRenergiankulutus> QRenergiankulutus;
