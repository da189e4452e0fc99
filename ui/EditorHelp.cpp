/*
 * Opens the user manual and other PDF documents in the desktop's viewer. When the document is
 * missing or cannot be opened, a message box names it instead.
 */
#include "ui/EditorHelp.h"

#include "data/KaikkiData.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "ui/FolderPaths.h"
#include "ui/UiText.h"

#include <QFileInfo>

void OpenManual(QWidget* owner, const KaikkiData& data) {
    const QString name = UiText(*data.texts, 3101, 1);
    if (!IsPdfDocument(name))
        return;
    const QString path = BareFileInFolder(ProgramFolder(data), name);
    // When the name is not a bare file name, the path is empty and the box shows the name alone.
    OpenPdfDocument(owner, *data.texts, path, path.isEmpty() ? name : path);
}

bool IsPdfDocument(const QString& name) {
    // The test is on the suffix only and in exactly those two cases, so "x.Pdf" is not matched
    // while "xpdf" is.
    return name.endsWith("pdf") || name.endsWith("PDF");
}

void OpenPdfDocument(QWidget* owner, const KieliSanasto& texts, const QString& path, const QString& shown) {
    if (path.isEmpty() || !QFileInfo(path).isFile() || !OpenDocument(path))
        ShowMessageBox(owner, UiText(texts, 33, 11, shown), UiText(texts, 21, 1), 64);
}
