#pragma once

#include "data/QEXalkio.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A growable ordered table of records of one shape; every data table of a project derives from it
// and decides through LisaysKohta where a new record goes. A record row is its text form: the
// fields in the order texts, doubles, integers, separated by ";".
class QEXvektori {
public:
    QEXvektori(int kapasiteetti, int kasvu);
    virtual ~QEXvektori();
    QEXvektori(const QEXvektori&) = delete;
    QEXvektori& operator=(const QEXvektori&) = delete;

    // Note the argument order: texts, integers, doubles.
    void AsetaMuoto(int tekstienMaara, int kokonaistenMaara, int reaalienMaara);

    // Position for a new record, 0 .. record count; the base appends.
    virtual int LisaysKohta(const QEXalkio& uusi);
    // Appends records from a row file: 0, -1 when the file cannot be opened, or the field code
    // of the first bad row (the rows before it stay).
    virtual int LueTiedosto(const std::string& polku);
    // Adds the record of one row: its position, or a negative field code (nothing added).
    virtual int LueRivi(const std::string& rivi);
    // Writes record i as a row into the buffer (emptied first) when one is given; returns the size
    // the row needs, terminator included, or 0 when i lies outside the table.
    virtual int TietueRiviksi(int i, std::string* puskuri, int desimaalit);

    double HaeReaali(int i, int k) const;
    int HaeKokonais(int i, int k) const;
    // -2 when i lies outside; otherwise the first given output whose part has a field k receives
    // it (0); -1 when none fits. A null text leaves the buffer untouched.
    int HaeKentta(int i, int k, std::string* teksti, double* reaali, int* kokonais) const;
    // Inserts a new record where LisaysKohta says; its position, or -1 when the table has no slots.
    int Lisaa(const char* const* tekstit, const double* reaalit, const int* kokonaiset);
    void MuutaKentta(int i, int k, const char* teksti, const double* reaali, const int* kokonais);
    void MuutaTietue(int i, const char* const* tekstit, const double* reaalit, const int* kokonaiset);
    int Poista(int i);
    void Tyhjenna();

    int lukumaara() const { return static_cast<int>(alkiot.size()); }
    int kapasiteetti() const { return kapasiteetti_; }
    int tekstienMaara() const { return tekstienMaara_; }
    int reaalienMaara() const { return reaalienMaara_; }
    int kokonaistenMaara() const { return kokonaistenMaara_; }
    // Record i, or null when i lies outside the table.
    const QEXalkio* Alkio(int i) const;
    // Grows with every change of the records, so derived tables can keep indexes of their own.
    std::uint64_t muutoslaskuri() const { return muutoslaskuri_; }

    // The last file read into the table; "?" until one is read.
    std::string lahdetiedosto = "?";
    // Folder of the project file last written or read (component and device tables); "?" otherwise.
    std::string projektikansio = "?";

protected:
    // The field types of a row in shape order, for JaaKentat.
    std::vector<int> KenttaTyypit() const;

    // Scans over integer field k that the grouped tables share.
    // Index of the first record whose integer k is greater than arvo; the record count when none.
    int EnsimmainenSuurempi(int k, int arvo) const;
    // Index of the first record whose integer k equals arvo; -1 when none.
    int EnsimmainenArvo(int k, int arvo) const;
    // Records whose integer k equals arvo and, when toinenArvo >= 0, whose integer toinenK equals it.
    int ArvonMaara(int k, int arvo, int toinenK = 0, int toinenArvo = -1) const;

private:
    // First record and record count of each value of integer k, or null when no record has it.
    const std::pair<int, int>* ArvonPaikka(int k, int arvo) const;
    // Whether integer k never decreases down the table.
    bool Jarjestyksessa(int k) const;
    // The values of record i in the fields that the order and the value places follow.
    struct Avaimet {
        int jarjestys;
        int arvo;
    };
    Avaimet AvaimetRivilla(int i) const;
    // Counts a change of record i in place, whose key fields held `ennen` before it.
    void Muutettu(int i, const Avaimet& ennen);

    int tekstienMaara_ = 0;
    int reaalienMaara_ = 0;
    int kokonaistenMaara_ = 0;
    int kapasiteetti_;
    int kasvu_;
    std::vector<std::unique_ptr<QEXalkio>> alkiot;
    std::uint64_t muutoslaskuri_ = 0;

    // The first record and the count of every value of one integer field, rebuilt only after the
    // table changed: a refresh asks for a group's first record and size at every record it walks.
    mutable int arvoKentta_ = -1;
    mutable std::uint64_t arvojenVersio_ = UINT64_MAX;
    mutable std::map<int, std::pair<int, int>> arvojenPaikat_;

    // Whether the table is in the order of one integer field, kept through every insertion, so that
    // a table read in that order finds the place of each new record without scanning.
    mutable int jarjestysKentta_ = -1;
    mutable std::uint64_t jarjestyksenVersio_ = UINT64_MAX;
    mutable bool jarjestyksessa_ = false;
};
