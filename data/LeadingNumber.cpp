/*
 * Reads the number at the start of a settings row. The two integer readers skip blanks and a sign
 * through DigitsStart and then add up digits in a long long. LeadingNumber passes the row to
 * ReadNumberPrefix and turns any result that is not finite into 0.
 */
#include "data/LeadingNumber.h"

#include "data/NumberReader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string>

namespace {

std::size_t SkipBlanks(std::string_view teksti) {
    std::size_t pos = 0;
    while (pos < teksti.size() && std::isspace(static_cast<unsigned char>(teksti[pos])))
        ++pos;
    return pos;
}

// Where the digits of a leading integer begin, past blanks and a sign.
std::size_t DigitsStart(std::string_view teksti, bool* negatiivinen) {
    std::size_t pos = SkipBlanks(teksti);
    *negatiivinen = false;
    if (pos < teksti.size() && (teksti[pos] == '-' || teksti[pos] == '+'))
        *negatiivinen = teksti[pos++] == '-';
    return pos;
}

} // namespace

int LeadingInteger(std::string_view teksti) {
    bool negatiivinen = false;
    std::size_t pos = DigitsStart(teksti, &negatiivinen);
    long long arvo = 0;
    for (; pos < teksti.size() && std::isdigit(static_cast<unsigned char>(teksti[pos])); ++pos)
        arvo = std::min(arvo * 10 + (teksti[pos] - '0'), static_cast<long long>(INT_MAX) + 1);
    arvo = negatiivinen ? -arvo : arvo;
    return static_cast<int>(
        std::clamp(arvo, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

bool StartsWithInteger(std::string_view teksti) {
    bool negatiivinen = false;
    const std::size_t pos = DigitsStart(teksti, &negatiivinen);
    return pos < teksti.size() && std::isdigit(static_cast<unsigned char>(teksti[pos]));
}

double LeadingNumber(std::string_view teksti) {
    // The row is copied into a std::string because ReadNumberPrefix needs a NUL-terminated text,
    // and a string_view need not end in one.
    const std::string rivi(teksti);
    double arvo = 0.0;
    ReadNumberPrefix(rivi.c_str(), arvo);
    return std::isfinite(arvo) ? arvo : 0.0;
}
