#include "platform/ReportPage.h"

#include "platform/ReportFlow.h"
#include "platform/ReportPreview.h"
#include "platform/TabColumns.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <map>

namespace {

// A4 portrait and the margins of every report, millimetres.
constexpr double kPaperWidth = 210.0;
constexpr double kPaperHeight = 297.0;
constexpr double kTopMargin = 10.0;
constexpr double kBottomMargin = 20.0;
constexpr double kLeftMargin = 20.0;
constexpr double kRightMargin = 10.0;
constexpr double kFrameWidth = 2.0;
constexpr double kBandWidth = 180.2;

QPageLayout A4Portrait() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

const ReportControl* RichTextOf(const ReportBand& band) {
    for (const ReportControl* control : band.controls)
        if (control->kind == ReportControl::Kind::RichText)
            return control;
    return nullptr;
}

// The control whose content may go on onto the next page: the band's text, or a picture that says
// where it can be cut.
const ReportControl* FlowingOf(const ReportBand& band) {
    if (const ReportControl* text = RichTextOf(band))
        return text;
    for (const ReportControl* control : band.controls)
        if (control->kind == ReportControl::Kind::Picture && !control->breaks.empty() &&
            !control->picture.isNull())
            return control;
    return nullptr;
}

// The rows of a picture from `from` to `to` (pixels at its own size) as a picture of their own:
// the SVG writer draws a whole picture into the place given, whatever part of it is asked for.
QImage PictureRows(const QImage& picture, double from, double to) {
    const double ratio = picture.devicePixelRatio();
    const int top = qRound(from * ratio);
    return picture.copy(0, top, picture.width(), qRound(to * ratio) - top);
}

// Whether a picture shown at `scale` device pixels per pixel of the page is reduced beforehand:
// the view's own smooth scaling takes in every pixel down to half of them, but skips thin lines
// of a picture reduced further.
bool Reduced(const QImage& picture, std::optional<double> scale) {
    return scale && !picture.isNull() && picture.devicePixelRatio() > 2.0 * *scale;
}

// A picture of `size` pixels of the page as `scale` device pixels each show it, every pixel the
// average of those it covers, so that no thin line is skipped.
QImage OnScreen(const QImage& picture, const QSizeF& size, std::optional<double> scale) {
    if (!Reduced(picture, scale))
        return picture;
    const QSize pixels = (size * *scale).toSize().expandedTo(QSize(1, 1));
    return picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int ReportBand::HeightPixels() const {
    return qRound(ReportPage::Pixels(height));
}

void ReportBand::SetHeightPixels(int pixels) {
    height = pixels * 25.4 / ReportPage::kDotsPerInch;
}

double ReportPage::Pixels(double millimetres) {
    return millimetres * kDotsPerInch / 25.4;
}

// The bound texts copied as they stand, laid out at 96 pixels per inch, and the pages they give.
struct ReportPage::Layout {
    struct Text {
        std::unique_ptr<QTextDocument> document;
        double scale = 1.0; // drawn size / laid-out size
    };

    QImage device{1, 1, QImage::Format_RGB32};
    std::map<const ReportControl*, Text> texts;
    std::map<const ReportControl*, ReportFlow> flows;
    std::vector<Page> pages;
    QDateTime printedAt = QDateTime::currentDateTime();

    Layout() {
        const int dotsPerMetre = qRound(kDotsPerInch / 0.0254);
        device.setDotsPerMeterX(dotsPerMetre);
        device.setDotsPerMeterY(dotsPerMetre);
    }

    void addText(const ReportControl& control) {
        auto document = std::make_unique<QTextDocument>();
        if (control.text) {
            document.reset(control.text->document()->clone());
            document->setDefaultFont(control.text->document()->defaultFont());
        }
        document->documentLayout()->setPaintDevice(&device);
        document->setDocumentMargin(0);
        if (control.fitWidth) {
            // The fonts measure differently here than on the screen: the columns are placed again.
            const QList<double> stops = CurrentStops(*document);
            SetColumnStops(*document, std::span(stops.constData(), stops.size()));
        } else {
            // Everything else is wrapped at the control's width, whatever the caller's edit does.
            QTextOption option = document->defaultTextOption();
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            document->setDefaultTextOption(option);
        }
        const double width = Pixels(control.geometry.width());
        document->setTextWidth(control.fitWidth ? -1.0 : width);
        Text text{std::move(document), 1.0};
        // Asking for the size finishes the layout, which places the lines.
        const double laidOut = text.document->size().width();
        if (control.fitWidth && laidOut > width)
            text.scale = width / laidOut;
        flows[&control] = ReportFlow::OfText(*text.document, text.scale);
        texts[&control] = std::move(text);
    }

    // The lines of a text from `from` to `to` (pixels of its content as drawn), with `from` at `at`.
    static void drawPart(QPainter& painter, const Text& text, const QPointF& at, double width, double from,
                         double to) {
        painter.save();
        painter.translate(at.x(), at.y() - from);
        painter.scale(text.scale, text.scale);
        const QRectF slice(0, from / text.scale, width / text.scale, (to - from) / text.scale);
        painter.setClipRect(slice, Qt::IntersectClip);
        // Only the lines inside the slice are drawn at all: a line clipped away would still be in a
        // PDF's text.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = slice.adjusted(0, 0.5, 0, -0.5);
        context.palette.setColor(QPalette::Text, Qt::black);
        text.document->documentLayout()->draw(&painter, context);
        painter.restore();
    }

    double textHeight(const ReportControl& control) const {
        const Text& text = texts.at(&control);
        return text.document->size().height() * text.scale;
    }

    // Room below a stretching text: what the design leaves under the control.
    static double gapBelow(const ReportBand& band, const ReportControl& control) {
        return std::max(0.0, Pixels(band.height - control.geometry.bottom()));
    }

    double wholeHeight(const ReportBand& band) const {
        const double design = Pixels(band.height);
        const ReportControl* control = RichTextOf(band);
        if (!control)
            return design;
        const double content = std::max(Pixels(control->geometry.height()), textHeight(*control));
        return std::max(design, Pixels(control->geometry.top()) + content + gapBelow(band, *control));
    }
};

ReportPage::ReportPage(QObject* owner) : QObject(owner) {}

ReportPage::~ReportPage() = default;

void ReportPage::Preview() {
    ShowReportPreview(*this);
}

std::unique_ptr<ReportPage::Layout> ReportPage::layOut() const {
    auto layout = std::make_unique<Layout>();
    for (const auto* bands : {&pageHeader, &detail, &pageFooter})
        for (const ReportBand* band : *bands)
            if (band->enabled)
                if (const ReportControl* control = RichTextOf(*band))
                    layout->addText(*control);
    for (const ReportBand* band : detail)
        if (const ReportControl* control = FlowingOf(*band);
            band->enabled && control && !layout->flows.count(control))
            layout->flows[control] =
                ReportFlow::OfPicture(control->picture.deviceIndependentSize().height(), control->breaks);

    const auto wholeBand = [&](const ReportBand* band, double top) {
        const double height = layout->wholeHeight(*band);
        const ReportControl* control = FlowingOf(*band);
        const double end = control && layout->flows.count(control) ? layout->flows.at(control).end() : 0.0;
        return PlacedBand{band, top, height, 0.0, end, true, 0.0, 0.0};
    };

    Page frame;
    double detailTop = Pixels(kTopMargin);
    for (const ReportBand* band : pageHeader)
        if (band->enabled) {
            frame.push_back(wholeBand(band, detailTop));
            detailTop += frame.back().height;
        }
    double detailBottom = Pixels(kPaperHeight - kBottomMargin);
    for (const ReportBand* band : pageFooter)
        if (band->enabled)
            detailBottom -= layout->wholeHeight(*band);
    double footerTop = detailBottom;
    for (const ReportBand* band : pageFooter)
        if (band->enabled) {
            frame.push_back(wholeBand(band, footerTop));
            footerTop += frame.back().height;
        }

    auto& pages = layout->pages;
    pages.push_back(frame);
    double y = detailTop;
    bool pageHasDetail = false;
    const auto newPage = [&] {
        pages.push_back(frame);
        y = detailTop;
        pageHasDetail = false;
    };
    const auto place = [&](const PlacedBand& placed) {
        pages.back().push_back(placed);
        y += placed.height;
        pageHasDetail = true;
    };

    for (const ReportBand* band : detail) {
        if (!band->enabled)
            continue;
        const ReportControl* control = FlowingOf(*band);
        if (!control) {
            if (y + layout->wholeHeight(*band) > detailBottom && pageHasDetail)
                newPage();
            // Never over the footer: what an empty page cannot hold is cut there.
            PlacedBand placed = wholeBand(band, y);
            placed.height = std::min(placed.height, detailBottom - y);
            place(placed);
            continue;
        }
        // A content too long for the rest of the page continues on the next one, cut where its flow
        // allows; a text's column headings are repeated above the rest.
        const ReportFlow& flow = layout->flows.at(control);
        const double end = flow.end();
        const double gap = Layout::gapBelow(*band, *control);
        const double indent = Pixels(control->geometry.top());
        double from = 0.0;
        bool first = true;
        while (true) {
            if (first && y + layout->wholeHeight(*band) <= detailBottom) {
                place(wholeBand(band, y));
                break;
            }
            auto [headingFrom, headingTo] = first ? std::pair(0.0, 0.0) : flow.headingsAt(from);
            // Headings are repeated only where a line fits under them: a page too short for both
            // goes on without them.
            if (y + (headingTo - headingFrom) + (flow.nextCut(from) - from) > detailBottom)
                headingFrom = headingTo = 0.0;
            const double above = first ? indent : headingTo - headingFrom;
            if (!first && y + above + (end - from) + gap <= detailBottom) {
                place({band, y, above + end - from + gap, from, end, false, headingFrom, headingTo});
                break;
            }
            double to = flow.cutWithin(from, from + detailBottom - y - above);
            if (to <= from) {
                if (pageHasDetail) {
                    newPage();
                    continue;
                }
                // Not even one line fits on an empty page: it is printed cut at the footer.
                to = flow.nextCut(from);
            }
            place({band, y, std::min(above + to - from, detailBottom - y), from, to, first, headingFrom,
                   headingTo});
            from = to;
            first = false;
            if (from >= end)
                break;
            newPage();
        }
    }
    return layout;
}

bool ReportPage::ReducesPicturesAt(double scale) const {
    for (const auto* bands : {&pageHeader, &detail, &pageFooter})
        for (const ReportBand* band : *bands)
            for (const ReportControl* control : band->controls)
                if (band->enabled && control->kind == ReportControl::Kind::Picture &&
                    Reduced(control->picture, scale))
                    return true;
    return false;
}

std::vector<ReportPage::Page> ReportPage::Paginate() const {
    return layOut()->pages;
}

void ReportPage::paintPage(QPainter& painter, const Layout& layout, int page,
                           std::optional<double> pictureScale) const {
    const double paperWidth = Pixels(kPaperWidth);
    const double paperHeight = Pixels(kPaperHeight);
    painter.fillRect(QRectF(0, 0, paperWidth, paperHeight), Qt::white);
    painter.setPen(QPen(Qt::black, kFrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(Pixels(kLeftMargin), Pixels(kTopMargin),
                            paperWidth - Pixels(kLeftMargin + kRightMargin),
                            paperHeight - Pixels(kTopMargin + kBottomMargin)));

    const double left = Pixels(kLeftMargin);
    for (const PlacedBand& placed : layout.pages[page]) {
        const QRectF bandRect(left, placed.top, Pixels(kBandWidth), placed.height);
        const ReportControl* flowing = FlowingOf(*placed.band);
        for (const ReportControl* control : placed.band->controls) {
            if (!placed.firstPart && control != flowing)
                continue;
            const QRectF rect(left + Pixels(control->geometry.left()),
                              placed.top + Pixels(control->geometry.top()), Pixels(control->geometry.width()),
                              Pixels(control->geometry.height()));
            // Where the part begins: the control's place, or the band's top on a later page, below
            // the repeated headings.
            const double headings = placed.headingTo - placed.headingFrom;
            const double top = placed.firstPart ? rect.top() : placed.top + headings;
            painter.save();
            switch (control->kind) {
            case ReportControl::Kind::Line:
                painter.setPen(QPen(Qt::black, 1.0));
                painter.drawLine(rect.topLeft(), rect.topRight());
                break;
            case ReportControl::Kind::RichText: {
                const Layout::Text& text = layout.texts.at(control);
                // A part cut at the footer ends there.
                painter.setClipRect(bandRect);
                if (headings > 0)
                    Layout::drawPart(painter, text, QPointF(rect.left(), placed.top), rect.width(),
                                     placed.headingFrom, placed.headingTo);
                Layout::drawPart(painter, text, QPointF(rect.left(), top), rect.width(), placed.from,
                                 placed.to);
                break;
            }
            case ReportControl::Kind::Picture: {
                if (control->picture.isNull())
                    break;
                const QSizeF size = control->picture.deviceIndependentSize();
                const QPointF at = control->centre
                                       ? rect.center() - QPointF(size.width() / 2, size.height() / 2)
                                       : rect.topLeft();
                painter.setRenderHint(QPainter::LosslessImageRendering, control->lossless);
                // A picture of more pixels than its size is scaled smoothly, so that its thin lines and
                // small letters stay at the preview's zooms.
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                if (control == flowing && (placed.from > 0 || placed.to < size.height())) {
                    const QImage part = PictureRows(control->picture, placed.from, placed.to);
                    const QRectF target(QPointF(at.x(), top), QSizeF(size.width(), placed.to - placed.from));
                    painter.setClipRect(
                        QRectF(rect.left(), top, rect.width(), target.height()).intersected(bandRect));
                    painter.drawImage(target, OnScreen(part, target.size(), pictureScale));
                } else {
                    painter.setClipRect(rect.intersected(bandRect));
                    painter.drawImage(QRectF(at, size), OnScreen(control->picture, size, pictureScale));
                }
                break;
            }
            case ReportControl::Kind::DateTime:
            case ReportControl::Kind::PageNumber: {
                const QString text = control->kind == ReportControl::Kind::DateTime
                                         ? QLocale().toString(layout.printedAt, QLocale::ShortFormat)
                                         : QString::number(page + 1);
                painter.setFont(control->font);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(rect.topLeft(), QSizeF(paperWidth, placed.height)),
                                 Qt::AlignLeft | Qt::AlignTop, text);
                break;
            }
            }
            painter.restore();
        }
    }
}

bool ReportPage::Print(QPagedPaintDevice& device) const {
    const auto layout = layOut();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The preview records onto a picture; a printer or a PDF gets the pictures whole.
    const bool preview = painter.paintEngine()->type() == QPaintEngine::Picture;
    const int dpi = device.logicalDpiX();
    const QPoint origin = device.pageLayout().paintRectPixels(dpi).topLeft();
    for (int page = 0; page < static_cast<int>(layout->pages.size()); ++page) {
        if (page > 0)
            device.newPage();
        painter.resetTransform();
        painter.translate(-origin);
        painter.scale(dpi / kDotsPerInch, dpi / kDotsPerInch);
        paintPage(painter, *layout, page, preview ? screenScale : std::nullopt);
    }
    return painter.end();
}

QString ReportPage::DocumentTitle() const {
    return QFileInfo(documentPath).fileName();
}

bool ReportPage::ExportPdf(const QString& fileName) const {
    QPdfWriter writer(fileName);
    writer.setPageLayout(A4Portrait());
    writer.setCreator(QStringLiteral("QEXENERGY 1.2"));
    writer.setTitle(DocumentTitle());
    return Print(writer);
}

bool ReportPage::ExportPicture(const QString& fileName) const {
    const auto layout = layOut();
    const QFileInfo file(fileName);
    const QSizeF paper(Pixels(kPaperWidth), Pixels(kPaperHeight));
    for (int page = 0; page < static_cast<int>(layout->pages.size()); ++page) {
        QSvgGenerator picture;
        picture.setFileName(page == 0
                                ? fileName
                                : file.dir().filePath(QStringLiteral("%1-%2.%3")
                                                          .arg(file.completeBaseName(),
                                                               QString::number(page + 1), file.suffix())));
        picture.setTitle(DocumentTitle());
        picture.setDescription(QStringLiteral("QEXENERGY 1.2"));
        picture.setResolution(static_cast<int>(kDotsPerInch));
        picture.setSize(paper.toSize());
        picture.setViewBox(QRectF(QPointF(0, 0), paper));
        QPainter painter;
        if (!painter.begin(&picture))
            return false;
        paintPage(painter, *layout, page, std::nullopt);
        if (!painter.end())
            return false;
    }
    return true;
}

ReportControl RichTextControl(double left, double top, double width, double height) {
    ReportControl control;
    control.kind = ReportControl::Kind::RichText;
    control.geometry = QRectF(left, top, width, height);
    return control;
}

ReportControl LineControl(double left, double top, double width) {
    ReportControl control;
    control.kind = ReportControl::Kind::Line;
    control.geometry = QRectF(left, top, width, 0.0);
    return control;
}

ReportControl PictureControl(double left, double top, double width, double height, bool centre) {
    ReportControl control;
    control.kind = ReportControl::Kind::Picture;
    control.geometry = QRectF(left, top, width, height);
    control.centre = centre;
    return control;
}

namespace {

ReportControl SystemText(ReportControl::Kind kind, double left, double top, int pointSize) {
    ReportControl control;
    control.kind = kind;
    control.geometry = QRectF(left, top, 0.0, 0.0);
    control.font = QFont(QStringLiteral("Arial"));
    // Drawn in pixels of 96 per inch whatever the device, so the size is set in those pixels.
    control.font.setPixelSize(qRound(pointSize * ReportPage::kDotsPerInch / 72.0));
    return control;
}

} // namespace

ReportControl DateTimeControl(double left, double top, int pointSize) {
    return SystemText(ReportControl::Kind::DateTime, left, top, pointSize);
}

ReportControl PageNumberControl(double left, double top, int pointSize) {
    return SystemText(ReportControl::Kind::PageNumber, left, top, pointSize);
}
