#include "AllDialogs.h"
#include "EditorTesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace
