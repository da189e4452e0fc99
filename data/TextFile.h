#pragma once

#include <string>
#include <vector>

// Whole text files as lists of lines: Windows-1252 on disk, UTF-8 in memory.

// Lines split at CR, LF or CR LF; NUL bytes dropped. Throws FileOpenError when the file cannot be read.
std::vector<std::string> ReadTextLines(const std::string& path);

// Writes every line followed by CR LF into a temporary file beside the target and renames it over
// the target, so a failed save leaves the previous file as it was. The target keeps its permissions,
// a symbolic link is written through to its file, and a file the user may not write is left alone.
// False when anything failed.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines);

bool FileExists(const std::string& path);
