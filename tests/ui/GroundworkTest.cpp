#include "UiTesting.h"

#include "data/TarkHetVektori.h"
#include "data/TilaVektori.h"
#include "ui/EditorHelp.h"
#include "ui/FolderPaths.h"
#include "ui/NameRules.h"
#include "ui/NumberFields.h"
#include "ui/PictureArea.h"
#include "ui/SpaceLists.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

TEST(FileDialogTest, FiltersTurnIntoQtForm) {
    // Each name|pattern pair becomes "name (patterns)" joined by ";;", with pattern semicolons
    // turned into spaces; a name already ending in its own pattern is not given it twice, while
    // other bracketed text is, and an empty pattern gives "()".
    const std::vector<std::pair<QString, QString>> cases = {
        {"Projects|*.ene", "Projects (*.ene)"},
        {"Projects (*.ene)|*.ene|All files|*.*", "Projects (*.ene);;All files (*.*)"},
        {"Pictures|*.bmp;*.ico;*.png", "Pictures (*.bmp *.ico *.png)"},
        {"All (*.bmp;*.ico)|*.bmp;*.ico|Icons (*.ico)|*.ico", "All (*.bmp *.ico);;Icons (*.ico)"},
        {"Data (bitmaps)|*.bmp", "Data (bitmaps) (*.bmp)"},
        {"Odd|", "Odd ()"},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(QtFileFilter(filter), expected) << filter.toStdString();
}

TEST(MessageBoxTest, FlagsGiveButtonsAndYesAnswersSix) {
    struct Case {
        int flags;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton pressed;
        int answer;
    };
    const std::vector<Case> cases = {
        {64, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, AnswerOk},
        {32, QMessageBox::Ok, QMessageBox::Question, QMessageBox::Ok, AnswerOk},
        {36, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::Yes, AnswerYes},
        {4, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon, QMessageBox::No, AnswerNo},
        {35, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
         QMessageBox::Cancel, AnswerCancel},
    };
    for (const Case& c : cases) {
        // The timer fires only once ShowMessageBox has entered the box's modal loop, so the lambda
        // finds the box as the active modal widget and ends the call by clicking; the reference to
        // c stays valid because the call returns only after that click.
        QTimer::singleShot(0, [&c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->standardButtons(), c.buttons);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->windowTitle(), "Caption");
            // A typed path is no markup.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->button(c.pressed)->click();
        });
        // The markup-like text checks that the box shows it verbatim, and the answer must match
        // the code for the button pressed.
        EXPECT_EQ(ShowMessageBox(nullptr, "The file <b>x</b>.csv", "Caption", c.flags), c.answer) << c.flags;
    }
}

// A text that came out empty never leaves a box blank, whether the user or a script answers it.
TEST(MessageBoxTest, BoxWithoutTextShowsItsCaption) {
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // This first call has no scripted boxes alive, so the timer queued just above answers the real
    // box.
    ShowMessageBox(nullptr, "", "Check the input", 32);
    EXPECT_EQ(shown, "Check the input");
    // From here on the scripted boxes answer, and they must record the caption as the text just as
    // the real box showed it.
    ScriptedBoxes boxes;
    ShowMessageBox(nullptr, "", "Check the input", 32);
    EXPECT_EQ(boxes.Texts(), QStringList{"Check the input"});
}

// A dialog that opens another while it is run, as the group editors open their row dialogs.
class OuterDialog : public QDialog {
public:
    // Counting shows lets the script check that it ran after the dialog was shown, and only once.
    void showEvent(QShowEvent*) override { shownCount++; }
    int shownCount = 0;
};

TEST(ModalRunTest, ScriptsRunNestedDialogsAfterTheirShow) {
    ScriptedDialogs dialogs;
    // The outer script runs a second modal dialog while the outer one is still modal, then rejects
    // the outer so that RunModal returns Rejected; the shown list must record the order outer,
    // then inner.
    dialogs.Add("outer", [](QDialog& outer) {
        EXPECT_EQ(static_cast<OuterDialog&>(outer).shownCount, 1);
        QDialog inner;
        inner.setObjectName("inner");
        EXPECT_EQ(RunModal(inner), QDialog::Accepted);
        outer.reject();
        return outer.result();
    });
    dialogs.Add("inner", [](QDialog& inner) {
        inner.accept();
        return inner.result();
    });
    OuterDialog outer;
    outer.setObjectName("outer");
    EXPECT_EQ(RunModal(outer), QDialog::Rejected);
    // After RunModal returns, the dialog must already be hidden.
    EXPECT_FALSE(outer.isVisible());
    EXPECT_EQ(dialogs.shown, QStringList({"outer", "inner"}));
}

TEST(NameRulesTest, StorableNames) {
    // 58 letters plus "ä" makes 59 characters, though more bytes, so storing it shows the limit of
    // 59 counts characters: 59 x's pass and 60 fail.
    const std::string longestWithUmlaut = std::string(58, 'x') + "ä";
    const std::vector<std::pair<std::string, bool>> cases = {
        {"Ab", true},
        {"A", false},
        {"", false},
        {std::string(59, 'x'), true},
        {std::string(60, 'x'), false},
        {longestWithUmlaut, true},
        {"Kitchen; hall", false},
        {"Two\nlines", false},
        {"Return\r", false},
        {"[ ==== 5 ==== ]", false},
        {"Room [2]", true},
    };
    // Line breaks and semicolons are refused, and so is the bracketed line "[ ==== 5 ==== ]",
    // while an ordinary name with brackets passes.
    for (const auto& [name, storable] : cases)
        EXPECT_EQ(IsStorableName(name, 59), storable) << name;
}

// BareFileInFolder takes only a plain file name: separators of either kind, dot names, absolute
// paths and drive prefixes all give an empty result.
TEST(FolderPathsTest, OutsideNamesStayInTheirFolder) {
    const QString folder = "/opt/qex/lib";
    EXPECT_EQ(BareFileInFolder(folder, "manual.pdf"), "/opt/qex/lib/manual.pdf");
    for (const char* name : {"", ".", "..", "../manual.pdf", "docs/manual.pdf", "docs\\manual.pdf",
                             "/etc/passwd", "C:manual.pdf"})
        EXPECT_TRUE(BareFileInFolder(folder, name).isEmpty()) << name;

    // PathInsideFolder accepts either separator and folds "..", so "docs/../wall.pdf" lands
    // directly in the folder, while any path that climbs out, is absolute or starts with a drive
    // or server gives empty.
    EXPECT_EQ(PathInsideFolder(folder, "docs\\wall.pdf"), "/opt/qex/lib/docs/wall.pdf");
    EXPECT_EQ(PathInsideFolder(folder, "docs/../wall.pdf"), "/opt/qex/lib/wall.pdf");
    for (const char* path : {"", "..\\secret.pdf", "docs/../../x.pdf", "/etc/passwd", "\\\\server\\x.pdf",
                             "C:\\x.pdf", "..", "."})
        EXPECT_TRUE(PathInsideFolder(folder, path).isEmpty()) << path;
}

TEST(PictureAreaTest, FitShrinksAndCentresButNeverEnlarges) {
    struct Case {
        QSize frame;
        QSize natural;
        std::optional<QRect> fitted;
    };
    // A picture smaller than the frame keeps its size and is centred; a larger one is shrunk
    // keeping its shape, 400x200 to 204x102; a picture too narrow, or a frame too narrow, gives
    // nothing.
    const std::vector<Case> cases = {
        {{208, 132}, {100, 100}, QRect(53, 15, 100, 100)},
        {{208, 132}, {400, 200}, QRect(1, 14, 204, 102)},
        {{103, 103}, {200, 200}, QRect(1, 1, 100, 100)},
        {{208, 132}, {5, 50}, std::nullopt},
        {{10, 132}, {50, 50}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitPicture(c.frame, c.natural), c.fitted) << c.natural.width() << "x" << c.natural.height();
}

// Only the real PNG loads; a file with a PNG start but no image, a metafile and a missing file all
// load as a null image, and the placeholder is never null.
TEST(PictureAreaTest, UnshowablePicturesLoadAsNothing) {
    QTemporaryDir folder;
    QImage(20, 10, QImage::Format_RGB32).save(folder.filePath("ok.png"));
    QFile damaged(folder.filePath("damaged.png"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x89PNG not really");
    damaged.close();
    QFile metafile(folder.filePath("old.wmf"));
    ASSERT_TRUE(metafile.open(QIODevice::WriteOnly));
    metafile.write("metafile");
    metafile.close();

    EXPECT_EQ(LoadPicture(folder.filePath("ok.png")).size(), QSize(20, 10));
    for (const char* name : {"missing.png", "damaged.png", "old.wmf"})
        EXPECT_TRUE(LoadPicture(folder.filePath(name)).isNull()) << name;
    EXPECT_FALSE(PlaceholderPicture().isNull());
}

class ProjectTest : public testing::Test {
protected:
    std::unique_ptr<KaikkiData> data = NewProject();
};

TEST_F(ProjectTest, NumberFieldsKeepUneditedValuesAndReportRefusals) {
    ScriptedBoxes boxes;
    QWidget owner;
    QLineEdit edit(&owner);
    QComboBox combo(&owner);
    combo.setEditable(true);
    QLineEdit hidden(&owner);
    NumberFields fields(&owner, *data->texts);
    // Show displays two decimals but remembers the full value, so an unedited field reads back
    // 12.345678, not 12.35.
    fields.Show(&edit, 12.345678, 2);
    fields.Show(&combo, 0.05, 2);
    fields.Show(&hidden, 5000.0, 2);
    hidden.hide();
    EXPECT_EQ(edit.text(), "12.35");

    double value = 0.0;
    ASSERT_TRUE(fields.Read(&edit, 0, 100, "Volume:", value));
    EXPECT_EQ(value, 12.345678);
    // A hidden field returns its remembered value without a range check or a box, even though 5000
    // lies outside 0 to 100.
    ASSERT_TRUE(fields.Read(&hidden, 0, 100, "Hidden:", value));
    EXPECT_EQ(value, 5000.0);
    EXPECT_TRUE(boxes.calls.empty());

    // A comma reads as the decimal point.
    combo.setEditText("0,5");
    ASSERT_TRUE(fields.Read(&combo, 0, 1, "e:", value));
    EXPECT_EQ(value, 0.5);

    // An empty field reads as 0, which only a range holding 0 accepts.
    combo.setEditText("");
    ASSERT_TRUE(fields.Read(&combo, 0, 1, "e:", value));
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(fields.Read(&combo, 1, 2, "e:", value));

    // "1,5" is above the range, "12,5x" and "abc" are not numbers, "-0.1" is below; with the empty
    // field against 1 to 2 above, that makes five boxes.
    for (const char* typed : {"1,5", "12,5x", "abc", "-0.1"}) {
        combo.setEditText(typed);
        EXPECT_FALSE(fields.Read(&combo, 0, 1, "e:", value)) << typed;
    }
    ASSERT_EQ(boxes.calls.size(), 5u);
    // Each refusal box shows the field's label as its text and uses the question flag 32.
    EXPECT_EQ(boxes.calls[0].text, "e:");
    EXPECT_EQ(boxes.calls[0].caption, UiText(*data->texts, 21, 2));
    EXPECT_EQ(boxes.calls[0].flags, 32);
}

TEST_F(ProjectTest, ListsOfSpacesAndTemperatureGroups) {
    const char* heated[] = {"Hall"};
    const char* unheated[] = {"Garage"};
    const double values[10] = {};
    const int heatedKind = 1;
    const int unheatedKind = 2;
    // The unheated space is added first; the list must still show Hall at index 2 and Garage after
    // it, each marked by the suffix for its kind.
    data->spaces->Lisaa(unheated, values, &unheatedKind);
    data->spaces->Lisaa(heated, values, &heatedKind);
    data->periods->LisaaRyhma("Second");

    QComboBox spaces;
    FillSpaceList(&spaces, *data->spaces, "(none)", " +", " -");
    ASSERT_EQ(spaces.count(), 4);
    EXPECT_EQ(spaces.itemText(0), "(none)");
    EXPECT_TRUE(spaces.itemText(2).startsWith("Hall"));
    EXPECT_EQ(spaces.itemText(2), "Hall +");
    EXPECT_EQ(spaces.itemText(3), "Garage -");

    QComboBox unheatedList;
    // The unheated list holds only the space of kind 2, without a suffix.
    FillUnheatedSpaceList(&unheatedList, *data->spaces);
    EXPECT_EQ(unheatedList.count(), 1);
    EXPECT_EQ(unheatedList.itemText(0), "Garage");

    QComboBox groups;
    FillTemperatureGroupList(&groups, *data->periods, "(none)");
    // The list holds exactly one item per group, and the new group comes last.
    ASSERT_EQ(groups.count(), data->periods->RyhmienMaara());
    EXPECT_EQ(groups.itemText(groups.count() - 1), "Second");
}

// A manual that is missing, or that no viewer takes, is named in a box over the window whose Help
// was pressed.
TEST_F(ProjectTest, ManualOpensFromTheProgramFolderOrABoxNamesItsFile) {
    RecordedShell shell;
    ScriptedBoxes boxes;
    QWidget window;
    QTemporaryDir folder;
    // The program path points into the temporary folder, so the manual is looked for there.
    data->programPath = folder.filePath("qexenergy").toStdString();
    const QString name = UiText(*data->texts, 3101, 1);
    ASSERT_TRUE(name.endsWith("pdf"));
    const QString path = folder.filePath(name);

    // No file yet, so nothing is handed to the shell and one box names the path.
    OpenManual(&window, *data);
    EXPECT_TRUE(shell.documents.isEmpty());

    QFile manual(path);
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    // Now the file exists but the shell refuses it: the attempt is recorded and a second box
    // follows.
    shell.openSucceeds = false;
    OpenManual(&window, *data);
    EXPECT_EQ(shell.documents, QStringList{path});

    ASSERT_EQ(boxes.calls.size(), 2u);
    for (const MessageBoxCall& call : boxes.calls) {
        EXPECT_EQ(call.text, UiText(*data->texts, 33, 11, path));
        EXPECT_EQ(call.owner, &window);
    }

    // When the shell opens it, the document is recorded again and no further box appears.
    shell.openSucceeds = true;
    OpenManual(&window, *data);
    EXPECT_EQ(shell.documents, QStringList({path, path}));
    EXPECT_EQ(boxes.calls.size(), 2u);
}

} // namespace
