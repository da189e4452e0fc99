/*
 * Tests how the TRakosaForm component editor uses a structure library. The tests cover opening a
 * library file, taking a row's values and picture into the fields, fitting and resolving pictures,
 * opening a row's document, and starting a separate program with a row's file. Library files and
 * pictures are written under a temporary folder. OpenLibrary queues a path for the next file
 * dialog and presses the library button, and Choose picks a combo row and calls the change
 * handler. The loaded library is kept in data->structureLibrary, so it outlives a form and a new
 * project.
 */
#include "TRakosaFormTesting.h"

#include "ui/LibraryFiles.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Adds file helpers and a temporary folder to the component editor fixture, so every file a test
// writes lives in folder and is removed with it.
class ComponentLibraryTest : public ComponentEditorTest {
protected:
    // Writes a file under the temporary folder, its folders made first; returns its path.
    QString WriteFile(const QString& relative, const QByteArray& content) {
        return WriteUnder(folder, relative, content);
    }

    // A library is a header line followed by one semicolon-separated row per component, and every
    // line ends with CR LF.
    QString WriteLibrary(const QString& relative, const QStringList& rows) {
        return WriteFile(relative, ("[Building components]\r\n" + rows.join("\r\n") + "\r\n").toUtf8());
    }

    // Creates any missing folders first, then saves a solid picture of the given size; a failed
    // save marks the test failed.
    QString SavePicture(const QString& relative, QSize size) {
        const QString path = folder.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // A library row: texts, then U, area, mass, price, count, three solar factors, heat capacity.
    static QString Row(const QString& name, const QString& picture = "?", const QString& document = "?",
                       const QString& topic = "?", const QString& argument = "?",
                       const QString& numbers = "0.17;0;60;190;1;0;0;0;20;0", int group = 2) {
        // Columns are name, picture, document, topic and program argument, where ? means none,
        // then the ten numbers, then the group and five more fields. For example, group 4 shows as
        // index 3 in RakosaRyhmaCB.
        return QStringList{
            name, picture, document, topic, argument, numbers, QString("%1;-1;0;-1;0;0").arg(group)}
            .join(';');
    }

    // The file dialog returns the queued path; a null path acts as a cancelled dialog, as the
    // unreadable-library test relies on.
    static void OpenLibrary(TRakosaForm& form, const QString& path) {
        ScriptedFileDialogs dialogs;
        dialogs.answers.push_back(path);
        form.BTNrakennekirjastoClick();
    }

    // The combo row is set and then the change handler is called directly, so the row's values are
    // taken over within this call.
    static void Choose(TRakosaForm& form, int libraryRow) {
        form.CBkirjastorakenne->setCurrentIndex(libraryRow);
        form.CBkirjastorakenneChange();
    }

    QTemporaryDir folder;
};

TEST_F(ComponentLibraryTest, LibraryRowIsTakenOverWithItsPicture) {
    const QString picture = SavePicture("lib/pics/w1.png", {40, 30});
    const QString path = WriteLibrary(
        "lib/walls.rak",
        {Row("Window A", "pics\\w1.png", "?", "?", "?", "0.0905;1.44;-1;450;1;0.5;0.75;0.75;0;0", 4),
         Row("Wall B", "?", "?", "?", "?", "0.17;0;60;190;-1;0;0;0;20;0", 5)});
    TRakosaForm form(nullptr, data.get(), 1, 1, -1, 0);
    form.show();
    // Before any library is opened, the button shows a language text instead of a path.
    EXPECT_EQ(form.BTNrakennekirjasto->text(), Text(181, 7));
    form.Edit3->setText("7.5");
    form.Edit4->setText("33");

    ScriptedFileDialogs dialogs;
    dialogs.answers.push_back(path);
    form.BTNrakennekirjastoClick();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].title, Text(152, 4));
    EXPECT_EQ(dialogs.calls[0].filter, Text(152, 5));
    // With no library opened yet, the dialog starts in the libraries folder beside the program.
    EXPECT_EQ(QDir::cleanPath(dialogs.calls[0].folder), QDir::cleanPath(QEX_BIN_DIR "/libraries"));
    ASSERT_EQ(form.CBkirjastorakenne->count(), 2);
    // Opening fills the list but chooses no row, so the typed fields stay untouched until a
    // choice.
    EXPECT_EQ(form.CBkirjastorakenne->currentIndex(), -1);
    // Paths under 49 characters are shown whole on the button.
    ASSERT_LT(path.size(), 49);
    EXPECT_EQ(form.BTNrakennekirjasto->text(), path);

    Choose(form, 0);
    EXPECT_EQ(form.Edit1->text(), "Window A");
    // The name taken shows its start.
    EXPECT_EQ(form.Edit1->cursorPosition(), 0);
    // Area 1.44 is shown with three decimals. The row's mass is -1, so the 33 typed before is
    // kept.
    EXPECT_EQ(form.Edit3->text(), "1.440");
    EXPECT_EQ(form.Edit4->text(), "33");
    EXPECT_EQ(form.Edit5->text(), "450.000");
    // Group 4 in the row selects combo index 3.
    EXPECT_EQ(form.RakosaRyhmaCB->currentIndex(), 3);
    // The picture column pics\w1.png is joined to the library's folder lib, and its backslash is
    // read as a folder separator, giving the full path of w1.png.
    EXPECT_EQ(form.Ekuvannimi->text(), picture);
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(40, 30));
    // A row with a picture switches to the picture tab, and a row without one switches back.
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet2);

    // A row without a picture brings the placeholder back; a zero area keeps the area shown.
    Choose(form, 1);
    // Wall B has area 0 and count -1, so Edit3 keeps 1.440 and ComboBox1 keeps 1.000. Its mass of
    // 60 is taken.
    EXPECT_EQ(form.Edit3->text(), "1.440");
    EXPECT_EQ(form.ComboBox1->currentText(), "1.000");
    EXPECT_EQ(form.Ekuvannimi->text(), "?");
    // The placeholder is recognised by the size of Image2's pixmap.
    EXPECT_EQ(form.Image1->pixmap().size(), form.Image2->pixmap().size());
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);

    // The mass of the row before stays: this row has none.
    Choose(form, 0);
    // The stored record holds U 0.0905 and group 4 from Window A, mass 60 from Wall B, and the
    // resolved picture path rather than the library's relative one.
    form.OKnappiClick();
    ASSERT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Name(*data->components, 0), "Window A");
    EXPECT_EQ(TextOf(*data->components, 0, 1), picture.toStdString());
    EXPECT_EQ(data->components->HaeReaali(0, 0), 0.0905);
    EXPECT_EQ(data->components->HaeReaali(0, 2), 60.0);
    EXPECT_EQ(data->components->HaeKokonais(0, 0), 4);
    EXPECT_TRUE(boxes.calls.empty());
}

// Values taken from a library still pass OK's checks: a field set to 0 afterwards is refused with
// its label's text, and no component is added.
TEST_F(ComponentLibraryTest, FieldsEditedAfterALibraryRowAreStillChecked) {
    SavePicture("lib/w.png", {20, 20});
    const QString path = WriteLibrary("lib/walls.rak", {Row("Window", "w.png")});
    TRakosaForm form(nullptr, data.get(), 1, 1, -1, 0);
    form.show();
    OpenLibrary(form, path);
    Choose(form, 0);
    ASSERT_EQ(form.PageControl1->currentWidget(), form.TabSheet2);
    form.Edit2->setText("0");
    form.OKnappiClick();
    EXPECT_EQ(boxes.Texts(), QStringList{form.Label2->text()});
    EXPECT_EQ(data->components->lukumaara(), 0);
}

TEST_F(ComponentLibraryTest, LibraryStaysAfterCancelAndNewProject) {
    const QString path = WriteLibrary("lib/walls.rak", {Row("Wall A"), Row("Wall B")});
    {
        TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
        form.show();
        OpenLibrary(form, path);
        // The library is loaded when the file is opened, not when the component is accepted, so
        // cancel does not drop it.
        form.CANCELnappiClick();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    // Uusi starts a new project but keeps data->structureLibrary, so a new form lists both rows
    // and shows the path.
    data->Uusi(QEX_BIN_DIR "/qexenergy");
    TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
    form.show();
    EXPECT_EQ(form.CBkirjastorakenne->count(), 2);
    EXPECT_EQ(form.CBkirjastorakenne->itemText(1), "Wall B");
    EXPECT_EQ(form.BTNrakennekirjasto->text(), path);

    // With no answer queued, the dialog returns nothing. It opens in the current library's folder,
    // and the library still holds two rows afterwards.
    ScriptedFileDialogs dialogs;
    form.BTNrakennekirjastoClick();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].folder, folder.filePath("lib"));
    EXPECT_EQ(data->structureLibrary->lukumaara(), 2);
}

TEST_F(ComponentLibraryTest, UnreadableLibraryKeepsThePreviousAndADamagedRowKeepsTheRowsBeforeIt) {
    const QString good = WriteLibrary("lib/good.rak", {Row("Wall A"), Row("Wall B")});
    TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
    form.show();
    OpenLibrary(form, good);
    ASSERT_TRUE(boxes.calls.empty());

    const QString missing = folder.filePath("lib/missing.rak");
    // A file that cannot be read is reported with its path, and the library, its source and the
    // list all stay as they were.
    OpenLibrary(form, missing);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, UiText(*data->texts, 33, 7, missing));
    EXPECT_EQ(data->structureLibrary->lukumaara(), 2);
    EXPECT_EQ(data->structureLibrary->lahdetiedosto, good.toStdString());
    EXPECT_EQ(form.CBkirjastorakenne->count(), 2);

    // A row longer than a line of the file may be is damaged as well.
    const QString damaged = WriteLibrary(
        "lib/damaged.rak", {Row("Wall C"), Row("Broken", QString(300, 'p')), Row("Wall D"), "Short;row"});
    // Row 2 is damaged by its 300-character picture, so the box names row 2, counting from 1. Only
    // Wall C before it is kept; Wall D after it is dropped too, and the source becomes the damaged
    // file.
    OpenLibrary(form, damaged);
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[1].text, UiText(*data->texts, 33, 8, "2"));
    ASSERT_EQ(form.CBkirjastorakenne->count(), 1);
    EXPECT_EQ(form.CBkirjastorakenne->itemText(0), "Wall C");
    EXPECT_EQ(data->structureLibrary->lahdetiedosto, damaged.toStdString());

    const QString brokenFirst = WriteLibrary("lib/first.rak", {"Short;row", Row("Wall E")});
    // When the first row is damaged, nothing is kept and the box names row 1.
    OpenLibrary(form, brokenFirst);
    EXPECT_EQ(boxes.Texts().last(), UiText(*data->texts, 33, 8, "1"));
    EXPECT_EQ(form.CBkirjastorakenne->count(), 0);

    // A cancelled dialog changes nothing and says nothing.
    OpenLibrary(form, QString());
    EXPECT_EQ(boxes.calls.size(), 3u);
    EXPECT_EQ(data->structureLibrary->lahdetiedosto, brokenFirst.toStdString());
}

// The 48-character path is shown whole. The 58-character path is shortened to its first three
// characters, two elisions and the file name.
TEST_F(ComponentLibraryTest, LongLibraryPathsAreShortenedOnTheButton) {
    const std::string whole = "/home/designer/libraries/2024/walls-final2.rak";
    const std::string longer = "/home/designer/projects/2024/structure-libraries/walls.rak";
    ASSERT_EQ(whole.size(), 46u);
    ASSERT_EQ(longer.size(), 58u);
    // An ampersand is doubled so the button shows it as text. In a shortened path, the folder
    // holding the ampersand is elided, so none remains.
    const std::vector<std::pair<std::string, QString>> cases = {
        {"?", Text(181, 7)},
        {whole + "xx", QString::fromStdString(whole + "xx")},
        {longer, "/ho ... / ... /walls.rak"},
        {"/home/designer/Tom & Jerry/structure-libraries/walls.rak", "/ho ... / ... /walls.rak"},
        {"/home/d&signer/walls.rak", "/home/d&&signer/walls.rak"},
    };
    TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
    form.show();
    for (const auto& [source, caption] : cases) {
        // The source is set directly and both refresh calls are made, so the caption depends on
        // the source alone.
        data->structureLibrary->lahdetiedosto = source;
        form.AsetaTekstit();
        form.TaytaKirjasto();
        EXPECT_EQ(form.BTNrakennekirjasto->text(), caption) << source;
    }
}

TEST_F(ComponentLibraryTest, PictureIsFittedIntoItsFrame) {
    struct Case {
        QSize natural;
        QRect fitted;
    };
    // Larger pictures shrink to fit and keep their proportions: 400x200 becomes 204x102 and
    // 100x300 becomes 43x129. The smaller 50x40 keeps its size. The pixmap itself keeps its
    // natural size; only the label's geometry changes.
    const std::vector<Case> cases = {
        {{400, 200}, QRect(1, 14, 204, 102)},
        {{50, 40}, QRect(78, 45, 50, 40)},
        {{100, 300}, QRect(81, 1, 43, 129)},
    };
    TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
    form.show();
    for (const Case& c : cases) {
        const QString picture =
            SavePicture(QString("p%1x%2.png").arg(c.natural.width()).arg(c.natural.height()), c.natural);
        form.PANELkuvaalue->resize(208, 132);
        form.Ekuvannimi->setText(picture);
        form.NaytaKuva();
        EXPECT_EQ(form.Image1->geometry(), c.fitted) << c.natural.width() << "x" << c.natural.height();
        EXPECT_EQ(form.Image1->pixmap().size(), c.natural);
    }

    // A frame that changes its size fits the picture again.
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    // With the picture tab current, resizing the frame to 400x300 refits the last picture,
    // 100x300, to 99x297.
    form.PANELkuvaalue->resize(400, 300);
    EXPECT_EQ(form.Image1->geometry(), QRect(149, 1, 99, 297));

    // Removing the picture sets the name to ? and shows the 100x100 placeholder at its natural
    // size in the resized frame.
    form.PoistaKuva();
    EXPECT_EQ(form.Ekuvannimi->text(), "?");
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(100, 100));
    EXPECT_EQ(form.Image1->geometry(), QRect(149, 99, 100, 100));
}

TEST_F(ComponentLibraryTest, PictureThatCannotBeShownKeepsItsPathAndShowsThePlaceholder) {
    // The main window provides the status bar where a picture that cannot be shown is reported.
    QMainWindow window;
    window.show();
    WriteFile("lib/pics/bad.png", "\x89PNG damaged");
    const QString library = WriteLibrary(
        "lib/walls.rak", {Row("Missing", "pics\\missing.png"), Row("Undecodable", "pics/bad.png")});
    TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
    form.show();
    OpenLibrary(form, library);
    // A missing file and a file that is not a valid picture are handled alike: the full path is
    // kept, the placeholder is shown, and the path is reported on the status bar.
    for (int libraryRow = 0; libraryRow < 2; ++libraryRow) {
        Choose(form, libraryRow);
        const QString path = folder.filePath(libraryRow == 0 ? "lib/pics/missing.png" : "lib/pics/bad.png");
        EXPECT_EQ(form.Ekuvannimi->text(), path);
        EXPECT_EQ(form.Image1->pixmap().size(), QSize(100, 100));
        EXPECT_EQ(window.statusBar()->currentMessage(), UiText(*data->texts, 33, 10, path));
    }
    // The area is set to 2 before OK, and the stored picture is the path that could not be shown.
    form.Edit3->setText("2");
    form.OKnappiClick();
    EXPECT_EQ(TextOf(*data->components, 0, 1), folder.filePath("lib/pics/bad.png").toStdString());
}

// A stored path that the user leaves is stored as it was, also when joined to a deep project folder
// it is longer than a record could take.
TEST_F(ComponentLibraryTest, StoredPicturePathsAreJoinedToTheProjectFolderOnlyWhenRelative) {
    const QString picture = SavePicture("proj/pics/a.png", {30, 20});
    const QString absolute = SavePicture("elsewhere/b.png", {10, 10});
    const std::string deepFolder = folder.filePath(QString(250, 'd')).toStdString();
    struct Case {
        std::string folder;
        std::string stored;
        std::string shown;
    };
    // A relative stored path with a leading backslash is joined to the project folder for display.
    // An absolute path, and any path when the project folder is ?, are shown as stored. The
    // 250-character folder is joined as well.
    const std::vector<Case> cases = {
        {folder.filePath("proj").toStdString(), "\\pics\\a.png", picture.toStdString()},
        {folder.filePath("proj").toStdString(), absolute.toStdString(), absolute.toStdString()},
        {"?", "\\pics\\a.png", "\\pics\\a.png"},
        {deepFolder, "\\pics\\a.png", deepFolder + "/pics/a.png"},
    };
    QMainWindow window;
    window.show();
    for (const Case& c : cases) {
        // The project folder is set before the component is added and the form is opened, because
        // the form uses it to show the picture.
        data->components->projektikansio = c.folder;
        const int row = AddComponent("Window", 4, {0, 1, -1, 0, 0}, c.stored.c_str());
        TRakosaForm form(nullptr, data.get(), 2, 4, row, -1);
        form.show();
        EXPECT_EQ(form.Ekuvannimi->text().toStdString(), c.shown);
        form.Edit3->setText("2");
        form.OKnappiClick();
        EXPECT_EQ(form.result(), QDialog::Accepted) << c.shown;
        // Saving keeps the stored text exactly, never the joined path that was shown, and the
        // typed area is stored as real 1.
        EXPECT_EQ(TextOf(*data->components, row, 1), c.stored);
        EXPECT_EQ(data->components->HaeReaali(row, 1), 2.0);
    }
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(ComponentLibraryTest, HostileLibraryPicturesAreResolvedOrRefused) {
    const QString outside = SavePicture("outside.png", {12, 12});
    const QString absolute = SavePicture("abs/c.png", {14, 14});
    const QString deepFolder = "lib/" + QString(80, 'd');
    struct Case {
        QString libraryFolder;
        QString picture;
        // The picture path taken, or empty when the row's picture is refused with the box.
        QString taken;
        QString box;
    };
    // An absolute picture is taken as it is, and a relative one that climbs out of the library
    // folder is resolved and taken. A path that would hold a semicolon, from the folder a;b, is
    // refused, and so is a path longer than 255 characters.
    const std::vector<Case> cases = {
        {"lib", absolute, absolute, {}},
        {"lib", "..\\outside.png", outside, {}},
        {"a;b", "w.png", {}, Text(33, 9)},
        {deepFolder, QString(190, 'x') + ".png", {}, UiText(*data->texts, 33, 17, "255")},
    };
    for (const Case& c : cases) {
        // A row with a picture is chosen first: a refused picture must not leave that one in place.
        const QString library =
            WriteLibrary(c.libraryFolder + "/walls.rak", {Row("Window", absolute), Row("Wall", c.picture)});
        QMainWindow window;
        window.show();
        TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
        form.show();
        OpenLibrary(form, library);
        ASSERT_EQ(form.CBkirjastorakenne->count(), 2) << c.picture.toStdString();
        Choose(form, 0);
        ASSERT_EQ(form.Ekuvannimi->text(), absolute);
        boxes.calls.clear();
        Choose(form, 1);
        EXPECT_EQ(form.Edit1->text(), "Wall");
        // A refusal still takes the row's name but leaves ? and the placeholder, so Window's
        // picture from row 0 is not kept, and ? is what gets stored.
        if (c.taken.isEmpty()) {
            EXPECT_EQ(boxes.Texts(), QStringList{c.box});
            EXPECT_EQ(form.Ekuvannimi->text(), "?");
            EXPECT_EQ(form.Image1->pixmap().size(), form.Image2->pixmap().size());
        } else {
            EXPECT_TRUE(boxes.calls.empty());
            EXPECT_EQ(form.Ekuvannimi->text(), c.taken);
        }
        form.Edit3->setText("2");
        form.OKnappiClick();
        ASSERT_EQ(form.result(), QDialog::Accepted) << c.picture.toStdString();
        // The component just accepted is the last record.
        const int added = data->components->lukumaara() - 1;
        EXPECT_EQ(TextOf(*data->components, added, 1),
                  (c.taken.isEmpty() ? QString("?") : c.taken).toStdString());
    }
}

TEST_F(ComponentLibraryTest, DocumentsOpenOnlyFromInsideTheLibraryFolder) {
    const QString inside = WriteFile("lib/docs/wall.pdf", "%PDF-1.4");
    WriteFile("secret.pdf", "%PDF-1.4");
    WriteFile("lib/docs/old.hlp", "help");
    struct Case {
        QString document;
        QString topic;
        // The document opened, "box" for a box over the editor naming it, or empty for nothing at all.
        QString outcome;
    };
    // Documents inside the library folder open with either separator. A document outside the
    // folder, a missing one, or one with a long name gives a box naming the row's document. An
    // .hlp file, a ? topic, or an .pd name opens nothing and says nothing.
    const std::vector<Case> cases = {
        {"docs\\wall.pdf", "70", inside},
        {"docs/wall.pdf", "walls", inside},
        {"..\\secret.pdf", "70", "box"},
        {folder.filePath("secret.pdf"), "70", "box"},
        {"docs\\missing.pdf", "70", "box"},
        {"docs\\" + QString(150, 'm') + ".pdf", "70", "box"},
        {"docs\\old.hlp", "120", {}},
        {"docs\\wall.pdf", "?", {}},
        {"a.pd", "70", {}},
    };
    QStringList rows;
    for (const Case& c : cases)
        rows << Row("Wall", "?", c.document, c.topic);
    const QString library = WriteLibrary("lib/walls.rak", rows);
    QMainWindow window;
    window.show();
    RecordedShell shell;
    TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
    form.show();
    OpenLibrary(form, library);
    ASSERT_EQ(form.CBkirjastorakenne->count(), static_cast<int>(cases.size()));
    // With no row chosen, the info button opens nothing.
    form.BTNinfoClick();
    EXPECT_TRUE(shell.documents.isEmpty());
    for (int libraryRow = 0; libraryRow < static_cast<int>(cases.size()); ++libraryRow) {
        const Case& c = cases[static_cast<std::size_t>(libraryRow)];
        shell.documents.clear();
        Choose(form, libraryRow);
        // Each row gets its own ScriptedBoxes, so only the boxes from this press are compared.
        ScriptedBoxes boxes;
        form.BTNinfoClick();
        if (c.outcome == "box") {
            EXPECT_TRUE(shell.documents.isEmpty()) << c.document.toStdString();
            ASSERT_EQ(boxes.Texts(), QStringList{UiText(*data->texts, 33, 11, c.document)});
            // The box is owned by the editor form.
            EXPECT_EQ(boxes.calls[0].owner, &form);
        } else {
            EXPECT_EQ(shell.documents, c.outcome.isEmpty() ? QStringList() : QStringList{c.outcome})
                << c.document.toStdString();
            EXPECT_TRUE(boxes.calls.empty()) << c.document.toStdString();
        }
    }
}

// Points the program path into the temporary folder, so each test decides whether the separate
// program is present and executable.
class SeparateProgramTest : public ComponentLibraryTest {
protected:
    SeparateProgramTest() { data->programPath = folder.filePath("prog/qexenergy").toStdString(); }

    QString InstallProgram(QFile::Permissions permissions) {
        // The program's file name is the language text at 183,9, placed beside programPath.
        const QString program = WriteFile("prog/" + Text(183, 9), "#!/bin/sh\n");
        QFile::setPermissions(program, permissions);
        return program;
    }
};

TEST_F(SeparateProgramTest, ProgramGetsTheLibraryRowsFileAsOneArgument) {
    const QString program = InstallProgram(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString relative = WriteFile("lib/data/u1.txt", "u");
    const QString blanks = WriteFile("lib/data/with blanks.txt", "u");
    const QString absolute = WriteFile("abs/u2.txt", "u");
    struct Case {
        QString argument;
        QStringList arguments;
    };
    // A relative argument is joined to the library folder, one with blanks stays a single
    // argument, and an absolute one is passed as it is. A missing file or ? starts the program
    // with no argument.
    const std::vector<Case> cases = {
        {"data\\u1.txt", {relative}},
        {"data/with blanks.txt", {blanks}},
        {absolute, {absolute}},
        {"data\\missing.txt", {}},
        {"?", {}},
    };
    QStringList rows;
    for (const Case& c : cases)
        rows << Row("Wall", "?", "?", "?", c.argument);
    const QString library = WriteLibrary("lib/walls.rak", rows);

    RecordedShell shell;
    TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
    form.show();
    EXPECT_TRUE(form.qexlampoBTN->isEnabled());
    OpenLibrary(form, library);
    // Pressed before any row is chosen, the button starts the program without arguments.
    form.qexlampoBTNClick();
    for (int libraryRow = 0; libraryRow < form.CBkirjastorakenne->count(); ++libraryRow) {
        Choose(form, libraryRow);
        form.qexlampoBTNClick();
    }
    // One start comes from the press before any choice, and one from each row.
    ASSERT_EQ(shell.programs.size(), 1 + static_cast<std::size_t>(form.CBkirjastorakenne->count()));
    for (const auto& [started, arguments] : shell.programs)
        EXPECT_EQ(started, program);
    EXPECT_TRUE(shell.programs[0].second.isEmpty());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(shell.programs[i + 1].second, cases[i].arguments) << cases[i].argument.toStdString();
    EXPECT_TRUE(boxes.calls.empty());

    // A start that fails is reported with the program's name.
    shell.startSucceeds = false;
    form.qexlampoBTNClick();
    EXPECT_EQ(boxes.Texts(), QStringList{UiText(*data->texts, 33, 12, Text(183, 9))});
}

TEST_F(SeparateProgramTest, MissingOrNotExecutableProgramDisablesItsButton) {
    RecordedShell shell;
    {
        TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
        form.show();
        EXPECT_FALSE(form.qexlampoBTN->isEnabled());
        // Calling the handler of a disabled button still reports the missing program.
        form.qexlampoBTNClick();
        EXPECT_EQ(boxes.Texts(), QStringList{UiText(*data->texts, 33, 12, Text(183, 9))});
    }
    // A file without execute permission counts as missing: the button stays disabled and nothing
    // is started.
    InstallProgram(QFile::ReadOwner | QFile::WriteOwner);
    TRakosaForm form(nullptr, data.get(), 1, 2, -1, 0);
    form.show();
    EXPECT_FALSE(form.qexlampoBTN->isEnabled());
    EXPECT_TRUE(shell.programs.empty());
}

} // namespace
