#pragma once

#include <QString>

class KaikkiData;

// Paths named by language texts and library rows are outside input: these keep them inside the
// folder they belong to.

// The folder of the running program, where its support files lie.
QString ProgramFolder(const KaikkiData& data);

// The file of that name in the folder, or an empty text when the name is not a bare file name
// (no separator, not "." or "..").
QString BareFileInFolder(const QString& folder, const QString& name);

// The file at a relative path ("\" or "/" between its parts) inside the folder, or an empty text
// when the path is absolute, has a drive letter or leads out of the folder.
QString PathInsideFolder(const QString& folder, const QString& relative);
