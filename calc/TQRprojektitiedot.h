#pragma once

#include "platform/ReportPage.h"

#include <QImage>
#include <QPointer>

#include <utility>

class KaikkiData;
class QTextEdit;

// The printout of the project information: the project header, the additional text and the
// project picture when there is one.
class TQRprojektitiedot : public ReportPage {
public:
    explicit TQRprojektitiedot(QObject* owner = nullptr);

    // Prints the heading (first) and the body (second) of the caller's edits, which must live until
    // the preview closes; a picture is printed below them in a band 16 pixels taller than it, and
    // without one no picture space is printed. Then takes the logo of the project's printing setting.
    void Valmistele(std::pair<QTextEdit*, QTextEdit*> tekstit, const QImage* kuva, KaikkiData* data);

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
extern QPointer<TQRprojektitiedot> QRprojektitiedot;
