// The energy results window's menu commands: the print preview and the two clipboard copies.
#include "calc/TEnerKulForm.h"

#include "calc/ChartLegend.h"
#include "calc/ReportDocument.h"
#include "calc/TQRenergiankulutus.h"
#include "data/KaikkiData.h"
#include "platform/ReportFlow.h"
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

TEnerKulForm::PrintPicture TEnerKulForm::printPicture() {
    constexpr int kWidth = 600;
    constexpr int kChartHeight = 400;
    const PrintedLegend selite(legendEntries(), chartLegend->font(), kWidth);
    PrintPicture kuva{
        QImage(kWidth, kChartHeight + static_cast<int>(std::ceil(selite.height())), QImage::Format_RGB16),
        {}};
    kuva.kuva.fill(Qt::white);
    {
        QPainter piirto(&kuva.kuva);
        drawPicture(piirto, QSizeF(kWidth, kChartHeight), selite);
    }
    for (const qreal rivi : selite.rowBreaks())
        kuva.katkot.push_back(kChartHeight + qRound(rivi));
    return kuva;
}

void TEnerKulForm::Tulostalaskelmat1Click() {
    const PrintPicture kuva = printPicture();
    if (Data) {
        REtulos1->setPlainText(QString::fromStdString(Data->headerText));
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
