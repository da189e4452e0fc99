// Turns a UTF-8 source of a support file into the file the program reads: Windows-1252 with CR LF,
// and scrambled with the program's own scrambler for the language files.
//
//   qexsupporttool scramble|plain <source> <target>

#include "data/LineReader.h"
#include "data/QEXkryptaus.h"
#include "data/TextFile.h"
#include "data/TextUtil.h"
#include "data/Windows1252.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A line must come in one piece through the program's line reader, whose limit counts the line end.
constexpr std::size_t kMaxLineChars = LineReader::kMaxChars - 1;

bool ReadSourceLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        std::cerr << path << ": cannot be read\n";
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return true;
}

// The file layer would write a character outside Windows-1252 as "?" without a word, and the
// readers would cut a long line in two: refuse both here, where the author can still fix them.
bool CheckLines(const std::string& path, const std::vector<std::string>& lines) {
    bool ok = true;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        for (std::size_t pos = 0; pos < line.size();) {
            const char32_t cp = NextCodePoint(line, pos);
            if (cp == 0 || Windows1252Byte(cp) < 0) {
                std::cerr << path << ":" << n + 1 << ": character U+" << std::hex << static_cast<unsigned>(cp)
                          << std::dec << " cannot be written in Windows-1252\n";
                ok = false;
            }
        }
        if (CharCount(line) > kMaxLineChars) {
            std::cerr << path << ":" << n + 1 << ": longer than " << kMaxLineChars << " characters\n";
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    if (args.size() != 4 || (args[1] != "scramble" && args[1] != "plain")) {
        std::cerr << "usage: qexsupporttool scramble|plain <source> <target>\n";
        return 2;
    }
    const std::string& source = args[2];
    const std::string& target = args[3];

    std::vector<std::string> lines;
    if (!ReadSourceLines(source, lines) || !CheckLines(source, lines))
        return 1;
    if (args[1] == "scramble")
        QEXkryptaus::Salaa(lines, lines);

    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    if (!WriteTextLines(target, lines)) {
        std::cerr << target << ": cannot be written\n";
        return 1;
    }
    return 0;
}
