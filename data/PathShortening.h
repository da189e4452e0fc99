#pragma once

#include <string>

// Shortens a path for a window title. Limit -1: the file name alone; a limit above 0 that the path
// exceeds: the first three characters, "..." and the part from the last separator on. "\" and "/"
// both separate. The result is at most 255 characters.
std::string& LyhennaPolku(std::string& polku, int raja);
