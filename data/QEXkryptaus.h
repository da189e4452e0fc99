#pragma once

#include <string>
#include <vector>

// The program's own line scrambler for language files and, optionally, project files: a
// per-character exchange that keeps every line's length. Source and target may be one list.
class QEXkryptaus {
public:
    static constexpr const char* kMerkkirivi = "QEXTECH-KRYPTING, VERSION 1.0.1";

    // Target: the marker line, then every source line scrambled.
    static void Salaa(const std::vector<std::string>& lahde, std::vector<std::string>& kohde);
    // Target: every source line from line 1 on unscrambled; line 0 is skipped unchecked.
    static void Pura(const std::vector<std::string>& lahde, std::vector<std::string>& kohde);
    // A list of more than one line whose line 0 begins with the marker's first 15 characters.
    static bool OnkoSalattu(const std::vector<std::string>& rivit);
};
