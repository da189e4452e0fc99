#pragma once

#include <optional>
#include <string>
#include <vector>

// One record of a table: a fixed number of texts, doubles and integers. A text may be null
// (no text); texts are kept in their record-row form (see FieldText).
class QEXalkio {
public:
    // Null arrays leave texts null and numbers zero; a null entry in a texts array stays null.
    QEXalkio(int tekstienMaara, int reaalienMaara, int kokonaistenMaara, const char* const* tekstit = nullptr,
             const double* reaalit = nullptr, const int* kokonaiset = nullptr);

    // Replaces field k of each part for which a value is given, when k lies within that part.
    void MuutaKentta(int k, const char* teksti, const double* reaali, const int* kokonais);
    // Each given array replaces its whole part.
    void MuutaKentat(const char* const* tekstit, const double* reaalit, const int* kokonaiset);

    std::vector<std::optional<std::string>> tekstit;
    std::vector<double> reaalit;
    std::vector<int> kokonaiset;

private:
    static std::optional<std::string> Kopio(const char* teksti);
};
