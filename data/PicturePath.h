#pragma once

#include <string>

class QEXvektori;

// Picture and document paths kept in project and library files. Files stay interchangeable with
// Windows: a path relative to the project folder is stored as "\" and the rest, with "\" between its
// parts. "\" and "/" both separate when a path is compared or split.

// The path relative to the folder when it lies inside it (the folder followed by a separator):
// "\pics\a.bmp". Paths of 3 characters or fewer, paths elsewhere and "?" come back unchanged.
std::string RelativePicturePath(const std::string& polku, const std::string& kansio);

// A stored path beginning with "\" joined with the folder, with "/" between its parts; any other
// path, or any path while the folder is "?", comes back unchanged.
std::string ResolvePicturePath(const std::string& polku, const std::string& kansio);

// A path named in a library row: unless absolute ("/..." or with a drive letter) it is relative to
// the library file's folder, or stands alone when the library file's name holds no separator.
std::string LibraryFilePath(const std::string& kirjastotiedosto, const std::string& polku);

// The same two rules applied to text field `kentta` of every record, against the table's project folder.
void RelativePicturePaths(QEXvektori& taulu, int kentta);
void ResolvePicturePaths(QEXvektori& taulu, int kentta);
