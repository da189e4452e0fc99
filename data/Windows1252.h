#pragma once

#include <string>
#include <string_view>

// Files are Windows-1252 on disk and UTF-8 in memory; this is the one place that converts.
// Every byte decodes (the five unassigned bytes map to the C1 controls of the same value),
// so a file read and written again stays byte for byte the same.
std::string FromWindows1252(std::string_view bytes);

// Characters outside Windows-1252 become "?".
std::string ToWindows1252(std::string_view utf8);

// Decodes one UTF-8 character at pos and advances pos; malformed bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t cp);

// The Windows-1252 byte of a character, or -1 when it has none.
int Windows1252Byte(char32_t cp);

// Where the first character without a Windows-1252 byte begins; npos when every character has one.
std::size_t FindOutsideWindows1252(std::string_view utf8);

char32_t Windows1252CodePoint(unsigned char byte);
