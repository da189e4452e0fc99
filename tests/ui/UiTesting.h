#pragma once

#include "data/KaikkiData.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalRun.h"
#include "platform/Shell.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A project as the program starts one: the support files of the build's program folder, the
// default climate and one heated space.
inline std::unique_ptr<KaikkiData> NewProject() {
    auto data = std::make_unique<KaikkiData>();
    data->Uusi(QEX_BIN_DIR "/qexenergy");
    return data;
}

// Writes a file under the folder, its folders made first; returns its path.
inline QString WriteUnder(const QTemporaryDir& folder, const QString& relative, const QByteArray& content) {
    const QString path = folder.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// Answers every message box while it lives: queued answers first, then the default answer. Each
// box is recorded.
class ScriptedBoxes {
public:
    explicit ScriptedBoxes(int defaultAnswer = AnswerOk)
        : defaultAnswer(defaultAnswer), previous(SetMessageBoxScript([this](const MessageBoxCall& call) {
              calls.push_back(call);
              if (answers.empty())
                  return this->defaultAnswer;
              const int answer = answers.front();
              answers.pop_front();
              return answer;
          })) {}
    ~ScriptedBoxes() { SetMessageBoxScript(previous); }
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    // The texts of the boxes shown so far.
    QStringList Texts() const {
        QStringList texts;
        for (const MessageBoxCall& call : calls)
            texts << call.text;
        return texts;
    }

    std::vector<MessageBoxCall> calls;
    std::deque<int> answers;
    int defaultAnswer;

private:
    MessageBoxScript previous;
};

// Runs the modal dialogs opened while it lives: each class name (or object name) has a queue of
// scripts; a dialog without one fails the test and is cancelled.
class ScriptedDialogs {
public:
    using Script = std::function<int(QDialog&)>;
    ScriptedDialogs()
        : previous(SetModalScript([this](QDialog& dialog) {
              for (const QString& key : {QString(dialog.metaObject()->className()), dialog.objectName()}) {
                  auto found = scripts.find(key);
                  if (found != scripts.end() && !found->second.empty()) {
                      Script script = std::move(found->second.front());
                      found->second.pop_front();
                      shown.push_back(key);
                      return script(dialog);
                  }
              }
              ADD_FAILURE() << "no script for the dialog " << dialog.metaObject()->className();
              return int(QDialog::Rejected);
          })) {}
    ~ScriptedDialogs() { SetModalScript(previous); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    void Add(const QString& name, Script script) { scripts[name].push_back(std::move(script)); }

    // The dialogs run so far, by the key their script was found under.
    QStringList shown;

private:
    std::map<QString, std::deque<Script>> scripts;
    ModalScript previous;
};

// Answers file dialogs with queued paths (an empty path cancels) and records each call.
class ScriptedFileDialogs {
public:
    ScriptedFileDialogs()
        : previous(SetFileDialogScript([this](const FileDialogCall& call) {
              calls.push_back(call);
              if (answers.empty())
                  return QString();
              QString answer = answers.front();
              answers.pop_front();
              return answer;
          })) {}
    ~ScriptedFileDialogs() { SetFileDialogScript(previous); }
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    std::vector<FileDialogCall> calls;
    std::deque<QString> answers;

private:
    FileDialogScript previous;
};

// Records the documents opened and the programs started while it lives, in place of doing so.
class RecordedShell {
public:
    RecordedShell()
        : previousOpener(SetDocumentOpener([this](const QString& path) {
              documents << path;
              return openSucceeds;
          })),
          previousStarter(SetProgramStarter([this](const QString& program, const QStringList& arguments) {
              programs.push_back({program, arguments});
              return startSucceeds;
          })) {}
    ~RecordedShell() {
        SetDocumentOpener(previousOpener);
        SetProgramStarter(previousStarter);
    }
    RecordedShell(const RecordedShell&) = delete;
    RecordedShell& operator=(const RecordedShell&) = delete;

    QStringList documents;
    std::vector<std::pair<QString, QStringList>> programs;
    bool startSucceeds = true;
    // False: no viewer takes a document.
    bool openSucceeds = true;

private:
    DocumentOpener previousOpener;
    ProgramStarter previousStarter;
};
