#pragma once

#include "platform/FormatFloat.h"

#include <string>

// The separators a language writes its numbers with, by its code ("en", "fi"): "1,878.4" in English,
// "1 878,4" with a no-break space in Finnish. An unknown code gets the English ones.
NumberSeparators LanguageNumberSeparators(const std::string& language);
