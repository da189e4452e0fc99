#pragma once

#include <QString>

#include <map>

class KieliSanasto;
class QComboBox;
class QLineEdit;
class QWidget;

// The number fields of one editor. Each field remembers the text it was given and the value
// behind it, so that a field the user did not edit gives back the stored value exactly, not its
// rounded display.
class NumberFields {
public:
    NumberFields(QWidget* owner, const KieliSanasto& texts);

    // Shows the value with the given number of decimals ("%.2f" is 2), in the C locale.
    void Show(QLineEdit* field, double value, int decimals);
    void Show(QComboBox* field, double value, int decimals);

    // The field's number within [lower, upper], a decimal comma accepted. A field the user cannot
    // edit (hidden or disabled) gives its stored value unchecked. On a failure a box (flags 32)
    // shows the label text with the caption (21,2), and false is returned.
    bool Read(QWidget* field, double lower, double upper, const QString& label, double& value) const;

private:
    struct Shown {
        QString text;
        double value;
    };
    QWidget* owner;
    const KieliSanasto& texts;
    std::map<const QWidget*, Shown> shown;
};

// The text of a line edit or of an editable combo box.
QString FieldText(const QWidget* field);
