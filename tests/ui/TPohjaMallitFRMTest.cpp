#include "UiTesting.h"

#include "ui/TPohjaMallitFRM.h"
#include "ui/UiText.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class ModelsDialog : public testing::Test {
protected:
    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }

    // Runs the dialog; the script chooses and presses. Gives the result text.
    std::string Choose(std::function<int(TPohjaMallitFRM&)> script, int* outcome = nullptr) {
        ScriptedDialogs dialogs;
        dialogs.Add("TPohjaMallitFRM",
                    [&script](QDialog& dialog) { return script(static_cast<TPohjaMallitFRM&>(dialog)); });
        std::string result;
        TPohjaMallitFRM dialog(nullptr, data.get(), result);
        const int code = RunModal(dialog);
        if (outcome)
            *outcome = code;
        return result;
    }

    // A program folder of its own with this list of models.
    void UseModelList(const QStringList& names, const QStringList& files) {
        data->programPath = folder.filePath("qexenergy").toStdString();
        QStringList lines;
        if (!names.isEmpty())
            lines << "[ ==== 101 ==== ]" << names;
        if (!files.isEmpty())
            lines << "[ ==== 201 ==== ]" << files;
        QFile list(folder.filePath("models.dat"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write((lines.join("\r\n") + "\r\n").toUtf8());
        list.close();
        data->models->Lue(list.fileName().toStdString());
    }

    std::unique_ptr<KaikkiData> data = NewProject();
    ScriptedBoxes boxes;
    QTemporaryDir folder;
};

// The models beside the program: listed by name, the first chosen; open gives the model file's path
// and a double-click does the same.
TEST_F(ModelsDialog, ShippedModelsOpen) {
    const int models = data->models->RivienMaara(101);
    ASSERT_GE(models, 2);
    const std::string first = Choose([&](TPohjaMallitFRM& dialog) {
        EXPECT_EQ(dialog.windowTitle(), Text(381, 1));
        EXPECT_EQ(dialog.Button1->text(), Text(381, 2));
        EXPECT_EQ(dialog.Button2->text(), Text(381, 3));
        EXPECT_EQ(dialog.ListBox1->count(), models);
        EXPECT_EQ(dialog.ListBox1->currentRow(), 0);
        for (int row = 1; row <= models; ++row)
            EXPECT_EQ(dialog.ListBox1->item(row - 1)->text().toStdString(),
                      data->models->RiviTeksti(101, row));
        dialog.Button1Click();
        return dialog.result();
    });
    EXPECT_EQ(
        QDir::cleanPath(QString::fromStdString(first)),
        QDir::cleanPath(QString(QEX_BIN_DIR "/") + QString::fromStdString(data->models->RiviTeksti(201, 1))));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(first)));

    const std::string second = Choose([](TPohjaMallitFRM& dialog) {
        dialog.ListBox1->setCurrentRow(1);
        dialog.ListBox1DblClick();
        return dialog.result();
    });
    EXPECT_EQ(QFileInfo(QString::fromStdString(second)).fileName().toStdString(),
              data->models->RiviTeksti(201, 2));
    EXPECT_TRUE(boxes.calls.empty());

    int outcome = -1;
    EXPECT_EQ(Choose(
                  [](TPohjaMallitFRM& dialog) {
                      dialog.Button2Click();
                      return dialog.result();
                  },
                  &outcome),
              "");
    EXPECT_EQ(outcome, QDialog::Rejected);
}

// A list row must name a file in the program folder that exists; anything else is refused with a
// box saying why, and the result stays empty. A name without a file row, or with an empty one,
// names no model: the box says the list has no such entry.
TEST_F(ModelsDialog, HostileRowsAreRefused) {
    QFile model(folder.filePath("house.ene"));
    ASSERT_TRUE(model.open(QIODevice::WriteOnly));
    model.close();
    QDir(folder.path()).mkdir("sub");
    QFile(model.fileName()).copy(folder.filePath("sub/house.ene"));
    const QString missing = folder.filePath("missing.ene");
    struct Case {
        QString file;
        int message; // row of group 33, 0 when the model opens
        QString named;
    };
    const std::vector<Case> cases = {
        {"house.ene", 0, ""},
        {"missing.ene", 14, missing},
        {"../house.ene", 13, "../house.ene"},
        {"sub/house.ene", 13, "sub/house.ene"},
        {"sub\\house.ene", 13, "sub\\house.ene"},
        {"/etc/passwd", 13, "/etc/passwd"},
        {"C:house.ene", 13, "C:house.ene"},
        {"..", 13, ".."},
        {"", 20, ""},
    };
    QStringList names;
    QStringList files;
    for (const Case& c : cases) {
        names << "Model " + QString::number(names.size() + 1);
        files << c.file;
    }
    // One more name than files: its row has no file.
    names << "Model without a file";
    UseModelList(names, files);

    for (int row = 0; row <= static_cast<int>(cases.size()); ++row) {
        const Case c = row < static_cast<int>(cases.size()) ? cases[row] : Case{"", 20, ""};
        SCOPED_TRACE(names[row].toStdString());
        boxes.calls.clear();
        const std::string chosen = Choose([row](TPohjaMallitFRM& dialog) {
            dialog.ListBox1->setCurrentRow(row);
            dialog.Button1Click();
            return dialog.result();
        });
        if (c.message == 0) {
            EXPECT_EQ(chosen, folder.filePath("house.ene").toStdString());
            EXPECT_TRUE(boxes.calls.empty());
            continue;
        }
        EXPECT_EQ(chosen, "");
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, UiText(*data->texts, 33, c.message, c.named));
        EXPECT_FALSE(boxes.calls[0].text.contains("\"\"")) << boxes.calls[0].text.toStdString();
    }
}

// No list: nothing to choose, nothing returned, nothing said. Long names are shown cut.
TEST_F(ModelsDialog, EmptyListAndLongNames) {
    UseModelList({}, {});
    const std::string chosen = Choose([](TPohjaMallitFRM& dialog) {
        EXPECT_EQ(dialog.ListBox1->count(), 0);
        EXPECT_EQ(dialog.ListBox1->currentRow(), -1);
        dialog.Button1Click();
        return dialog.result();
    });
    EXPECT_EQ(chosen, "");
    EXPECT_TRUE(boxes.calls.empty());

    UseModelList({QString(300, 'x'), "Short"}, {"a.ene"});
    Choose([](TPohjaMallitFRM& dialog) {
        EXPECT_EQ(dialog.ListBox1->count(), 2);
        EXPECT_EQ(dialog.ListBox1->item(0)->text(), QString(255, 'x'));
        dialog.Button2Click();
        return dialog.result();
    });
}

} // namespace
