#pragma once

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTextEdit>

#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// One control of a report band. Positions and sizes are millimetres within the band; a line lies
// along the top edge of its rectangle.
struct ReportControl {
    enum class Kind { RichText, Line, Picture, DateTime, PageNumber };

    Kind kind = Kind::Line;
    QRectF geometry;
    // Rich text: the caller's edit whose content prints as it stands when the report is drawn.
    QPointer<QTextEdit> text;
    // Rich text holding columns: its lines are not wrapped, its tab stops are placed again for the
    // fonts as the page measures them, and a text wider than the control is drawn smaller, so that
    // every line keeps its columns. Any other rich text is wrapped at the control's width.
    bool fitWidth = false;
    // Picture: drawn at its own size, 96 pixels per inch divided by its device pixel ratio, so that
    // a picture of more pixels prints sharper at the same size; clipped to the control.
    QImage picture;
    // Rows of a picture taller than a page where it may go on onto the next page, at its own size;
    // a picture without them is printed whole on one page.
    std::vector<int> breaks;
    bool centre = false;
    // In a PDF a lossless picture is kept exact; any other is stored as JPEG, which suits photographs.
    bool lossless = true;
    // Date and page number.
    QFont font;
};

// A horizontal strip of the report. A band holding rich text (one at most) grows with the text
// and, in the detail, breaks between its lines onto the next page; a detail band whose picture has
// rows to break at does the same. Nothing of the detail is printed over the footer.
struct ReportBand {
    double height = 0.0; // millimetres
    bool enabled = true;
    std::vector<ReportControl*> controls;

    int HeightPixels() const;
    void SetHeightPixels(int pixels);
};

// A report of A4 portrait pages, drawn the same way for the preview, the printer and the exports:
// the page header bands at the top of every page, the detail bands once each in order, the page
// footer bands at the bottom of every page, and a frame along the margins.
class ReportPage : public QObject {
public:
    // One band on one page: of its text, or of its picture that goes on onto other pages, the part
    // from `from` to `to` (pixels of the content), below the text's column headings from
    // headingFrom to headingTo when the page repeats them.
    struct PlacedBand {
        const ReportBand* band;
        double top;    // pixels from the top of the paper
        double height; // pixels
        double from;
        double to;
        bool firstPart;
        double headingFrom;
        double headingTo;
    };
    using Page = std::vector<PlacedBand>;

    static constexpr double kDotsPerInch = 96.0;
    static double Pixels(double millimetres);

    explicit ReportPage(QObject* owner = nullptr);
    ~ReportPage() override;

    // Opens the preview (platform/ReportPreview.h); returns when the user closes it.
    void Preview();

    // The pages as the bound texts stand now; always at least one.
    std::vector<Page> Paginate() const;
    // Draws every page onto a device set to A4 portrait; false when the device cannot be painted.
    bool Print(QPagedPaintDevice& device) const;
    bool ExportPdf(const QString& fileName) const;
    // One SVG picture per page: the first page under the name given, page n as "<name>-n.svg".
    bool ExportPicture(const QString& fileName) const;

    // Whether the preview offers the picture export besides the PDF export.
    bool pictureExport = false;
    // Where the report's files go unless the user says otherwise, without an extension: printing
    // to a file and the exports offer it, and its file name is the title of the documents.
    QString documentPath;
    // Device pixels of the screen per pixel of the page while the preview records its pages: the
    // preview scales its recording as a whole, which drops the thin lines of a picture of many more
    // pixels, so pictures are reduced to the screen's pixels beforehand. Printing and the exports
    // always draw them whole.
    std::optional<double> screenScale;
    // Whether the preview at that scale draws a picture reduced, so that its pages differ from
    // those drawn at full resolution.
    bool ReducesPicturesAt(double scale) const;

    QString DocumentTitle() const;

protected:
    std::vector<ReportBand*> pageHeader;
    std::vector<ReportBand*> detail;
    std::vector<ReportBand*> pageFooter;

private:
    struct Layout;
    std::unique_ptr<Layout> layOut() const;
    void paintPage(QPainter& painter, const Layout& layout, int page,
                   std::optional<double> pictureScale) const;
};

// Controls as the report forms place them.
ReportControl RichTextControl(double left, double top, double width, double height);
ReportControl LineControl(double left, double top, double width);
ReportControl PictureControl(double left, double top, double width, double height, bool centre);
ReportControl DateTimeControl(double left, double top, int pointSize);
ReportControl PageNumberControl(double left, double top, int pointSize);
