#include "ui/NumberFields.h"

#include "data/NumberFormat.h"
#include "data/NumberReader.h"
#include "platform/MessageBox.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>

NumberFields::NumberFields(QWidget* owner, const KieliSanasto& texts) : owner(owner), texts(texts) {}

void NumberFields::Show(QLineEdit* field, double value, int decimals) {
    const QString text = QString::fromStdString(FormatFixed(value, decimals));
    field->setText(text);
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
    const bool editable = field->isEnabled() && field->isVisibleTo(field->window());
    if (remembered != shown.end() && !editable) {
        value = remembered->second.value;
        return true;
    }
    const QString text = FieldText(field);
    double read = 0.0;
    bool valid = false;
    if (remembered != shown.end() && text == remembered->second.text) {
        read = remembered->second.value;
        valid = read >= lower && read <= upper;
    } else {
        std::string typed = text.toStdString();
        valid = LueLuku(typed, read, lower, upper) == 0;
    }
    if (!valid) {
        ShowMessageBox(owner, label, UiText(texts, 21, 2), 32);
        return false;
    }
    value = read;
    return true;
}
