#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <utility>

class IvVektori;
class KaikkiData;
class RakOsaVektori;
class SateilyVektori;
class SlaiteVektori;
class TarkHetVektori;
class TilaVektori;

// The terms of the EN 832 heating-energy balance of one project: heat-loss coefficients (W/K) with
// the EN 13789 b-factor for unheated neighbours, heat losses, electricity, solar and internal gains
// and hot-water energy (kWh). It only reads the tables of the container it is attached to, afresh
// at every call; until all six are attached every term is 0.0 and the b-factor 1.0.
//
// A period p <= 0 means the whole examination time, p >= 1 period p alone. Hours always come from
// the master group, degree-hours from the record's own temperature group. A row outside its table
// reads as zeros, so its terms are 0.0.
class TEnergiaLaskenta {
public:
    // A null container changes nothing; a null table of the container keeps the one held before.
    // The b-factor switches are always taken from the container.
    void AsetaData(const KaikkiData* data);
    bool DataKunnossa() const;

    // b-factor of unheated space row u seen from heated space row i; 1.0 when u loses nothing.
    double LaskeBKerroin(int i, int u) const;
    // Component k: U x area x count, W/K.
    double LaskeRakOsaH(int k) const;
    // As LaskeRakOsaH, times the b-factor when the switch is 1 and the neighbour is unheated.
    double LaskeRakOsaHb(int k) const;
    double LaskeRakOsaHavio(int k, int p) const;
    // Ventilation record k: natural or mechanical ventilation; 0.0 for hot water.
    double LaskeIvH(int k) const;
    double LaskeIvHb(int k) const;
    double LaskeIvHavio(int k, int p) const;
    // Fans of mechanical ventilation record v, or device row d (which wins when both are rows);
    // -1 for the one not asked.
    double LaskeSahko(int v, int d, int p) const;
    double LaskeSateilyKuorma(int k, int p) const;
    double LaskeSisaKuorma(int s, int p) const;
    // Coefficients with b of every component and ventilation record of space s, whatever their
    // temperature groups.
    double LaskeTilanH(int s) const;
    double LaskeKayttovesi(int k, int p) const;

private:
    bool OnLammittamaton(int tila) const;
    double KanssaB(double h, int kytkin, int tila, int naapuri) const;
    double Havio(double hb, int ryhma, int p) const;
    double Tunnit(int p) const;
    double LaskeBKerroinSuoraan(int i, int u) const;

    const RakOsaVektori* components = nullptr;
    const TarkHetVektori* periods = nullptr;
    const IvVektori* ventilation = nullptr;
    const TilaVektori* spaces = nullptr;
    const SateilyVektori* radiation = nullptr;
    const SlaiteVektori* devices = nullptr;
    int bFactorComponents = 1;
    int bFactorVentilation = 1;

    // b-factors already computed, valid while the components, ventilation and spaces are unchanged:
    // every loss next to an unheated space needs one, and each scans all records.
    mutable std::map<std::pair<int, int>, double> bKertoimet;
    mutable std::array<std::uint64_t, 3> bKertoimienVersio{};
};
