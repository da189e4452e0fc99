#include "ClimateTesting.h"

#include "ui/TLjaKryhmaDLG.h"
#include "ui/TSunRyhmaDLG.h"

#include <QDirIterator>
#include <QLineEdit>

namespace {

// A data file imported into a new group of a new project, and the editor's OK after it.
struct Imported {
    QString shown;      // the name field after the import
    bool accepted;      // whether OK closed the editor
    std::string stored; // the group's name after OK
    QStringList boxes;
};

class ImportedTitleTest : public ::testing::Test {
protected:
    // Radiation files go to the radiation group editor, the others to the temperature group editor.
    Imported ImportAndConfirm(const QString& path) {
        return path.endsWith(".sun") ? IntoRadiationGroup(path) : IntoTemperatureGroup(path);
    }

    Imported IntoTemperatureGroup(const QString& path) {
        auto data = NewProject();
        TarkHetVektori& periods = *data->periods;
        periods.LisaaRyhma("Imported");
        const int g = periods.RyhmienMaara() - 1;
        TLjaKryhmaDLG editor(nullptr, data.get());
        editor.AsetaData(&periods, g, data->radiation.get());
        editor.show();
        return Confirm(editor, path, periods, g);
    }

    Imported IntoRadiationGroup(const QString& path) {
        auto data = NewProject();
        SateilyVektori& radiation = *data->radiation;
        const int tag = -1;
        const char* header[] = {"Imported"};
        const double marks[] = {-1, 0, 0, 0, 0, 0};
        radiation.Lisaa(header, marks, &tag);
        const int g = radiation.RyhmienMaara() - 1;
        TSunRyhmaDLG editor(nullptr, data.get());
        editor.AsetaData(&radiation, data->periods.get(), g);
        editor.show();
        return Confirm(editor, path, radiation, g);
    }

    template <class Editor>
    Imported Confirm(Editor& editor, const QString& path, GroupedTable& table, int g) {
        boxes.calls.clear();
        files.answers = {path};
        editor.HaeFromDBClick();
        Imported imported;
        imported.shown = editor.RyhmanNimiE->text();
        editor.OKnappiClick();
        imported.accepted = editor.result() == QDialog::Accepted && !editor.isVisible();
        imported.stored = Name(table, table.HaeRyhmanOtsikko(g));
        imported.boxes = boxes.Texts();
        return imported;
    }

    ScriptedBoxes boxes;
    ScriptedFileDialogs files;
    QTemporaryDir folder;
};

// The title row of a data file as its reader gives it.
std::string TitleOf(const QString& path) {
    std::string title;
    if (path.endsWith(".sun"))
        SateilyVektori(10, 10).LueSateilytiedosto(path.toStdString(), "", -1, &title, 0);
    else
        TarkHetVektori(20, 20).LueIlmastotiedosto(path.toStdString(), "", -1, &title, 0);
    return title;
}

TEST_F(ImportedTitleTest, EveryShippedFileImportsWithItsWholeTitleAndOkAccepts) {
    // The program folder and both language sets: the default climate and the climate folder.
    QStringList shipped;
    for (const QString& set : {QStringLiteral(QEX_BIN_DIR), QStringLiteral(QEX_LANGUAGE_SETS_PATH "/en"),
                               QStringLiteral(QEX_LANGUAGE_SETS_PATH "/fi")}) {
        shipped << set + "/default.kau";
        for (QDirIterator it(set + "/climate", QDir::Files); it.hasNext();)
            shipped << it.next();
    }
    ASSERT_GE(shipped.size(), 6);
    for (const QString& path : shipped) {
        SCOPED_TRACE(path.toStdString());
        const std::string title = TitleOf(path);
        ASSERT_GE(title.size(), 2u);
        const Imported imported = ImportAndConfirm(path);
        EXPECT_TRUE(imported.boxes.isEmpty()) << imported.boxes.join(" | ").toStdString();
        EXPECT_EQ(imported.shown.toStdString(), title);
        EXPECT_TRUE(imported.accepted);
        EXPECT_EQ(imported.stored, title);
    }
}

// A title longer than a group name goes into the name field cut to the longest name, at a character
// boundary, so that OK stores it as shown; a title that is no name leaves the field as it was.
TEST_F(ImportedTitleTest, AnOverLongTitleIsCutToTheLongestName) {
    // The files are Windows-1252: "\xE4" is "ä", two bytes once read.
    const std::string fiftyEight(58, 'a');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string(120, 't'), std::string(59, 't')},
        {fiftyEight + "\xE4\xF6x", fiftyEight + "ä"},
        {std::string(60, '\xE4'),
         [] {
             std::string name;
             for (int i = 0; i < 59; ++i)
                 name += "ä";
             return name;
         }()},
        {std::string(59, 'n'), std::string(59, 'n')},
        {"%1 Zone %2", "%1 Zone %2"},
        {"x", "Imported"},
    };
    for (const char* kind : {"csv", "sun"}) {
        for (const auto& [title, expected] : cases) {
            SCOPED_TRACE(std::string(kind) + " " + expected);
            const std::vector<std::string> lines =
                std::string(kind) == "csv"
                    ? std::vector<std::string>{title + ";0;0;0;0;-1", "A;1;21;0;0;744"}
                    : std::vector<std::string>{title + ";-1;0;0;0;0;0", "A;744;0;1;2;3;4"};
            const Imported imported =
                ImportAndConfirm(WriteDataFile(folder, QString("titled.") + kind, lines));
            EXPECT_TRUE(imported.boxes.isEmpty()) << imported.boxes.join(" | ").toStdString();
            EXPECT_EQ(imported.shown.toStdString(), expected);
            EXPECT_TRUE(imported.accepted);
            EXPECT_EQ(imported.stored, expected);
        }
    }
}

} // namespace
