#pragma once

#include "UiTesting.h"

#include "data/QEXvektori.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The fields of one record, compared whole.
struct RecordFields {
    std::vector<std::string> texts;
    std::vector<double> doubles;
    std::vector<int> ints;
    bool operator==(const RecordFields&) const = default;
};

inline RecordFields Fields(const QEXvektori& table, int row) {
    RecordFields fields;
    const QEXalkio* record = table.Alkio(row);
    if (record == nullptr)
        return fields;
    for (const auto& text : record->tekstit)
        fields.texts.push_back(text.value_or("(null)"));
    fields.doubles = record->reaalit;
    fields.ints = record->kokonaiset;
    return fields;
}

inline std::vector<RecordFields> AllFields(const QEXvektori& table) {
    std::vector<RecordFields> all;
    for (int row = 0; row < table.lukumaara(); ++row)
        all.push_back(Fields(table, row));
    return all;
}

inline void PrintTo(const RecordFields& fields, std::ostream* out) {
    for (const std::string& text : fields.texts)
        *out << '"' << text << "\" ";
    for (double value : fields.doubles)
        *out << value << ' ';
    for (int value : fields.ints)
        *out << value << ' ';
}

// Runs the editor modally with the script in place of the user; the script ends it with OK,
// cancel or the close box.
template <class Form> void RunScripted(Form& form, std::function<void(Form&)> script) {
    ScriptedDialogs dialogs;
    dialogs.Add(Form::staticMetaObject.className(), [&script](QDialog& dialog) {
        script(static_cast<Form&>(dialog));
        return dialog.result();
    });
    RunModal(form);
}

// Types into a line edit or an editable combo box.
inline void Type(QWidget* field, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(field))
        combo->setEditText(text);
    else
        ADD_FAILURE() << "not a text field: " << field->objectName().toStdString();
}

// The two ways out of an editor that must change nothing: its cancel handler and the close box.
template <class Form> std::vector<std::function<void(Form&)>> CancelEndings(void (Form::*cancel)()) {
    return {[cancel](Form& form) { (form.*cancel)(); }, [](Form& form) { form.close(); }};
}

// Puts an empty user manual into the folder and lets the project run from there, so that a help
// button finds it. The manual's path; empty when it could not be written.
inline QString PlaceManual(KaikkiData& data, const QTemporaryDir& folder) {
    const QString manual = folder.filePath(UiText(*data.texts, 3101, 1));
    QFile file(manual);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.close();
    data.programPath = folder.filePath("qexenergy").toStdString();
    return manual;
}
