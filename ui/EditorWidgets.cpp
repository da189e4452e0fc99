#include "ui/EditorWidgets.h"

#include "ui/FieldFocus.h"
#include "ui/NumberFields.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The space QLineEdit keeps between its frame and its text on each side.
constexpr int kLineEditInnerMargin = 2;

void ReserveWidth(std::initializer_list<QWidget*> fields, int characters, QChar sample) {
    for (QWidget* field : fields) {
        if (auto* combo = qobject_cast<QComboBox*>(field)) {
            combo->setMinimumContentsLength(characters);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            QStyleOptionFrame frame;
            frame.initFrom(edit);
            frame.lineWidth =
                edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
            const QMargins margins = edit->textMargins() + edit->contentsMargins();
            const QFontMetrics metrics = edit->fontMetrics();
            const QSize text(metrics.horizontalAdvance(QString(characters, sample)) +
                                 2 * kLineEditInnerMargin + margins.left() + margins.right(),
                             metrics.height());
            edit->setMinimumWidth(
                edit->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, edit).width());
        }
    }
}

} // namespace

void ReserveNumberWidth(std::initializer_list<QWidget*> fields) {
    ReserveWidth(fields, 10, u'0');
}

void ReserveNameWidth(std::initializer_list<QWidget*> fields) {
    ReserveWidth(fields, 36, u'x');
}

QComboBox* EditableCombo(QWidget* parent, const char* name, const QStringList& suggestions) {
    auto* combo = NamedChild<QComboBox>(parent, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The completer an editable combo box gets would turn a typed "2" into a listed "28".
    combo->setCompleter(nullptr);
    combo->addItems(suggestions);
    return combo;
}

void ShowEntriesWhole(QComboBox* list) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumWidth(list->sizeHint().width());
    QAbstractItemView* entries = list->view();
    entries->setMinimumWidth(entries->sizeHintForColumn(0) + 2 * entries->frameWidth());
}

void StartAtField(QWidget* field, QPushButton* ok) {
    // Every push button presses itself on Return while it has the focus (Cancel cancels, Help
    // helps); from any other field Return presses OK.
    QWidget* dialog = ok->window();
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->window() == dialog)
            button->setAutoDefault(true);
    ok->setDefault(true);
    // A text set into a field leaves the cursor at its end, and the focus a dialog gives its field
    // when shown selects the text up to its end: a text longer than its field would open scrolled
    // there, its start hidden. The first field's text is selected from its end back to its start,
    // which that focus keeps, so typing still replaces it.
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        edit->setCursorPosition(0);
    auto* combo = qobject_cast<QComboBox*>(field);
    if (auto* edit = combo && combo->isEditable() ? combo->lineEdit() : qobject_cast<QLineEdit*>(field))
        edit->setSelection(int(edit->text().size()), -int(edit->text().size()));
    FieldFocus::Start(dialog, field);
}

bool ReadNumberFields(const NumberFields& numbers, std::span<const NumberField> fields,
                      std::span<double> values) {
    for (const NumberField& field : fields) {
        if (!numbers.Read(field.field, field.lower, field.upper, field.label->text(), values[field.slot]))
            return false;
    }
    return true;
}

void AddRows(QGridLayout* grid, std::initializer_list<std::pair<QWidget*, QWidget*>> rows) {
    int line = grid->count() == 0 ? 0 : grid->rowCount();
    for (const auto& [label, field] : rows) {
        grid->addWidget(label, line, 0);
        grid->addWidget(field, line, 1);
        ++line;
    }
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}
