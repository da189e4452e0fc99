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

namespace {

// The file a path names once its symbolic links are followed, so that a save replaces the real file
// and the link stays; empty when the links do not end.
std::filesystem::path RealFile(const std::string& path) {
    constexpr int kMostLinks = 40;
    std::filesystem::path file(path);
    std::error_code error;
    for (int links = 0; std::filesystem::is_symlink(file, error); ++links) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error || links == kMostLinks)
            return {};
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

// The mode the saved file gets: the old file's, or a new file's under the umask. False when the old
// file may not be written: its write protection is on (no write permission for anyone, which holds
// for root too) or the user has no write access to it.
bool SavedMode(const std::filesystem::path& file, mode_t& mode) {
    struct stat old {};
    if (stat(file.c_str(), &old) != 0) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
        return true;
    }
    mode = old.st_mode & 0777;
    return (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && access(file.c_str(), W_OK) == 0;
}

} // namespace

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
    const std::filesystem::path file = RealFile(path);
    mode_t mode = 0;
    if (file.empty() || !SavedMode(file, mode))
        return false;
    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return false;

    std::string bytes;
    for (const auto& line : lines) {
        bytes += ToWindows1252(line);
        bytes += "\r\n";
    }
    bool ok = fchmod(descriptor, mode) == 0;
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
        ok = std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
