#pragma once

#include <array>
#include <string>

// A language set and a program folder that holds it: the build's own folder, and the other set's
// folder among the built language sets.
struct Language {
    const char* name;
    std::string programFolder;
};

inline const std::array<Language, 2> languages = {{
    {"en", QEX_BIN_DIR},
    {"fi", QEX_LANGUAGE_SETS_PATH "/fi"},
}};
