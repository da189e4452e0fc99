#pragma once

#include "data/QEXvektori.h"

#include <cstdint>
#include <string>
#include <vector>

// A table of groups over the examination periods: each group is a header record (first double
// negative) followed by one row per period, up to the next header. Groups count from 0 in table
// order, rows from 1 within their group. The period and radiation tables share this organisation.
class GroupedTable : public QEXvektori {
public:
    // Also puts the insert target back to rest; the deleted-group marker stays for the renumbering.
    void Tyhjenna();
    // A header goes to the end; a row to the end of group LisaysRyhma, or to the end of the table.
    int LisaysKohta(const QEXalkio& uusi) override;
    // Record index of the header of group k, or -1.
    int HaeRyhmanOtsikko(int k) const;
    // Rows of group k; 0 when there is no group k.
    int RivienMaara(int k) const;
    // Deletes group k with its rows and records k in PoistettuRyhma; a missing group changes nothing.
    void PoistaRyhma(int k);
    int RyhmienMaara() const;
    // Copies the name and every double of record i; nothing when i lies outside. Always 0.
    int HaeRivi(int i, std::string* nimi, double* arvot) const;
    // Number of the last group whose header name equals the text exactly, or -1.
    int HaeRyhmaNimella(const std::string& nimi) const;

    // Insert target for new rows; -1 at rest, so every user that sets it puts it back.
    int LisaysRyhma = -1;
    // The group just deleted, for the reference renumbering; -1 when none.
    int PoistettuRyhma = -1;

protected:
    GroupedTable(int kapasiteetti, int kasvu, int reaalienMaara);

    bool OnOtsikko(int i) const { return Alkio(i)->reaalit[0] < 0.0; }

    // Record indexes [alku, loppu) of the rows of group k (r <= 0) or of its row r alone; empty
    // when the group or the row is missing. otsikko is the group's header, -1 when it is missing.
    struct Rivialue {
        int otsikko = -1;
        int alku = 0;
        int loppu = 0;
    };
    Rivialue Rivit(int k, int r) const;
    // Record indexes of the headers in table order, rebuilt only after the table changed, so that
    // the group arithmetic reads no more than the rows it sums.
    const std::vector<int>& Otsikot() const;

    // How a climate or radiation data file row maps onto a record.
    struct DataFileLayout {
        // Numbers after the name on a row.
        int numbersOnRow;
        // For each double of a record, the index of the number on the row that it takes.
        std::vector<int> storedNumbers;
        // The doubles of a new group header.
        std::vector<double> headerDoubles;
    };
    // Reads a climate or radiation data file into a new group (name of 2 characters or more) or
    // where LisaysKohta puts the rows. 0, -1 when the file cannot be opened, or the field code of
    // the first bad row (the records before it stay).
    int LueDatatiedosto(const std::string& polku, const std::string& ryhmanNimi, int tunniste,
                        std::string* viesti, int riviraja, const DataFileLayout& muoto);

private:
    mutable std::vector<int> otsikot;
    mutable std::uint64_t otsikoidenVersio = UINT64_MAX;
};
