#pragma once

#include <string>
#include <string_view>

// Length limits ("names 59 characters") count characters, not bytes of UTF-8.
std::size_t CharCount(std::string_view utf8);

// Cuts the text after its first n characters.
void CutChars(std::string& utf8, std::size_t n);

// The form in which a text goes into a file: a character the files cannot hold becomes "?", and a
// text that would then read as "?" alone (the program's "no text") becomes "_".
std::string FileText(std::string_view text);

// The form in which a text is kept in a record: as FileText, and then, since a record row has no
// quoting, ";" becomes "," and a line end a blank.
std::string FieldText(std::string_view text);

// A project text as the user sees and prints it: "?", the program's "no text", is empty; and back,
// as a text from the user is kept: an empty text is "?".
std::string_view ShownText(std::string_view text);
std::string KeptText(std::string_view shown);

bool StartsWith(std::string_view text, std::string_view prefix);
