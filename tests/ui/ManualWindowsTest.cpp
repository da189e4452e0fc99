// The user manual's statements that the program's own windows and file dialogs can check.

#include "AllDialogs.h"
#include "LanguageSets.h"
#include "UiTesting.h"

#include "platform/FileDialog.h"
#include "platform/ModalRun.h"
#include "ui/UiText.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The last group number either language file uses, with room to grow.
constexpr int kLastGroup = 4000;

std::unique_ptr<KaikkiData> ProjectIn(const Language& language) {
    auto data = std::make_unique<KaikkiData>();
    data->Uusi(language.programFolder + "/qexenergy");
    return data;
}

QString ManualSource(const Language& language) {
    QFile file(QStringLiteral(QEX_MANUALS_PATH "/%1/manual.md").arg(language.name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

// The texts that a piece of the manual writes in bold, as the page shows them: Markdown escapes
// ("\*") stand for the character, a line break for a space.
QStringList BoldQuotes(const QString& markdown) {
    static const QRegularExpression bold(QStringLiteral(R"(\*\*(.+?)\*\*)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList quotes;
    for (auto matches = bold.globalMatch(markdown); matches.hasNext();)
        quotes << matches.next().captured(1).replace(QStringLiteral("\\*"), QStringLiteral("*")).simplified();
    return quotes;
}

// Every file type that a file dialog of the program offers, as the dialog shows it.
QStringList DialogFileTypes(const KieliSanasto& texts) {
    QStringList types;
    for (int group = 1; group <= kLastGroup; ++group)
        for (int row = 1; row <= texts.RivienMaara(group); ++row)
            if (const QString text = UiText(texts, group, row); text.contains(QStringLiteral("|*.")))
                types << QtFileFilter(text).split(QStringLiteral(";;"));
    return types;
}

TEST(ManualWindowsTest, QuotesEachFileTypeAsTheFileDialogShowsIt) {
    for (const Language& language : languages) {
        const auto data = ProjectIn(language);
        const QStringList types = DialogFileTypes(*data->texts);
        int quoted = 0;
        for (const QString& quote : BoldQuotes(ManualSource(language))) {
            if (!quote.contains(QStringLiteral(" (*.")))
                continue;
            EXPECT_TRUE(types.contains(quote)) << language.name << ": " << quote.toStdString();
            ++quoted;
        }
        // A manual that quoted no file type would pass the loop above without checking anything.
        EXPECT_GE(quoted, 5) << language.name;
    }
}

// What pressing one button of a newly opened dialog did: whether it closed the dialog without
// OK, and the documents it opened. Boxes, file dialogs and nested dialogs are cancelled.
struct Press {
    bool cancelled = false;
    QStringList documents;
};

Press PressButton(const DialogCase& dialogCase, const QString& button) {
    ScriptedBoxes boxes(AnswerNo);
    ScriptedFileDialogs files;
    RecordedShell shell;
    Press press;
    int runs = 0;
    const ModalScript previous = SetModalScript([&](QDialog& shown) {
        if (runs++ == 0) {
            bool rejected = false;
            QObject::connect(&shown, &QDialog::rejected, [&rejected] { rejected = true; });
            shown.findChild<QPushButton*>(button)->click();
            press.cancelled = rejected && !shown.isVisible();
        }
        return int(QDialog::Rejected);
    });
    const auto data = NewProject();
    RunModal(*dialogCase.open(data.get()));
    SetModalScript(previous);
    press.documents = shell.documents;
    return press;
}

// The buttons of the dialog (object names) that the manual's table gives it, found by what they
// do in the build's own language, whose program folder holds the manual: the case's OK button,
// a button that closes the window without it, and one that opens the manual.
QStringList FootButtons(const DialogCase& dialogCase) {
    const auto data = NewProject();
    const QString manual = UiText(*data->texts, 3101, 1);
    QStringList shownButtons;
    ScriptedDialogs dialogs;
    dialogs.Add(dialogCase.name, [&](QDialog& shown) {
        for (const QPushButton* button : shown.findChildren<QPushButton*>())
            if (button->isVisible() && button->isEnabled())
                shownButtons << button->objectName();
        return int(QDialog::Rejected);
    });
    RunModal(*dialogCase.open(data.get()));
    QStringList foot;
    for (const QString& button : shownButtons) {
        if (button == dialogCase.ok) {
            foot << button;
            continue;
        }
        const Press press = PressButton(dialogCase, button);
        const bool help = press.documents.size() == 1 && press.documents.front().endsWith("/" + manual);
        if (press.cancelled || help)
            foot << button;
    }
    return foot;
}

// What the manual's table of windows says of the window's buttons: the bold texts of the second
// cell and the place in the third, in the row whose first cell names the window in bold.
struct ButtonsRow {
    QStringList buttons;
    QString place;
};

ButtonsRow ButtonsInManual(const QString& manual, const QString& window) {
    for (const QString& line : manual.split('\n')) {
        if (!line.startsWith('|'))
            continue;
        const QStringList cells = line.split('|', Qt::SkipEmptyParts);
        if (cells.size() >= 3 && BoldQuotes(cells[0]).contains(window))
            return {BoldQuotes(cells[1]), cells[2].trimmed()};
    }
    return {};
}

// Where the buttons stand, in the words of the manual's language: in the window's right quarter,
// in its upper or lower half. Any other place has no words in the manual.
QString PlaceOf(const Language& language, const QRect& buttons, const QSize& window) {
    if (buttons.right() < window.width() * 3 / 4)
        return QStringLiteral("(not at the right)");
    const bool top = buttons.center().y() < window.height() / 2;
    if (std::string(language.name) == "fi")
        return top ? QStringLiteral("oikealla ylhäällä") : QStringLiteral("oikealla alhaalla");
    return top ? QStringLiteral("top right") : QStringLiteral("bottom right");
}

// Buttons as the eye reads them: a row from the left, a column from the top.
bool ReadBefore(const QPushButton* first, const QPushButton* second, const QWidget& window) {
    const QPoint a = first->mapTo(&window, QPoint(0, 0));
    const QPoint b = second->mapTo(&window, QPoint(0, 0));
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

TEST(ManualWindowsTest, GivesEachInputWindowItsButtonsInOrderAndPlace) {
    DialogValues values;
    const std::vector<DialogCase> cases = Dialogs(values);
    std::vector<QStringList> footButtons;
    for (const DialogCase& dialogCase : cases)
        footButtons.push_back(FootButtons(dialogCase));
    ScriptedBoxes boxes;
    for (const Language& language : languages) {
        const QString manual = ManualSource(language);
        const auto data = ProjectIn(language);
        for (std::size_t number = 0; number < cases.size(); ++number) {
            QString window;
            QStringList buttons;
            QString place;
            ScriptedDialogs dialogs;
            dialogs.Add(cases[number].name, [&](QDialog& shown) {
                window = shown.windowTitle();
                std::vector<QPushButton*> shownButtons;
                for (const QString& button : footButtons[number])
                    shownButtons.push_back(shown.findChild<QPushButton*>(button));
                std::sort(
                    shownButtons.begin(), shownButtons.end(),
                    [&shown](const QPushButton* a, const QPushButton* b) { return ReadBefore(a, b, shown); });
                QRect together;
                for (const QPushButton* button : shownButtons) {
                    buttons << button->text().remove('&');
                    together |= QRect(button->mapTo(&shown, QPoint(0, 0)), button->size());
                }
                place = PlaceOf(language, together, shown.size());
                return int(QDialog::Rejected);
            });
            RunModal(*cases[number].open(data.get()));
            const ButtonsRow inManual = ButtonsInManual(manual, window);
            EXPECT_EQ(inManual.buttons.join(", ").toStdString(), buttons.join(", ").toStdString())
                << language.name << ' ' << cases[number].name << " (case " << number << ") \""
                << window.toStdString() << "\"";
            EXPECT_EQ(inManual.place.toStdString(), place.toStdString())
                << language.name << ' ' << cases[number].name << " (case " << number << ")";
        }
    }
}

} // namespace
