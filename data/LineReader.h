#pragma once

#include <fstream>
#include <string>

// Reads a text file line by line in pieces of at most 255 characters, as the data readers of the
// program always have: a longer line is cut and its remainder comes as the next piece. CR, LF or
// CR LF ends a line and is returned as one "\n" (counted as one character); NUL bytes are dropped.
class LineReader {
public:
    static constexpr int kMaxChars = 255;

    explicit LineReader(const std::string& path);
    bool isOpen() const { return file.is_open(); }
    // The next piece in UTF-8, line end included when it was reached; false at the end of the file.
    bool ReadLine(std::string& line);

private:
    std::ifstream file;
};
