#pragma once

#include <QString>

#include <string>

class KieliSanasto;
class QEXvektori;
class QWidget;

// The structure and device libraries: files the user picks, whose rows name pictures, documents
// and argument files beside them.

// Reads a library file into the library table through `scratch`, an empty table of the same kind.
// A file that cannot be opened leaves the library as it was and says so in a box; a file with a
// damaged row gives the rows before it and names the row in a box. False when nothing changed.
bool ReadLibrary(QWidget* owner, const KieliSanasto& texts, QEXvektori& library, QEXvektori& scratch,
                 const QString& path);

// The library file as its button shows it: whole while shorter than 49 characters, otherwise its
// first three characters, a fixed middle part and the file's name. Empty while no library was read.
QString LibraryCaption(const std::string& libraryFile);

// The folder of the library file; empty when its name holds no folder.
QString LibraryFolder(const std::string& libraryFile);

// Opens a row's information document, a PDF file inside the library's folder. A document that lies
// outside it, is missing or cannot be opened is named in a box over `owner`, the editor whose
// button was pressed; an old help file (HLP) has no viewer here, so nothing happens for it.
void OpenLibraryDocument(QWidget* owner, const KieliSanasto& texts, const std::string& libraryFile,
                         const std::string& document);
