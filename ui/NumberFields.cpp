/*
 * Shows numbers in editor fields and reads them back. Show formats a value and remembers, per
 * field, the exact text and value shown; Read uses that memory to give back the stored value when
 * the field is out of the user's reach or its text is unchanged, and parses only text the user
 * changed. A field never passed to Show has no memory, so every Read of it parses and checks its
 * text.
 */
#include "ui/NumberFields.h"

#include "data/NumberFormat.h"
#include "data/NumberReader.h"
#include "platform/MessageBox.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Whether the user can see the field or reach it: a page of a tab widget other than the one shown
// counts while its tab is offered.
bool Reachable(const QWidget* field) {
    // Walks from the field up to its window; a hidden ancestor is allowed only as a page in a tab
    // widget's stack whose tab is visible, since a tab widget hides every page but the current
    // one.
    for (const QWidget* widget = field; widget != nullptr && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (!widget->isHidden())
            continue;
        const auto* stack = qobject_cast<const QStackedWidget*>(widget->parentWidget());
        const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        // indexOf takes a non-const pointer, hence the cast; a page not found gives -1, which
        // isTabVisible treats as not visible.
        if (tabs == nullptr || !tabs->isTabVisible(tabs->indexOf(const_cast<QWidget*>(widget))))
            return false;
    }
    return true;
}

} // namespace

// The owner is the parent of the failure boxes; the text set is held by reference and must outlive
// this object.
NumberFields::NumberFields(QWidget* owner, const KieliSanasto& texts) : owner(owner), texts(texts) {}

void NumberFields::Show(QLineEdit* field, double value, int decimals) {
    const QString text = QString::fromStdString(FormatFixed(value, decimals));
    field->setText(text);
    // Each Show replaces the field's earlier memory, so only the latest value is given back.
    shown[field] = {text, value};
}

void NumberFields::Show(QComboBox* field, double value, int decimals) {
    const QString text = QString::fromStdString(FormatFixed(value, decimals));
    field->setEditText(text);
    shown[field] = {text, value};
}

QString FieldText(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    return QString();
}

bool NumberFields::Read(QWidget* field, double lower, double upper, const QString& label,
                        double& value) const {
    const auto remembered = shown.find(field);
    const bool editable = field->isEnabled() && Reachable(field);
    // A disabled or unreachable field returns its remembered value without the bounds check.
    if (remembered != shown.end() && !editable) {
        value = remembered->second.value;
        return true;
    }
    const QString text = FieldText(field);
    double read = 0.0;
    bool valid = false;
    // Unchanged text returns the exact value behind it: 0.123 shown with 2 decimals as "0.12"
    // reads back as 0.123, still checked against the bounds.
    if (remembered != shown.end() && text == remembered->second.text) {
        read = remembered->second.value;
        valid = read >= lower && read <= upper;
    } else {
        std::string typed = text.toStdString();
        // LueLuku returns 0 on success and is trusted to check [lower, upper] itself.
        valid = LueLuku(typed, read, lower, upper) == 0;
    }
    if (!valid) {
        // The label text is the message, so the box names the field that failed.
        ShowMessageBox(owner, label, UiText(texts, 21, 2), 32);
        return false;
    }
    value = read;
    return true;
}
