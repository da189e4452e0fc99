/*
 * Lists every editor and dialog the UI tests open, each as a DialogCase whose open function builds
 * it on a project. Dialogs expands pages and kinds into separate cases, so a test can loop over
 * the list uniformly. The lambdas capture the DialogValues object by reference and hand out
 * pointers into it, so it must stay alive while the cases are used. Cases that share values.entry
 * write it just before each construction.
 */
#pragma once

#include "data/KaikkiData.h"
#include "ui/TAsetuksetFRM.h"
#include "ui/TIvSyotto2.h"
#include "ui/TKosteusjalampo.h"
#include "ui/TLjaKryhmaDLG.h"
#include "ui/TNoHeatForm.h"
#include "ui/TPohjaMallitFRM.h"
#include "ui/TRakosaForm.h"
#include "ui/TSateily1DLG.h"
#include "ui/TSlaiteDLG.h"
#include "ui/TSunRyhmaDLG.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One editor or dialog opened as the program opens it: a name for failures, the object names of the
// field it starts at, of its OK button and of its cancel and help buttons (null where it has none).
struct DialogCase {
    const char* name;
    const char* firstField;
    const char* ok;
    const char* cancel;
    const char* help;
    // Builds the dialog on the given project; the caller owns the returned dialog.
    std::function<std::unique_ptr<QDialog>(KaikkiData*)> open;
};

// The values the dialogs are opened on; they outlive every dialog.
struct DialogValues {
    // Entry index handed to editors by pointer; each case that uses it sets a negative number into
    // it before construction.
    int entry = 0;
    std::string name = "March";
    std::array<double, 3> humidity = {744, 21, -2.58};
    std::array<double, 6> radiation = {720, 0, 386.28, 290.16, 158.04, 287.64};
    // Left empty and passed to TPohjaMallitFRM.
    std::string model;
};

// Every editor and dialog of the program, each page and kind it can open on.
inline std::vector<DialogCase> Dialogs(DialogValues& values) {
    std::vector<DialogCase> cases;
    // Five cases, one per group value 1 to 5, each lambda capturing its own group by value.
    for (int group = 1; group <= 5; ++group)
        cases.push_back(
            {"TRakosaForm", "Edit1", "OKnappi", "CANCELnappi", "HELPnappi", [group](KaikkiData* data) {
                 return std::make_unique<TRakosaForm>(nullptr, data, 1, group, -1, 0);
             }});
    // The entry is captured by value and copied into values.entry only when the case opens,
    // because both cases share the one int the form receives by pointer.
    for (int entry : {-1, -2})
        cases.push_back({"TNoHeatForm", "NoHeatNameE", "okBTN", "PeruutaBTN", "OhjeBTN",
                         [&values, entry](KaikkiData* data) {
                             values.entry = entry;
                             return std::make_unique<TNoHeatForm>(nullptr, data, data->spaces.get(),
                                                                  &values.entry, "Euro");
                         }});
    cases.push_back(
        {"TSlaiteDLG", "Enimi", "OKnappi", "CANCELnappi", "OHJEnappi", [&values](KaikkiData* data) {
             values.entry = -1;
             return std::make_unique<TSlaiteDLG>(nullptr, data, &values.entry, 0);
         }});
    // Indexed by kind minus 1, so kinds 1, 2 and 3 start at ComboBox11, Edit1 and ComboBox31a.
    const char* const ventilationFields[] = {"ComboBox11", "Edit1", "ComboBox31a"};
    for (int kind : {1, 2, 3})
        cases.push_back({"TIvSyotto2", ventilationFields[kind - 1], "OKnappi", "CANCELnappi", "OHJEnappi",
                         [&values, kind](KaikkiData* data) {
                             // The kind goes in negated: kind 2 becomes -2.
                             values.entry = -kind;
                             return std::make_unique<TIvSyotto2>(nullptr, data, data->ventilation.get(),
                                                                 &values.entry, data->periods.get(),
                                                                 data->spaces.get(), 0);
                         }});
    cases.push_back({"TKosteusjalampo", "Edit3", "okBTN", "Peruuta", nullptr, [&values](KaikkiData* data) {
                         return std::make_unique<TKosteusjalampo>(nullptr, data, values.name,
                                                                  values.humidity.data());
                     }});
    cases.push_back({"TSateily1DLG", "Edit3", "okBTN", "Peruuta", nullptr, [&values](KaikkiData* data) {
                         return std::make_unique<TSateily1DLG>(
                             nullptr, data, values.name, values.radiation.data(), data->radiation.get());
                     }});
    // Settings open on pages 0 to 2, each starting at its own field from settingsFields.
    const char* const settingsFields[] = {"CheckBox1", "RadioButton1", "MustaValkoTulostus"};
    for (int page : {0, 1, 2})
        cases.push_back(
            {"TAsetuksetFRM", settingsFields[page], "OKnappi", "CANCELnappi", "OHJEnappi",
             [page](KaikkiData* data) { return std::make_unique<TAsetuksetFRM>(nullptr, data, page); }});
    cases.push_back(
        {"TPohjaMallitFRM", "ListBox1", "Button1", "Button2", nullptr, [&values](KaikkiData* data) {
             return std::make_unique<TPohjaMallitFRM>(nullptr, data, values.model);
         }});
    // These two editors take their tables through AsetaData after construction instead of in the
    // constructor, and have neither a cancel nor a help button.
    cases.push_back({"TLjaKryhmaDLG", "RyhmanNimiE", "OKnappi", nullptr, nullptr, [](KaikkiData* data) {
                         auto editor = std::make_unique<TLjaKryhmaDLG>(nullptr, data);
                         editor->AsetaData(data->periods.get(), 0, data->radiation.get());
                         return editor;
                     }});
    cases.push_back({"TSunRyhmaDLG", "RyhmanNimiE", "OKnappi", nullptr, nullptr, [](KaikkiData* data) {
                         auto editor = std::make_unique<TSunRyhmaDLG>(nullptr, data);
                         editor->AsetaData(data->radiation.get(), data->periods.get(), 0);
                         return editor;
                     }});
    return cases;
}
