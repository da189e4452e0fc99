/*
 * Recognises, parses and writes the "[ ==== id ==== ]" header lines and builds a GroupIndex from a
 * vector of lines. Rakenna scans the lines once, in order, so its three vectors stay parallel and
 * sorted by line. Viimeinen searches from the end, so a repeated id resolves to its last group.
 */
#include "data/GroupIndex.h"

#include "data/TextUtil.h"

#include <cctype>
#include <climits>

namespace {
constexpr std::string_view kHeaderPrefix = "[ ==== ";
constexpr std::size_t kHeaderChars = 78;
} // namespace

bool IsGroupHeader(std::string_view rivi) {
    return StartsWith(rivi, kHeaderPrefix);
}

int GroupHeaderId(std::string_view rivi) {
    std::string otsikko(rivi);
    CutChars(otsikko, kHeaderChars);
    // 7 is the length of kHeaderPrefix, so parsing starts just after "[ ==== ".
    std::size_t pos = 7;
    while (pos < otsikko.size() && std::isspace(static_cast<unsigned char>(otsikko[pos])))
        ++pos;
    bool negatiivinen = false;
    if (pos < otsikko.size() && (otsikko[pos] == '-' || otsikko[pos] == '+'))
        negatiivinen = otsikko[pos++] == '-';
    long long arvo = 0;
    for (; pos < otsikko.size() && std::isdigit(static_cast<unsigned char>(otsikko[pos])); ++pos)
        if (arvo <= INT_MAX)
            arvo = arvo * 10 + (otsikko[pos] - '0');
    if (negatiivinen)
        arvo = -arvo;
    if (arvo > INT_MAX)
        return INT_MAX;
    if (arvo < INT_MIN)
        return INT_MIN;
    return static_cast<int>(arvo);
}

std::string GroupHeader(int tunnus) {
    return "[ ==== " + std::to_string(tunnus) + " ==== ]";
}

void GroupIndex::Tyhjenna() {
    otsikkorivit.clear();
    tunnukset.clear();
    rivimaarat.clear();
}

void GroupIndex::Rakenna(const std::vector<std::string>& rivit, bool countNegativeGroups) {
    Tyhjenna();
    for (std::size_t i = 0; i < rivit.size(); ++i) {
        if (IsGroupHeader(rivit[i])) {
            otsikkorivit.push_back(static_cast<int>(i));
            tunnukset.push_back(GroupHeaderId(rivit[i]));
            rivimaarat.push_back(0);
        } else if (!tunnukset.empty() && (countNegativeGroups || tunnukset.back() >= 0)) {
            ++rivimaarat.back();
        }
    }
}

int GroupIndex::Viimeinen(int tunnus) const {
    for (int g = ryhmienMaara() - 1; g >= 0; --g)
        if (tunnukset[static_cast<std::size_t>(g)] == tunnus)
            return g;
    return -1;
}
