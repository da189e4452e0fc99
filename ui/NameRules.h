#pragma once

#include <QString>

#include <cstddef>
#include <string>

class KieliSanasto;
class QWidget;

// What keeps a name or path typed by the user from being stored in a record.
enum class NameFault {
    None,
    TooShort,
    TooLong,
    // A ";" or a line end (a record row has no quoting), or a "[" first (such a row would read as a
    // group header).
    NotStorable,
    // A character the project file, written in Windows-1252, cannot hold.
    OutsideFileCharacters,
};

// Whether the text can be stored with at least `shortest` and at most `longest` characters. A
// longer text is refused, not cut: a cut name or path would silently name something else.
NameFault NameFaultOf(const std::string& name, std::size_t longest, std::size_t shortest = 2);

inline bool IsStorableName(const std::string& name, std::size_t longest, std::size_t shortest = 2) {
    return NameFaultOf(name, longest, shortest) == NameFault::None;
}

// Whether the name can be stored; otherwise an information box says why: `tooShort` for a name
// with too few characters, the program's own texts for one too long or holding what a record
// cannot hold, naming the first character the file cannot hold.
bool AcceptName(QWidget* owner, const KieliSanasto& texts, const std::string& name, std::size_t longest,
                const QString& tooShort, const QString& caption);
