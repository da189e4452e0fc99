/*
 * Splits a file into pieces of at most kMaxChars bytes. It reads byte by byte from the stream
 * buffer so that CR, LF and CR LF each become one "\n", and only then converts the bytes from
 * Windows-1252 to UTF-8.
 */
#include "data/LineReader.h"

#include "data/Windows1252.h"

#include <filesystem>

LineReader::LineReader(const std::string& path) {
    // A folder opens like a file but throws on the first read; the readers answer -1 instead.
    std::error_code error;
    if (!std::filesystem::is_directory(path, error))
        file.open(path, std::ios::binary);
}

bool LineReader::ReadLine(std::string& line) {
    line.clear();
    if (!file.is_open())
        return false;
    std::string bytes;
    bool any = false;
    auto* buffer = file.rdbuf();
    while (static_cast<int>(bytes.size()) < kMaxChars) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof())
            break;
        any = true;
        if (c == '\r' || c == '\n') {
            // Peeking without consuming leaves the byte after a lone CR for the next read. A piece
            // that fills up before its line end leaves that end to arrive as a piece of its own.
            if (c == '\r' && buffer->sgetc() == '\n')
                buffer->sbumpc();
            bytes += '\n';
            break;
        }
        if (c != '\0')
            bytes += static_cast<char>(c);
    }
    line = FromWindows1252(bytes);
    return any;
}
