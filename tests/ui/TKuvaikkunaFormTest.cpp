#include "UiTesting.h"

#include "../PreviewRunner.h"
#include "../calc/PdfTools.h"
#include "calc/ReportForms.h"
#include "calc/TQRprojektitiedot.h"
#include "platform/ReportPreview.h"
#include "ui/PictureArea.h"
#include "ui/TKuvaikkunaForm.h"
#include "ui/UiText.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// What the user types: the whole text replaced, as a paste would.
void Type(QTextEdit* edit, const QString& text) {
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

QString SavedPicture(const QString& path, int width, int height, QColor colour = Qt::darkGreen) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
    return path;
}

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

std::string Trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \f");
    const std::size_t last = line.find_last_not_of(" \f");
    return first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
}

// The window inside a main window's MDI area, as the program shows it; the main window's status
// line receives the picture messages.
class ProjectWindow : public testing::Test {
protected:
    ProjectWindow() {
        main.setCentralWidget(area);
        form = new TKuvaikkunaForm(nullptr, data.get());
        frame = area->addSubWindow(form);
        QObject::connect(form, &TKuvaikkunaForm::projectChanged, [this] { ++changes; });
        main.resize(900, 700);
        main.show();
        frame->resize(700, 520);
        frame->show();
        QApplication::processEvents();
        CreateReportForms(&reports);
    }

    QString Path(const QString& name) const { return folder.filePath(name); }
    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }
    QString StatusLine() { return main.statusBar()->currentMessage(); }
    bool ShowsPlaceholder() const {
        return form->Image1->pixmap().toImage() == PlaceholderPicture().toImage();
    }
    // A second project and window that read the saved file, as opening it in the program does.
    std::unique_ptr<KaikkiData> Reopened(const QString& file) const {
        auto reopened = NewProject();
        reopened->LueProjekti(file.toStdString());
        return reopened;
    }

    QTemporaryDir folder;
    std::unique_ptr<KaikkiData> data = NewProject();
    QObject reports;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    TKuvaikkunaForm* form;
    QMdiSubWindow* frame;
    int changes = 0;
};

TEST_F(ProjectWindow, OpensOnThePicturePageWithItsTextsAndMenu) {
    EXPECT_EQ(form->windowTitle(), Text(241, 1));
    EXPECT_EQ(frame->windowTitle(), Text(241, 1));
    EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
    EXPECT_EQ(form->PageControl1->tabText(0), Text(241, 2));
    EXPECT_EQ(form->Label1->text(), Text(241, 4));
    EXPECT_EQ(form->BTNpoistakuva->text(), Text(241, 8));
    EXPECT_EQ(form->Kohteenkuva1->title(), Text(121, 1));
    EXPECT_EQ(form->Tulostaprojektitiedot1->text(), Text(121, 2));
    EXPECT_EQ(form->Ltiedostonimi->text(), Text(242, 2));
    EXPECT_FALSE(form->Panel4->isVisible());
    EXPECT_TRUE(form->BTNlisaakuva->isEnabled());
    EXPECT_FALSE(form->BTNvaihdakuva->isEnabled());
    EXPECT_FALSE(form->BTNpoistakuva->isEnabled());
    EXPECT_TRUE(ShowsPlaceholder());
    // A new project's texts are "?", the mark of no text.
    EXPECT_EQ(form->RichEdit1->toPlainText(), "");
    EXPECT_EQ(form->RichEdit2->toPlainText(), "");
    form->FormDeactivate();
    EXPECT_EQ(data->headerText, "?");
    EXPECT_EQ(changes, 0);
}

// Closing only minimises the window until it is told to free itself.
TEST_F(ProjectWindow, ClosingMinimisesUntilFreed) {
    QPointer<TKuvaikkunaForm> alive(form);
    frame->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(frame->isMinimized());

    form->VapautaSuljettaessa = true;
    frame->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

// Every change goes into the project at once. Characters the project file cannot hold, header-like
// lines and line ends come back from the file as the file layer writes them.
TEST_F(ProjectWindow, TextsAreKeptAndSurviveSavingAndReopening) {
    // The additional text is the typed one with a line below it: a text is "_" only when alone.
    struct Case {
        QString typed;
        QString header;
        QString additional;
    };
    const std::vector<Case> cases = {
        {"Terraced house; Main Street 1\tLot 5", "Terraced house; Main Street 1\tLot 5",
         "Terraced house; Main Street 1\tLot 5\nmore"},
        {"First line\nSecond line\n\nFourth line", "First line\nSecond line\n\nFourth line",
         "First line\nSecond line\n\nFourth line\nmore"},
        {"[ ==== 903 ==== ]\nafter", " [ ==== 903 ==== ]\nafter", " [ ==== 903 ==== ]\nafter\nmore"},
        {"\u03a9 \u2264 5 \u20ac and caf\u00e9\u00a0bar", "? ? 5 \u20ac and caf\u00e9\u00a0bar",
         "? ? 5 \u20ac and caf\u00e9\u00a0bar\nmore"},
        {"\U0001F3E0", "_", "?\nmore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const int before = changes;
        Type(form->RichEdit1, c.typed);
        Type(form->RichEdit2, c.typed + "\nmore");
        EXPECT_EQ(QString::fromStdString(data->headerText), c.typed);
        EXPECT_EQ(QString::fromStdString(data->additionalText), c.typed + "\nmore");
        EXPECT_GT(changes, before);

        const QString file = Path("texts.ene");
        ASSERT_EQ(data->TallennaProjekti(file.toStdString()), 0);
        auto reopened = Reopened(file);
        EXPECT_EQ(QString::fromStdString(reopened->headerText), c.header);
        EXPECT_EQ(QString::fromStdString(reopened->additionalText), c.additional);
        TKuvaikkunaForm other(nullptr, reopened.get());
        int otherChanges = 0;
        QObject::connect(&other, &TKuvaikkunaForm::projectChanged, [&otherChanges] { ++otherChanges; });
        other.Paivita();
        other.FormDeactivate();
        EXPECT_EQ(QString::fromStdString(reopened->headerText), c.header);
        EXPECT_EQ(other.RichEdit2->toPlainText().replace(QChar::Nbsp, u' '),
                  QString(c.additional).replace(QChar::Nbsp, u' '));
        EXPECT_EQ(otherChanges, 0);
    }
}

// A text the user empties is no text again: "?" in the project and in its file.
TEST_F(ProjectWindow, AnEmptiedTextIsNoText) {
    Type(form->RichEdit1, "Project Alpha");
    Type(form->RichEdit2, "Built 1998");
    Type(form->RichEdit1, "");
    Type(form->RichEdit2, "");
    EXPECT_EQ(data->headerText, "?");
    EXPECT_EQ(data->additionalText, "?");
    EXPECT_EQ(changes, 4);

    const QString file = Path("empty.ene");
    ASSERT_EQ(data->TallennaProjekti(file.toStdString()), 0);
    auto reopened = Reopened(file);
    EXPECT_EQ(reopened->headerText, "?");
    EXPECT_EQ(reopened->additionalText, "?");
}

// Both edits keep their five tab stops through a refresh and through typing new lines.
TEST_F(ProjectWindow, TextsKeepTheirTabStops) {
    data->headerText = "a\tb";
    form->Paivita();
    Type(form->RichEdit2, "one\ttwo\nthree\tfour");
    for (QTextEdit* edit : {form->RichEdit1, form->RichEdit2}) {
        const double pixelsPerPoint = edit->logicalDpiX() / 72.0;
        for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
            const QList<QTextOption::Tab> tabs = block.blockFormat().tabPositions();
            ASSERT_EQ(tabs.size(), 5);
            EXPECT_DOUBLE_EQ(tabs[0].position, 100 * pixelsPerPoint);
            EXPECT_DOUBLE_EQ(tabs[4].position, 375 * pixelsPerPoint);
        }
    }
}

TEST_F(ProjectWindow, PictureIsAddedChangedAndRemoved) {
    ScriptedFileDialogs dialogs;
    ScriptedBoxes boxes;
    const QString small = SavedPicture(Path("small.png"), 200, 100);
    const QString wide = SavedPicture(Path("wide.png"), 1200, 400);

    // Cancelling the dialog changes nothing.
    form->BTNlisaakuvaClick();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, FileDialogKind::Picture);
    EXPECT_EQ(dialogs.calls[0].title, Text(33, 30));
    EXPECT_EQ(dialogs.calls[0].filter, Text(33, 31));
    EXPECT_EQ(QDir(dialogs.calls[0].folder), QDir(QEX_BIN_DIR));
    EXPECT_EQ(data->picturePath, "?");
    EXPECT_TRUE(form->BTNlisaakuva->isEnabled());

    // A small picture is never enlarged and stands in the middle of the panel.
    dialogs.answers.push_back(small);
    form->BTNlisaakuvaClick();
    EXPECT_EQ(data->picturePath, small.toStdString());
    EXPECT_EQ(form->Ltiedostonimi->text(), Text(242, 1) + small);
    EXPECT_FALSE(form->BTNlisaakuva->isEnabled());
    EXPECT_TRUE(form->BTNvaihdakuva->isEnabled());
    EXPECT_TRUE(form->BTNpoistakuva->isEnabled());
    const QRect panel = form->Panel2->rect();
    ASSERT_GT(panel.width(), 300);
    EXPECT_EQ(form->Image1->size(), QSize(200, 100));
    EXPECT_LE(std::abs(form->Image1->geometry().center().x() - panel.center().x()), 1);
    EXPECT_LE(std::abs(form->Image1->geometry().center().y() - panel.center().y()), 1);

    // A wide one is shrunk into the panel with its proportions; it follows the panel's size.
    dialogs.answers.push_back(wide);
    form->BTNvaihdakuvaClick();
    EXPECT_EQ(data->picturePath, wide.toStdString());
    const auto fitsInPanel = [this] {
        const QRect shown = form->Image1->geometry();
        EXPECT_TRUE(form->Panel2->rect().contains(shown));
        EXPECT_NEAR(double(shown.width()) / shown.height(), 3.0, 0.05);
        return shown;
    };
    const QRect wideShown = fitsInPanel();
    frame->resize(500, 400);
    QApplication::processEvents();
    EXPECT_LT(fitsInPanel().width(), wideShown.width());

    // A path that a project row cannot hold is refused.
    const QString semicolon = SavedPicture(Path("a;b.png"), 20, 20);
    dialogs.answers.push_back(semicolon);
    form->BTNvaihdakuvaClick();
    ASSERT_EQ(boxes.Texts(), QStringList({Text(33, 9)}));
    EXPECT_EQ(data->picturePath, wide.toStdString());

    const int before = changes;
    form->BTNpoistakuvaClick();
    EXPECT_EQ(data->picturePath, "?");
    EXPECT_EQ(form->Ltiedostonimi->text(), Text(242, 2));
    EXPECT_TRUE(ShowsPlaceholder());
    EXPECT_TRUE(form->BTNlisaakuva->isEnabled());
    EXPECT_FALSE(form->BTNpoistakuva->isEnabled());
    EXPECT_GT(changes, before);
    ASSERT_EQ(data->TallennaProjekti(Path("removed.ene").toStdString()), 0);
    EXPECT_EQ(Reopened(Path("removed.ene"))->picturePath, "?");

    // The dialog now starts in the project's folder.
    form->BTNlisaakuvaClick();
    EXPECT_EQ(QDir(dialogs.calls.back().folder), QDir(folder.path()));
}

// A picture is fitted into the panel less 2 pixels and centred, never enlarged; the placeholder and
// a picture under 11 pixels keep their size and place when the panel changes size (the placeholder
// is re-centred).
// The picture's place in the panel.
class ProjectPicture : public ProjectWindow {};

TEST_F(ProjectPicture, IsFittedIntoThePanel) {
    struct Case {
        QSize picture; // empty: the placeholder, 100 x 100
        QSize panel;
        QRect shown;
    };
    const std::vector<Case> cases = {
        {{1200, 400}, {602, 402}, {1, 100, 600, 200}},
        {{200, 100}, {602, 402}, {200, 150, 200, 100}},
        {{700, 450}, {302, 202}, {1, 4, 300, 192}},
        {{1200, 400}, {60, 60}, {1, 19, 58, 19}},
        {{}, {602, 402}, {250, 150, 100, 100}},
        {{}, {302, 202}, {100, 50, 100, 100}},
        {{}, {60, 60}, {1, 1, 100, 100}},
        {{8, 8}, {302, 202}, {296, 196, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " in "
                                        << c.panel.width() << "x" << c.panel.height());
        data->picturePath = "?";
        if (!c.picture.isEmpty()) {
            const QString name = QStringLiteral("%1x%2.png").arg(c.picture.width()).arg(c.picture.height());
            data->picturePath = SavedPicture(Path(name), c.picture.width(), c.picture.height()).toStdString();
        }
        // Shown in a panel of 602 x 402 first, then the panel takes the case's size.
        form->Panel2->resize(602, 402);
        form->Paivita();
        ASSERT_EQ(ShowsPlaceholder(), c.picture.isEmpty());
        form->Panel2->resize(c.panel);
        EXPECT_EQ(form->Image1->geometry(), c.shown);
    }
}

// Pictures that cannot be shown keep their path in the project; the placeholder stands in and the
// status line names the file.
TEST_F(ProjectWindow, UnshowablePicturesKeepTheirPath) {
    ScriptedFileDialogs dialogs;
    WriteFile(Path("damaged.png"), "\x89PNG\r\n\x1a\n not really");
    WriteFile(Path("empty.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0"/>)");
    // A header claiming 20000 x 20000 pixels at 24 bits: far more than a picture may take.
    QByteArray huge("BM", 2);
    const auto append32 = [&huge](quint32 value) {
        for (int i = 0; i < 4; ++i)
            huge.append(char((value >> (8 * i)) & 0xff));
    };
    append32(54 + 3u * 20000 * 20000);
    append32(0);
    append32(54);
    append32(40);
    append32(20000);
    append32(20000);
    huge.append("\x01\x00\x18\x00", 4);
    for (int i = 0; i < 6; ++i)
        append32(0);
    huge.append(QByteArray(4096, '\x7f'));
    WriteFile(Path("huge.bmp"), huge);
    WriteFile(Path("drawing.wmf"), QByteArray("\xd7\xcd\xc6\x9a", 4) + QByteArray(100, '\0'));
    WriteFile(Path("drawing.emf"), QByteArray(100, '\x01'));

    for (const char* name : {"damaged.png", "empty.svg", "huge.bmp", "drawing.wmf", "drawing.emf"}) {
        SCOPED_TRACE(name);
        const QString path = Path(name);
        main.statusBar()->clearMessage();
        dialogs.answers.push_back(path);
        form->BTNvaihdakuvaClick();
        EXPECT_EQ(data->picturePath, path.toStdString());
        EXPECT_EQ(form->Ltiedostonimi->text(), Text(242, 1) + path);
        EXPECT_TRUE(ShowsPlaceholder());
        EXPECT_EQ(StatusLine(), UiText(*data->texts, 33, 10, path));
        EXPECT_TRUE(form->BTNpoistakuva->isEnabled());
    }
}

// Opening a project whose picture file is gone, while another picture is shown: the shown picture
// goes, the stored path stays and is shown; saving keeps it.
TEST_F(ProjectWindow, MissingPictureOfAnOpenedProjectKeepsItsPath) {
    form->LueKuva(1, SavedPicture(Path("first.png"), 300, 200));
    ASSERT_TRUE(form->BTNpoistakuva->isEnabled());

    const QString gone = Path("deleted/house.png");
    data->picturePath = gone.toStdString();
    form->Paivita();
    EXPECT_EQ(data->picturePath, gone.toStdString());
    EXPECT_EQ(form->Ltiedostonimi->text(), Text(242, 1) + gone);
    EXPECT_TRUE(ShowsPlaceholder());
    EXPECT_TRUE(form->BTNlisaakuva->isEnabled());
    EXPECT_EQ(StatusLine(), UiText(*data->texts, 33, 10, gone));
    ASSERT_EQ(data->TallennaProjekti(Path("kept.ene").toStdString()), 0);
    EXPECT_EQ(Reopened(Path("kept.ene"))->picturePath, gone.toStdString());

    // A name given without such a file changes nothing; the file back again shows it.
    form->LueKuva(1, Path("nothing.png"));
    EXPECT_EQ(data->picturePath, gone.toStdString());
    SavedPicture(gone, 40, 30);
    form->Paivita();
    EXPECT_EQ(form->Image1->size(), QSize(40, 30));
    EXPECT_FALSE(form->BTNlisaakuva->isEnabled());

    // A project without a picture removes the shown one.
    data->picturePath = "?";
    form->Paivita();
    EXPECT_TRUE(ShowsPlaceholder());
    EXPECT_EQ(form->Ltiedostonimi->text(), Text(242, 2));
    EXPECT_FALSE(form->BTNpoistakuva->isEnabled());
}

// A picture inside the project's folder is stored relative to it, so the project and its picture
// move together; saved into another folder the project names the picture in full.
TEST_F(ProjectWindow, PicturePathFollowsTheProjectFolder) {
    QTemporaryDir elsewhere;
    const QString original = Path("house/project.ene");
    const QString picture = SavedPicture(Path("house/pics/front.png"), 320, 240);
    ScriptedFileDialogs dialogs;
    dialogs.answers.push_back(picture);
    form->BTNlisaakuvaClick();
    QDir().mkpath(Path("house"));
    ASSERT_EQ(data->TallennaProjekti(original.toStdString()), 0);
    QFile saved(original);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("\r\n\\pics\\front.png\r\n"));
    saved.close();

    // The whole folder moved: the picture is found beside the project.
    ASSERT_TRUE(QDir().rename(Path("house"), Path("moved")));
    const QString moved = QDir::cleanPath(Path("moved/pics/front.png"));
    auto reopened = Reopened(Path("moved/project.ene"));
    EXPECT_EQ(QDir::cleanPath(QString::fromStdString(reopened->picturePath)), moved);
    {
        TKuvaikkunaForm other(nullptr, reopened.get());
        other.Paivita();
        EXPECT_EQ(other.Image1->pixmap().size(), QSize(320, 240));
        EXPECT_TRUE(other.BTNpoistakuva->isEnabled());
    }

    // Saved into another folder, the path is written whole and still leads to the picture.
    const QString copy = elsewhere.filePath("copy.ene");
    ASSERT_EQ(reopened->TallennaProjekti(copy.toStdString()), 0);
    auto again = Reopened(copy);
    EXPECT_EQ(QDir::cleanPath(QString::fromStdString(again->picturePath)), moved);
    TKuvaikkunaForm third(nullptr, again.get());
    third.Paivita();
    EXPECT_EQ(third.Image1->pixmap().size(), QSize(320, 240));
}

// The project report through the window's menu: the texts, and the picture fitted into 600 x 400
// pixels, one bit per pixel when printing in black and white.
TEST_F(ProjectWindow, ReportIsExportedWithAndWithoutThePicture) {
    struct Case {
        const char* name;
        QSize picture; // empty: none
        int blackAndWhite;
        QSize printed;
    };
    const std::vector<Case> cases = {
        {"none-colour", {}, 0, {}},
        {"none-mono", {}, 1, {}},
        {"small-colour", {300, 200}, 0, {600, 200}},
        {"large-colour", {700, 450}, 0, {600, 400}},
        {"large-mono", {700, 450}, 1, {600, 400}},
    };
    Type(form->RichEdit1, "Project Alpha, Main Street 1");
    Type(form->RichEdit2, "Built 1998\tconcrete frame\nSecond line");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->blackAndWhite = c.blackAndWhite;
        data->picturePath = "?";
        if (!c.picture.isEmpty())
            data->picturePath =
                SavedPicture(Path(QString(c.name) + ".png"), c.picture.width(), c.picture.height(), Qt::black)
                    .toStdString();
        form->Paivita();

        const std::string pdf = Path(QString(c.name) + ".pdf").toStdString();
        QImage printed;
        bool band = false;
        int previews = 0;
        {
            PreviewRunner runner([&](ReportPage& report) {
                ++previews;
                auto& project = static_cast<TQRprojektitiedot&>(report);
                band = project.ChildBand3.enabled;
                printed = project.QRImage1.picture;
                EXPECT_TRUE(report.ExportPdf(QString::fromStdString(pdf)));
            });
            form->Tulostaprojektitiedot1->trigger();
        }
        ASSERT_EQ(previews, 1);
        EXPECT_EQ(band, !c.picture.isEmpty());

        const std::vector<std::string> lines = pdftools::Lines(pdftools::Text(pdf));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(Trimmed(lines[0]), "Project Alpha, Main Street 1");
        EXPECT_NE(lines[1].find("Built 1998"), std::string::npos);
        EXPECT_NE(lines[1].find("concrete frame"), std::string::npos);
        EXPECT_EQ(Trimmed(lines[2]), "Second line");
        std::vector<std::pair<int, int>> sizes;
        for (const pdftools::Image& image : pdftools::Images(pdf))
            sizes.emplace_back(image.width, image.height);
        if (c.picture.isEmpty()) {
            EXPECT_EQ(sizes.size(), 1u); // the logo
            continue;
        }
        EXPECT_NE(std::find(sizes.begin(), sizes.end(), std::pair(c.printed.width(), c.printed.height())),
                  sizes.end());
        EXPECT_EQ(printed.size(), c.printed);
        EXPECT_EQ(printed.format(), c.blackAndWhite ? QImage::Format_Mono : QImage::Format_RGB16);
        const auto isPicture = [&printed](int x, int y) { return printed.pixelColor(x, y) != Qt::white; };
        if (c.picture.width() <= 600) {
            // Its own size, centred across.
            EXPECT_FALSE(isPicture(149, 100));
            EXPECT_TRUE(isPicture(150, 100));
            EXPECT_TRUE(isPicture(449, 100));
            EXPECT_FALSE(isPicture(450, 100));
        } else {
            // Shrunk by 600 / 700 from the top left: 600 x 385.
            EXPECT_TRUE(isPicture(599, 384));
            EXPECT_FALSE(isPicture(300, 395));
        }
    }
}

// A picture that cannot be shown is not printed.
TEST_F(ProjectWindow, PlaceholderIsNotPrinted) {
    WriteFile(Path("damaged.png"), "not a picture");
    data->picturePath = Path("damaged.png").toStdString();
    form->Paivita();
    bool band = true;
    PreviewRunner runner(
        [&band](ReportPage& report) { band = static_cast<TQRprojektitiedot&>(report).ChildBand3.enabled; });
    form->Tulostaprojektitiedot1Click();
    EXPECT_FALSE(band);
}

} // namespace
