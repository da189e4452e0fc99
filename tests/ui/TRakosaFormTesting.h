#pragma once

#include "UiTesting.h"

#include "ui/TRakosaForm.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <string>

// A project for the component editor: spaces [Hall, Bedroom heated; Garage, Attic unheated], two
// radiation groups and no components.
class ComponentEditorTest : public testing::Test {
protected:
    ComponentEditorTest() {
        data->spaces->Tyhjenna();
        AddSpace("Hall", 1);
        AddSpace("Bedroom", 1);
        AddSpace("Garage", 2);
        AddSpace("Attic", 2);
        AddRadiationGroup("Coast");
        AddRadiationGroup("Inland");
    }

    void AddSpace(const char* name, int kind) {
        const char* texts[] = {name};
        const double values[10] = {};
        data->spaces->Lisaa(texts, values, &kind);
    }

    void AddRadiationGroup(const char* name) {
        const char* texts[] = {name};
        const double header[6] = {-1, 0, 0, 0, 0, 0};
        const int tag = 0;
        data->radiation->Lisaa(texts, header, &tag);
    }

    // A component with distinct values that a display of three decimals would round.
    int AddComponent(const char* name, int group, const std::array<int, 5>& references = {0, 1, -1, 0, 0},
                     const char* picture = "?") {
        const char* texts[] = {name, picture, "doc.pdf", "7", "arg.txt"};
        const double values[10] = {0.1234567, 12.34567, 45.6789,   110.0004, 2.5,
                                   0.55555,   0.7,      0.7500001, 15.12345, 3.0};
        const int codes[6] = {group,         references[0], references[1],
                              references[2], references[3], references[4]};
        return data->components->Lisaa(texts, values, codes);
    }

    QString Text(int group, int row) const { return UiText(*data->texts, group, row); }

    static std::string Name(const QEXvektori& table, int row) {
        std::string name;
        table.HaeKentta(row, 0, &name, nullptr, nullptr);
        return name;
    }

    static std::string TextOf(const QEXvektori& table, int row, int field) {
        std::string text;
        table.HaeKentta(row, field, &text, nullptr, nullptr);
        return text;
    }

    static std::array<int, 6> Codes(const QEXvektori& table, int row) {
        std::array<int, 6> codes{};
        for (int k = 0; k < 6; ++k)
            codes[static_cast<std::size_t>(k)] = table.HaeKokonais(row, k);
        return codes;
    }

    // Fills the number fields of an added component with valid values.
    static void FillValidNumbers(TRakosaForm& form) {
        form.Edit2->setText("0.17");
        form.Edit3->setText("12");
    }

    std::unique_ptr<KaikkiData> data = NewProject();
    // Every box of a test is answered and recorded here, so that none can block it.
    ScriptedBoxes boxes;
};
