/*
 * Heading-and-body printout. The constructor lays out the page-header, detail and page-footer
 * bands with their controls and starts with the built-in logo. Valmistele then points the two text
 * controls at the caller's edits and loads the project's logo into the footer picture.
 */
#include "calc/TQRkeskiarvoU.h"

#include "calc/ReportLogo.h"

QPointer<TQRkeskiarvoU> QRkeskiarvoU;

TQRkeskiarvoU::TQRkeskiarvoU(QObject* owner)
    : ReportPage(owner), QREotsikko(RichTextControl(2.1, 2.1, 175.9, 17.2)),
      QRShape1(LineControl(0.0, 0.0, 180.2)), QRRichText1(RichTextControl(4.2, 1.9, 172.8, 17.5)),
      QRShape2(LineControl(0.0, 0.8, 180.2)), QRSysData1(DateTimeControl(2.1, 3.2, 10)),
      QRSysData2(PageNumberControl(166.2, 3.2, 10)), QRImage1(PictureControl(61.4, 1.1, 65.9, 9.3, true)) {
    PageHeaderBand1 = {20.1, true, {&QREotsikko}};
    ChildBand2 = {3.2, true, {&QRShape1}};
    DetailBand1 = {10.6, true, {&QRRichText1}};
    PageFooterBand1 = {3.2, true, {&QRShape2}};
    ChildBand3 = {11.6, true, {&QRSysData1, &QRSysData2, &QRImage1}};
    QRImage1.picture = BuiltInLogo();
    QRRichText1.fitWidth = true;
    // Header bands run heading then rule; footer bands run rule then date, page number and logo,
    // in list order.
    pageHeader = {&PageHeaderBand1, &ChildBand2};
    detail = {&DetailBand1};
    pageFooter = {&PageFooterBand1, &ChildBand3};
}

void TQRkeskiarvoU::Valmistele(std::pair<QTextEdit*, QTextEdit*> tekstit, KaikkiData* data) {
    QREotsikko.text = tekstit.first;
    QRRichText1.text = tekstit.second;
    LoadLogo(QRImage1.picture, data);
}
