/*
 * Text helpers that walk UTF-8 one NextCodePoint at a time: counting and cutting step over
 * characters, and the file and field forms keep each character that has a Windows-1252 byte and
 * turn the rest into "?".
 */
#include "data/TextUtil.h"

#include "data/Windows1252.h"

std::size_t CharCount(std::string_view utf8) {
    std::size_t count = 0;
    // A malformed byte advances pos by one and counts as one character, so the loop always ends.
    for (std::size_t pos = 0; pos < utf8.size(); ++count)
        NextCodePoint(utf8, pos);
    return count;
}

void CutChars(std::string& utf8, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < utf8.size(); ++i)
        NextCodePoint(utf8, pos);
    // pos stops on a character boundary; an n beyond the count leaves the text whole.
    utf8.resize(pos);
}

std::string FileText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool replaced = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t cp = NextCodePoint(text, pos);
        // A NUL goes as well, since reading a file drops NUL bytes; U+FFFD from malformed input
        // has no byte and also becomes "?".
        if (cp == 0 || Windows1252Byte(cp) < 0) {
            out += '?';
            replaced = true;
        } else {
            AppendUtf8(out, cp);
        }
    }
    // Example: "ж" becomes "?" and then "_", while a "?" typed as such stays "?".
    if (replaced && out == "?")
        out = "_";
    return out;
}

std::string FieldText(std::string_view text) {
    // After the decoding: a malformed sequence can decode to ";" or a line end.
    std::string row = FileText(text);
    for (char& c : row) {
        if (c == ';')
            c = ',';
        else if (c == '\r' || c == '\n')
            c = ' ';
    }
    return row;
}

std::string_view ShownText(std::string_view text) {
    return text == "?" ? std::string_view() : text;
}

std::string KeptText(std::string_view shown) {
    return shown.empty() ? std::string("?") : std::string(shown);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
