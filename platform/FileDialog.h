#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class FileDialogKind { Open, Save, Picture };

// One file dialog as the program asks for it. The filter is written as pairs of a description and
// patterns separated by "|", the patterns of one pair by ";" ("Projects|*.ene|All files|*.*").
struct FileDialogCall {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString filter;
    // The folder to start in, or a file in it that the dialog offers.
    QString folder;
    // Added to a name typed without an extension when saving ("ene").
    QString defaultSuffix;
};

// Asks for a file: its path, or an empty text when the user cancelled. Saving asks before it
// replaces an existing file; opening accepts only existing files.
QString RunFileDialog(QWidget* owner, const FileDialogCall& call);

// The filter in Qt's form: "Projects (*.ene);;All files (*.*)".
QString QtFileFilter(const QString& filter);

// Tests put a script in place of the dialog; an empty script brings the dialog back. Returns the
// script that was in place.
using FileDialogScript = std::function<QString(const FileDialogCall&)>;
FileDialogScript SetFileDialogScript(FileDialogScript script);
