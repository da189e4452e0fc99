#include "MainWindowTesting.h"
#include "UiTesting.h"

#include "calc/TEnerKulForm.h"
#include "calc/TIVtulosForm.h"
#include "calc/TYhdKarvoForm.h"
#include "data/FileOpenError.h"
#include "data/PathShortening.h"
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
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <map>

namespace {

const QString kProgram = QStringLiteral(QEX_BIN_DIR "/qexenergy");
const QString kModel = QStringLiteral(QEX_BIN_DIR "/detached-house.ene");

// Every row of every project table, as the project file holds them.
std::map<std::string, std::vector<std::string>> Tables(KaikkiData& data) {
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
        dialogs.Add("TSunRyhmaDLG", [](QDialog& dialog) {
            dialog.reject();
            return dialog.result();
        });
        form.SpeedButton2Click();
        ASSERT_TRUE(form.isWindowModified());
    }

    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    ScriptedBoxes boxes;
    ScriptedDialogs dialogs;
    ScriptedFileDialogs files;
    RecordedShell shell;
};

TEST_F(MainWindowTest, StartsWithANewProjectInTheClimateView) {
    // A first argument of four characters names no project.
    for (const QStringList& arguments : {QStringList{}, QStringList{"a.en"}}) {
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
        auto direct = NewProject();
        direct->LueProjekti(project.toStdString());
        EXPECT_EQ(Tables(*form->Data), Tables(*direct));
    }

    const QString wrongVersion = InFolder("old.ene");
    QFile file(wrongVersion);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ ==== 1 ==== ]\r\n6\r\n[ ==== 102 ==== ]\r\nOld;1;1;1;1;1;1;1;1;1;1;1\r\n");
    file.close();
    const std::pair<QString, int> failures[] = {{InFolder("missing.ene"), 2}, {wrongVersion, 4}};
    for (const auto& [path, row] : failures) {
        boxes.calls.clear();
        auto form = Start({path});
        ASSERT_EQ(boxes.calls.size(), 1u) << path.toStdString();
        EXPECT_EQ(boxes.calls[0].text, UiText(*form->Data->texts, 33, row, path));
        EXPECT_EQ(form->Tilat->lukumaara(), 1);
        EXPECT_EQ(form->windowTitle(), Title(*form, 11, 1));
    }
}

TEST_F(MainWindowTest, Panel2ResizeLaysOutTheSelectorAndButtons) {
    auto form = Start();
    struct Case {
        int width;
        int selector, addWidth, deleteLeft, deleteWidth, change;
    };
    for (const Case& c : {Case{218, 208, 104, 108, 104, 208}, Case{111, 101, 50, 55, 50, 101}}) {
        form->Panel2->resize(c.width, form->Panel2->height());
        form->Panel2Resize();
        EXPECT_EQ(form->AlkioRyhmaCB->width(), c.selector) << c.width;
        EXPECT_EQ(form->LisaaNappi->width(), c.addWidth) << c.width;
        EXPECT_EQ(form->PoistaNappi->x(), c.deleteLeft) << c.width;
        EXPECT_EQ(form->PoistaNappi->width(), c.deleteWidth) << c.width;
        EXPECT_EQ(form->MuutaNappi->width(), c.change) << c.width;
        EXPECT_EQ(form->LisaaNappi->geometry().top(), 26);
        EXPECT_EQ(form->MuutaNappi->geometry().top(), 52);
    }
    const QRect selector = form->AlkioRyhmaCB->geometry();
    const QRect deleteButton = form->PoistaNappi->geometry();
    form->Panel2->resize(10, form->Panel2->height());
    form->Panel2Resize();
    EXPECT_EQ(form->AlkioRyhmaCB->geometry(), selector);
    EXPECT_EQ(form->PoistaNappi->geometry(), deleteButton);
}

TEST_F(MainWindowTest, ReadyMadeModelOpensInTheSpaceViewAndSavesUnderANewName) {
    auto form = Start();
    dialogs.Add("TPohjaMallitFRM", [](QDialog& dialog) {
        auto& models = static_cast<TPohjaMallitFRM&>(dialog);
        models.ListBox1->setCurrentRow(0);
        models.Button1Click();
        return dialog.result();
    });
    form->Avaamallipohja1Click();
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
    const QString saved = InFolder("copy.ene");
    files.answers = {saved};
    form->FileSaveAs();
    EXPECT_TRUE(QFileInfo(saved).isFile());
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, saved));

    form->FileNew();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(form->Tilat->lukumaara(), 1);
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3));

    // Without a project name the open dialog starts in the projects folder of the program folder.
    files.answers = {saved};
    form->FileOpen();
    EXPECT_EQ(files.calls.back().kind, FileDialogKind::Open);
    EXPECT_EQ(files.calls.back().title, Text(*form, 152, 7));
    EXPECT_EQ(QDir(files.calls.back().folder),
              QDir(QDir(ProgramFolder(*form->Data)).filePath(Text(*form, 153, 3))));
    EXPECT_EQ(Tables(*form->Data), model);
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, saved));
    EXPECT_EQ(form->AktiivinenRyhma, 1);

    // With one it starts in the project's folder; cancelling changes nothing.
    form->FileOpen();
    EXPECT_EQ(QDir(files.calls.back().folder), QDir(folder.path()));
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, saved));
}

TEST_F(MainWindowTest, FailedSaveAndWrongVersionKeepWhatWasThere) {
    auto form = Start({kModel});
    const QString saved = InFolder("kept.ene");
    files.answers = {saved};
    form->FileSaveAs();
    // The project texts count as part of the project.
    form->Data->headerText = "Terraced house, phase 2";
    form->RefreshAll();
    ASSERT_TRUE(form->isWindowModified());
    QFile before(saved);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray content = before.readAll();

    const QString unwritable = InFolder("no-such-folder/new.ene");
    files.answers = {unwritable};
    form->FileSaveAs();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, UiText(*form->Data->texts, 33, 3, unwritable));
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, saved));
    EXPECT_TRUE(form->isWindowModified());
    QFile after(saved);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), content);

    const QString wrongVersion = InFolder("other.ene");
    QFile file(wrongVersion);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ ==== 1 ==== ]\r\n8\r\n");
    file.close();
    const auto tables = Tables(*form->Data);
    boxes.answers = {AnswerNo};
    files.answers = {wrongVersion};
    form->FileOpen();
    EXPECT_EQ(boxes.calls.back().text, UiText(*form->Data->texts, 33, 4, wrongVersion));
    EXPECT_EQ(Tables(*form->Data), tables);
    EXPECT_EQ(form->windowTitle(), Title(*form, 11, 3, saved));
}

TEST_F(MainWindowTest, UnsavedWorkIsAskedForBeforeItIsDiscarded) {
    auto form = Start();
    ChangeProject(*form);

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
    boxes.answers = {AnswerYes};
    files.answers = {saved};
    form->FileNew();
    EXPECT_TRUE(QFileInfo(saved).isFile());
    EXPECT_EQ(form->Sateily->RyhmienMaara(), 0);

    // Unchanged, exit asks its own question.
    boxes.calls.clear();
    boxes.answers = {AnswerNo};
    form->FileExit();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, Text(*form, 31, 1));
    EXPECT_EQ(boxes.calls[0].flags, 36);
    EXPECT_TRUE(form->isVisible());

    // Changed, the close button asks about the changes; Cancel keeps the window.
    ChangeProject(*form);
    boxes.calls.clear();
    boxes.answers = {AnswerCancel};
    form->close();
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].flags, 35);
    EXPECT_TRUE(form->isVisible());
    ASSERT_NE(form->Data, nullptr);

    boxes.answers = {AnswerNo};
    form->FileExit();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Data, nullptr);
}

TEST_F(MainWindowTest, ClosingFreesTheChildWindowsBeforeTheProject) {
    auto form = Start({kModel});
    const QPointer<QWidget> children[] = {form->ProjektiIkkuna, form->YhdKarvoIkkuna, form->EnerKulIkkuna,
                                          form->IVtulosIkkuna};
    boxes.answers = {AnswerYes};
    form->FileExit();
    for (const QPointer<QWidget>& child : children)
        EXPECT_TRUE(child.isNull());
    EXPECT_EQ(form->Data, nullptr);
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
    form->SpeedButton1Click();
    EXPECT_EQ(dialogs.shown, QStringList{"TLjaKryhmaDLG"});
    EXPECT_EQ(form->AktiivinenRyhma, 1);

    form->AlkioRyhmaCB->setCurrentIndex(1);
    form->AlkioRyhmaCBChange();
    ASSERT_EQ(form->AktiivinenRyhma, 5);
    dialogs.Add("TSunRyhmaDLG", [](QDialog& dialog) {
        static_cast<TSunRyhmaDLG&>(dialog).OKnappiClick();
        return dialog.result();
    });
    form->SpeedButton2Click();
    EXPECT_EQ(form->AktiivinenRyhma, 1);
    EXPECT_EQ(form->AlkioRyhmaCB->currentIndex(), 0);
    ASSERT_EQ(form->Sateily->RyhmienMaara(), 1);
    const int header = form->Sateily->HaeRyhmanOtsikko(0);
    std::string name;
    form->Sateily->HaeKentta(header, 0, &name, nullptr, nullptr);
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
    EXPECT_EQ(dialogs.shown.size(), 3);

    // The heated-space button opens the only heated space.
    dialogs.Add("TNoHeatForm", [](QDialog& dialog) {
        auto& space = static_cast<TNoHeatForm&>(dialog);
        space.NoHeatNameE->setText("Living area");
        space.okBTNClick();
        return dialog.result();
    });
    form->SpeedButton3Click();
    EXPECT_EQ(form->AktiivinenRyhma, 5);
    std::string space;
    form->Tilat->HaeKentta(0, 0, &space, nullptr, nullptr);
    EXPECT_EQ(space, "Living area");
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(MainWindowTest, TreeAddsEveryKindOfItemAndRefreshesTheResults) {
    auto form = Start();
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
    form->HierarkiaPuuKeyDown(Qt::Key_Insert);
    EXPECT_EQ(count(form->Slaitteet), 1);
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_TRUE(boxes.calls.empty()) << boxes.Texts().join('\n').toStdString();
}

TEST_F(MainWindowTest, DeletingASpaceAsksWhetherItsItemsGoToo) {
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
            EXPECT_EQ(form->RakOsat->lukumaara(), components);
            ASSERT_GE(boxes.calls.size(), 2u);
            EXPECT_EQ(boxes.calls[1].text, Text(*form, 31, 6));
            EXPECT_NE(FindItem(form->HierarkiaPuu, Text(*form, 371, 8)), nullptr);
        }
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
    Select(*form, QString::fromStdString(name));
    form->Kopioiaktiivinenosa1Click();
    Select(*form, Text(*form, 371, 1));
    form->Liitkopioidutosa1Click();
    EXPECT_EQ(form->Tilat->lukumaara(), spaces + 1);
    EXPECT_GT(form->RakOsat->lukumaara(), components);
    EXPECT_NE(FindItem(form->HierarkiaPuu, QString::fromStdString(name) + " (" + Text(*form, 372, 1)),
              nullptr);
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(MainWindowTest, RefusedDeletionsAreExplained) {
    auto form = Start();
    // The climate view: the only temperature group, with the Delete key.
    Select(*form, UiText(*form->Data->texts, 351, 3));
    QKeyEvent deleteKey(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(form->HierarkiaPuu, &deleteKey);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, Text(*form, 31, 9));

    // The per-space view: the last heated space.
    form->AlkioRyhmaCB->setCurrentIndex(1);
    form->AlkioRyhmaCBChange();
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
        const qsizetype help = bar.indexOf(form->Ohje1);
        ASSERT_GT(help, 0);
        EXPECT_EQ(bar[help - 1], menus[i]->menuAction()) << i;
    }
    form->WindowCascade();
    EXPECT_FALSE(form->mdiArea->activeSubWindow()->isMaximized());

    form->Ohje1Click();
    EXPECT_EQ(shell.documents, QStringList{QDir(ProgramFolder(*form->Data)).filePath(Text(*form, 3101, 1))});
}

TEST_F(MainWindowTest, EveryCommandOnAFreshProjectLeavesItWhole) {
    auto form = Start();
    for (const char* dialog :
         {"TAsetuksetFRM", "TPohjaMallitFRM", "TLjaKryhmaDLG", "TSunRyhmaDLG", "TNoHeatForm"})
        for (int times = 0; times < 3; ++times)
            dialogs.Add(dialog, [](QDialog& shown) {
                shown.reject();
                return shown.result();
            });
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
    for (const char* name : {"lang001.dat", "lang101.dat", "default.kau", "models.dat"})
        ASSERT_TRUE(QFile::copy(QDir(QEX_BIN_DIR).filePath(name), InFolder(name)));
    QFile logo(InFolder("logo1.bmp"));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("BM not really a bitmap");
    logo.close();
    auto form = Start({}, InFolder("qexenergy"));
    EXPECT_EQ(form->Image1->pixmap().toImage(), QIcon(":/icons/logo.svg").pixmap(QSize(200, 36)).toImage());
    EXPECT_TRUE(boxes.calls.empty());

    // This program folder has no manual either: the status line says so.
    form->Ohje1Click();
    EXPECT_TRUE(shell.documents.isEmpty());
    EXPECT_EQ(form->StatusLine->currentMessage(), UiText(*form->Data->texts, 33, 11, Text(*form, 3101, 1)));
}

} // namespace
