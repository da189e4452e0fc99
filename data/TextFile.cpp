#include "data/TextFile.h"

#include "data/FileOpenError.h"
#include "data/Windows1252.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

std::vector<std::string> ReadTextLines(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw FileOpenError(path);
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        throw FileOpenError(path);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.push_back(FromWindows1252(current));
            current.clear();
        } else if (c != '\0') {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(FromWindows1252(current));
    return lines;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string temporary = path + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);

    std::string bytes;
    for (const auto& line : lines) {
        bytes += ToWindows1252(line);
        bytes += "\r\n";
    }
    bool ok = true;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            ok = false;
        else
            written += static_cast<std::size_t>(n);
    }
    ok = fsync(descriptor) == 0 && ok;
    ok = close(descriptor) == 0 && ok;
    if (ok)
        ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
