/*
 * Writes a number through a picture mask in three steps: the mask is split from its trailing text
 * and measured, std::to_chars rounds the absolute value to the most decimals allowed, and the
 * digits are then trimmed, padded and grouped before the sign, separators and trailing text are
 * put back.
 */
#include "platform/FormatFloat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

std::string Fixed(double value, int decimals) {
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::string FormatFloat(const std::string& format, double value, const NumberSeparators& separators) {
    // Example "#,##0.# kWh": the mask is "#,##0.#" and the rest " kWh", giving 0 to 1 decimals, at
    // least 1 integer digit, and grouping.
    const std::size_t maskEnd = format.find_first_not_of("#0,.");
    const std::string mask = format.substr(0, maskEnd);
    const std::string rest = maskEnd == std::string::npos ? std::string() : format.substr(maskEnd);

    const std::size_t point = mask.find('.');
    const std::string integerMask = mask.substr(0, point);
    const std::string decimalMask = point == std::string::npos ? std::string() : mask.substr(point + 1);
    const int minDecimals = static_cast<int>(std::count(decimalMask.begin(), decimalMask.end(), '0'));
    const int maxDecimals =
        minDecimals + static_cast<int>(std::count(decimalMask.begin(), decimalMask.end(), '#'));
    const std::size_t minDigits = std::count(integerMask.begin(), integerMask.end(), '0');
    const bool grouped = integerMask.find(',') != std::string::npos;

    // to_chars always writes ".", whatever the locale, so the split below is exact: 1878.44
    // becomes "1878.4".
    std::string digits = Fixed(std::fabs(value), maxDecimals);
    const std::size_t dot = digits.find('.');
    std::string integerPart = digits.substr(0, dot);
    std::string decimalPart = dot == std::string::npos ? std::string() : digits.substr(dot + 1);
    while (decimalPart.size() > static_cast<std::size_t>(minDecimals) && decimalPart.back() == '0')
        decimalPart.pop_back();
    // With "#.#", 0.5 prints ".5".
    if (integerPart == "0" && minDigits == 0)
        integerPart.clear();
    while (integerPart.size() < minDigits)
        integerPart.insert(0, "0");
    // Inserting from the right leaves the first group short: "1878" becomes "1,878".
    if (grouped)
        for (int i = static_cast<int>(integerPart.size()) - 3; i > 0; i -= 3)
            integerPart.insert(static_cast<std::size_t>(i), separators.thousands);

    // The sign appears only when a nonzero digit survives rounding: -0.04 with "0.0" prints "0.0".
    const bool negative = value < 0.0 && digits.find_first_of("123456789") != std::string::npos;
    std::string text = negative ? "-" : "";
    text += integerPart;
    if (!decimalPart.empty())
        text += separators.decimal + decimalPart;
    return text + rest;
}
