#pragma once

#include <span>
#include <string>
#include <vector>

// Reads a number typed by the user or found in a file. The text ends at a NUL; the first "," becomes
// "." and the text is cut at its first line feed (all in place). 0 read and stored; -1 not a number or
// characters after it; -2 outside [lower, upper]. Locale-independent; "nan", "inf" and hexadecimal are
// refused.
int LueLuku(std::string& teksti, double& arvo, double alaraja, double ylaraja);

// Reads the number at the start of a C text as strtod does in the C locale, but refuses "nan", "inf"
// and hexadecimal. Returns where the number ends; the start of the text (and 0.0) when there is none.
const char* ReadNumberPrefix(const char* teksti, double& arvo);

// Field types of JaaKentat.
enum KenttaTyyppi { Teksti = 1, Reaali = 2, Kokonais = 3 };

// Splits a row into typed fields in the order of the type list; each output receives its kind's
// values in order of appearance and must have room for them. 0, or the negative field code of the
// first bad field: -1 empty or missing; -1 - 10k / -2 - 10k double k not a number / out of range;
// -101 - 10k / -102 - 10k the same for integer k. Outputs written before a failing field stay.
int JaaKentat(char erotin, const std::string& rivi, const std::vector<int>& tyypit,
              std::span<std::string> tekstit, std::span<double> reaalit, std::span<int> kokonaiset);
