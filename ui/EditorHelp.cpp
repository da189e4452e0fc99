#include "ui/EditorHelp.h"

#include "data/KaikkiData.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "ui/FolderPaths.h"
#include "ui/UiText.h"

#include <QFileInfo>

void OpenManual(QWidget* owner, const KaikkiData& data) {
    const QString name = UiText(*data.texts, 3101, 1);
    if (!name.endsWith("pdf") && !name.endsWith("PDF"))
        return;
    const QString path = BareFileInFolder(ProgramFolder(data), name);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !OpenDocument(path))
        ShowMessageBox(owner, UiText(*data.texts, 33, 11, path.isEmpty() ? name : path),
                       UiText(*data.texts, 21, 1), 64);
}
