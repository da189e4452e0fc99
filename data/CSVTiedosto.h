#pragma once

#include "data/GroupIndex.h"

#include <string>
#include <vector>

// A text file held as lines in numbered groups, each opened by "[ ==== id ==== ]": the project
// file, the list of ready-made models and the internal clipboard. A file read scrambled is
// written scrambled again.
class CSVTiedosto {
public:
    // Loads the file; throws FileOpenError when it cannot be read (the object is then unchanged).
    int Lue(const std::string& tiedostonimi);
    // Writes the lines (scrambled when a scrambled file was read) to the given or the last name;
    // a name shorter than 2 characters writes nothing. 0, or -1 when the file could not be written
    // (the previous file then stays as it was).
    int Tallenna(const std::string& tiedostonimi);
    int Indeksoi();
    // Row n of the last group with id g; for g below 1, line n - 1 of the file; "NO TEXT" otherwise.
    const std::string& RiviTeksti(int g, int n) const;
    // Appends the text as the last row of group g, adding the group at the end first when missing.
    int LisaaRivi(int g, const std::string& teksti);
    bool OnkoRyhma(int g) const;
    int RivienMaara(int g) const;
    void Tyhjenna();
    int LisaaRyhma(int g);
    int HaeRyhmanLoppu(int g) const;

    const std::vector<std::string>& rivit() const { return rivit_; }
    const std::string& nimi() const { return nimi_; }
    bool salattu() const { return salattu_; }

private:
    void LisaaRiviKohtaan(int kohta, int ryhma, std::string teksti);

    std::vector<std::string> rivit_;
    std::string nimi_;
    GroupIndex indeksi;
    bool salattu_ = false;
    static inline const std::string oletusteksti = "NO TEXT";
};
