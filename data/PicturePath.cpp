/*
 * Converts picture paths between two forms: the stored form, relative to the project folder and
 * written with "\", and the resolved form, joined to that folder with "/". The table helpers apply
 * one of these rules to a text field of every record through ChangePicturePaths, writing back only
 * the fields whose text changed.
 */
#include "data/PicturePath.h"

#include "data/QEXvektori.h"
#include "data/TextUtil.h"

#include <algorithm>

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// "?" is the program's "no folder".
bool HasFolder(const std::string& kansio) {
    return kansio != "?";
}

std::string WithoutTrailingSeparators(std::string kansio) {
    while (!kansio.empty() && IsSeparator(kansio.back()))
        kansio.pop_back();
    return kansio;
}

std::string WithSeparator(std::string polku, char erotin) {
    std::replace_if(polku.begin(), polku.end(), IsSeparator, erotin);
    return polku;
}

bool HasDriveLetter(const std::string& polku) {
    const char kirjain = polku.empty() ? '\0' : polku[0];
    const bool ascii = (kirjain >= 'A' && kirjain <= 'Z') || (kirjain >= 'a' && kirjain <= 'z');
    return ascii && polku.size() >= 2 && polku[1] == ':';
}

template <typename Muunnos> void ChangePicturePaths(QEXvektori& taulu, int kentta, Muunnos muunnos) {
    for (int i = 0; i < taulu.lukumaara(); ++i) {
        const QEXalkio* alkio = taulu.Alkio(i);
        // The field index is checked against each record's number of texts. The first record
        // without the field ends the whole pass.
        if (kentta < 0 || kentta >= static_cast<int>(alkio->tekstit.size()))
            return;
        const auto& vanha = alkio->tekstit[static_cast<std::size_t>(kentta)];
        if (!vanha)
            continue;
        const std::string uusi = muunnos(*vanha, taulu.projektikansio);
        // Unchanged fields are skipped, so MuutaKentta is called only where the path text differs.
        if (uusi != *vanha)
            taulu.MuutaKentta(i, kentta, uusi.c_str(), nullptr, nullptr);
    }
}

} // namespace

std::string RelativePicturePath(const std::string& polku, const std::string& kansio) {
    if (!HasFolder(kansio) || CharCount(polku) <= 3)
        return polku;
    const std::string alku = WithoutTrailingSeparators(kansio);
    // Only a separator right after the folder's text makes the path lie inside it: the folder
    // /p/proj does not hold /p/projects/a.bmp.
    if (polku.size() <= alku.size() || !IsSeparator(polku[alku.size()]))
        return polku;
    for (std::size_t i = 0; i < alku.size(); ++i) {
        // The folder text is compared byte by byte, with "\" and "/" matching each other, so the
        // folder "C:/p" holds "C:\p\a.bmp".
        const bool sama = polku[i] == alku[i] || (IsSeparator(polku[i]) && IsSeparator(alku[i]));
        if (!sama)
            return polku;
    }
    // For example, folder "/p/proj/" and path "/p/proj/pics/a.bmp" give "\pics\a.bmp".
    return WithSeparator(polku.substr(alku.size()), '\\');
}

std::string ResolvePicturePath(const std::string& polku, const std::string& kansio) {
    if (!HasFolder(kansio) || polku.empty() || polku[0] != '\\')
        return polku;
    // Trailing separators are dropped from the folder so that joining it with the path's leading
    // separator leaves exactly one. For example, "/p/proj/" and "\pics\a.bmp" give
    // "/p/proj/pics/a.bmp".
    return WithoutTrailingSeparators(kansio) + WithSeparator(polku, '/');
}

std::string LibraryFilePath(const std::string& kirjastotiedosto, const std::string& polku) {
    if ((!polku.empty() && polku[0] == '/') || HasDriveLetter(polku))
        return polku;
    std::string suhteellinen = WithSeparator(polku, '/');
    // Leading separators are stripped before the join. For example, the path "\lib\x.bmp" beside
    // the library file "/l/kirjasto.csv" gives "/l/lib/x.bmp".
    suhteellinen.erase(0, suhteellinen.find_first_not_of('/'));
    const std::size_t viimeinen = kirjastotiedosto.find_last_of("\\/");
    if (viimeinen == std::string::npos)
        return suhteellinen;
    return kirjastotiedosto.substr(0, viimeinen) + "/" + suhteellinen;
}

void RelativePicturePaths(QEXvektori& taulu, int kentta) {
    ChangePicturePaths(taulu, kentta, RelativePicturePath);
}

void ResolvePicturePaths(QEXvektori& taulu, int kentta) {
    ChangePicturePaths(taulu, kentta, ResolvePicturePath);
}
