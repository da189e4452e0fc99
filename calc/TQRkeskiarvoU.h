#pragma once

#include "platform/ReportPage.h"

#include <QPointer>

#include <utility>

class KaikkiData;
class QTextEdit;

// The printout of a heading and one body text: the component data and the ventilation results.
class TQRkeskiarvoU : public ReportPage {
public:
    explicit TQRkeskiarvoU(QObject* owner = nullptr);

    // Prints the heading (first) and the body (second) of the caller's edits, which must live until
    // the preview closes; then takes the logo of the project's printing setting.
    void Valmistele(std::pair<QTextEdit*, QTextEdit*> tekstit, KaikkiData* data);

    ReportBand PageHeaderBand1;
    ReportControl QREotsikko;
    ReportBand ChildBand2;
    ReportControl QRShape1;
    ReportBand DetailBand1;
    ReportControl QRRichText1;
    ReportBand PageFooterBand1;
    ReportControl QRShape2;
    ReportBand ChildBand3;
    ReportControl QRSysData1;
    ReportControl QRSysData2;
    ReportControl QRImage1;
};

// Created by the program's start-up (CreateReportForms, calc/ReportForms.h).
extern QPointer<TQRkeskiarvoU> QRkeskiarvoU;
