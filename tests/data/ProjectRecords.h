/*
 * Helpers that add records to a KaikkiData's tables through each table's Lisaa, passing parallel
 * arrays of texts, reals and integers. Other helpers read tables back as texts, integers or the
 * rows a file would hold, for comparison. Each Add helper returns what Lisaa returns and fills the
 * fields the tests do not vary with fixed values.
 */
#pragma once

#include "data/KaikkiData.h"

#include <string>
#include <vector>

// Records of a project for the container's tests, with the fields the tests look at.

inline int AddSpace(KaikkiData& data, const char* nimi, int tyyppi, double tilavuus = 100.0) {
    const char* tekstit[] = {nimi};
    const double reaalit[] = {tilavuus, 1.0, 0.07, 15.0, 40.0, 5.0, tilavuus, 0.0, 0.75, 0.07};
    // The type goes in as a one-element integer array, and tilavuus fills two of the reals.
    return data.spaces->Lisaa(tekstit, reaalit, &tyyppi);
}

// These are the integers passed after the group, in this order. Designated initializers in the
// tests set only the ones that differ from these defaults.
struct ComponentRefs {
    int tila = -1;
    int lampotila = 1;
    int naapuri = -1;
    int sateily = 0;
    int suunta = 0;
};

inline int AddComponent(KaikkiData& data, const char* nimi, int ryhma, ComponentRefs v,
                        const char* kuva = "?") {
    const char* tekstit[] = {nimi, kuva, "?", "?", "?"};
    const double reaalit[] = {0.17, 20.0, 0.0, 0.0, 1.0, 0.5, 0.5, 0.5, 0.0, 0.0};
    const int kokonaiset[] = {ryhma, v.tila, v.lampotila, v.naapuri, v.sateily, v.suunta};
    return data.components->Lisaa(tekstit, reaalit, kokonaiset);
}

inline int AddVentilation(KaikkiData& data, const char* nimi, int tyyppi, int tila, int lampotila = 1,
                          int naapuri = -1) {
    const char* tekstit[] = {nimi, "?"};
    const double reaalit[] = {0.5, 0.0, 100.0, 0.0, 220.0};
    const int kokonaiset[] = {tyyppi, tila, lampotila, naapuri};
    return data.ventilation->Lisaa(tekstit, reaalit, kokonaiset);
}

inline int AddDevice(KaikkiData& data, const char* nimi, int tila, const char* kuva = "?", int avain = 0) {
    const char* tekstit[] = {nimi, kuva, "?", "?"};
    const double reaalit[] = {60.0, 3.0, 2.0};
    const int kokonaiset[] = {tila, avain, 1};
    return data.devices->Lisaa(tekstit, reaalit, kokonaiset);
}

// A radiation group with one row per period.
inline void AddRadiationGroup(KaikkiData& data, const char* nimi, int rivit) {
    const char* otsikko[] = {nimi};
    const double otsikonLuvut[] = {-1.0, 1.0, -1.0, -1.0, -1.0, -1.0};
    // The named header row comes first, then one row per period. These rows take no integers, so
    // nullptr is passed.
    data.radiation->Lisaa(otsikko, otsikonLuvut, nullptr);
    for (int r = 1; r <= rivit; ++r) {
        const std::string jakso = "Jakso " + std::to_string(r);
        // jakso lives until after the Lisaa call in the same iteration, so its c_str stays valid
        // while it is used.
        const char* tekstit[] = {jakso.c_str()};
        const double luvut[] = {744.0, 20.0, 60.0, 35.0, 10.0, 35.0};
        data.radiation->Lisaa(tekstit, luvut, nullptr);
    }
}

inline std::vector<std::string> TextsOf(const QEXvektori& taulu, int kentta) {
    std::vector<std::string> tulos;
    for (int i = 0; i < taulu.lukumaara(); ++i) {
        // Preset so that a record whose field HaeKentta leaves unwritten shows as "(null)" in a
        // comparison.
        std::string teksti = "(null)";
        taulu.HaeKentta(i, kentta, &teksti, nullptr, nullptr);
        tulos.push_back(teksti);
    }
    return tulos;
}

inline std::vector<int> IntsOf(const QEXvektori& taulu, int kentta) {
    std::vector<int> tulos;
    for (int i = 0; i < taulu.lukumaara(); ++i)
        tulos.push_back(taulu.HaeKokonais(i, kentta));
    return tulos;
}

// Every record as its row, the form in which a table goes to a file.
inline std::vector<std::string> RowsOf(QEXvektori& taulu) {
    std::vector<std::string> tulos;
    for (int i = 0; i < taulu.lukumaara(); ++i) {
        std::string rivi;
        taulu.TietueRiviksi(i, &rivi, 3);
        tulos.push_back(rivi);
    }
    return tulos;
}

inline std::string ProgramFixture() {
    return std::string(QEX_FIXTURES) + "/program/energia.exe";
}
