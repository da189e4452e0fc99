/*
 * Owns the records of one shape through unique pointers and inserts each new record where the
 * virtual LisaysKohta says. Every change increments muutoslaskuri_. Two mutable caches each follow
 * one integer field: one records whether the field never decreases, the other the first index and
 * count of each value. Each cache stores the counter value it was built at and is rebuilt on the
 * next query after the counter moves. Lisaa and Muutettu carry a cache forward when the change
 * left it right. Rows enter through LueTiedosto, LueRivi, JaaKentat and Lisaa.
 */
#include "data/QEXvektori.h"

#include "data/LineReader.h"
#include "data/NumberFormat.h"
#include "data/NumberReader.h"
#include "data/TextUtil.h"

#include <algorithm>

namespace {
// Upper bound on loop passes in LueTiedosto; each pass reads at most one record, so one file adds
// at most 1000 records.
constexpr int kMaxPasses = 1000;
}

QEXvektori::QEXvektori(int kapasiteetti, int kasvu) : kapasiteetti_(kapasiteetti), kasvu_(kasvu) {
    alkiot.reserve(static_cast<std::size_t>(std::max(kapasiteetti, 0)));
}

QEXvektori::~QEXvektori() = default;

void QEXvektori::AsetaMuoto(int tekstienMaara, int kokonaistenMaara, int reaalienMaara) {
    tekstienMaara_ = std::max(tekstienMaara, 0);
    kokonaistenMaara_ = std::max(kokonaistenMaara, 0);
    reaalienMaara_ = std::max(reaalienMaara, 0);
}

int QEXvektori::LisaysKohta(const QEXalkio&) {
    return lukumaara();
}

// Example: 2 texts, 1 double and 3 integers give {Teksti, Teksti, Reaali, Kokonais, Kokonais,
// Kokonais}, the order TietueRiviksi writes.
std::vector<int> QEXvektori::KenttaTyypit() const {
    std::vector<int> tyypit;
    tyypit.insert(tyypit.end(), static_cast<std::size_t>(tekstienMaara_), Teksti);
    tyypit.insert(tyypit.end(), static_cast<std::size_t>(reaalienMaara_), Reaali);
    tyypit.insert(tyypit.end(), static_cast<std::size_t>(kokonaistenMaara_), Kokonais);
    return tyypit;
}

bool QEXvektori::Jarjestyksessa(int k) const {
    // Rescans only when another field is asked for or the table changed since the last scan; an
    // empty or one-record table counts as ordered.
    if (jarjestysKentta_ != k || jarjestyksenVersio_ != muutoslaskuri_) {
        jarjestyksessa_ = true;
        for (int i = 1; i < lukumaara() && jarjestyksessa_; ++i)
            jarjestyksessa_ = HaeKokonais(i - 1, k) <= HaeKokonais(i, k);
        jarjestysKentta_ = k;
        jarjestyksenVersio_ = muutoslaskuri_;
    }
    return jarjestyksessa_;
}

int QEXvektori::EnsimmainenSuurempi(int k, int arvo) const {
    if (Jarjestyksessa(k)) {
        // An ordered table whose last value is at most arvo answers at once, the usual case when
        // rows arrive sorted; otherwise a binary search finds the upper bound, e.g. values 1,1,2,4
        // and arvo 2 give 3.
        if (lukumaara() == 0 || HaeKokonais(lukumaara() - 1, k) <= arvo)
            return lukumaara();
        int alku = 0;
        int loppu = lukumaara();
        while (alku < loppu) {
            const int keski = alku + (loppu - alku) / 2;
            if (HaeKokonais(keski, k) > arvo)
                loppu = keski;
            else
                alku = keski + 1;
        }
        return alku;
    }
    for (int i = 0; i < lukumaara(); ++i)
        if (HaeKokonais(i, k) > arvo)
            return i;
    return lukumaara();
}

const std::pair<int, int>* QEXvektori::ArvonPaikka(int k, int arvo) const {
    if (arvoKentta_ != k || arvojenVersio_ != muutoslaskuri_) {
        arvojenPaikat_.clear();
        for (int i = 0; i < lukumaara(); ++i)
            ++arvojenPaikat_.try_emplace(HaeKokonais(i, k), i, 0).first->second.second;
        arvoKentta_ = k;
        arvojenVersio_ = muutoslaskuri_;
    }
    const auto loydetty = arvojenPaikat_.find(arvo);
    // The pointer points into the map and stays valid only until the next rebuild clears it.
    return loydetty == arvojenPaikat_.end() ? nullptr : &loydetty->second;
}

int QEXvektori::EnsimmainenArvo(int k, int arvo) const {
    const std::pair<int, int>* paikka = ArvonPaikka(k, arvo);
    return paikka ? paikka->first : -1;
}

int QEXvektori::ArvonMaara(int k, int arvo, int toinenK, int toinenArvo) const {
    if (toinenArvo < 0) {
        const std::pair<int, int>* paikka = ArvonPaikka(k, arvo);
        return paikka ? paikka->second : 0;
    }
    int maara = 0;
    for (int i = 0; i < lukumaara(); ++i)
        if (HaeKokonais(i, k) == arvo && HaeKokonais(i, toinenK) == toinenArvo)
            ++maara;
    return maara;
}

int QEXvektori::LueRivi(const std::string& rivi) {
    // Texts are std::string here, so every text from a row reaches the record as a non-null
    // pointer; the pointers in osoittimet stay valid because tekstit outlives the Lisaa call.
    std::vector<std::string> tekstit(static_cast<std::size_t>(tekstienMaara_));
    std::vector<double> reaalit(static_cast<std::size_t>(reaalienMaara_), 0.0);
    std::vector<int> kokonaiset(static_cast<std::size_t>(kokonaistenMaara_), 0);
    const int koodi = JaaKentat(';', rivi, KenttaTyypit(), tekstit, reaalit, kokonaiset);
    if (koodi < 0)
        return koodi;
    std::vector<const char*> osoittimet;
    for (const auto& teksti : tekstit)
        osoittimet.push_back(teksti.c_str());
    return Lisaa(osoittimet.data(), reaalit.data(), kokonaiset.data());
}

int QEXvektori::LueTiedosto(const std::string& polku) {
    LineReader tiedosto(polku);
    if (!tiedosto.isOpen())
        return -1;
    // The source file is recorded once the file opened, even if a later row fails.
    lahdetiedosto = polku;
    int tulos = 0;
    std::string rivi;
    for (int kierros = 0; tulos >= 0 && kierros < kMaxPasses; ++kierros) {
        bool luettu = tiedosto.ReadLine(rivi);
        // A line beginning with "[" is skipped by reading the next line in the same pass.
        if (luettu && StartsWith(rivi, "["))
            luettu = tiedosto.ReadLine(rivi);
        if (!luettu)
            break;
        const int koodi = LueRivi(rivi);
        // The first negative code ends the loop through its condition, and records added from
        // earlier rows remain.
        if (koodi < 0)
            tulos = koodi;
    }
    return tulos;
}

int QEXvektori::TietueRiviksi(int i, std::string* puskuri, int desimaalit) {
    const QEXalkio* alkio = Alkio(i);
    if (alkio == nullptr)
        return 0;
    std::string rivi;
    for (const auto& teksti : alkio->tekstit) {
        // A null text is written as "?"; e.g. texts {"a", null} and integers {3, 4} give "a;?;3;4"
        // and a return of 8.
        rivi += teksti ? *teksti : std::string("?");
        rivi += ';';
    }
    for (const double reaali : alkio->reaalit) {
        rivi += FormatRowDouble(reaali, desimaalit);
        rivi += ';';
    }
    for (const int kokonais : alkio->kokonaiset) {
        rivi += std::to_string(kokonais);
        rivi += ';';
    }
    if (!rivi.empty())
        rivi.pop_back();
    const int koko = static_cast<int>(rivi.size()) + 1;
    if (puskuri != nullptr)
        *puskuri = std::move(rivi);
    return koko;
}

const QEXalkio* QEXvektori::Alkio(int i) const {
    if (i < 0 || i >= lukumaara())
        return nullptr;
    return alkiot[static_cast<std::size_t>(i)].get();
}

double QEXvektori::HaeReaali(int i, int k) const {
    const QEXalkio* alkio = Alkio(i);
    if (alkio == nullptr || k < 0 || k >= reaalienMaara_)
        return 0.0;
    return alkio->reaalit[static_cast<std::size_t>(k)];
}

int QEXvektori::HaeKokonais(int i, int k) const {
    const QEXalkio* alkio = Alkio(i);
    // Any miss reads as 0, so the scans treat an unset key field (index -1) as all zeros.
    if (alkio == nullptr || k < 0 || k >= kokonaistenMaara_)
        return 0;
    return alkio->kokonaiset[static_cast<std::size_t>(k)];
}

int QEXvektori::HaeKentta(int i, int k, std::string* teksti, double* reaali, int* kokonais) const {
    const QEXalkio* alkio = Alkio(i);
    if (alkio == nullptr)
        return -2;
    if (k < 0)
        return -1;
    const auto index = static_cast<std::size_t>(k);
    // Outputs are tried in the order text, double, integer: with 1 text and 3 doubles, k = 2 skips
    // the text output and fills the double one.
    if (teksti != nullptr && k < tekstienMaara_) {
        if (alkio->tekstit[index])
            *teksti = *alkio->tekstit[index];
        return 0;
    }
    if (reaali != nullptr && k < reaalienMaara_) {
        *reaali = alkio->reaalit[index];
        return 0;
    }
    if (kokonais != nullptr && k < kokonaistenMaara_) {
        *kokonais = alkio->kokonaiset[index];
        return 0;
    }
    return -1;
}

int QEXvektori::Lisaa(const char* const* tekstit, const double* reaalit, const int* kokonaiset) {
    if (kapasiteetti_ < 1)
        return -1;
    // The capacity counts in the table's steps, but the record list is left to grow as a vector does
    // (by doubling): reserving each step would copy all records again every few rows of a large file.
    if (lukumaara() >= kapasiteetti_ - 1)
        kapasiteetti_ += std::max(kasvu_, 1);
    auto alkio = std::make_unique<QEXalkio>(tekstienMaara_, reaalienMaara_, kokonaistenMaara_, tekstit,
                                            reaalit, kokonaiset);
    // Clamping means an override that returns an out-of-range index still inserts within the list.
    const int kohta = std::clamp(LisaysKohta(*alkio), 0, lukumaara());
    alkiot.insert(alkiot.begin() + kohta, std::move(alkio));
    // An insertion leaves an unordered table unordered; an ordered one stays so when the new record
    // fits between its neighbours.
    const bool jarjestysTiedossa = jarjestyksenVersio_ == muutoslaskuri_;
    ++muutoslaskuri_;
    if (jarjestysTiedossa) {
        const int k = jarjestysKentta_;
        const int arvo = HaeKokonais(kohta, k);
        // Example: ordered 1,2,4 with 3 inserted at position 2 stays ordered. Overrides that call
        // EnsimmainenSuurempi usually leave the order cache current here, while the value-position
        // cache is not carried.
        jarjestyksessa_ = jarjestyksessa_ && (kohta == 0 || HaeKokonais(kohta - 1, k) <= arvo) &&
                          (kohta + 1 == lukumaara() || arvo <= HaeKokonais(kohta + 1, k));
        jarjestyksenVersio_ = muutoslaskuri_;
    }
    return kohta;
}

void QEXvektori::MuutaKentta(int i, int k, const char* teksti, const double* reaali, const int* kokonais) {
    if (Alkio(i) == nullptr)
        return;
    // The keys are taken before the change so that Muutettu can compare them.
    const Avaimet ennen = AvaimetRivilla(i);
    alkiot[static_cast<std::size_t>(i)]->MuutaKentta(k, teksti, reaali, kokonais);
    Muutettu(i, ennen);
}

void QEXvektori::MuutaTietue(int i, const char* const* tekstit, const double* reaalit,
                             const int* kokonaiset) {
    if (Alkio(i) == nullptr)
        return;
    const Avaimet ennen = AvaimetRivilla(i);
    alkiot[static_cast<std::size_t>(i)]->MuutaKentat(tekstit, reaalit, kokonaiset);
    Muutettu(i, ennen);
}

QEXvektori::Avaimet QEXvektori::AvaimetRivilla(int i) const {
    return {HaeKokonais(i, jarjestysKentta_), HaeKokonais(i, arvoKentta_)};
}

void QEXvektori::Muutettu(int i, const Avaimet& ennen) {
    // A record changed in place keeps the order and the places of the values when the fields they
    // follow kept their values: a paste changes the references of every row it has just added.
    const Avaimet nyt = AvaimetRivilla(i);
    const bool jarjestysTiedossa = jarjestyksenVersio_ == muutoslaskuri_ && nyt.jarjestys == ennen.jarjestys;
    const bool paikatTiedossa = arvojenVersio_ == muutoslaskuri_ && nyt.arvo == ennen.arvo;
    ++muutoslaskuri_;
    // Example: when the order follows integer 0 and only a text changes, the order cache stays
    // valid; changing integer 0 from 2 to 5 leaves it to be rebuilt on the next query.
    if (jarjestysTiedossa)
        jarjestyksenVersio_ = muutoslaskuri_;
    if (paikatTiedossa)
        arvojenVersio_ = muutoslaskuri_;
}

int QEXvektori::Poista(int i) {
    if (Alkio(i) == nullptr)
        return -1;
    alkiot.erase(alkiot.begin() + i);
    ++muutoslaskuri_;
    return 0;
}

void QEXvektori::Tyhjenna() {
    alkiot.clear();
    ++muutoslaskuri_;
}
