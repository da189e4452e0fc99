#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Opens a document with the desktop's viewer for its type; false when the file does not exist or
// no viewer took it.
bool OpenDocument(const QString& path);

// Starts a program on its own, with its arguments passed as they are (never through a shell);
// false when it could not be started.
bool StartProgram(const QString& program, const QStringList& arguments);

// Tests record documents and programs in place of opening and starting them. An empty function
// brings the real action back; each returns the function that was in place.
using DocumentOpener = std::function<bool(const QString& path)>;
DocumentOpener SetDocumentOpener(DocumentOpener opener);
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ProgramStarter SetProgramStarter(ProgramStarter starter);

// Shows a passing message on the status line of the program's main window, when there is one.
void ShowStatusMessage(const QString& message);
