#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// The readers take paths, so each input is written to a file of this process's own first; the file
// is removed when the input is done with.
class FuzzFile {
public:
    FuzzFile(const char* name, const std::uint8_t* data, std::size_t size)
        : path_(
              (std::filesystem::temp_directory_path() / ("qexfuzz-" + std::to_string(getpid()) + "-" + name))
                  .string()) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ~FuzzFile() {
        std::error_code error;
        std::filesystem::remove(path_, error);
    }
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Stops the run with the input kept as a finding.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            __builtin_trap();                                                                                \
    } while (0)
