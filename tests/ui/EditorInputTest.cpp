#include "AllDialogs.h"
#include "ClimateTesting.h"
#include "EditorTesting.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Runs every editor and dialog on one new project, each with the script while it is shown, then
// cancels it.
void ForEveryDialog(const std::function<void(const DialogCase&, QDialog&)>& script) {
    ScriptedBoxes boxes;
    auto data = NewProject();
    DialogValues values;
    for (const DialogCase& dialogCase : Dialogs(values)) {
        std::unique_ptr<QDialog> dialog = dialogCase.open(data.get());
        ScriptedDialogs dialogs;
        dialogs.Add(dialogCase.name, [&](QDialog& shown) {
            script(dialogCase, shown);
            return int(QDialog::Rejected);
        });
        RunModal(*dialog);
        EXPECT_EQ(dialogs.shown.size(), 1) << dialogCase.name;
    }
}

// An entry of the list that is longer than its first character, or empty.
QString EntryWithMoreThanOneCharacter(const QComboBox* list) {
    for (int index = 0; index < list->count(); ++index) {
        if (list->itemText(index).size() > 1)
            return list->itemText(index);
    }
    return {};
}

// Typed keys stay as typed: "2" typed where the list holds "28" is 2, not 28. Each list of the
// page shown is given the first character of one of its longer entries.
TEST(EditorInputTest, NoFieldCompletesWhatIsTypedIntoAListEntry) {
    ForEveryDialog([](const DialogCase& dialogCase, QDialog& dialog) {
        for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            EXPECT_EQ(edit->completer(), nullptr)
                << dialogCase.name << ' ' << edit->parentWidget()->objectName().toStdString();
        for (QComboBox* list : dialog.findChildren<QComboBox*>()) {
            const QString entry = EntryWithMoreThanOneCharacter(list);
            if (!list->isEditable() || !list->isVisible() || !list->isEnabled() || entry.isEmpty())
                continue;
            list->lineEdit()->selectAll();
            QTest::keyClicks(list, entry.left(1));
            EXPECT_EQ(list->currentText(), entry.left(1))
                << dialogCase.name << ' ' << list->objectName().toStdString();
        }
    });
}

TEST(EditorInputTest, TimeConstantTypedBesideItsListIsStoredAsTyped) {
    ScriptedBoxes boxes;
    auto data = NewProject();
    TAsetuksetFRM form(nullptr, data.get(), 0);
    RunScripted<TAsetuksetFRM>(form, [](TAsetuksetFRM& shown) {
        ASSERT_GE(shown.ComboBox2->findText("28"), 0);
        shown.ComboBox2->setFocus();
        shown.ComboBox2->lineEdit()->selectAll();
        QTest::keyClicks(shown.ComboBox2, "2");
        QTest::keyClick(shown.ComboBox2, Qt::Key_Return);
    });
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(data->periods->tau0, 2.0);
    EXPECT_TRUE(boxes.calls.empty());
}

// Enter pressed in the field an editor opens on runs its OK, never another button (such as the
// library button that comes first in some editors).
TEST(EditorInputTest, EveryEditorOpensOnItsFirstFieldAndEnterConfirms) {
    ScriptedFileDialogs files;
    ForEveryDialog([](const DialogCase& dialogCase, QDialog& dialog) {
        QWidget* focus = dialog.focusWidget();
        ASSERT_NE(focus, nullptr) << dialogCase.name;
        EXPECT_EQ(focus->objectName(), dialogCase.firstField) << dialogCase.name;
        auto* ok = dialog.findChild<QPushButton*>(dialogCase.ok);
        ASSERT_NE(ok, nullptr) << dialogCase.name;
        int clicks = 0;
        const auto counting = QObject::connect(ok, &QPushButton::clicked, [&clicks] { ++clicks; });
        QTest::keyClick(focus, Qt::Key_Return);
        QObject::disconnect(counting);
        EXPECT_EQ(clicks, 1) << dialogCase.name;
    });
    EXPECT_TRUE(files.calls.empty());
}

// Enter is OK's wherever the focus stands, also on another button: a focused button of a dialog
// would otherwise take Enter for itself.
TEST(EditorInputTest, EnterOnAnyOtherButtonConfirms) {
    ForEveryDialog([](const DialogCase& dialogCase, QDialog& dialog) {
        auto* ok = dialog.findChild<QPushButton*>(dialogCase.ok);
        ASSERT_NE(ok, nullptr) << dialogCase.name;
        // Nothing runs behind the buttons: only which of them Enter presses counts here.
        const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
        for (QPushButton* button : buttons)
            QObject::disconnect(button, nullptr, &dialog, nullptr);
        for (QPushButton* button : buttons) {
            if (button == ok || !button->isVisible() || !button->isEnabled())
                continue;
            SCOPED_TRACE(std::string(dialogCase.name) + ' ' + button->objectName().toStdString());
            int okClicks = 0;
            int buttonClicks = 0;
            const auto countingOk = QObject::connect(ok, &QPushButton::clicked, [&okClicks] { ++okClicks; });
            const auto countingButton =
                QObject::connect(button, &QPushButton::clicked, [&buttonClicks] { ++buttonClicks; });
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            QObject::disconnect(countingOk);
            QObject::disconnect(countingButton);
            EXPECT_EQ(buttonClicks, 0);
            EXPECT_EQ(okClicks, 1);
        }
    });
}

// A button that opened a file dialog, a document, the heat-loss program or another dialog keeps the
// focus once that is done with; Enter then confirms the editor and opens nothing again.
class UsedButtonTest : public testing::Test {
protected:
    UsedButtonTest() {
        // The program folder holds the manual and the heat-loss program.
        data->programPath = Write("prog/qexenergy", "").toStdString();
        Write("prog/" + Text(3101, 1), "%PDF-1.4");
        QFile::setPermissions(Write("prog/" + Text(183, 9), "#!/bin/sh\n"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Write("lib/docs/wall.pdf", "%PDF-1.4");
        Write("lib/docs/fridge.pdf", "%PDF-1.4");
    }

    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }

    QString Write(const QString& relative, const QByteArray& content) {
        return WriteUnder(folder, relative, content);
    }

    // Opens the library through its button and chooses its first row.
    template <class Editor> void ChooseFromLibrary(QDialog& dialog, const QString& library) {
        auto& editor = static_cast<Editor&>(dialog);
        files.answers = {library};
        editor.BTNrakennekirjastoClick();
        editor.CBkirjastorakenne->setCurrentIndex(0);
        editor.CBkirjastorakenneChange();
    }

    QString ComponentLibrary() {
        return Write("lib/walls.rak", "[Building components]\r\nWall;?;docs\\wall.pdf;Walls;?;"
                                      "0.17;0;60;190;1;0;0;0;20;0;2;-1;0;-1;0;0\r\n");
    }

    QString DeviceLibrary() {
        return Write("lib/devices.sah", "Fridge;?;docs\\fridge.pdf;Cooling;100;35;1;-1;0;0\r\n");
    }

    // What the buttons opened so far; message boxes aside, which OK may show.
    std::size_t Opened() const {
        return files.calls.size() + shell.documents.size() + shell.programs.size() + nested;
    }

    QTemporaryDir folder;
    std::unique_ptr<KaikkiData> data = ClimateProject().data;
    ScriptedBoxes boxes;
    ScriptedFileDialogs files;
    RecordedShell shell;
    int nested = 0;
    int entry = 0;
};

TEST_F(UsedButtonTest, EnterAfterAButtonThatOpenedSomethingConfirms) {
    struct Editor {
        std::function<std::unique_ptr<QDialog>()> open;
        const char* ok;
    };
    const Editor component = {
        [this] { return std::make_unique<TRakosaForm>(nullptr, data.get(), 1, 1, -1, 0); }, "OKnappi"};
    const Editor device = {[this] {
                               entry = -1;
                               return std::make_unique<TSlaiteDLG>(nullptr, data.get(), &entry, 0);
                           },
                           "OKnappi"};
    const Editor ventilation = {[this] {
                                    entry = -1;
                                    return std::make_unique<TIvSyotto2>(
                                        nullptr, data.get(), data->ventilation.get(), &entry,
                                        data->periods.get(), data->spaces.get(), 0);
                                },
                                "OKnappi"};
    const Editor unheated = {[this] {
                                 entry = -1;
                                 return std::make_unique<TNoHeatForm>(nullptr, data.get(), data->spaces.get(),
                                                                      &entry, "Euro");
                             },
                             "okBTN"};
    const Editor settings = {[this] { return std::make_unique<TAsetuksetFRM>(nullptr, data.get(), 0); },
                             "OKnappi"};
    const Editor temperatures = {[this] {
                                     auto editor = std::make_unique<TLjaKryhmaDLG>(nullptr, data.get());
                                     editor->AsetaData(data->periods.get(), 1, data->radiation.get());
                                     return editor;
                                 },
                                 "OKnappi"};
    const Editor radiation = {[this] {
                                  auto editor = std::make_unique<TSunRyhmaDLG>(nullptr, data.get());
                                  editor->AsetaData(data->radiation.get(), data->periods.get(), 1);
                                  return editor;
                              },
                              "OKnappi"};

    using Prepare = std::function<void(QDialog&)>;
    const Prepare componentRow = [this](QDialog& dialog) {
        ChooseFromLibrary<TRakosaForm>(dialog, ComponentLibrary());
    };
    const Prepare deviceRow = [this](QDialog& dialog) {
        ChooseFromLibrary<TSlaiteDLG>(dialog, DeviceLibrary());
    };
    const Prepare picturePage = [](QDialog& dialog) {
        auto& editor = static_cast<TSlaiteDLG&>(dialog);
        editor.PageControl1->setCurrentWidget(editor.TabSheet2);
    };
    const Prepare firstPeriod = [](QDialog& dialog) {
        static_cast<TLjaKryhmaDLG&>(dialog).LjaKtaulukko->selectRow(0);
    };
    const Prepare firstRadiationRow = [](QDialog& dialog) {
        static_cast<TSunRyhmaDLG&>(dialog).SUNtaulukko->selectRow(0);
    };

    struct Case {
        const Editor& editor;
        const char* button;
        Prepare prepare;
    };
    const std::vector<Case> cases = {
        {component, "BTNrakennekirjasto", {}},
        {component, "BTNinfo", componentRow},
        {component, "qexlampoBTN", {}},
        {component, "HELPnappi", {}},
        {device, "BTNrakennekirjasto", {}},
        {device, "BTNinfo", deviceRow},
        {device, "BTNvalitsekuva", picturePage},
        {device, "OHJEnappi", {}},
        {ventilation, "OHJEnappi", {}},
        {unheated, "OhjeBTN", {}},
        {settings, "OHJEnappi", {}},
        {temperatures, "MuutaLjaK", firstPeriod},
        {temperatures, "HaeFromDB", {}},
        {radiation, "Muuta", firstRadiationRow},
        {radiation, "HaeFromDB", {}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> editor = c.editor.open();
        const QString className = editor->metaObject()->className();
        SCOPED_TRACE(className.toStdString() + ' ' + c.button);
        ScriptedDialogs dialogs;
        dialogs.Add(className, [&](QDialog& dialog) {
            if (c.prepare)
                c.prepare(dialog);
            auto* button = dialog.findChild<QPushButton*>(c.button);
            auto* ok = dialog.findChild<QPushButton*>(c.editor.ok);
            if (button == nullptr || ok == nullptr) {
                ADD_FAILURE() << "button or OK missing";
                return int(QDialog::Rejected);
            }
            int okClicks = 0;
            const auto counting = QObject::connect(ok, &QPushButton::clicked, [&okClicks] { ++okClicks; });
            // The dialogs the button opens are closed with their close box.
            const ModalScript outer = SetModalScript([this](QDialog& inner) {
                ++nested;
                inner.close();
                return int(QDialog::Rejected);
            });
            const std::size_t before = Opened();
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(Opened(), before + 1);
            EXPECT_EQ(dialog.focusWidget(), button);
            QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : button, Qt::Key_Return);
            SetModalScript(outer);
            QObject::disconnect(counting);
            EXPECT_EQ(Opened(), before + 1);
            EXPECT_EQ(okClicks, 1);
            return dialog.result();
        });
        RunModal(*editor);
        EXPECT_EQ(dialogs.shown.size(), 1);
    }
}

} // namespace
