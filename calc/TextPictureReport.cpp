/*
 * Shared layout of the text-and-picture printouts. The constructor places every band and control
 * and leaves only the logo's left edge and width to the subclass. prepare fills the heading and
 * body from the caller's edits, sizes the picture band or disables it, and loads the project's
 * logo.
 */
#include "calc/TextPictureReport.h"

#include "calc/ReportLogo.h"

#include <algorithm>
#include <cmath>

namespace {

// The picture's design height, mm.
constexpr double kPictureHeight = 105.8;

} // namespace

TextPictureReport::TextPictureReport(QObject* owner, double logoVasen, double logonLeveys)
    : ReportPage(owner), QREotsikko(RichTextControl(2.1, 2.1, 175.9, 17.2)),
      QRShape1(LineControl(0.0, 0.0, 179.1)), QRRichText1(RichTextControl(2.1, 2.1, 174.9, 6.6)),
      QRImage1(PictureControl(2.1, 2.1, 175.9, kPictureHeight, false)),
      QRShape2(LineControl(0.0, 1.1, 179.1)), QRSysData1(DateTimeControl(2.1, 3.2, 10)),
      QRSysData2(PageNumberControl(166.2, 3.2, 10)),
      QRImage2(PictureControl(logoVasen, 1.1, logonLeveys, 9.3, true)) {
    PageHeaderBand1 = {20.1, true, {&QREotsikko}};
    ChildBand1 = {1.9, true, {&QRShape1}};
    DetailBand1 = {10.6, true, {&QRRichText1}};
    ChildBand3 = {16.9, true, {&QRImage1}};
    PageFooterBand1 = {4.2, true, {&QRShape2}};
    ChildBand2 = {11.6, true, {&QRSysData1, &QRSysData2, &QRImage2}};
    QRImage2.picture = BuiltInLogo();
    pageHeader = {&PageHeaderBand1, &ChildBand1};
    detail = {&DetailBand1, &ChildBand3};
    pageFooter = {&PageFooterBand1, &ChildBand2};
}

void TextPictureReport::prepare(std::pair<QTextEdit*, QTextEdit*> tekstit, const QImage* kuva,
                                const std::vector<int>& katkot, KaikkiData* data) {
    QREotsikko.text = tekstit.first;
    QRRichText1.text = tekstit.second;
    // A null picture disables the band, so no empty picture space is printed; QRImage1 keeps its
    // former picture but is not shown.
    ChildBand3.enabled = kuva != nullptr;
    if (kuva) {
        const double height = kuva->deviceIndependentSize().height();
        // The band is 16 pixels taller than the picture: a picture 200.3 pixels high gives ceil
        // 201 + 16 = 217.
        ChildBand3.SetHeightPixels(static_cast<int>(std::ceil(height)) + 16);
        // The picture's place grows with the band, so that a tall picture is not cut at the design height.
        QRImage1.geometry.setHeight(std::max(kPictureHeight, height * 25.4 / ReportPage::kDotsPerInch));
        QRImage1.picture = *kuva;
        QRImage1.breaks = katkot;
    }
    // The logo is loaded whether or not there is a picture.
    LoadLogo(QRImage2.picture, data);
}
