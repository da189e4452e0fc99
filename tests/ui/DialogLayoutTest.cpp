#include "UiTesting.h"

#include "ui/TAsetuksetFRM.h"
#include "ui/TIvSyotto2.h"
#include "ui/TKosteusjalampo.h"
#include "ui/TKuvaikkunaForm.h"
#include "ui/TLjaKryhmaDLG.h"
#include "ui/TMainForm.h"
#include "ui/TNoHeatForm.h"
#include "ui/TPohjaMallitFRM.h"
#include "ui/TRakosaForm.h"
#include "ui/TSateily1DLG.h"
#include "ui/TSlaiteDLG.h"
#include "ui/TSunRyhmaDLG.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <array>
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

struct Language {
    const char* name;
    std::string programFolder;
};

const std::array<Language, 2> languages = {{
    {"en", QEX_BIN_DIR},
    {"fi", QEX_LANGUAGE_SETS_PATH "/fi"},
}};

// One dialog opened as the program opens it; a name for failures.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(KaikkiData*)> open;
};

// The number values the dialogs are opened on; they outlive every dialog.
struct DialogValues {
    int entry = 0;
    std::string name = "March";
    std::array<double, 3> humidity = {744, 21, -2.58};
    std::array<double, 6> radiation = {720, 0, 386.28, 290.16, 158.04, 287.64};
    std::string model;
};

std::vector<DialogCase> Dialogs(DialogValues& values) {
    std::vector<DialogCase> cases;
    for (int group = 1; group <= 5; ++group)
        cases.push_back({"TRakosaForm", [group](KaikkiData* data) {
                             return std::make_unique<TRakosaForm>(nullptr, data, 1, group, -1, 0);
                         }});
    for (int entry : {-1, -2})
        cases.push_back({"TNoHeatForm", [&values, entry](KaikkiData* data) {
                             values.entry = entry;
                             return std::make_unique<TNoHeatForm>(nullptr, data, data->spaces.get(),
                                                                  &values.entry, "Euro");
                         }});
    cases.push_back({"TSlaiteDLG", [&values](KaikkiData* data) {
                         values.entry = -1;
                         return std::make_unique<TSlaiteDLG>(nullptr, data, &values.entry, 0);
                     }});
    for (int kind : {1, 2, 3})
        cases.push_back({"TIvSyotto2", [&values, kind](KaikkiData* data) {
                             values.entry = -kind;
                             return std::make_unique<TIvSyotto2>(nullptr, data, data->ventilation.get(),
                                                                 &values.entry, data->periods.get(),
                                                                 data->spaces.get(), 0);
                         }});
    cases.push_back({"TKosteusjalampo", [&values](KaikkiData* data) {
                         return std::make_unique<TKosteusjalampo>(nullptr, data, values.name,
                                                                  values.humidity.data());
                     }});
    cases.push_back({"TSateily1DLG", [&values](KaikkiData* data) {
                         return std::make_unique<TSateily1DLG>(
                             nullptr, data, values.name, values.radiation.data(), data->radiation.get());
                     }});
    for (int page : {0, 1, 2})
        cases.push_back({"TAsetuksetFRM", [page](KaikkiData* data) {
                             return std::make_unique<TAsetuksetFRM>(nullptr, data, page);
                         }});
    cases.push_back({"TPohjaMallitFRM", [&values](KaikkiData* data) {
                         return std::make_unique<TPohjaMallitFRM>(nullptr, data, values.model);
                     }});
    cases.push_back({"TLjaKryhmaDLG", [](KaikkiData* data) {
                         auto editor = std::make_unique<TLjaKryhmaDLG>(nullptr, data);
                         editor->AsetaData(data->periods.get(), 0, data->radiation.get());
                         return editor;
                     }});
    cases.push_back({"TSunRyhmaDLG", [](KaikkiData* data) {
                         auto editor = std::make_unique<TSunRyhmaDLG>(nullptr, data);
                         editor->AsetaData(data->radiation.get(), data->periods.get(), 0);
                         return editor;
                     }});
    return cases;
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
                shown.adjustSize();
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

} // namespace
