/*
 * Resolves file paths relative to the program's folder. It accepts only bare file names, or
 * relative paths that stay inside the folder, and returns an empty string for anything else.
 */
#include "ui/FolderPaths.h"

#include "data/KaikkiData.h"

#include <QDir>
#include <QFileInfo>

QString ProgramFolder(const KaikkiData& data) {
    return QFileInfo(QString::fromStdString(data.programPath)).absolutePath();
}

QString BareFileInFolder(const QString& folder, const QString& name) {
    // Any separator or drive colon is refused, so the file always lies directly in the folder.
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\\') ||
        name.contains(':'))
        return QString();
    return QDir(folder).filePath(name);
}

QString PathInsideFolder(const QString& folder, const QString& relative) {
    QString path = relative;
    path.replace('\\', '/');
    // A drive prefix such as "C:x" counts as absolute.
    const bool driveLetter = path.size() >= 2 && path[1] == ':';
    if (path.isEmpty() || path.startsWith('/') || driveLetter)
        return QString();
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString joined = QDir::cleanPath(root + "/" + path);
    // For example, folder "/p" with "../x" cleans to "/x", which does not start with "/p/" and is
    // refused.
    if (!joined.startsWith(root + "/"))
        return QString();
    return joined;
}
