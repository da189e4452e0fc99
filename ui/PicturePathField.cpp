/*
 * Decides which picture path an editor stores. AcceptPicturePath applies the record row rules and
 * the 255-character limit, showing a box on refusal; PicturePathToStore skips those checks while
 * the field still shows the stored record's text, and checks and stores the typed text otherwise.
 */
#include "ui/PicturePathField.h"

#include "data/TextUtil.h"
#include "platform/MessageBox.h"
#include "ui/UiText.h"

namespace {

// A record holds a path of at most this many characters.
constexpr std::size_t kLongestPath = 255;

} // namespace

bool AcceptPicturePath(QWidget* owner, const KieliSanasto& texts, const QString& path) {
    const std::string text = path.toStdString();
    // The separator test comes first, so a path both too long and holding ";" reports the ";".
    if (text.find_first_of(";\r\n") != std::string::npos) {
        ShowMessageBox(owner, UiText(texts, 33, 9), UiText(texts, 21, 2), 64);
        return false;
    }
    if (CharCount(text) > kLongestPath) {
        ShowMessageBox(owner, UiText(texts, 33, 17, QString::number(kLongestPath)), UiText(texts, 21, 2), 64);
        return false;
    }
    return true;
}

std::optional<std::string> PicturePathToStore(QWidget* owner, const KieliSanasto& texts, const QString& text,
                                              const std::optional<ShownPicturePath>& shown) {
    // A stored relative path such as "pics/a.png", shown joined to the project folder, is kept
    // relative while its shown text is untouched.
    if (shown && text == shown->shown)
        return shown->stored;
    if (!AcceptPicturePath(owner, texts, text))
        return std::nullopt;
    return text.toStdString();
}
