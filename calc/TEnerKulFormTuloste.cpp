// The energy results window's menu commands: the print preview and the two clipboard copies.
#include "calc/TEnerKulForm.h"

#include "calc/ChartLegend.h"
#include "calc/ReportDocument.h"
#include "calc/TQRenergiankulutus.h"
#include "data/KaikkiData.h"
#include "data/TextUtil.h"
#include "platform/ReportFlow.h"
#include "platform/ReportPage.h"
#include "platform/TabColumns.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtCharts>

#include <cmath>

namespace {

// The printed chart keeps its size on the page and is drawn at this resolution, so that its edges
// and small texts stay sharp on paper and in the preview's zooms.
constexpr double kPrintDotsPerInch = 300.0;

} // namespace

TEnerKulForm::PrintPicture TEnerKulForm::printPicture() {
    constexpr int kWidth = 600;
    constexpr int kChartHeight = 400;
    const PrintedLegend selite(legendEntries(), chartLegend->font(), kWidth);
    const double tarkkuus = kPrintDotsPerInch / ReportPage::kDotsPerInch;
    const double korkeus = kChartHeight + std::ceil(selite.height());
    PrintPicture kuva{QImage(static_cast<int>(std::ceil(kWidth * tarkkuus)),
                             static_cast<int>(std::ceil(korkeus * tarkkuus)), QImage::Format_RGB16),
                      {}};
    kuva.kuva.setDevicePixelRatio(tarkkuus);
    kuva.kuva.fill(Qt::white);
    {
        QPainter piirto(&kuva.kuva);
        piirto.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawPicture(piirto, QSizeF(kWidth, kChartHeight), selite);
    }
    for (const qreal rivi : selite.rowBreaks())
        kuva.katkot.push_back(kChartHeight + qRound(rivi));
    return kuva;
}

void TEnerKulForm::Tulostalaskelmat1Click() {
    const PrintPicture kuva = printPicture();
    if (Data) {
        REtulos1->setPlainText(QString::fromUtf8(ShownText(Data->headerText)));
        SetTabStops(*REtulos1, TextPictureReport::kProjectTextStops);
    }
    Paivita(nullptr);
    // The result text goes through the clipboard so that its colours come along; the clipboard
    // keeps it afterwards.
    copyText(RichEdit1);
    REtulos2->clear();
    REtulos2->paste();
    SetColumnStops(*REtulos2, kTextTabStops);
    CopyLineMarks(*RichEdit1->document(), *REtulos2->document());
    if (QRenergiankulutus) {
        QRenergiankulutus->Valmistele({REtulos1, REtulos2}, kuva.kuva, Data, kuva.katkot);
        QRenergiankulutus->documentPath =
            ReportDocumentPath(Data, QString::fromStdString(titleLine()).chopped(1));
        QRenergiankulutus->Preview();
    }
    Paivita(nullptr);
}

void TEnerKulForm::Leikkaatekstitulosleikepydlle1Click() {
    copyText(RichEdit1);
}

void TEnerKulForm::Leikkaakuvaleikepydlle1Click() {
    // As the window shows it, with the legend whole below the chart rather than scrolled.
    const QSize kaavio = chartView->size();
    const PrintedLegend selite(legendEntries(), chartLegend->font(), kaavio.width());
    const QSize koko(kaavio.width(), kaavio.height() + static_cast<int>(std::ceil(selite.height())));
    QImage kuva(koko, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    {
        QPainter piirto(&kuva);
        drawPicture(piirto, kaavio, selite);
    }
    QByteArray svg;
    {
        QBuffer puskuri(&svg);
        QSvgGenerator vektorikuva;
        vektorikuva.setOutputDevice(&puskuri);
        vektorikuva.setSize(koko);
        vektorikuva.setViewBox(QRect(QPoint(0, 0), koko));
        QPainter piirto(&vektorikuva);
        drawPicture(piirto, kaavio, selite);
    }
    auto* leike = new QMimeData;
    leike->setImageData(kuva);
    leike->setData(QStringLiteral("image/svg+xml"), svg);
    QGuiApplication::clipboard()->setMimeData(leike);
}
