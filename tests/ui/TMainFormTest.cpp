/*
 * Tests of the main window TMainForm as a user drives it. They cover start-up with and without a
 * project on the command line, and open, save and save as with their folders, titles and failure
 * boxes. They cover the questions about unsaved work on new, exit, close and termination, and the
 * tree's add, delete, copy and paste commands. They also cover child windows with their menus,
 * reports and change mark, and start-up from a folder lacking support files. Each test starts a
 * form through MainWindowTest::Start, scripts its dialogs, message boxes, file dialogs and shell
 * calls through the fixture members, then reads the form's tables, tree and title. Project tables
 * are compared whole through Tables, and expected titles are built by Title from the form's own
 * language texts.
 */
#include "MainWindowTesting.h"
#include "UiTesting.h"

#include "../PreviewRunner.h"
#include "../calc/PdfTools.h"
#include "calc/ReportForms.h"

#include "calc/TEnerKulForm.h"
#include "calc/TIVtulosForm.h"
#include "calc/TYhdKarvoForm.h"
#include "data/FileOpenError.h"
#include "data/PathShortening.h"
#include "platform/ReportPage.h"
#include "platform/TerminationRequest.h"
#include "ui/FolderPaths.h"
#include "ui/TIvSyotto2.h"
#include "ui/TKuvaikkunaForm.h"
#include "ui/TLjaKryhmaDLG.h"
#include "ui/TMainForm.h"
#include "ui/TNoHeatForm.h"
#include "ui/TPohjaMallitFRM.h"
#include "ui/TRakosaForm.h"
#include "ui/TSlaiteDLG.h"
#include "ui/TSunRyhmaDLG.h"
#include "ui/TreeNodes.h"
#include "ui/UiText.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <tuple>
#include <utility>

namespace {

// Paths in the build folder: the program path given to every form and the model project most tests
// open.
const QString kProgram = QStringLiteral(QEX_BIN_DIR "/qexenergy");
const QString kModel = QStringLiteral(QEX_BIN_DIR "/detached-house.ene");

// Every row of every project table, as the project file holds them.
std::map<std::string, std::vector<std::string>> Tables(KaikkiData& data) {
    // Rows are keyed by table name and kept in order, so two projects compare equal only when each
    // table has the same rows in the same order.
    std::map<std::string, std::vector<std::string>> tables;
    const std::pair<const char*, QEXvektori*> named[] = {
        {"spaces", data.spaces.get()},           {"periods", data.periods.get()},
        {"radiation", data.radiation.get()},     {"components", data.components.get()},
        {"ventilation", data.ventilation.get()}, {"devices", data.devices.get()}};
    for (const auto& [name, table] : named) {
        std::string row;
        for (int i = 0; i < table->lukumaara(); ++i) {
            table->TietueRiviksi(i, &row, 3);
            tables[name].push_back(row);
        }
    }
    return tables;
}

// Builds the expected title from the form's texts: text 11, 3 gets a space and the path shortened
// by LyhennaPolku with argument 50, keeping the trailing space when the name is empty, and every
// title ends with Qt's [*] placeholder, where the modified mark shows.
QString Title(const TMainForm& form, int group, int row, const QString& name = QString()) {
    QString title = UiText(*form.Data->texts, group, row);
    if (group == 11 && row == 3) {
        title += " ";
        if (!name.isEmpty()) {
            std::string shortened = name.toStdString();
            title += QString::fromStdString(LyhennaPolku(shortened, 50));
        }
    }
    return title + "[*]";
}

class MainWindowTest : public testing::Test {
protected:
    // The program path defaults to the build folder; a test passes another folder when it needs
    // different support files.
    std::unique_ptr<TMainForm> Start(const QStringList& arguments = {}, const QString& program = kProgram) {
        auto form = std::make_unique<TMainForm>(program, arguments);
        form->show();
        return form;
    }

    QString Text(const TMainForm& form, int group, int row) const {
        return UiText(*form.Data->texts, group, row);
    }

    // The project changed through a command: the radiation button makes the first group.
    void ChangeProject(TMainForm& form) {
        // Rejecting the dialog still leaves the new group, so the project counts as changed; a
        // failing ASSERT here returns only from this helper, not from the calling test.
        dialogs.Add("TSunRyhmaDLG", [](QDialog& dialog) {
            dialog.reject();
            return dialog.result();
        });
        form.SpeedButton2Click();
        ASSERT_TRUE(form.isWindowModified());
    }

    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // The open is checked with EXPECT, so a failure is reported but the path is still returned and
    // the test goes on.
    QString WriteFile(const QString& name, const QByteArray& content) const {
        QFile file(InFolder(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // Each test gets its own temporary folder, removed with the fixture, for the files it writes.
    QTemporaryDir folder;
    ScriptedBoxes boxes;
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    RecordedShell shell;
};

TEST_F(MainWindowTest, StartsWithANewProjectInTheClimateView) {
    // A first argument of four characters names no project.
    for (const QStringList& arguments : {QStringList{}, QStringList{"a.en"}}) {
        // Both argument lists must give the same start: a new unnamed project, unmodified, with no
        // box.
        auto form = Start(arguments);
        EXPECT_EQ(form->windowTitle(), Title(*form, 11, 1));
        EXPECT_FALSE(form->isWindowModified());
        EXPECT_EQ(form->Tilat->lukumaara(), 1);
        EXPECT_EQ(form->AktiivinenRyhma, 1);
        ASSERT_EQ(form->AlkioRyhmaCB->count(), 2);
        EXPECT_EQ(form->AlkioRyhmaCB->itemText(1), Text(*form, 142, 2));
        EXPECT_EQ(form->mdiArea->subWindowList().size(), 4);
        EXPECT_EQ(form->mdiArea->activeSubWindow()->widget(), form->IVtulosIkkuna);
        EXPECT_EQ(YleinenSanasto, form->Data->texts.get());
        EXPECT_GT(form->HierarkiaPuu->topLevelItemCount(), 0);
        EXPECT_EQ(form->LisaaNappi->text(), Text(*form, 151, 1));
        // A status tip is the second '|'-separated field of its text.
        EXPECT_EQ(form->SpeedButton7->statusTip(), Text(*form, 141, 5).section('|', 1));
        EXPECT_TRUE(boxes.calls.empty());
    }
}

TEST_F(MainWindowTest, CommandLineProjectOpensOrStartsANewProjectAfterABox) {
    const QString project = InFolder("house.ene");
    ASSERT_TRUE(QFile::copy(kModel, project));
    {
        auto form = Start({project});
        EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, project));
        EXPECT_FALSE(form->isWindowModified());
        // A project read directly with LueProjekti gives the expected tables, independent of the
        // form.
        auto direct = NewProject();
        direct->LueProjekti(project.toStdString());
        EXPECT_EQ(Tables(*form->Data), Tables(*direct));
    }

    // A file with the group markers and the version row set to 6.
    const QString wrongVersion =
        WriteFile("old.ene", "[ ==== 1 ==== ]\r\n6\r\n[ ==== 102 ==== ]\r\nOld;1;1;1;1;1;1;1;1;1;1;1\r\n");
    // Each unreadable path is paired with the row of text group 33 its box must show: a missing
    // file, the older version and a plain text file.
    const std::pair<QString, int> failures[] = {
        {InFolder("missing.ene"), 2}, {wrongVersion, 4}, {WriteFile("notes.txt", "House notes\r\n"), 18}};
    for (const auto& [path, row] : failures) {
        boxes.calls.clear();
        auto form = Start({path});
        // The box comes once the window is on the screen.
        EXPECT_TRUE(boxes.calls.empty());
        // Processing events lets the queued box appear; exactly one must come, and the form must
        // fall back to a new project.
        QApplication::processEvents();
        ASSERT_EQ(boxes.calls.size(), 1u) << path.toStdString();
        EXPECT_EQ(boxes.calls[0].text, UiText(*form->Data->texts, 33, row, path));
        EXPECT_EQ(form->Tilat->lukumaara(), 1);
        EXPECT_EQ(form->windowTitle(), Title(*form, 11, 1));
    }
}

// The box for a command-line file that cannot be opened belongs to the main window and stands over
// it, shown after the window.
TEST_F(MainWindowTest, CommandLineBoxStandsOverTheMainWindow) {
    // The box script is cleared so a real QMessageBox appears for the probe to find; the previous
    // script is restored after the wait.
    const MessageBoxScript scripted = SetMessageBoxScript({});
    QPointer<QWidget> owner;
    bool ownerShown = false;
    QRect box;
    QTimer probe;
    // Every 5 ms the timer looks for a modal message box, records its parent, whether that parent
    // is visible and its frame, then accepts the box so the test can go on.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            owner = shown->parentWidget();
            ownerShown = owner && owner->isVisible();
            box = shown->frameGeometry();
            shown->accept();
        }
    });
    probe.start(5);
    auto form = Start({InFolder("missing.ene")});
    // Up to 200 rounds of at most 10 ms each wait for the probe; box stays null until it has found
    // the box.
    for (int tries = 0; tries < 200 && box.isNull(); ++tries)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    SetMessageBoxScript(scripted);
    EXPECT_EQ(owner, form.get());
    EXPECT_TRUE(ownerShown);
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(form->frameGeometry().contains(box.center()));
    // The box's centre must lie within 4 pixels, counted across plus down, of the window's centre.
    EXPECT_LE((box.center() - form->frameGeometry().center()).manhattanLength(), 4);
}

TEST_F(MainWindowTest, Panel2ResizeLaysOutTheSelectorAndButtons) {
    auto form = Start();
    struct Case {
        int width;
        int selector, addWidth, deleteLeft, deleteWidth, change;
    };
    // In both cases the selector and the change button take the panel width minus 10, and the add
    // and delete buttons half of that, rounded down: 218 gives 208 and 104, 111 gives 101 and 50.
    for (const Case& c : {Case{218, 208, 104, 108, 104, 208}, Case{111, 101, 50, 55, 50, 101}}) {
        form->Panel2->resize(c.width, form->Panel2->height());
        form->Panel2Resize();
        EXPECT_EQ(form->AlkioRyhmaCB->width(), c.selector) << c.width;
        EXPECT_EQ(form->LisaaNappi->width(), c.addWidth) << c.width;
        EXPECT_EQ(form->PoistaNappi->x(), c.deleteLeft) << c.width;
        EXPECT_EQ(form->PoistaNappi->width(), c.deleteWidth) << c.width;
        EXPECT_EQ(form->MuutaNappi->width(), c.change) << c.width;
        // The button rows keep fixed tops whatever the width.
        EXPECT_EQ(form->LisaaNappi->geometry().top(), 26);
        EXPECT_EQ(form->MuutaNappi->geometry().top(), 52);
    }
    const QRect selector = form->AlkioRyhmaCB->geometry();
    const QRect deleteButton = form->PoistaNappi->geometry();
    // A width of 10 must leave the previous geometry unchanged.
    form->Panel2->resize(10, form->Panel2->height());
    form->Panel2Resize();
    EXPECT_EQ(form->AlkioRyhmaCB->geometry(), selector);
    EXPECT_EQ(form->PoistaNappi->geometry(), deleteButton);
}

TEST_F(MainWindowTest, ReadyMadeModelOpensInTheSpaceViewAndSavesUnderANewName) {
    auto form = Start();
    // The script picks the list's first model and confirms it.
    dialogs.Add("TPohjaMallitFRM", [](QDialog& dialog) {
        auto& models = static_cast<TPohjaMallitFRM&>(dialog);
        models.ListBox1->setCurrentRow(0);
        models.Button1Click();
        return dialog.result();
    });
    form->Avaamallipohja1Click();
    // The model opens in the per-space view with more than one space, unmodified, and with the
    // title of a project that has no path.
    EXPECT_GT(form->Tilat->lukumaara(), 1);
    EXPECT_EQ(form->AktiivinenRyhma, 5);
    EXPECT_EQ(form->AlkioRyhmaCB->currentIndex(), 1);
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3));
    EXPECT_FALSE(form->isWindowModified());

    // Saving asks for a name; cancelling saves nothing and keeps the title.
    form->FileSave();
    ASSERT_EQ(files.calls.size(), 1u);
    EXPECT_EQ(files.calls[0].kind, FileDialogKind::Save);
    EXPECT_EQ(files.calls[0].title, Text(*form, 152, 8));
    EXPECT_EQ(files.calls[0].filter, Text(*form, 152, 1));
    EXPECT_EQ(files.calls[0].defaultSuffix, "ene");
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3));
}

TEST_F(MainWindowTest, SaveAsNewAndOpenKeepTablesAndTitles) {
    auto form = Start({kModel});
    const auto model = Tables(*form->Data);
    // Saved into the test folder, after which the title carries its shortened path.
    const QString saved = InFolder("copy.ene");
    files.answers = {saved};
    form->FileSaveAs();
    EXPECT_TRUE(QFileInfo(saved).isFile());
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, saved));

    // New raises no box, because the save just made left the project unmodified.
    form->FileNew();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(form->Tilat->lukumaara(), 1);
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3));

    // Without a project name the open dialog starts in the projects folder of the program folder.
    files.answers = {saved};
    form->FileOpen();
    EXPECT_EQ(files.calls.back().kind, FileDialogKind::Open);
    EXPECT_EQ(files.calls.back().title, Text(*form, 152, 7));
    // The expected folder joins the program folder and a folder name from the language texts.
    EXPECT_EQ(QDir(files.calls.back().folder),
              QDir(QDir(ProgramFolder(*form->Data)).filePath(Text(*form, 153, 3))));
    EXPECT_EQ(Tables(*form->Data), model);
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, saved));
    // Opening also resets the tree to AktiivinenRyhma 1.
    EXPECT_EQ(form->AktiivinenRyhma, 1);

    // With one it starts in the project's folder; cancelling changes nothing.
    form->FileOpen();
    EXPECT_EQ(QDir(files.calls.back().folder), QDir(folder.path()));
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, saved));
}

// Save As starts where Open would: in the project's folder, or for a project without a file in the
// projects folder, whatever folder a dialog was last in.
TEST_F(MainWindowTest, SaveAsStartsWhereOpenWould) {
    auto form = Start();
    const QDir projects(QDir(ProgramFolder(*form->Data)).filePath(Text(*form, 153, 3)));
    const QString saved = InFolder("start.ene");
    // Three states, reached in turn on one form: new, saved to a file in the test folder, and new
    // again after that save.
    const std::pair<const char*, std::function<void()>> states[] = {
        {"new", [] {}},
        {"saved",
         [&] {
             files.answers = {saved};
             form->FileSaveAs();
         }},
        {"new again", [&] { form->FileNew(); }},
    };
    for (const auto& [state, reach] : states) {
        SCOPED_TRACE(state);
        reach();
        // Both dialogs get no answer; only the folders they start in are compared.
        files.calls.clear();
        form->FileOpen();
        form->FileSaveAs();
        ASSERT_EQ(files.calls.size(), 2u);
        EXPECT_EQ(files.calls[1].kind, FileDialogKind::Save);
        EXPECT_EQ(files.calls[1].folder, files.calls[0].folder);
        EXPECT_EQ(QDir(files.calls[1].folder),
                  std::string(state) == "saved" ? QDir(folder.path()) : projects);
    }
}

TEST_F(MainWindowTest, FailedSaveKeepsWhatWasThere) {
    auto form = Start({kModel});
    const QString saved = InFolder("kept.ene");
    files.answers = {saved};
    // A first good save gives a file whose bytes the failed saves below must leave alone.
    form->FileSaveAs();
    // The project texts count as part of the project.
    form->Data->headerText = "Terraced house, phase 2";
    // The form is refreshed after the direct change to the header text; the next check requires
    // the title to be marked.
    form->RefreshAll();
    ASSERT_TRUE(form->isWindowModified());
    QFile before(saved);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray content = before.readAll();

    // The box says a previous file was kept only when there was one.
    const QString protectedFile = WriteFile("protected.ene", "earlier\r\n");
    // Read-only permissions make the existing file unwritable, while the other path fails because
    // its folder does not exist.
    ASSERT_TRUE(QFile::setPermissions(protectedFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const std::pair<QString, int> failures[] = {{InFolder("no-such-folder/new.ene"), 19}, {protectedFile, 3}};
    // Each failure must show exactly one box with its own text, and keep both the last good save's
    // title and the changed mark.
    for (const auto& [unwritable, row] : failures) {
        SCOPED_TRACE(unwritable.toStdString());
        boxes.calls.clear();
        files.answers = {unwritable};
        form->FileSaveAs();
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, UiText(*form->Data->texts, 33, row, unwritable));
        EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, saved));
        EXPECT_TRUE(form->isWindowModified());
    }
    // The failed saves may create no folder, and must leave both the read-only file and the last
    // good save byte for byte as they were.
    EXPECT_FALSE(QFileInfo::exists(InFolder("no-such-folder")));
    QFile kept(protectedFile);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier\r\n");
    QFile after(saved);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), content);
}

// A project file names its format version in its first group: a project file of another version
// gets the version box; a file without that row (empty, bytes of another kind, text) is no project
// file. Either leaves the open project; a project file of this version opens.
TEST_F(MainWindowTest, OpenTellsAnotherVersionFromAFileThatIsNoProject) {
    QFile modelFile(kModel);
    ASSERT_TRUE(modelFile.open(QIODevice::ReadOnly));
    const QByteArray model = modelFile.readAll();
    // The model starts with the 15-character first marker, its CRLF and version 7, so byte 17 is
    // the version digit, changed to 6 below.
    ASSERT_TRUE(model.startsWith("[ ==== 1 ==== ]\r\n7\r\n"));
    QByteArray version6 = model;
    version6.replace(17, 1, "6");
    QByteArray noise;
    // A fixed seed gives the same 4096 bytes on every run, so a failure can be repeated.
    std::mt19937 generator(21);
    for (int i = 0; i < 4096; ++i)
        noise.append(char(generator() & 0xff));
    struct Case {
        const char* name;
        QByteArray content;
        int row; // 0: opens
    };
    // Files without a readable version row get text row 18, including one whose row holds a word,
    // while other versions get row 4, including one written with a leading space; the last case is
    // the unchanged model, which opens.
    const std::vector<Case> cases = {
        {"empty.ene", "", 18},
        {"noise.ene", noise, 18},
        {"notes.txt", "Detached house\r\n7\r\nwalls 0.17\r\n", 18},
        {"no-number.ene", "[ ==== 1 ==== ]\r\nseven\r\n[ ==== 102 ==== ]\r\nA;1;1;1;1;1;1;1;1;1;1;1\r\n", 18},
        {"version6.ene", version6, 4},
        {"version8.ene", "[ ==== 1 ==== ]\r\n 8\r\n13\r\n", 4},
        {"house.ene", model, 0},
    };
    // One form serves every case, so each refused file must leave the fresh project in place for
    // the next, and the opening case comes last.
    auto form = Start();
    const auto fresh = Tables(*form->Data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile(c.name, c.content);
        boxes.calls.clear();
        files.answers = {path};
        form->FileOpen();
        // The case that opens is compared with a direct read of the model, not with the fresh
        // tables.
        if (c.row == 0) {
            auto direct = NewProject();
            direct->LueProjekti(kModel.toStdString());
            EXPECT_TRUE(boxes.calls.empty());
            EXPECT_EQ(Tables(*form->Data), Tables(*direct));
            EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, path));
            continue;
        }
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, UiText(*form->Data->texts, 33, c.row, path));
        EXPECT_EQ(Tables(*form->Data), fresh);
        EXPECT_EQ(form->windowTitle(), Title(*form, 11, 1));
        EXPECT_FALSE(form->isWindowModified());
    }
}

TEST_F(MainWindowTest, UnsavedWorkIsAskedForBeforeItIsDiscarded) {
    auto form = Start();
    // Each discard check needs a changed project; ChangeProject leaves one radiation group,
    // counted through Sateily.
    ChangeProject(*form);

    // Cancel on the unsaved-work question keeps the radiation group; No then discards it.
    boxes.answers = {AnswerCancel};
    form->FileNew();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, Text(*form, 33, 1));
    EXPECT_EQ(boxes.calls[0].flags, 35);
    EXPECT_EQ(form->Sateily->RyhmienMaara(), 1);

    boxes.answers = {AnswerNo};
    form->FileNew();
    EXPECT_EQ(form->Sateily->RyhmienMaara(), 0);
    EXPECT_FALSE(form->isWindowModified());

    // Yes on a project without a name saves through Save As.
    ChangeProject(*form);
    const QString saved = InFolder("asked.ene");
    // Yes on an unnamed project goes through Save As, which takes the queued file name, before the
    // new project is made.
    boxes.answers = {AnswerYes};
    files.answers = {saved};
    form->FileNew();
    EXPECT_TRUE(QFileInfo(saved).isFile());
    EXPECT_EQ(form->Sateily->RyhmienMaara(), 0);

    // Unchanged, exit asks its own question.
    boxes.calls.clear();
    boxes.answers = {AnswerNo};
    // Exit answered No must leave the window up.
    form->FileExit();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, Text(*form, 31, 1));
    EXPECT_EQ(boxes.calls[0].flags, 36);
    EXPECT_TRUE(form->isVisible());

    // Changed, the close button asks about the changes; Cancel keeps the window.
    ChangeProject(*form);
    boxes.calls.clear();
    boxes.answers = {AnswerCancel};
    // close() raises the same question as the window's close button.
    form->close();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].flags, 35);
    EXPECT_TRUE(form->isVisible());
    ASSERT_NE(form->Data, nullptr);

    boxes.answers = {AnswerNo};
    // No to exit's question discards the changes and closes the window, and the form frees its
    // Data as it closes.
    form->FileExit();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Data, nullptr);
}

// Typing in either project text marks the title at once, while the edit still has the focus;
// typing the change away clears the mark.
TEST_F(MainWindowTest, TypingProjectTextsMarksTheTitleAtOnce) {
    auto form = Start();
    // Each text edit is tested on its own, comparing the project's two texts joined before and
    // after.
    for (QTextEdit* edit : {form->ProjektiIkkuna->RichEdit1, form->ProjektiIkkuna->RichEdit2}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        const auto press = [edit](Qt::Key key, const QString& typed) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, typed);
            QApplication::sendEvent(edit, &event);
        };
        const std::string before = form->Data->headerText + "|" + form->Data->additionalText;
        press(Qt::Key_X, "x");
        EXPECT_NE(form->Data->headerText + "|" + form->Data->additionalText, before);
        EXPECT_TRUE(form->isWindowModified());
        // Backspace removes the typed x, so the texts match again and the mark must go, which
        // shows the mark follows the content, not merely that a key was typed.
        press(Qt::Key_Backspace, QString());
        EXPECT_EQ(form->Data->headerText + "|" + form->Data->additionalText, before);
        EXPECT_FALSE(form->isWindowModified());
    }
}

// A request to terminate made while a dialog is open waits until the dialog has closed; then the
// window closes as its close button does, with the question about unsaved work. Two requests are
// one.
TEST_F(MainWindowTest, TerminationRequestWaitsForTheOpenDialog) {
    auto form = Start();
    // The request handler closes the form as its close button would; it is reset to empty at the
    // end so later tests get none.
    HandleTerminationRequests([&form] { form->close(); });
    ChangeProject(*form);
    const QString question = Text(*form, 33, 1);
    // Inside the dialog two SIGTERMs are raised and events run for up to 20 rounds of 5 ms; the
    // form must stay up, with no box, while the dialog is open.
    dialogs.Add("TAsetuksetFRM", [this, &form](QDialog& dialog) {
        std::raise(SIGTERM);
        std::raise(SIGTERM);
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(boxes.calls.empty());
        dialog.reject();
        return dialog.result();
    });
    boxes.answers = {AnswerNo};
    form->Laskentaasetukset1Click();
    // The command returns with the form still visible; the close comes later from the event loop,
    // so events run until the form hides, for at most 100 rounds.
    EXPECT_TRUE(form->isVisible()) << "the command finishes first";
    for (int i = 0; i < 100 && form->isVisible(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Data, nullptr);
    // Only one question box appears for the two requests, and No to it closes the form.
    EXPECT_EQ(boxes.Texts(), QStringList({question}));
    HandleTerminationRequests({});
}

TEST_F(MainWindowTest, ClosingFreesTheChildWindowsBeforeTheProject) {
    auto form = Start({kModel});
    // QPointers become null when their widgets are deleted, so each must be null once the child
    // windows have been freed.
    const QPointer<QWidget> children[] = {form->ProjektiIkkuna, form->YhdKarvoIkkuna, form->EnerKulIkkuna,
                                          form->IVtulosIkkuna};
    boxes.answers = {AnswerYes};
    // Yes answers exit's own question; the project is unchanged, so no save question follows.
    form->FileExit();
    for (const QPointer<QWidget>& child : children)
        EXPECT_TRUE(child.isNull());
    EXPECT_EQ(form->Data, nullptr);
    // The tree, the spaces table and the global YleinenSanasto, which held the form's texts from
    // start-up, must all be cleared.
    EXPECT_EQ(form->Puu, nullptr);
    EXPECT_EQ(form->Tilat, nullptr);
    EXPECT_EQ(YleinenSanasto, nullptr);
}

TEST_F(MainWindowTest, ClimateButtonsOpenTheOnlyGroupOrMakeTheFirstRadiationGroup) {
    auto form = Start();
    dialogs.Add("TLjaKryhmaDLG", [](QDialog& dialog) {
        static_cast<TLjaKryhmaDLG&>(dialog).OKnappiClick();
        return dialog.result();
    });
    // The new project has one temperature group, which SpeedButton1Click opens in its editor.
    form->SpeedButton1Click();
    EXPECT_EQ(dialogs.shown, QStringList{"TLjaKryhmaDLG"});
    EXPECT_EQ(form->AktiivinenRyhma, 1);

    // In the per-space view AktiivinenRyhma becomes 5.
    form->AlkioRyhmaCB->setCurrentIndex(1);
    form->AlkioRyhmaCBChange();
    ASSERT_EQ(form->AktiivinenRyhma, 5);
    dialogs.Add("TSunRyhmaDLG", [](QDialog& dialog) {
        static_cast<TSunRyhmaDLG&>(dialog).OKnappiClick();
        return dialog.result();
    });
    // With no radiation group yet, the button makes one and switches the tree back to the climate
    // view.
    form->SpeedButton2Click();
    EXPECT_EQ(form->AktiivinenRyhma, 1);
    EXPECT_EQ(form->AlkioRyhmaCB->currentIndex(), 0);
    ASSERT_EQ(form->Sateily->RyhmienMaara(), 1);
    const int header = form->Sateily->HaeRyhmanOtsikko(0);
    std::string name;
    form->Sateily->HaeKentta(header, 0, &name, nullptr, nullptr);
    // The new group is named with a language text and the number 1, and has as many rows as
    // TarkHet's first group, with the same first value.
    EXPECT_EQ(QString::fromStdString(name), Text(*form, 143, 2) + " 1");
    EXPECT_EQ(form->Sateily->RivienMaara(0), form->TarkHet->RivienMaara(0));
    EXPECT_EQ(form->Sateily->HaeReaali(header + 1, 0),
              form->TarkHet->HaeReaali(form->TarkHet->HaeRyhmanOtsikko(0) + 1, 0));

    // Pressed again it only opens the group.
    dialogs.Add("TSunRyhmaDLG", [](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    form->SpeedButton2Click();
    EXPECT_EQ(form->Sateily->RyhmienMaara(), 1);
    // Three dialogs so far: the temperature group, then the radiation group twice.
    EXPECT_EQ(dialogs.shown.size(), 3);

    // The heated-space button opens the only heated space.
    dialogs.Add("TNoHeatForm", [](QDialog& dialog) {
        auto& space = static_cast<TNoHeatForm&>(dialog);
        space.NoHeatNameE->setText("Living area");
        space.okBTNClick();
        return dialog.result();
    });
    // The renamed space is row 0 of Tilat, and the button leaves the tree in the per-space view.
    form->SpeedButton3Click();
    EXPECT_EQ(form->AktiivinenRyhma, 5);
    std::string space;
    form->Tilat->HaeKentta(0, 0, &space, nullptr, nullptr);
    EXPECT_EQ(space, "Living area");
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(MainWindowTest, TreeAddsEveryKindOfItemAndRefreshesTheResults) {
    auto form = Start();
    // Every add runs in the per-space view, with its category node selected by its language text.
    form->AlkioRyhmaCB->setCurrentIndex(1);
    form->AlkioRyhmaCBChange();
    const auto count = [](QEXvektori* table) { return table->lukumaara(); };

    dialogs.Add("TNoHeatForm", [](QDialog& dialog) {
        auto& space = static_cast<TNoHeatForm&>(dialog);
        space.NoHeatNameE->setText("Bedroom wing");
        space.okBTNClick();
        return dialog.result();
    });
    Select(*form, Text(*form, 371, 1));
    form->LisaaNappiClick();
    EXPECT_EQ(count(form->Tilat), 2);
    ASSERT_NE(FindItem(form->HierarkiaPuu, "Bedroom wing"), nullptr);

    dialogs.Add("TRakosaForm", [](QDialog& dialog) {
        auto& component = static_cast<TRakosaForm&>(dialog);
        component.Edit1->setText("Outer wall");
        component.Edit2->setText("0.17");
        component.Edit3->setText("40");
        component.OKnappiClick();
        return dialog.result();
    });
    Select(*form, Text(*form, 371, 3));
    // The energy report text is read before the component is added, to show the results refresh
    // after it.
    const QString energyBefore = form->EnerKulIkkuna->RichEdit1->toPlainText();
    form->LisaaNappiClick();
    EXPECT_EQ(count(form->RakOsat), 1);
    EXPECT_NE(form->EnerKulIkkuna->RichEdit1->toPlainText(), energyBefore);

    dialogs.Add("TIvSyotto2", [](QDialog& dialog) {
        static_cast<TIvSyotto2&>(dialog).OKnappiClick();
        return dialog.result();
    });
    Select(*form, Text(*form, 371, 4));
    form->LisaaNappiClick();
    EXPECT_EQ(count(form->IvTiedot), 1);

    dialogs.Add("TSlaiteDLG", [](QDialog& dialog) {
        auto& device = static_cast<TSlaiteDLG&>(dialog);
        device.Enimi->setText("Refrigerator");
        device.OKnappiClick();
        return dialog.result();
    });
    Select(*form, Text(*form, 371, 7));
    // The Insert key adds just as LisaaNappiClick does.
    form->HierarkiaPuuKeyDown(Qt::Key_Insert);
    EXPECT_EQ(count(form->Slaitteet), 1);
    EXPECT_TRUE(form->isWindowModified());
    // None of the adds may show a box.
    EXPECT_TRUE(boxes.calls.empty()) << boxes.Texts().join('\n').toStdString();
}

TEST_F(MainWindowTest, DeletingASpaceAsksWhetherItsItemsGoToo) {
    // Each answer runs on a fresh form, so No sees the same components Yes did.
    for (const int answer : {AnswerYes, AnswerNo}) {
        auto form = Start({kModel});
        form->AlkioRyhmaCB->setCurrentIndex(1);
        form->AlkioRyhmaCBChange();
        // The model's unheated space carries components of its own.
        const int unheated = form->Tilat->HaeEnsimmainen(2);
        ASSERT_GE(unheated, 0);
        std::string name;
        form->Tilat->HaeKentta(unheated, 0, &name, nullptr, nullptr);
        const int components = form->RakOsat->lukumaara();
        Select(*form, QString::fromStdString(name));
        boxes.calls.clear();
        boxes.answers = {answer};
        // The question comes first with its own text, caption and flags; whatever the answer,
        // PoistettuRivi must be back at -1 once the deletion is done.
        form->PoistaNappiClick();
        ASSERT_GE(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, Text(*form, 31, 5));
        EXPECT_EQ(boxes.calls[0].caption, Text(*form, 31, 4));
        EXPECT_EQ(boxes.calls[0].flags, 4);
        EXPECT_EQ(form->Tilat->PoistettuRivi, -1);
        if (answer == AnswerYes) {
            EXPECT_LT(form->RakOsat->lukumaara(), components);
            EXPECT_EQ(boxes.calls.size(), 1u);
        } else {
            // With No the components stay, a note follows the question, and the tree shows the
            // node for items without a space.
            EXPECT_EQ(form->RakOsat->lukumaara(), components);
            ASSERT_GE(boxes.calls.size(), 2u);
            EXPECT_EQ(boxes.calls[1].text, Text(*form, 31, 6));
            EXPECT_NE(FindItem(form->HierarkiaPuu, Text(*form, 371, 8)), nullptr);
        }
    }
}

// The nodes of the per-space tree that do not stand for a record of the space they stand under (a
// space node: a space of its name). Until the references are renumbered after a space's deletion, a
// record names its space by the row it had before: the rows after the deleted one count one lower,
// and the deleted row names no space.
QStringList MisplacedNodes(const TMainForm& form) {
    const KaikkiData& data = *form.Data;
    const int deleted = data.spaces->PoistettuRivi;
    // For example, with row 3 deleted, references 0 to 2 name rows 0 to 2, reference 3 gives -2,
    // which matches no space, and reference 5 names row 4.
    const auto spaceNamed = [deleted](int reference) {
        if (deleted < 0 || reference < deleted)
            return reference;
        return reference == deleted ? -2 : reference - 1;
    };
    const auto nameOf = [](const QEXvektori& table, int row) {
        std::string name;
        table.HaeKentta(row, 0, &name, nullptr, nullptr);
        return QString::fromStdString(name);
    };
    QStringList faults;
    std::function<void(const QTreeWidgetItem*, int)> visit = [&](const QTreeWidgetItem* node, int space) {
        const int kind = node->data(0, NodeKindRole).toInt();
        const int row = node->data(0, NodeRowRole).toInt();
        // A node with a negative row stands for no record and passes its space on to its children
        // unchanged.
        if (row >= 0) {
            const QEXvektori* table = nullptr;
            // Kinds 1 and 2 read the spaces table, 3 components, 4 to 6 ventilation and 7 devices;
            // devices hold their space in field 0, the others in field 1, and any other kind has
            // no table.
            int field = 1;
            if (kind == 1 || kind == 2)
                table = data.spaces.get();
            else if (kind == 3)
                table = data.components.get();
            else if (kind >= 4 && kind <= 6)
                table = data.ventilation.get();
            else if (kind == 7)
                std::tie(table, field) = std::pair(data.devices.get(), 0);
            // A node past its table's end or whose text differs from its record's name is not its
            // record; a space node sets the space that every record below it must name.
            if (table == nullptr || row >= table->lukumaara() || nameOf(*table, row) != node->text(0))
                faults << QString("%1 (row %2) is not its record").arg(node->text(0)).arg(row);
            else if (table == data.spaces.get())
                space = row;
            else if (spaceNamed(table->HaeKokonais(row, field)) != space)
                faults << QString("%1 (row %2) stands under space %3").arg(node->text(0)).arg(row).arg(space);
        }
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i), space);
    };
    // Top-level nodes start under space -1, the reference for no space.
    for (int i = 0; i < form.HierarkiaPuu->topLevelItemCount(); ++i)
        visit(form.HierarkiaPuu->topLevelItem(i), -1);
    return faults;
}

// Deleting a space shows a box about its items, then the notes about those kept: while each box waits
// the tree shows every item under its own space.
TEST_F(MainWindowTest, DeletingASpaceNeverShowsItsItemsUnderAnotherSpace) {
    for (const int answer : {AnswerYes, AnswerNo}) {
        SCOPED_TRACE(answer);
        auto form = Start({QEX_BIN_DIR "/apartment-building.ene"});
        form->AlkioRyhmaCB->setCurrentIndex(1);
        form->AlkioRyhmaCBChange();
        // The tree must be consistent before the deletion, so any fault found later comes from the
        // deletion.
        ASSERT_TRUE(MisplacedNodes(*form).isEmpty());
        const auto spaceNode = [&form] {
            const QList<QTreeWidgetItem*> found =
                form->HierarkiaPuu->findItems("Stairwell", Qt::MatchExactly | Qt::MatchRecursive);
            return found.isEmpty() ? nullptr : found.front();
        };
        ASSERT_NE(spaceNode(), nullptr);
        form->HierarkiaPuu->setCurrentItem(spaceNode());
        std::vector<QStringList> faults;
        int notesBesideKeptItems = 0;
        const QString noSpace = Text(*form, 371, 8);
        // The script checks the tree each time a box waits. It answers the question with flags 4
        // with the case's answer, and every other box with OK.
        const MessageBoxScript previous = SetMessageBoxScript(
            [&form, &faults, &notesBesideKeptItems, &noSpace, answer](const MessageBoxCall& call) {
                faults.push_back(MisplacedNodes(*form));
                // The notes are about the items kept: the tree shows them already, without a space.
                if (call.flags != 4 && FindItem(form->HierarkiaPuu, noSpace) != nullptr)
                    ++notesBesideKeptItems;
                return call.flags == 4 ? answer : int(AnswerOk);
            });
        form->PoistaNappiClick();
        // The previous script is restored before the checks, so a failing check below cannot leave
        // it in place.
        SetMessageBoxScript(previous);
        // The question, and after No a note for each of components, ventilation and devices.
        EXPECT_EQ(faults.size(), answer == AnswerYes ? 1u : 4u);
        EXPECT_EQ(notesBesideKeptItems, answer == AnswerYes ? 0 : 3);
        for (const QStringList& atBox : faults)
            EXPECT_TRUE(atBox.isEmpty()) << atBox.join('\n').toStdString();
        EXPECT_TRUE(MisplacedNodes(*form).isEmpty());
        // The space's node must be gone once the deletion ends.
        EXPECT_EQ(spaceNode(), nullptr);
    }
}

TEST_F(MainWindowTest, CopiedSpaceIsPastedWithItsItems) {
    auto form = Start({kModel});
    form->AlkioRyhmaCB->setCurrentIndex(1);
    form->AlkioRyhmaCBChange();
    std::string name;
    form->Tilat->HaeKentta(0, 0, &name, nullptr, nullptr);
    const int spaces = form->Tilat->lukumaara();
    const int components = form->RakOsat->lukumaara();
    // The first space is copied; the paste is made with the first category node selected.
    Select(*form, QString::fromStdString(name));
    form->Kopioiaktiivinenosa1Click();
    Select(*form, Text(*form, 371, 1));
    form->Liitkopioidutosa1Click();
    EXPECT_EQ(form->Tilat->lukumaara(), spaces + 1);
    EXPECT_GT(form->RakOsat->lukumaara(), components);
    // The pasted space's node starts with the copied name and the suffix text in brackets.
    EXPECT_NE(FindItem(form->HierarkiaPuu, QString::fromStdString(name) + " (" + Text(*form, 372, 1)),
              nullptr);
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(MainWindowTest, RefusedDeletionsAreExplained) {
    auto form = Start();
    // The climate view: the only temperature group, with the Delete key.
    Select(*form, UiText(*form->Data->texts, 351, 3));
    QKeyEvent deleteKey(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The key goes through the tree's own event handling, which must refuse the deletion with one
    // box.
    QApplication::sendEvent(form->HierarkiaPuu, &deleteKey);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, Text(*form, 31, 9));

    // The per-space view: the last heated space.
    form->AlkioRyhmaCB->setCurrentIndex(1);
    form->AlkioRyhmaCBChange();
    // A new project has one space, so deleting it is refused and the count stays 1.
    Select(*form, UiText(*form->Data->texts, 351, 1));
    form->PoistaNappiClick();
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[1].text, Text(*form, 31, 3));
    EXPECT_EQ(form->Tilat->lukumaara(), 1);

    // Nothing selected: nothing happens.
    form->HierarkiaPuu->setCurrentItem(nullptr);
    form->PoistaNappiClick();
    form->MuutaNappiClick();
    EXPECT_EQ(form->Tilat->lukumaara(), 1);
}

TEST_F(MainWindowTest, ChildWindowsComeForwardWithTheirMenuAndHelpOpensTheManual) {
    auto form = Start({kModel});
    // Each menu command is paired with the child window it must bring forward; menus lists, in the
    // same order, the menu each window puts on the bar.
    const std::pair<void (TMainForm::*)(), QWidget*> commands[] = {
        {&TMainForm::Energiankulutus1Click, form->EnerKulIkkuna},
        {&TMainForm::YhditettyKarvo1Click, form->YhdKarvoIkkuna},
        {&TMainForm::Ilmanvaihdontiedot1Click, form->IVtulosIkkuna},
        {&TMainForm::Projektitiedot1Click, form->ProjektiIkkuna}};
    const QMenu* menus[] = {form->EnerKulIkkuna->jotain1, form->YhdKarvoIkkuna->YhdistettyKarvo1,
                            form->IVtulosIkkuna->IlmanvaihdonMnu, form->ProjektiIkkuna->Kohteenkuva1};
    for (int i = 0; i < 4; ++i) {
        (form.get()->*commands[i].first)();
        QMdiSubWindow* active = form->mdiArea->activeSubWindow();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->widget(), commands[i].second);
        EXPECT_TRUE(active->isMaximized());
        const QList<QAction*> bar = form->menuBar()->actions();
        // The active window's menu must sit directly before Ohje1 in the menu bar.
        const qsizetype help = bar.indexOf(form->Ohje1);
        ASSERT_GT(help, 0);
        EXPECT_EQ(bar[help - 1], menus[i]->menuAction()) << i;
    }
    // Cascading undoes the maximised state of the last window.
    form->WindowCascade();
    EXPECT_FALSE(form->mdiArea->activeSubWindow()->isMaximized());

    form->Ohje1Click();
    // Help goes to the shell as a document path under the program folder, named by a language
    // text.
    EXPECT_EQ(shell.documents, QStringList{QDir(ProgramFolder(*form->Data)).filePath(Text(*form, 3101, 1))});
}

// A new project's header and additional text are "?", the mark of no text: the project window
// shows them empty, and no report prints the mark.
TEST_F(MainWindowTest, ANewProjectPrintsNoMarkForItsTexts) {
    QObject reports;
    // The report forms are made under a local parent object that lasts for the whole test.
    CreateReportForms(&reports);
    auto form = Start();
    form->Projektitiedot1Click();
    EXPECT_EQ(form->ProjektiIkkuna->RichEdit1->toPlainText(), "");
    EXPECT_EQ(form->ProjektiIkkuna->RichEdit2->toPlainText(), "");
    const std::pair<const char*, std::function<void()>> prints[] = {
        {"project", [&form] { form->ProjektiIkkuna->Tulostaprojektitiedot1Click(); }},
        {"energy", [&form] { form->EnerKulIkkuna->Tulostalaskelmat1Click(); }},
        {"components", [&form] { form->YhdKarvoIkkuna->Tulostalaskelmat1Click(); }},
        {"ventilation", [&form] { form->IVtulosIkkuna->Tulostalaskelmat1Click(); }},
    };
    for (const auto& [name, print] : prints) {
        SCOPED_TRACE(name);
        const QString pdf = InFolder(QString(name) + ".pdf");
        int previews = 0;
        {
            // The callback receives each preview, counts it and exports it to the PDF; the inner
            // scope ends the runner before the count is read.
            PreviewRunner runner([&](ReportPage& report) {
                ++previews;
                EXPECT_TRUE(report.ExportPdf(pdf));
            });
            print();
        }
        ASSERT_EQ(previews, 1);
        // Each trimmed line of the PDF's text is checked, and an export with no text at all fails
        // too.
        const std::vector<std::string> lines = pdftools::Lines(pdftools::Text(pdf.toStdString()));
        EXPECT_FALSE(lines.empty());
        for (const std::string& line : lines)
            EXPECT_NE(QString::fromStdString(line).trimmed(), "?");
    }
    // The texts must still hold the mark afterwards: the window shows them empty without writing
    // the empty text back.
    EXPECT_EQ(form->Data->headerText, "?");
    EXPECT_EQ(form->Data->additionalText, "?");
}

// Qt hands a maximised child window's own modified state to the frame when the child is maximised,
// restored or minimised; the title's mark still follows the project, unchanged or changed.
TEST_F(MainWindowTest, ChangeMarkFollowsTheProjectWhateverTheChildWindowsDo) {
    auto form = Start();
    // Every move maximises the frame at some point, the state in which Qt hands the child's
    // modified state to the frame.
    const std::pair<const char*, std::function<void(QMdiSubWindow&)>> moves[] = {
        {"maximise", [](QMdiSubWindow& frame) { frame.showMaximized(); }},
        {"restore",
         [](QMdiSubWindow& frame) {
             frame.showMaximized();
             frame.showNormal();
         }},
        {"minimise",
         [](QMdiSubWindow& frame) {
             frame.showMaximized();
             frame.showMinimized();
         }},
        {"cascade",
         [&form](QMdiSubWindow& frame) {
             frame.showMaximized();
             form->WindowCascade();
         }},
    };
    // The unchanged pass runs first, since the change made by ChangeProject is not undone on this
    // form.
    for (const bool changed : {false, true}) {
        if (changed)
            ChangeProject(*form);
        for (QWidget* child : std::initializer_list<QWidget*>{form->ProjektiIkkuna, form->EnerKulIkkuna,
                                                              form->YhdKarvoIkkuna, form->IVtulosIkkuna}) {
            auto* frame = qobject_cast<QMdiSubWindow*>(child->parentWidget());
            ASSERT_NE(frame, nullptr);
            for (const auto& [name, move] : moves) {
                SCOPED_TRACE(child->metaObject()->className() + std::string(" ") + name +
                             (changed ? " changed" : " unchanged"));
                form->mdiArea->setActiveSubWindow(frame);
                move(*frame);
                // Events are processed so that any deferred state has reached the frame before the
                // checks.
                QApplication::processEvents();
                EXPECT_EQ(form->isWindowModified(), changed);
                EXPECT_TRUE(form->windowTitle().contains("[*]"));
                // Restoring the frame must keep the mark too, and lets the next move start from a
                // normal frame.
                frame->showNormal();
                EXPECT_EQ(form->isWindowModified(), changed);
            }
        }
    }
}

TEST_F(MainWindowTest, EveryCommandOnAFreshProjectLeavesItWhole) {
    auto form = Start();
    // Each dialog these commands can open is scripted to reject up to three times.
    for (const char* dialog :
         {"TAsetuksetFRM", "TPohjaMallitFRM", "TLjaKryhmaDLG", "TSunRyhmaDLG", "TNoHeatForm"})
        for (int times = 0; times < 3; ++times)
            dialogs.Add(dialog, [](QDialog& shown) {
                shown.reject();
                return shown.result();
            });
    // The commands run in this order on one fresh form, with copy and paste twice, ending with
    // FileNew.
    void (TMainForm::*const commands[])() = {&TMainForm::Laskentaasetukset1Click,
                                             &TMainForm::Kyttliittymnasetukset1Click,
                                             &TMainForm::Tulostuksenasetukset1Click,
                                             &TMainForm::Avaamallipohja1Click,
                                             &TMainForm::FileOpen,
                                             &TMainForm::FileSave,
                                             &TMainForm::FileSaveAs,
                                             &TMainForm::Kopioiaktiivinenosa1Click,
                                             &TMainForm::Liitkopioidutosa1Click,
                                             &TMainForm::HierarkiaPuuDblClick,
                                             &TMainForm::LisaaNappiClick,
                                             &TMainForm::SpeedButton1Click,
                                             &TMainForm::SpeedButton2Click,
                                             &TMainForm::SpeedButton3Click,
                                             &TMainForm::Kopioiaktiivinenosa1Click,
                                             &TMainForm::Liitkopioidutosa1Click,
                                             &TMainForm::WindowCascade,
                                             &TMainForm::FileNew};
    // Adding may make a group; the new project then asks about it once.
    boxes.answers = {AnswerNo};
    for (auto command : commands)
        (form.get()->*command)();
    // Whatever the commands did, the final FileNew must leave a whole new project: one space, two
    // TarkHet groups, the title with no path, and at most the unsaved-work question.
    EXPECT_EQ(form->Tilat->lukumaara(), 1);
    EXPECT_EQ(form->TarkHet->RyhmienMaara(), 2);
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3));
    EXPECT_LE(boxes.Texts().size(), 1);
    EXPECT_TRUE(boxes.Texts().isEmpty() || boxes.Texts().front() == Text(*form, 33, 1));
}

TEST_F(MainWindowTest, MissingSupportFilesAreReported) {
    // Without its language texts the program cannot start.
    EXPECT_THROW(TMainForm(InFolder("qexenergy"), {}), FileOpenError);
}

TEST_F(MainWindowTest, UnreadableLogoKeepsTheBuiltInOne) {
    // Only these four files are copied, so the folder holds the language texts and other support
    // files but no manual, beside a logo file that is not a bitmap.
    for (const char* name : {"lang001.dat", "lang101.dat", "default.kau", "models.dat"})
        ASSERT_TRUE(QFile::copy(QDir(QEX_BIN_DIR).filePath(name), InFolder(name)));
    QFile logo(InFolder("logo1.bmp"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("BM not really a bitmap");
    logo.close();
    // The form starts with the temporary folder as its program folder.
    auto form = Start({}, InFolder("qexenergy"));
    // The unreadable logo leaves the built-in SVG, rendered at 200 by 36, in Image1, and no box is
    // shown for it.
    EXPECT_EQ(form->Image1->pixmap().toImage(), QIcon(":/icons/logo.svg").pixmap(QSize(200, 36)).toImage());
    EXPECT_TRUE(boxes.calls.empty());

    // This program folder has no manual either: a box over the main window says so.
    form->Ohje1Click();
    EXPECT_TRUE(shell.documents.isEmpty());
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, UiText(*form->Data->texts, 33, 11, InFolder(Text(*form, 3101, 1))));
    // The box names the manual's expected path and is owned by the main window.
    EXPECT_EQ(boxes.calls[0].owner, form.get());
}

} // namespace
