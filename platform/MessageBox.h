#pragma once

#include <QString>

#include <functional>

class QWidget;

// The answers of a message box, as the program compares them.
enum MessageBoxAnswer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

// One message box as the program asks for it. The flags combine the buttons (0 OK, 3 Yes/No/Cancel,
// 4 Yes/No) with the icon (16 error, 32 question, 48 warning, 64 information).
struct MessageBoxCall {
    QString text;
    QString caption;
    int flags = 0;
    // The window the box stands over.
    QWidget* owner = nullptr;
};

// Shows a modal message box and returns the button pressed (AnswerYes for Yes).
int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, int flags);

// Tests put a script in place of the box so that nothing blocks; an empty script brings the box
// back. Returns the script that was in place.
using MessageBoxScript = std::function<int(const MessageBoxCall&)>;
MessageBoxScript SetMessageBoxScript(MessageBoxScript script);
