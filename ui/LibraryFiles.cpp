/*
 * Reads a library file into the library table and derives what the editors show and open for it.
 * ReadLibrary reads into a scratch table first and copies into the library only once the reader
 * has taken the file as its source, so a failed open never empties the library. LibraryFolder
 * feeds both the caption's owner and OpenLibraryDocument, which hands the viewer only a path that
 * PathInsideFolder keeps inside that folder.
 */
#include "ui/LibraryFiles.h"

#include "data/QEXvektori.h"
#include "data/TextUtil.h"
#include "platform/MessageBox.h"
#include "ui/EditorHelp.h"
#include "ui/FolderPaths.h"
#include "ui/UiText.h"

#include <algorithm>
#include <vector>

namespace {

// Appends the records of one table to another of the same shape, in order.
void CopyRecords(const QEXvektori& from, QEXvektori& to) {
    for (int i = 0; i < from.lukumaara(); ++i) {
        const QEXalkio* record = from.Alkio(i);
        // Texts go over as C strings, with a null pointer where the record has no text, so an
        // absent text stays absent in the copy rather than becoming an empty one.
        std::vector<const char*> texts;
        for (const auto& text : record->tekstit)
            texts.push_back(text ? text->c_str() : nullptr);
        to.Lisaa(texts.data(), record->reaalit.data(), record->kokonaiset.data());
    }
}

} // namespace

bool ReadLibrary(QWidget* owner, const KieliSanasto& texts, QEXvektori& library, QEXvektori& scratch,
                 const QString& path) {
    const std::string file = path.toStdString();
    const int result = scratch.LueTiedosto(file);
    // The reader names the file its source only once it has opened it; a damaged first row gives
    // the same code as a file that cannot be opened.
    if (scratch.lahdetiedosto != file) {
        ShowMessageBox(owner, UiText(texts, 33, 7, path), UiText(texts, 21, 2), 64);
        return false;
    }
    // The old rows are dropped only here, after the file was opened, and the library takes the
    // file's name only after all copied rows are in.
    library.Tyhjenna();
    CopyRecords(scratch, library);
    library.lahdetiedosto = file;
    // A negative result still keeps the rows read before the damaged one; the box names the next
    // row, so 12 rows read names row 13.
    if (result < 0)
        ShowMessageBox(owner, UiText(texts, 33, 8, QString::number(scratch.lukumaara() + 1)),
                       UiText(texts, 21, 2), 64);
    return true;
}

QString LibraryCaption(const std::string& libraryFile) {
    constexpr std::size_t shownWhole = 49;
    const QString file = QString::fromStdString(libraryFile);
    // A name of two characters or fewer counts as no library read, giving an empty caption.
    if (CharCount(libraryFile) <= 2)
        return QString();
    if (CharCount(libraryFile) < shownWhole)
        return file;
    const QString name = file.mid(std::max(file.lastIndexOf('/'), file.lastIndexOf('\\')) + 1);
    return file.left(3) + " ... / ... /" + name;
}

QString LibraryFolder(const std::string& libraryFile) {
    // Either separator counts: "C:\lib\a.txt" gives "C:\lib". A file at the root such as "/a.txt"
    // gives an empty text, which callers take as no folder.
    const std::size_t last = libraryFile.find_last_of("\\/");
    if (last == std::string::npos)
        return QString();
    return QString::fromStdString(libraryFile.substr(0, last));
}

void OpenLibraryDocument(QWidget* owner, const KieliSanasto& texts, const std::string& libraryFile,
                         const std::string& document) {
    const QString name = QString::fromStdString(document);
    // Any document that IsPdfDocument refuses, such as an HLP file, returns here without a box.
    if (!IsPdfDocument(name))
        return;
    const QString folder = LibraryFolder(libraryFile);
    // With no folder an empty path is passed; PathInsideFolder also gives an empty path for a name
    // leading outside the folder, and the name still goes along for the message.
    OpenPdfDocument(owner, texts, folder.isEmpty() ? QString() : PathInsideFolder(folder, name), name);
}
