#pragma once

#include "platform/ReportPage.h"

#include <array>
#include <utility>
#include <vector>

class KaikkiData;
class QImage;
class QTextEdit;

// The printout layout of a heading, a body text and a picture below them, with the date, the page
// number and the logo in the footer.
class TextPictureReport : public ReportPage {
public:
    // Tab stops of the project's own texts (its header and its additional text), points: where they
    // are edited and where they are printed.
    static constexpr std::array<double, 5> kProjectTextStops = {100, 175, 225, 300, 375};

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

protected:
    // The logo's left edge and width, mm.
    TextPictureReport(QObject* owner, double logoVasen, double logonLeveys);

    // Prints the heading (first) and the body (second) of the caller's edits, which must live until
    // the preview closes; a picture is printed below them in a band 16 pixels taller than it, and
    // without one no picture space is printed. A picture taller than the rest of the page goes on
    // onto the next pages at the rows `katkot`, or without them moves whole onto a new page. Then
    // takes the logo of the project's printing setting.
    void prepare(std::pair<QTextEdit*, QTextEdit*> tekstit, const QImage* kuva,
                 const std::vector<int>& katkot, KaikkiData* data);
};
