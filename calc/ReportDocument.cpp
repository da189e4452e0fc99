/*
 * Builds the path from the subject, cleaned down to file-name characters, and from the project
 * file's name, split at its last slash or backslash.
 */
#include "calc/ReportDocument.h"

#include "data/KaikkiData.h"

namespace {

QString FileNamePart(QString text) {
    static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : text)
        if (kRefused.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    return text.trimmed();
}

} // namespace

QString ReportDocumentPath(const KaikkiData* data, const QString& subject) {
    QString name = FileNamePart(subject);
    // Trailing dots are removed, so "Summary.." becomes "Summary".
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    const QString project =
        data && data->projectFile ? QString::fromStdString(data->projectFile->nimi()) : QString();
    // Project files written on Windows keep "\" in their names.
    const qsizetype separator =
        std::max(project.lastIndexOf(QLatin1Char('/')), project.lastIndexOf(QLatin1Char('\\')));
    QString file = project.mid(separator + 1);
    // A project name under four characters, or one ending in a separator, gives the subject alone.
    if (project.size() < 4 || file.isEmpty())
        return name;
    // The check dot > 0 keeps a leading dot, as in ".ene".
    if (const qsizetype dot = file.lastIndexOf(QLatin1Char('.')); dot > 0)
        file.truncate(dot);
    const QString title = name.isEmpty() ? file : file + QStringLiteral(" - ") + name;
    // For example, "C:\work\house.ene" with the subject "U values" gives "C:\work\house - U
    // values".
    return separator >= 0 ? project.left(separator + 1) + title : title;
}
