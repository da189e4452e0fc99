#include "data/LeadingNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

std::size_t SkipBlanks(std::string_view teksti) {
    std::size_t pos = 0;
    while (pos < teksti.size() && std::isspace(static_cast<unsigned char>(teksti[pos])))
        ++pos;
    return pos;
}

std::size_t SkipDigits(std::string_view teksti, std::size_t pos) {
    while (pos < teksti.size() && std::isdigit(static_cast<unsigned char>(teksti[pos])))
        ++pos;
    return pos;
}

} // namespace

int LeadingInteger(std::string_view teksti) {
    std::size_t pos = SkipBlanks(teksti);
    bool negatiivinen = false;
    if (pos < teksti.size() && (teksti[pos] == '-' || teksti[pos] == '+'))
        negatiivinen = teksti[pos++] == '-';
    long long arvo = 0;
    for (; pos < teksti.size() && std::isdigit(static_cast<unsigned char>(teksti[pos])); ++pos)
        arvo = std::min(arvo * 10 + (teksti[pos] - '0'), static_cast<long long>(INT_MAX) + 1);
    arvo = negatiivinen ? -arvo : arvo;
    return static_cast<int>(
        std::clamp(arvo, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

double LeadingNumber(std::string_view teksti) {
    std::size_t alku = SkipBlanks(teksti);
    std::size_t pos = alku;
    if (pos < teksti.size() && (teksti[pos] == '-' || teksti[pos] == '+')) {
        // from_chars takes no "+".
        if (teksti[pos] == '+')
            ++alku;
        ++pos;
    }
    const std::size_t numerot = pos;
    pos = SkipDigits(teksti, pos);
    bool numeroita = pos > numerot;
    if (pos < teksti.size() && teksti[pos] == '.') {
        const std::size_t desimaalit = pos + 1;
        pos = SkipDigits(teksti, desimaalit);
        numeroita = numeroita || pos > desimaalit;
    }
    if (!numeroita)
        return 0.0;
    if (pos < teksti.size() && (teksti[pos] == 'e' || teksti[pos] == 'E')) {
        std::size_t eksponentti = pos + 1;
        if (eksponentti < teksti.size() && (teksti[eksponentti] == '-' || teksti[eksponentti] == '+'))
            ++eksponentti;
        const std::size_t loppu = SkipDigits(teksti, eksponentti);
        if (loppu > eksponentti)
            pos = loppu;
    }
    double arvo = 0.0;
    const auto [ptr, virhe] = std::from_chars(teksti.data() + alku, teksti.data() + pos, arvo);
    return virhe == std::errc() && std::isfinite(arvo) ? arvo : 0.0;
}
