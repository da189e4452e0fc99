#pragma once

#include <string>

// A number written through a picture format such as "#,##0.# kWh", as the chart's value and
// percent formats are given: the leading mask of "#", "0", "," and "." sets the digits ("0" a
// digit always shown, "#" one shown when needed, "," thousands grouped by ","), and the rest of
// the format follows the number as it stands. The mask's "," and "." stand for the separators
// given, English ones unless told; nothing depends on the user's locale. Texts are UTF-8.
struct NumberSeparators {
    std::string decimal = ".";
    std::string thousands = ",";
};
std::string FormatFloat(const std::string& format, double value, const NumberSeparators& separators = {});
