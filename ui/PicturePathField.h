#pragma once

#include <QString>

#include <optional>
#include <string>

class KieliSanasto;
class QWidget;

// The picture path of a stored record as an editor showed it: the stored text and the text shown
// for it (a path relative to the project folder is shown joined to it).
struct ShownPicturePath {
    std::string stored;
    QString shown;
};

// Whether a record can hold the picture path: no ";" or line end (a record row has no quoting) and
// not longer than a record's path field (a cut path would name another file). A refusal shows its box.
bool AcceptPicturePath(QWidget* owner, const KieliSanasto& texts, const QString& path);

// The path to store for the field's text. While the text is still the one shown for the stored
// record, the stored text is kept as it was, unchecked: the user did not change it. Nothing when
// the text is refused (its box has been shown).
std::optional<std::string> PicturePathToStore(QWidget* owner, const KieliSanasto& texts, const QString& text,
                                              const std::optional<ShownPicturePath>& shown);
