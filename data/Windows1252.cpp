/*
 * Converts between Windows-1252 bytes and UTF-8 by way of code points: one table of 32 entries
 * covers bytes 0x80..0x9F, every other byte equals its code point, and NextCodePoint and
 * AppendUtf8 handle the UTF-8 side of each conversion here.
 */
#include "data/Windows1252.h"

#include <array>

namespace {

// 0x80..0x9F; unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t Windows1252CodePoint(unsigned char byte) {
    // Example: 0x80 reads the table's first entry, U+20AC; 0x41 and 0xE9 come back unchanged.
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int Windows1252Byte(char32_t cp) {
    // Below 0x80 and in 0xA0..0xFF the byte equals the code point; everything else is found only
    // through the table, so U+20AC at index 0 gives 0x80, while U+0080, not listed, gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<int>(0x80 + i);
    return -1;
}

// The branch follows the size of the code point: below 0x80 one byte, below 0x800 two, below
// 0x10000 three, otherwise four.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Callers must keep pos below the size; every loop in these files tests that first.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        // A continuation byte, or 0xF8..0xFF, cannot start a character.
        ++pos;
        return 0xFFFD;
    }
    // Truncated sequence: a lone "\xC3" has size 1 and extra 1, so 0 + 1 >= 1 gives U+FFFD.
    if (pos + extra >= s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is read again as
            // a lead.
            ++pos;
            return 0xFFFD;
        }
        // Example "é" = C3 A9: the lead gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

std::string FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        AppendUtf8(out, Windows1252CodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::size_t FindOutsideWindows1252(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        if (Windows1252Byte(NextCodePoint(utf8, pos)) < 0)
            return start;
    }
    return std::string_view::npos;
}

// Malformed input reads as U+FFFD, which has no byte, so it is written as "?" too.
std::string ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const int b = Windows1252Byte(NextCodePoint(utf8, pos));
        out += static_cast<char>(b < 0 ? '?' : b);
    }
    return out;
}
