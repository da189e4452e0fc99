#include "AllDialogs.h"
#include "LanguageSets.h"
#include "UiTesting.h"

#include "ui/TKuvaikkunaForm.h"
#include "ui/TMainForm.h"
#include "ui/UiText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a widget is called in a failure: its class and object name, and its text.
QString Describe(const QWidget* widget, const QString& text) {
    return QString("%1 %2 \"%3\"").arg(widget->metaObject()->className(), widget->objectName(), text);
}

// Width a line edit needs to show the text whole: the text, the edit's fixed inner margin of 2 px
// each side, its text and contents margins and its frame.
int LineEditNeeds(const QLineEdit* edit, const QString& text) {
    const QMargins inner = edit->textMargins();
    const QMargins contents = edit->contentsMargins();
    const int frame =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    return edit->fontMetrics().horizontalAdvance(text) + 4 + inner.left() + inner.right() + contents.left() +
           contents.right() + 2 * frame;
}

// The longest entry of a list box, by its width in the box's font.
QString LongestEntry(const QComboBox* list) {
    QString longest;
    for (int index = 0; index < list->count(); ++index) {
        const QString entry = list->itemText(index);
        if (list->fontMetrics().horizontalAdvance(entry) > list->fontMetrics().horizontalAdvance(longest))
            longest = entry;
    }
    return longest;
}

// Whether the list box shows any of its entries whole in its box, and each whole in its open list:
// a box draws its entry 1 px in from each side of its field, a line edit 2 px.
void CollectCutEntries(QComboBox* list, QStringList& faults) {
    const QString longest = LongestEntry(list);
    if (longest.isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const int needs = list->fontMetrics().horizontalAdvance(longest) + (list->isEditable() ? 4 : 2);
    if (field.width() < needs)
        faults << Describe(list, longest);
    list->showPopup();
    const QAbstractItemView* popup = list->view();
    if (popup->viewport()->width() < popup->sizeHintForColumn(0))
        faults << Describe(list, "open list: " + longest);
    list->hidePopup();
}

// The texts of the visible page of the window that do not fit their widgets.
void CollectCutTexts(const QWidget& window, QStringList& faults) {
    // The layouts first take in the texts and pages shown since they last ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty())
                continue;
            const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                                : label->width() >= label->sizeHint().width();
            if (!fits)
                faults << Describe(label, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const bool checked = qobject_cast<const QPushButton*>(button) ||
                                 qobject_cast<const QCheckBox*>(button) ||
                                 qobject_cast<const QRadioButton*>(button);
            if (checked && !button->text().isEmpty() && button->width() < button->sizeHint().width())
                faults << Describe(button, button->text());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int index = 0; index < tabs->count(); ++index) {
                if (!tabs->isTabVisible(index))
                    continue;
                const QRect place = tabs->tabRect(index);
                const int needs = tabs->fontMetrics().horizontalAdvance(tabs->tabText(index)) + padding;
                if (place.width() < needs || !tabs->rect().contains(place))
                    faults << Describe(tabs, tabs->tabText(index));
            }
        } else if (auto* list = qobject_cast<QComboBox*>(const_cast<QWidget*>(widget))) {
            CollectCutEntries(list, faults);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            if (qobject_cast<const QComboBox*>(edit->parentWidget()))
                continue;
            if (edit->width() < LineEditNeeds(edit, QString(10, '0')))
                faults << Describe(edit, "narrower than 10 digits");
            if (edit->width() < LineEditNeeds(edit, edit->text()))
                faults << Describe(edit, edit->text());
        } else if (const auto* grid = qobject_cast<const QTableView*>(widget)) {
            const QHeaderView* header = grid->horizontalHeader();
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            int right = 0;
            for (int column = 0; column < header->count(); ++column) {
                const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
                if (header->sectionSize(column) <
                    header->fontMetrics().horizontalAdvance(heading) + 2 * margin)
                    faults << Describe(grid, heading);
                right = header->sectionViewportPosition(column) + header->sectionSize(column);
            }
            if (right > grid->viewport()->width())
                faults << Describe(grid, "columns wider than the grid");
        }
    }
}

// Every visible page of every tab widget of the window in turn, then the page it showed.
QStringList CutTexts(QWidget& window) {
    QStringList faults;
    CollectCutTexts(window, faults);
    for (QTabWidget* pages : window.findChildren<QTabWidget*>()) {
        const int shown = pages->currentIndex();
        for (int index = 0; index < pages->count(); ++index) {
            if (index == shown || !pages->isTabVisible(index))
                continue;
            pages->setCurrentIndex(index);
            CollectCutTexts(window, faults);
        }
        pages->setCurrentIndex(shown);
    }
    return faults;
}

TEST(DialogLayoutTest, EveryDialogShowsItsTextsWholeAtItsDefaultSizeInEveryLanguage) {
    ScriptedBoxes boxes;
    for (const Language& language : languages) {
        auto data = std::make_unique<KaikkiData>();
        data->Uusi(language.programFolder + "/qexenergy");
        ASSERT_GT(data->texts->RivienMaara(181), 0) << language.name;
        DialogValues values;
        int number = 0;
        for (const DialogCase& dialogCase : Dialogs(values)) {
            std::unique_ptr<QDialog> dialog = dialogCase.open(data.get());
            ScriptedDialogs dialogs;
            QStringList faults;
            dialogs.Add(dialogCase.name, [&](QDialog& shown) {
                faults = CutTexts(shown);
                return int(QDialog::Rejected);
            });
            RunModal(*dialog);
            EXPECT_EQ(dialogs.shown.size(), 1) << dialogCase.name;
            EXPECT_TRUE(faults.isEmpty()) << language.name << ' ' << dialogCase.name << " (case " << number
                                          << "): " << faults.join("; ").toStdString();
            ++number;
        }
    }
}

// The project information window is a child window of the main window, which gives it its size.
TEST(DialogLayoutTest, ProjectInformationWindowShowsItsTextsWholeAtItsDefaultSize) {
    ScriptedBoxes boxes;
    RecordedShell shell;
    for (const Language& language : languages) {
        TMainForm form(QString::fromStdString(language.programFolder + "/qexenergy"), {});
        form.show();
        ASSERT_NE(form.ProjektiIkkuna, nullptr);
        const QStringList faults = CutTexts(*form.ProjektiIkkuna);
        EXPECT_TRUE(faults.isEmpty()) << language.name << ": " << faults.join("; ").toStdString();
    }
}

// A window manager draws a box's caption in a bold title font beside the window's icon and the title
// bar's three buttons (each about a square of the title's line height); a box narrower than that cuts
// it. The title font is the wider of the platform's two answers.
TEST(DialogLayoutTest, MessageBoxesAreWideEnoughForTheirCaption) {
    for (const Language& language : languages) {
        auto data = std::make_unique<KaikkiData>();
        data->Uusi(language.programFolder + "/qexenergy");
        for (int row : {1, 2}) {
            const QString caption = UiText(*data->texts, 21, row);
            int width = 0;
            QTimer::singleShot(0, [&width] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) {
                    ADD_FAILURE() << "no box shown";
                    return;
                }
                width = box->width();
                box->button(QMessageBox::Ok)->click();
            });
            // A short text leaves the caption alone to set the width.
            ShowMessageBox(nullptr, "x", caption, 64);
            for (QFont title : {QApplication::font("QMdiSubWindowTitleBar"),
                                QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
                title.setBold(true);
                const QFontMetrics metrics(title);
                EXPECT_GE(width, metrics.horizontalAdvance(caption) + 4 * metrics.height())
                    << language.name << ' ' << caption.toStdString() << ' ' << title.toString().toStdString();
            }
        }
    }
}

} // namespace
