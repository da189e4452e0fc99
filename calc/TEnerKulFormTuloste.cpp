// The energy results window's menu commands: the print preview and the two clipboard copies.
#include "calc/TEnerKulForm.h"

#include "calc/TQRenergiankulutus.h"
#include "data/KaikkiData.h"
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

QImage TEnerKulForm::printPicture() {
    // The chart's own legend cuts its texts to fit beside each other; the picture's legend keeps
    // them whole, in as many columns as the picture's width holds.
    constexpr int kWidth = 600;
    constexpr int kChartHeight = 400;
    const PrintedLegend selite(legendEntries(), Chart1->legend()->font(), kWidth);
    QImage kuva(kWidth, kChartHeight + static_cast<int>(std::ceil(selite.height())), QImage::Format_RGB16);
    kuva.fill(Qt::white);
    {
        QPainter piirto(&kuva);
        drawChart(piirto, QRectF(0, 0, kWidth, kChartHeight), false);
        selite.draw(piirto, QPointF(0, kChartHeight));
    }
    return kuva;
}

void TEnerKulForm::Tulostalaskelmat1Click() {
    const QImage kuva = printPicture();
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
    if (QRenergiankulutus) {
        QRenergiankulutus->Valmistele({REtulos1, REtulos2}, kuva, Data);
        QRenergiankulutus->Preview();
    }
    Paivita(nullptr);
}

void TEnerKulForm::Leikkaatekstitulosleikepydlle1Click() {
    copyText(RichEdit1);
}

void TEnerKulForm::Leikkaakuvaleikepydlle1Click() {
    const QSize koko = chartView->size();
    QImage kuva(koko, QImage::Format_RGB32);
    kuva.fill(Qt::white);
    {
        QPainter piirto(&kuva);
        drawChart(piirto, QRectF(QPointF(0, 0), koko));
    }
    QByteArray svg;
    {
        QBuffer puskuri(&svg);
        QSvgGenerator vektorikuva;
        vektorikuva.setOutputDevice(&puskuri);
        vektorikuva.setSize(koko);
        vektorikuva.setViewBox(QRect(QPoint(0, 0), koko));
        QPainter piirto(&vektorikuva);
        drawChart(piirto, QRectF(QPointF(0, 0), koko));
    }
    auto* leike = new QMimeData;
    leike->setImageData(kuva);
    leike->setData(QStringLiteral("image/svg+xml"), svg);
    QGuiApplication::clipboard()->setMimeData(leike);
}
