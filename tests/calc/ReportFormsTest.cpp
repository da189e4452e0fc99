/*
 * Runs the three report forms, energy, average and project, through preparation, pagination, the
 * preview dialog and PDF or SVG export, and checks the output read back with the pdftools helpers.
 * Each form is built by a prepare function in kForms from the fixture's heading and body edits, an
 * optional picture and optional project data, so one loop applies the same checks to all three.
 * The fixture owns a temporary folder that takes both the exported files and the logo files the
 * tests write. Further tests pin the picture band's height, the logo's choice by the
 * black-and-white setting, the picture encodings, the SVG page names and the global form pointers.
 */
#include "calc/ReportForms.h"
#include "../PreviewRunner.h"
#include "EnergyWindowProject.h"
#include "PdfTools.h"
#include "calc/ReportLogo.h"
#include "calc/TQRenergiankulutus.h"
#include "calc/TQRkeskiarvoU.h"
#include "calc/TQRprojektitiedot.h"
#include "platform/ReportPreview.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace {

using pdftools::Image;

// A white picture with a coloured rectangle inset 10 pixels on each side and a black diagonal from
// corner to corner. The rectangle has area only when both sides exceed 20.
QImage Picture(int width, int height, QColor colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(10, 10, width - 20, height - 20, colour);
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, width - 1, height - 1);
    return picture;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Strips blanks and form feeds from both ends. A line of only those gives an empty string, because
// first is then npos.
std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \f");
    const std::size_t last = line.find_last_not_of(" \f");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

// The size check comes first, so the unsigned subtraction below cannot wrap.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One of the three forms prepared with the two edits; the picture is given where the form takes one.
struct FormCase {
    // Labels the case in SCOPED_TRACE and in the exported file names.
    std::string name;
    // Builds the form from the two edits, the picture or null, and the data or null, handing
    // ownership back as a ReportPage.
    std::function<std::unique_ptr<ReportPage>(QTextEdit&, QTextEdit&, const QImage*, KaikkiData*)> prepare;
    // Whether the form places the picture it is given. The average form takes none.
    bool picture;
    // Whether the form's preview offers the SVG export.
    bool pictureExport;
};

// The three forms differ in how they take a picture. The energy form takes it by value, so null
// becomes an empty QImage; the project form takes the pointer; and the average form ignores it.
const std::vector<FormCase> kForms = {
    {"Energy",
     [](QTextEdit& heading, QTextEdit& body, const QImage* picture, KaikkiData* data) {
         auto form = std::make_unique<TQRenergiankulutus>();
         form->Valmistele({&heading, &body}, picture ? *picture : QImage(), data);
         return std::unique_ptr<ReportPage>(std::move(form));
     },
     true, true},
    {"Average",
     [](QTextEdit& heading, QTextEdit& body, const QImage*, KaikkiData* data) {
         auto form = std::make_unique<TQRkeskiarvoU>();
         form->Valmistele({&heading, &body}, data);
         return std::unique_ptr<ReportPage>(std::move(form));
     },
     false, false},
    {"Project",
     [](QTextEdit& heading, QTextEdit& body, const QImage* picture, KaikkiData* data) {
         auto form = std::make_unique<TQRprojektitiedot>();
         form->Valmistele({&heading, &body}, picture, data);
         return std::unique_ptr<ReportPage>(std::move(form));
     },
     true, false},
};

class ReportForms : public testing::Test {
protected:
    ReportForms() {
        heading.setPlainText("Project Alpha, Main Street 1");
        // The tab checks that text on both sides of it lands on one PDF line.
        body.setPlainText("First body line\tright of a tab\nSecond body line");
    }

    std::string File(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }

    // The project's program folder is the temporary folder, where the tests put their logos.
    std::unique_ptr<KaikkiData> Project() const {
        auto data = std::make_unique<KaikkiData>();
        data->programPath = File("qexenergy");
        return data;
    }

    // Lives as long as the fixture, so every file written in a test stays until its end.
    QTemporaryDir folder;
    QTextEdit heading;
    QTextEdit body;
};

// Each form through the preview's own drawing into a PDF: A4, the header, the body, the rules'
// footer with the date and the page number, the pictures, compressed streams and embedded fonts.
TEST_F(ReportForms, EachFormExportsThroughThePreview) {
    const QImage chart = Picture(600, 400, Qt::green);
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.name);
        auto data = Project();
        auto form = c.prepare(heading, body, &chart, data.get());
        const std::string pdf = File(c.name + ".pdf");
        int previews = 0;
        {
            // Counts previews, checks the runner got this very form, and exports from inside the
            // preview.
            PreviewRunner runner([&](ReportPage& report) {
                ++previews;
                EXPECT_EQ(&report, form.get());
                EXPECT_TRUE(report.ExportPdf(QString::fromStdString(pdf)));
            });
            form->Preview();
        }
        EXPECT_EQ(previews, 1);

        // A4 is 595 by 842 points.
        EXPECT_TRUE(Contains(pdftools::Info(pdf), "Page size:       595 x 842 pts (A4)"));
        EXPECT_EQ(pdftools::Pages(pdf), 1);
        const std::vector<std::string> lines = pdftools::Lines(pdftools::Text(pdf));
        // At least the heading, the two body lines and the footer.
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(Trimmed(lines[0]), "Project Alpha, Main Street 1");
        // The PDF spaces the tab its own way, so only the two parts are sought, not the gap.
        EXPECT_TRUE(Contains(lines[1], "First body line") && Contains(lines[1], "right of a tab"));
        EXPECT_EQ(Trimmed(lines[2]), "Second body line");
        const std::string footer = Trimmed(lines.back());
        // The footer carries today's date in the default locale's short format and ends with the
        // page number.
        EXPECT_TRUE(
            Contains(footer, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString()))
            << footer;
        EXPECT_TRUE(EndsWith(footer, " 1")) << footer;

        // Sorted, so the comparison does not depend on the order of the images in the PDF. 56 x 27
        // is the built-in logo's size, and 600 x 400 is the chart passed in.
        std::vector<std::pair<int, int>> sizes;
        for (const Image& image : pdftools::Images(pdf))
            sizes.emplace_back(image.width, image.height);
        std::sort(sizes.begin(), sizes.end());
        if (c.picture)
            EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{56, 27}, {600, 400}}));
        else
            EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{56, 27}}));

        QFile file(QString::fromStdString(pdf));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compressed streams are found by their Flate filter name.
        EXPECT_TRUE(file.readAll().contains("/FlateDecode"));
        const std::vector<pdftools::Font> fonts = pdftools::Fonts(pdf);
        EXPECT_FALSE(fonts.empty());
        for (const pdftools::Font& font : fonts)
            EXPECT_TRUE(font.embedded) << font.name;
    }
}

// The real preview dialog draws the same pages and offers the exports the form carries.
TEST_F(ReportForms, PreviewDialogDrawsTheSamePages) {
    // 120 lines are more than one page holds, so pagination must give at least two pages.
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QString("Line %1").arg(i);
    body.setPlainText(lines.join('\n'));
    const QImage chart = Picture(600, 400, Qt::green);
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.name);
        // No project data here, so the built-in logo is used.
        auto form = c.prepare(heading, body, &chart, nullptr);
        const auto dialog = CreateReportPreview(*form);
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        // Asks the widget to lay out its pages now, so pageCount reflects the form's pagination.
        preview->updatePreview();
        EXPECT_EQ(preview->pageCount(), static_cast<int>(form->Paginate().size()));
        EXPECT_GE(preview->pageCount(), 2);
        EXPECT_NE(dialog->findChild<QAction*>("exportPdf"), nullptr);
        // The SVG export action exists exactly when the case's pictureExport is set.
        EXPECT_EQ(dialog->findChild<QAction*>("exportPicture") != nullptr, c.pictureExport);
    }
}

// Printed even when empty: one page with the header, the date, the page number and the logo.
TEST_F(ReportForms, EmptyBodyStillGivesOnePage) {
    // Only the heading and the footer remain as text.
    body.clear();
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.name);
        auto form = c.prepare(heading, body, nullptr, nullptr);
        const std::string pdf = File(c.name + "-empty.pdf");
        ASSERT_TRUE(form->ExportPdf(QString::fromStdString(pdf)));
        EXPECT_EQ(pdftools::Pages(pdf), 1);
        const std::vector<std::string> lines = pdftools::Lines(pdftools::Text(pdf));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(Trimmed(lines[0]), "Project Alpha, Main Street 1");
        EXPECT_TRUE(EndsWith(Trimmed(lines[1]), " 1"));
        const std::vector<Image> images = pdftools::Images(pdf);
        ASSERT_FALSE(images.empty());
        // The last image is the logo, 56 wide.
        EXPECT_EQ(images.back().width, 56);
    }
}

// A long body continues on the following pages between its lines, each page with its header and
// footer; a picture that no longer fits moves whole onto a new page.
TEST_F(ReportForms, LongBodyBreaksOntoPages) {
    // 150 rows, padded 001 to 150. The body lines of all pages, joined in order, must equal this
    // list, with none lost or repeated at the breaks.
    std::vector<std::string> expected;
    QStringList text;
    for (int i = 1; i <= 150; ++i) {
        expected.push_back(QString("Body row %1").arg(i, 3, 10, QChar('0')).toStdString());
        text << QString::fromStdString(expected.back());
    }
    body.setPlainText(text.join('\n'));
    const QImage chart = Picture(600, 400, Qt::green);
    for (const FormCase& c : kForms) {
        SCOPED_TRACE(c.name);
        auto form = c.prepare(heading, body, &chart, nullptr);
        const std::string pdf = File(c.name + "-long.pdf");
        ASSERT_TRUE(form->ExportPdf(QString::fromStdString(pdf)));
        const int pages = pdftools::Pages(pdf);
        EXPECT_GE(pages, 3);

        std::vector<std::string> rows;
        for (int page = 1; page <= pages; ++page) {
            const std::vector<std::string> lines = pdftools::Lines(pdftools::Text(pdf, page));
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(Trimmed(lines.front()), "Project Alpha, Main Street 1");
            // Each footer ends with its own page number.
            EXPECT_TRUE(EndsWith(Trimmed(lines.back()), " " + std::to_string(page))) << lines.back();
            // The lines between the header and the footer are body rows.
            for (std::size_t i = 1; i + 1 < lines.size(); ++i)
                rows.push_back(Trimmed(lines[i]));
        }
        EXPECT_EQ(rows, expected);

        const std::vector<ReportPage::Page> layout = form->Paginate();
        ASSERT_EQ(static_cast<int>(layout.size()), pages);
        // The limit from the page top is 297 mm less 20, 4.2 and 11.6, that is 261.2 mm, in
        // pixels.
        const double detailBottom = ReportPage::Pixels(297.0 - 20.0 - 4.2 - 11.6);
        for (const ReportPage::Page& page : layout)
            for (const ReportPage::PlacedBand& band : page) {
                // Only bands starting above the limit, with 0.5 pixel slack, must end by it. Bands
                // placed at or below it, as the footer, are not checked.
                if (band.top < detailBottom - 0.5) {
                    EXPECT_LE(band.top + band.height, detailBottom + 0.01);
                }
            }
        // The picture band comes last on the last page, 400 pixels of picture plus 16.
        if (c.picture) {
            const ReportPage::PlacedBand& last = layout.back().back();
            EXPECT_EQ(qRound(last.height), 416);
        }
    }
}

// The picture band is 16 pixels taller than the picture; the project form leaves it out without one.
TEST_F(ReportForms, PictureBand) {
    const QImage tall = Picture(200, 300, Qt::blue);
    TQRenergiankulutus energy;
    // Before preparation the band has its designed 16.9 mm, rounded to pixels.
    EXPECT_EQ(energy.ChildBand3.HeightPixels(), qRound(ReportPage::Pixels(16.9)));
    energy.Valmistele({&heading, &body}, tall, nullptr);
    // 300 pixels of picture plus 16 gives 316.
    EXPECT_EQ(energy.ChildBand3.HeightPixels(), 316);
    EXPECT_EQ(energy.QRImage1.picture, tall);

    TQRprojektitiedot project;
    project.Valmistele({&heading, &body}, &tall, nullptr);
    EXPECT_TRUE(project.ChildBand3.enabled);
    EXPECT_EQ(project.ChildBand3.HeightPixels(), 316);
    // Paginates afresh on each call, so it reflects the latest preparation.
    const auto bandsOnFirstPage = [&project] {
        std::vector<const ReportBand*> bands;
        const std::vector<ReportPage::Page> pages = project.Paginate();
        for (const ReportPage::PlacedBand& placed : pages.front())
            bands.push_back(placed.band);
        return bands;
    };
    const std::vector<const ReportBand*> withPicture = bandsOnFirstPage();
    EXPECT_NE(std::find(withPicture.begin(), withPicture.end(), &project.ChildBand3), withPicture.end());
    const std::vector<ReportPage::Page> pages = project.Paginate();
    for (const ReportPage::PlacedBand& placed : pages.front()) {
        if (placed.band == &project.ChildBand3) {
            // The placed height is the band's millimetre height converted without rounding.
            EXPECT_DOUBLE_EQ(placed.height, ReportPage::Pixels(project.ChildBand3.height));
        }
    }

    // A null picture disables the band.
    project.Valmistele({&heading, &body}, nullptr, nullptr);
    EXPECT_FALSE(project.ChildBand3.enabled);
    const std::vector<const ReportBand*> without = bandsOnFirstPage();
    EXPECT_EQ(std::find(without.begin(), without.end(), &project.ChildBand3), without.end());
    const std::string pdf = File("no-picture.pdf");
    ASSERT_TRUE(project.ExportPdf(QString::fromStdString(pdf)));
    // Only the logo image remains.
    EXPECT_EQ(pdftools::Images(pdf).size(), 1u);

    // Enabled again by the next picture.
    project.Valmistele({&heading, &body}, &tall, nullptr);
    EXPECT_TRUE(project.ChildBand3.enabled);
}

// The logo follows the black-and-white setting, from the program folder; a missing or unreadable
// file keeps the logo loaded last (the preview still opens).
TEST_F(ReportForms, Logo) {
    // Both are made RGB32 to compare equal with the loaded BMPs converted the same way.
    const QImage colourLogo = Picture(40, 20, Qt::red).convertToFormat(QImage::Format_RGB32);
    const QImage greyLogo = Picture(30, 20, Qt::gray).convertToFormat(QImage::Format_RGB32);
    TQRkeskiarvoU form;
    // A new form starts with the built-in logo of 56 x 27 in at most 16 colours.
    EXPECT_EQ(form.QRImage1.picture, BuiltInLogo());
    EXPECT_EQ(BuiltInLogo().size(), QSize(56, 27));
    EXPECT_LE(BuiltInLogo().colorCount(), 16);

    auto data = Project();
    // There is no logo1.bmp in the folder yet, so the built-in logo stays.
    form.Valmistele({&heading, &body}, data.get());
    EXPECT_EQ(form.QRImage1.picture, BuiltInLogo());

    // With the data's default setting, logo1.bmp from the folder is loaded.
    ASSERT_TRUE(colourLogo.save(QString::fromStdString(File("logo1.bmp")), "BMP"));
    form.Valmistele({&heading, &body}, data.get());
    EXPECT_EQ(form.QRImage1.picture.convertToFormat(QImage::Format_RGB32), colourLogo);

    // No logo2.bmp yet, then one that is not a picture.
    data->blackAndWhite = 1;
    // Setting 1 looks for logo2.bmp. None exists, so the colour logo stays.
    form.Valmistele({&heading, &body}, data.get());
    EXPECT_EQ(form.QRImage1.picture.convertToFormat(QImage::Format_RGB32), colourLogo);
    QFile broken(QString::fromStdString(File("logo2.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // The unreadable logo2.bmp must neither stop the preview nor replace the loaded logo.
    int previews = 0;
    {
        PreviewRunner runner([&previews](ReportPage&) { ++previews; });
        form.Valmistele({&heading, &body}, data.get());
        form.Preview();
    }
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(form.QRImage1.picture.convertToFormat(QImage::Format_RGB32), colourLogo);

    // A readable logo2.bmp replaces it.
    ASSERT_TRUE(greyLogo.save(QString::fromStdString(File("logo2.bmp")), "BMP"));
    form.Valmistele({&heading, &body}, data.get());
    EXPECT_EQ(form.QRImage1.picture.convertToFormat(QImage::Format_RGB32), greyLogo);

    // Another setting value, no project or no program folder: no logo is loaded.
    for (const auto& [setting, path, withData] : std::vector<std::tuple<int, std::string, bool>>{
             {2, File("qexenergy"), true}, {0, File("qexenergy"), false}, {0, "?", true}}) {
        data->blackAndWhite = setting;
        data->programPath = path;
        form.Valmistele({&heading, &body}, withData ? data.get() : nullptr);
        EXPECT_EQ(form.QRImage1.picture.convertToFormat(QImage::Format_RGB32), greyLogo);
    }
}

// The chart of the energy report is kept exact; the project picture, mostly a photograph, is kept
// as JPEG (Qt writes it again at its own quality; the original file's bytes are not copied).
TEST_F(ReportForms, PictureEncodingInPdf) {
    // Saved as JPEG and read back, so the image comes from a JPEG file.
    const std::string jpeg = File("photo.jpg");
    ASSERT_TRUE(Picture(300, 200, QColor(200, 120, 40)).save(QString::fromStdString(jpeg), "JPEG"));
    QImage photo(QString::fromStdString(jpeg));
    ASSERT_FALSE(photo.isNull());

    TQRprojektitiedot project;
    project.Valmistele({&heading, &body}, &photo, nullptr);
    const std::string projectPdf = File("project.pdf");
    ASSERT_TRUE(project.ExportPdf(QString::fromStdString(projectPdf)));
    // Encoding by width: the picture, and the logo kept exact.
    const auto encodings = [](const std::string& pdf) {
        std::map<int, std::string> found;
        for (const Image& image : pdftools::Images(pdf))
            found[image.width] = image.encoding;
        return found;
    };
    // The project photo, 300 wide, is stored as JPEG. The logo, 56 wide, is stored exact.
    EXPECT_EQ(encodings(projectPdf), (std::map<int, std::string>{{56, "image"}, {300, "jpeg"}}));

    TQRenergiankulutus energy;
    energy.Valmistele({&heading, &body}, Picture(600, 400, Qt::green), nullptr);
    const std::string energyPdf = File("energy.pdf");
    ASSERT_TRUE(energy.ExportPdf(QString::fromStdString(energyPdf)));
    // The 600-wide chart is stored exact, like the logo.
    EXPECT_EQ(encodings(energyPdf), (std::map<int, std::string>{{56, "image"}, {600, "image"}}));
}

// The picture export writes one SVG per page, the later pages numbered after the name (which is no
// format: its "%1" stays).
TEST_F(ReportForms, PictureExport) {
    // 100 rows give the energy form at least two pages.
    QStringList lines;
    for (int i = 1; i <= 100; ++i)
        lines << QString("Row %1").arg(i);
    body.setPlainText(lines.join('\n'));
    TQRenergiankulutus energy;
    energy.Valmistele({&heading, &body}, Picture(600, 400, Qt::green), nullptr);
    const int pages = static_cast<int>(energy.Paginate().size());
    ASSERT_GE(pages, 2);
    // The "%1" in the name is kept as written.
    ASSERT_TRUE(energy.ExportPicture(QString::fromStdString(File("report %1.svg"))));
    for (int page = 1; page <= pages; ++page) {
        // Page 1 takes the name itself; page n adds "-n" before ".svg".
        QFile file(QString::fromStdString(
            File(page == 1 ? "report %1.svg" : "report %1-" + std::to_string(page) + ".svg")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        const QByteArray svg = file.readAll();
        EXPECT_TRUE(svg.contains("<svg"));
        EXPECT_TRUE(svg.contains("Project Alpha, Main Street 1"));
    }
    // No file is written past the last page.
    EXPECT_FALSE(
        QFile::exists(QString::fromStdString(File("report %1-" + std::to_string(pages + 1) + ".svg"))));
}

// The start-up creates the three forms into their global pointers; freeing the owner clears them.
TEST(ReportFormGlobals, CreatedAndFreedWithTheirOwner) {
    auto owner = std::make_unique<QObject>();
    // Creates the three forms into the globals, each a child of the owner.
    CreateReportForms(owner.get());
    ASSERT_TRUE(QRenergiankulutus);
    ASSERT_TRUE(QRkeskiarvoU);
    ASSERT_TRUE(QRprojektitiedot);
    EXPECT_EQ(QRenergiankulutus->parent(), owner.get());
    EXPECT_TRUE(QRenergiankulutus->pictureExport);
    EXPECT_FALSE(QRkeskiarvoU->pictureExport);
    const QObjectList children = owner->children();
    // The owner's children are the three forms in the order of creation.
    EXPECT_EQ(children,
              (QObjectList{QRenergiankulutus.data(), QRkeskiarvoU.data(), QRprojektitiedot.data()}));
    // Freeing the owner deletes its children, and the globals then test false.
    owner.reset();
    EXPECT_FALSE(QRenergiankulutus);
    EXPECT_FALSE(QRkeskiarvoU);
    EXPECT_FALSE(QRprojektitiedot);
}

} // namespace
