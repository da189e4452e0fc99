#pragma once

#include <stdexcept>
#include <string>

// Raised by the loaders whose file must exist (language files, grouped line files);
// shown in one message box at the edge of the program.
class FileOpenError : public std::runtime_error {
public:
    explicit FileOpenError(const std::string& path)
        : std::runtime_error("Cannot open file \"" + path + "\""), path_(path) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
