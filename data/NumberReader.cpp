/*
 * Parses numbers without regard to the user's locale. ReadNumberPrefix runs strtod_l against a
 * cached C numeric locale and refuses any span holding the letters of infinities, NaN or
 * hexadecimal. LueLuku normalizes one text and requires all of it to be a number within its
 * bounds. JaaKentat cuts a row at the separator and line ends and passes each field through
 * LueLuku according to its declared type.
 */
#include "data/NumberReader.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string_view>

namespace {

constexpr double kRealLimit = 1e12;
constexpr double kIntegerLimit = 2140000000.0;

locale_t CLocale() {
    // The locale is created on the first call and then shared by every later parse.
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// What strtod would read but the number reader must not: infinities, NaN and hexadecimal.
bool HasForbiddenLetters(const char* begin, const char* end) {
    for (const char* p = begin; p < end; ++p) {
        switch (*p) {
        case 'x':
        case 'X':
        case 'n':
        case 'N':
        case 'i':
        case 'I':
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

const char* ReadNumberPrefix(const char* teksti, double& arvo) {
    char* loppu = nullptr;
    arvo = strtod_l(teksti, &loppu, CLocale());
    // Only the span that strtod consumed is checked. In "12n" the n lies past the number and is
    // left to the caller.
    if (HasForbiddenLetters(teksti, loppu)) {
        arvo = 0.0;
        return teksti;
    }
    return loppu;
}

int LueLuku(std::string& teksti, double& arvo, double alaraja, double ylaraja) {
    teksti.resize(std::char_traits<char>::length(teksti.c_str()));
    if (const auto comma = teksti.find(','); comma != std::string::npos)
        teksti[comma] = '.';
    if (const auto lineFeed = teksti.find('\n'); lineFeed != std::string::npos)
        teksti.resize(lineFeed);

    const char* begin = teksti.c_str();
    double value = 0.0;
    const char* end = ReadNumberPrefix(begin, value);
    // Any character left after the number, a trailing blank included, makes the text fail with -1.
    if (end != begin + teksti.size())
        return -1;
    if (value < alaraja || value > ylaraja)
        return -2;
    arvo = value;
    return 0;
}

int JaaKentat(char erotin, const std::string& kokoRivi, const std::vector<int>& tyypit,
              std::span<std::string> tekstit, std::span<double> reaalit, std::span<int> kokonaiset) {
    // A row is a C text: it ends at a NUL, as texts do in every record.
    const std::string_view rivi(kokoRivi.c_str());
    std::size_t pos = 0;
    std::size_t textIndex = 0, realIndex = 0, integerIndex = 0;
    for (const int tyyppi : tyypit) {
        std::string field;
        if (pos < rivi.size()) {
            const std::size_t stop = rivi.find_first_of(std::string{erotin, '\n', '\r'}, pos);
            const std::size_t fieldEnd = stop == std::string_view::npos ? rivi.size() : stop;
            field = rivi.substr(pos, fieldEnd - pos);
            pos = stop == std::string_view::npos ? rivi.size() : stop + 1;
        }
        if (field.empty())
            return -1;

        double value = 0.0;
        if (tyyppi == Teksti) {
            if (textIndex < tekstit.size())
                tekstit[textIndex] = field;
            ++textIndex;
        } else if (tyyppi == Reaali) {
            const int code = LueLuku(field, value, -kRealLimit, kRealLimit);
            // The error code carries the field's position. For example, a third double (realIndex
            // 2) that is out of range gives -2 - 20 = -22.
            if (code < 0)
                return code - 10 * static_cast<int>(realIndex);
            if (realIndex < reaalit.size())
                reaalit[realIndex] = value;
            ++realIndex;
        } else if (tyyppi == Kokonais) {
            const int code = LueLuku(field, value, -kIntegerLimit, kIntegerLimit);
            if (code < 0)
                return code - 10 * static_cast<int>(integerIndex) - 100;
            // floor maps 2.7 to 2 and -2.3 to -3. The bound of ±2.14e9 keeps the result inside
            // int.
            if (integerIndex < kokonaiset.size())
                kokonaiset[integerIndex] = static_cast<int>(std::floor(value));
            ++integerIndex;
        }
    }
    return 0;
}
