#pragma once

#include <QString>

class KaikkiData;

// Where a report's files go unless the user says otherwise (ReportPage::documentPath): the project
// file's folder and "<project file name> - <subject>", without an extension; the subject alone
// while the project has no file. Characters that a file name cannot hold become "_".
QString ReportDocumentPath(const KaikkiData* data, const QString& subject);
