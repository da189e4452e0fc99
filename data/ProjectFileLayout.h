#pragma once

#include <string>

// The groups of a project file and how their rows are written.
namespace ProjectFile {

constexpr int kVersio = 7;
constexpr int kDesimaalit = 3;

// What reading a project file answers besides 0.
constexpr int kOtherVersion = -1;
constexpr int kNotAProjectFile = -2;

enum Ryhma {
    kVersioRyhma = 1,
    kToinenRyhma = 2,
    kVanhatTilat = 101,
    kTilat = 102,
    kJaksot = 201,
    kSateily = 301,
    kRakenteet = 401,
    kIlmanvaihto = 501,
    kLaitteet = 601,
    kOletukset = 701,
    kValuutta = 702,
    kAsetukset = 703,
    kOtsikko = 901,
    kLisateksti = 902,
    kKuva = 903,
};

// The folder of a project file: its name up to the last separator; the current folder when the
// name holds none.
inline std::string Folder(const std::string& nimi) {
    const std::size_t viimeinen = nimi.find_last_of("\\/");
    return viimeinen == std::string::npos ? std::string(".") : nimi.substr(0, viimeinen);
}

} // namespace ProjectFile
