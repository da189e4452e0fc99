/*
 * Checks a typed name against what a record row and the Windows-1252 project file can hold, and on
 * refusal shows a box with the reason. NameFaultOf tests in a fixed order, storability first, then
 * characters, then length, so a name with several faults reports the first, e.g. "[" alone is
 * NotStorable, not TooShort.
 */
#include "ui/NameRules.h"

#include "data/TextUtil.h"
#include "data/Windows1252.h"
#include "platform/MessageBox.h"
#include "ui/UiText.h"

NameFault NameFaultOf(const std::string& name, std::size_t longest, std::size_t shortest) {
    if (name.find_first_of(";\r\n") != std::string::npos || StartsWith(name, "["))
        return NameFault::NotStorable;
    if (FindOutsideWindows1252(name) != std::string::npos)
        return NameFault::OutsideFileCharacters;
    // Length is counted only once every character is known to be storable.
    const std::size_t length = CharCount(name);
    if (length < shortest)
        return NameFault::TooShort;
    if (length > longest)
        return NameFault::TooLong;
    return NameFault::None;
}

bool AcceptName(QWidget* owner, const KieliSanasto& texts, const std::string& name, std::size_t longest,
                const QString& tooShort, const QString& caption) {
    QString reason;
    // The default lowest length of 2 applies here; a shorter name gets the caller's own `tooShort`
    // text.
    switch (NameFaultOf(name, longest)) {
    case NameFault::None:
        return true;
    case NameFault::TooShort:
        reason = tooShort;
        break;
    case NameFault::TooLong:
        reason = UiText(texts, 33, 15, QString::number(longest));
        break;
    case NameFault::NotStorable:
        reason = UiText(texts, 33, 16);
        break;
    case NameFault::OutsideFileCharacters: {
        std::size_t end = FindOutsideWindows1252(name);
        const std::size_t start = end;
        // Stepping one whole code point past the first bad byte makes the box show the full
        // character, not a lone byte of its multi-byte UTF-8 form.
        NextCodePoint(name, end);
        reason = UiText(texts, 33, 21, QString::fromStdString(name.substr(start, end - start)));
        break;
    }
    }
    ShowMessageBox(owner, reason, caption, 64);
    return false;
}
