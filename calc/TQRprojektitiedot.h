#pragma once

#include "calc/TextPictureReport.h"

#include <QImage>
#include <QPointer>

#include <utility>

// The printout of the project information: the project header, the additional text and the
// project picture when there is one.
class TQRprojektitiedot : public TextPictureReport {
public:
    explicit TQRprojektitiedot(QObject* owner = nullptr);

    // Prints the heading (first) and the body (second) of the caller's edits, which must live until
    // the preview closes; a picture is printed below them in a band 16 pixels taller than it, and
    // without one no picture space is printed. Then takes the logo of the project's printing setting
    // and names the report's files after the project and its information.
    void Valmistele(std::pair<QTextEdit*, QTextEdit*> tekstit, const QImage* kuva, KaikkiData* data);
};

// Created by the program's start-up (CreateReportForms, calc/ReportForms.h).
extern QPointer<TQRprojektitiedot> QRprojektitiedot;
