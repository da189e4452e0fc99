/*
 * Formats doubles with std::to_chars, which never consults the locale. FormatRowDouble chooses
 * between scientific and fixed notation by the size of the value.
 */
#include "data/NumberFormat.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

std::string ToChars(double value, std::chars_format format, int precision) {
    // Room for the 309 integer digits of the largest double and the decimals.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    // A failed conversion gives "?" rather than a partial text.
    if (result.ec != std::errc())
        return "?";
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    // A negative decimal count falls back to six, the printf default.
    return ToChars(value, std::chars_format::fixed, decimals < 0 ? 6 : decimals);
}

std::string FormatExponent(double value) {
    std::string text = ToChars(value, std::chars_format::scientific, 6);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string FormatRowDouble(double value, int decimals) {
    const double magnitude = std::fabs(value);
    // For example, 2.5e8 and 3e-9 take the exponent form, while 0.0 itself stays fixed and is
    // written 0.000 at three decimals.
    if (magnitude > 1e7 || (magnitude > 0.0 && magnitude < 1e-7))
        return FormatExponent(value);
    return FormatFixed(value, decimals);
}
