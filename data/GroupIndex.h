#pragma once

#include <string>
#include <string_view>
#include <vector>

// The index of a grouped line file: for each header line "[ ==== id ==== ]" its line, its id and
// the number of rows that follow it.
struct GroupIndex {
    std::vector<int> otsikkorivit;
    std::vector<int> tunnukset;
    std::vector<int> rivimaarat;

    // countNegativeGroups: whether rows after a header with a negative id count for it (the
    // language files count them, the grouped line file does not).
    void Rakenna(const std::vector<std::string>& rivit, bool countNegativeGroups);
    void Tyhjenna();
    int ryhmienMaara() const { return static_cast<int>(tunnukset.size()); }
    // Index of the last group with this id, or -1.
    int Viimeinen(int tunnus) const;
};

bool IsGroupHeader(std::string_view rivi);

// The id of a header: the integer from its eighth character on, the header cut to 78 characters.
int GroupHeaderId(std::string_view rivi);

std::string GroupHeader(int tunnus);
