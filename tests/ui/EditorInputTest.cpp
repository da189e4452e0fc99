#include "AllDialogs.h"
#include "ClimateTesting.h"
#include "EditorTesting.h"

#include "ui/EditorWidgets.h"
#include "ui/ProjectChanges.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <tuple>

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

// Changes the field as a user would, with keys: a digit at the end of a text, the next entry of a
// list, a check box or radio button turned.
void ChangeWithKeys(QWidget* field) {
    auto* combo = qobject_cast<QComboBox*>(field);
    QWidget* text = combo && combo->isEditable() ? combo->lineEdit() : field;
    if (qobject_cast<QLineEdit*>(text)) {
        QTest::keyClick(text, Qt::Key_End);
        QTest::keyClicks(text, "1");
    } else if (combo || qobject_cast<QAbstractItemView*>(field)) {
        QTest::keyClick(field, Qt::Key_Down);
    } else if (qobject_cast<QAbstractButton*>(field)) {
        QTest::keyClick(field, Qt::Key_Space);
    }
}

// Presses Tab until the button has the focus; the last field other than a push button that had it
// on the way. Null when Tab never reached the button.
QWidget* TabTo(QDialog& dialog, QPushButton* button) {
    QWidget* field = dialog.focusWidget();
    for (int step = 0; step < 100 && dialog.focusWidget() != nullptr; ++step) {
        if (dialog.focusWidget() == button)
            return field;
        if (qobject_cast<QPushButton*>(dialog.focusWidget()) == nullptr)
            field = dialog.focusWidget();
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    }
    return nullptr;
}

// Counts the clicks of a dialog's button while it lives.
class ClickCount {
public:
    explicit ClickCount(QPushButton* button)
        : connection(QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; })) {}
    ~ClickCount() { QObject::disconnect(connection); }
    ClickCount(const ClickCount&) = delete;
    ClickCount& operator=(const ClickCount&) = delete;

    int clicks = 0;

private:
    QMetaObject::Connection connection;
};

// The two ways out by key that must store nothing, after the first field was changed: Tab to the
// cancel button and Return, or Escape from the field. A dialog without a cancel button has Escape only.
TEST(EditorInputTest, ReturnOnCancelAndEscapeStoreNothingInEveryDialog) {
    ScriptedBoxes boxes;
    ScriptedFileDialogs files;
    RecordedShell shell;
    auto data = NewProject();
    for (const bool escape : {false, true}) {
        DialogValues values;
        for (const DialogCase& dialogCase : Dialogs(values)) {
            if (!escape && dialogCase.cancel == nullptr)
                continue;
            SCOPED_TRACE(std::string(dialogCase.name) + (escape ? " Escape" : " Return on cancel"));
            std::unique_ptr<QDialog> dialog = dialogCase.open(data.get());
            ProjectChanges changes;
            changes.Reset(*data);
            // The name a row dialog hands back is the cancel marker after its cancel button.
            const auto handedBack = [&values] {
                return std::tuple(values.entry, values.humidity, values.radiation, values.model);
            };
            const auto before = handedBack();
            ScriptedDialogs dialogs;
            dialogs.Add(dialogCase.name, [&](QDialog& shown) {
                auto* ok = shown.findChild<QPushButton*>(dialogCase.ok);
                EXPECT_NE(ok, nullptr);
                if (ok == nullptr || shown.focusWidget() == nullptr)
                    return int(QDialog::Accepted);
                QApplication::setActiveWindow(&shown);
                const ClickCount okClicks(ok);
                ChangeWithKeys(shown.focusWidget());
                if (escape) {
                    QTest::keyClick(shown.focusWidget(), Qt::Key_Escape);
                } else {
                    auto* cancel = shown.findChild<QPushButton*>(dialogCase.cancel);
                    EXPECT_NE(TabTo(shown, cancel), nullptr);
                    const ClickCount cancelClicks(cancel);
                    QTest::keyClick(shown.focusWidget(), Qt::Key_Return);
                    EXPECT_EQ(cancelClicks.clicks, 1);
                }
                EXPECT_EQ(okClicks.clicks, 0);
                EXPECT_FALSE(shown.isVisible());
                return shown.result();
            });
            EXPECT_EQ(RunModal(*dialog), QDialog::Rejected);
            EXPECT_EQ(dialogs.shown.size(), 1);
            EXPECT_FALSE(changes.Changed(*data));
            EXPECT_TRUE(handedBack() == before);
        }
    }
    EXPECT_TRUE(boxes.calls.empty()) << boxes.Texts().join('\n').toStdString();
    EXPECT_TRUE(files.calls.empty());
    EXPECT_TRUE(shell.documents.isEmpty());
}

// Return on a focused help button opens the manual and leaves the dialog open, its focus back on the
// field that had it before the buttons; Return there presses OK.
TEST(EditorInputTest, ReturnOnHelpOpensTheManualAndTheFieldGetsTheFocusBack) {
    RecordedShell shell;
    ForEveryDialog([&shell](const DialogCase& dialogCase, QDialog& dialog) {
        if (dialogCase.help == nullptr)
            return;
        SCOPED_TRACE(dialogCase.name);
        auto* help = dialog.findChild<QPushButton*>(dialogCase.help);
        auto* ok = dialog.findChild<QPushButton*>(dialogCase.ok);
        ASSERT_NE(help, nullptr);
        ASSERT_NE(ok, nullptr);
        QApplication::setActiveWindow(&dialog);
        QWidget* field = TabTo(dialog, help);
        ASSERT_NE(field, nullptr);
        shell.documents.clear();
        const ClickCount okClicks(ok);
        QTest::keyClick(help, Qt::Key_Return);
        ASSERT_EQ(shell.documents.size(), 1);
        EXPECT_EQ(QFileInfo(shell.documents.front()).fileName(), "manual.pdf");
        EXPECT_EQ(okClicks.clicks, 0);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(dialog.focusWidget(), field);
        // Nothing is stored here: only which button Return presses counts.
        QObject::disconnect(ok, nullptr, &dialog, nullptr);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(okClicks.clicks, 1);
        EXPECT_EQ(shell.documents.size(), 1);
    });
}

// Help when no viewer takes the manual: a box over the editor names the manual's file, where the
// user looks, not on the main window's status line behind the modal editor.
TEST(EditorInputTest, HelpThatCannotOpenTheManualSaysSoOverTheEditor) {
    RecordedShell shell;
    shell.openSucceeds = false;
    ForEveryDialog([](const DialogCase& dialogCase, QDialog& dialog) {
        if (dialogCase.help == nullptr)
            return;
        SCOPED_TRACE(dialogCase.name);
        auto* help = dialog.findChild<QPushButton*>(dialogCase.help);
        ASSERT_NE(help, nullptr);
        ScriptedBoxes boxes;
        help->click();
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].owner, &dialog);
        EXPECT_TRUE(boxes.calls[0].text.contains("manual.pdf")) << boxes.calls[0].text.toStdString();
        EXPECT_TRUE(dialog.isVisible());
    });
}

// A text set into a field leaves Qt's cursor at its end, and a name longer than its field (the
// ventilation editor's "Apartments, mechanical ...") would open scrolled there, its start hidden.
// The field the editor opens on keeps its whole text selected, so typing replaces it.
TEST(EditorInputTest, EveryTextFieldOpensAtTheStartOfItsText) {
    int filled = 0;
    ForEveryDialog([&filled](const DialogCase& dialogCase, QDialog& dialog) {
        for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            if (edit->text().isEmpty() || !edit->isVisible())
                continue;
            ++filled;
            const QWidget* field =
                qobject_cast<QComboBox*>(edit->parentWidget()) ? edit->parentWidget() : edit;
            SCOPED_TRACE(dialogCase.name + (' ' + field->objectName().toStdString()));
            EXPECT_EQ(edit->cursorPosition(), 0);
            if (field->objectName() == dialogCase.firstField)
                EXPECT_EQ(edit->selectedText(), edit->text());
            else
                EXPECT_FALSE(edit->hasSelectedText());
        }
    });
    // Names and numbers in every editor.
    EXPECT_GT(filled, 30);
}

// A button whose work hides the field that had the focus (a page change, say) gives the focus to the
// window's first field.
TEST(EditorInputTest, FocusGoesToTheFirstFieldWhenTheLastOneIsGone) {
    QDialog dialog;
    auto* first = new QLineEdit(&dialog);
    auto* second = new QLineEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    auto* hide = new QPushButton("Hide", &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    for (QWidget* widget : std::initializer_list<QWidget*>{first, second, ok, hide})
        layout->addWidget(widget);
    QObject::connect(hide, &QPushButton::clicked, second, &QWidget::hide);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    StartAtField(first, ok);
    second->setFocus();
    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_EQ(dialog.focusWidget(), first);
}

// A button that opened a file dialog, a document, the heat-loss program or another dialog gives the
// focus back to the field that had it once that is done with; Return then confirms the editor and
// opens nothing again.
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
            // The user works in the editor: it is the active window.
            QApplication::setActiveWindow(&dialog);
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
            QWidget* field = dialog.focusWidget();
            EXPECT_NE(field, nullptr);
            EXPECT_EQ(qobject_cast<QPushButton*>(field), nullptr);
            const std::size_t before = Opened();
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_EQ(Opened(), before + 1);
            EXPECT_EQ(dialog.focusWidget(), field);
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
