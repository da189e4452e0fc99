#pragma once

#include <string>

// printf-style number texts that do not depend on the user's locale.

// "%.*f"
std::string FormatFixed(double value, int decimals);

// "%E": upper-case E and an exponent of at least two digits, as 1.234568E+07.
std::string FormatExponent(double value);

// A double of a record row: "%E" when |x| > 1e7 or 0 < |x| < 1e-7, otherwise "%.*f".
std::string FormatRowDouble(double value, int decimals);
