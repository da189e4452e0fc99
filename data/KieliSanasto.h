#pragma once

#include "data/GroupIndex.h"

#include <string>
#include <vector>

// Every text the program shows, by (group, row), from the interface file and the result file
// beside the executable; a missing text reads "NO TEXT".
class KieliSanasto {
public:
    // Load and index a file (plain or scrambled); throw FileOpenError when it cannot be read.
    int LueTekstit(const std::string& polku);
    int LueTulosTekstit(const std::string& polku);

    const std::string& HaeTeksti(int ryhma, int rivi) const;
    const std::string& HaeTulosTeksti(int ryhma, int rivi) const;
    // Rows of the last group with this id in the interface file; 0 when there is none.
    int RivienMaara(int ryhma) const;

private:
    struct Tiedosto {
        std::vector<std::string> rivit;
        GroupIndex indeksi;
    };
    static void Lataa(Tiedosto& tiedosto, const std::string& polku);
    const std::string& Hae(const Tiedosto& tiedosto, int ryhma, int rivi) const;

    Tiedosto kayttoliittyma;
    Tiedosto tulokset;
    const std::string oletusteksti = "NO TEXT";
};
