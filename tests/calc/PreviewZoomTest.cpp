// The preview shows a picture of many more pixels than its size without losing its thin lines at
// any zoom, and printing from the preview still gets the picture whole.
#include "platform/ReportPage.h"
#include "platform/ReportPreview.h"
#include "tests/calc/PdfTools.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr double kPictureRatio = 3.125; // 300 dots per inch on paper
constexpr int kGridStep = 16;           // pixels of the page between lines

// One picture of 300 x 200 pixels of the page: a grid of lines one pixel of the page wide.
class GridReport : public ReportPage {
public:
    GridReport()
        : control(PictureControl(0.0, 0.0, 300 * 25.4 / kDotsPerInch, 200 * 25.4 / kDotsPerInch, false)) {
        QImage& picture = control.picture;
        picture = QImage(qRound(300 * kPictureRatio), qRound(200 * kPictureRatio), QImage::Format_RGB32);
        picture.setDevicePixelRatio(kPictureRatio);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1.0));
        for (int x = kGridStep / 2; x < 300; x += kGridStep)
            painter.drawLine(QPointF(x, 0), QPointF(x, 200));
        for (int y = kGridStep / 2; y < 200; y += kGridStep)
            painter.drawLine(QPointF(0, y), QPointF(300, y));
        band = {control.geometry.height(), true, {&control}};
        detail = {&band};
    }

    ReportControl control;
    ReportBand band;
};

// How dark a picture is in all: the sum of 255 less the grey level of each pixel.
double Ink(const QImage& image) {
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    return sum;
}

void Settle(QWidget& widget) {
    // The first paint at a new zoom asks for the pages again; the second shows them.
    for (int i = 0; i < 2; ++i) {
        widget.grab();
        QCoreApplication::processEvents();
    }
}

// At every zoom the picture in the view is as dark as the picture reduced to the same pixels by
// averaging: a line skipped by sampling would take its darkness with it.
TEST(PreviewZoom, ThinLinesOfAPictureStayAtEveryZoom) {
    GridReport report;
    const auto dialog = CreateReportPreview(report);
    dialog->resize(1000, 900);
    dialog->show();
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    auto* view = preview->findChild<QGraphicsView*>();
    const double printerScale = dialog->printer()->logicalDpiY() / ReportPage::kDotsPerInch;
    const double top = report.Paginate()[0].front().top;
    // The reports' left margin is 20 millimetres.
    const QRectF scene(QPointF(ReportPage::Pixels(20.0), top) * printerScale,
                       report.control.picture.deviceIndependentSize() * printerScale);

    for (const double zoom : {0.25, 0.5, 0.77, 1.5}) {
        SCOPED_TRACE(zoom);
        preview->setZoomFactor(zoom);
        Settle(*view->viewport());
        view->centerOn(scene.center());
        Settle(*view->viewport());
        const QRectF shown = view->viewportTransform().mapRect(scene);
        const QImage grabbed = view->viewport()->grab().toImage();
        const QRect inside = shown.toAlignedRect().adjusted(2, 2, -2, -2);
        ASSERT_TRUE(grabbed.rect().contains(inside));
        const QImage reference = report.control.picture.scaled(shown.size().toSize(), Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation);
        const double expected = Ink(reference.copy(inside.translated(-shown.topLeft().toPoint())));
        EXPECT_NEAR(Ink(grabbed.copy(inside)) / expected, 1.0, 0.1);
    }
}

// The preview's Print after zooming out draws onto the real printer with the whole picture.
TEST(PreviewZoom, PrintingAfterZoomingGetsTheWholePicture) {
    QTemporaryDir folder;
    GridReport report;
    const auto dialog = CreateReportPreview(report);
    dialog->resize(1000, 900);
    dialog->show();
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    preview->setZoomFactor(0.25);
    Settle(*preview->findChild<QGraphicsView*>()->viewport());
    ASSERT_TRUE(report.screenScale.has_value());

    const std::string pdf = folder.filePath("printed.pdf").toStdString();
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(QString::fromStdString(pdf));
    preview->print();
    const std::vector<pdftools::Image> images = pdftools::Images(pdf);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, report.control.picture.width());
    EXPECT_GE(images[0].xPpi, 300);
}

// Recording a long report again takes a while: a report whose pictures the view shows whole at
// every zoom out to half of their pixels is recorded once; the dense picture, at each new zoom.
TEST(PreviewZoom, RecordsAgainOnlyWhenAPictureIsReduced) {
    for (const double ratio : {1.0, kPictureRatio}) {
        SCOPED_TRACE(ratio);
        GridReport report;
        report.control.picture.setDevicePixelRatio(ratio);
        const auto dialog = CreateReportPreview(report);
        int recorded = 0;
        QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, [&recorded] { ++recorded; });
        dialog->resize(1000, 900);
        dialog->show();
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        QWidget& viewport = *preview->findChild<QGraphicsView*>()->viewport();
        Settle(viewport);
        const int opened = recorded;
        for (const double zoom : {0.6, 0.8, 1.5}) {
            preview->setZoomFactor(zoom);
            Settle(viewport);
        }
        EXPECT_EQ(recorded - opened, ratio > 1.0 ? 3 : 0);
    }
}

} // namespace
