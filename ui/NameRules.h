#pragma once

#include <cstddef>
#include <string>

// Whether a name or path typed by the user can be stored in a record: at least `shortest` and at
// most `longest` characters, no ";" or line end (a record row has no quoting), and not beginning
// with "[" (such a row would read as a group header). A longer text is refused, not cut: a cut
// name or path would silently name something else.
bool IsStorableName(const std::string& name, std::size_t longest, std::size_t shortest = 2);
