#pragma once

#include <string_view>

// Numbers at the start of a settings row, read as the C library's atoi and atof would read them, but
// whatever the locale. Leading blanks and a sign are taken; reading stops at the first character
// that cannot continue the number.

// 0 when the row does not start with a number; a number beyond int stops at its bound.
int LeadingInteger(std::string_view teksti);

// Whether the row starts with an integer as LeadingInteger reads one: a row that does not reads as 0
// there, like a row that does start with 0.
bool StartsWithInteger(std::string_view teksti);

// Decimal point and an optional exponent; 0 when the row does not start with a number or the number
// lies beyond double ("nan", "inf" and hexadecimal are no numbers here).
double LeadingNumber(std::string_view teksti);
