// The main window's file commands: new, open, save, save as, exit and the ready-made models, with
// the question about unsaved work and the boxes for files that cannot be read or written.
#include "ui/TMainForm.h"

#include "data/FileOpenError.h"
#include "data/KaikkiData.h"
#include "data/ProjectFileLayout.h"
#include "data/TextUtil.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalRun.h"
#include "ui/FolderPaths.h"
#include "ui/TPohjaMallitFRM.h"
#include "ui/UiText.h"

#include <QFileInfo>

#include <algorithm>

bool TMainForm::loadGuarded(const std::function<void()>& load) {
    try {
        load();
        return true;
    } catch (const FileOpenError& error) {
        ShowMessageBox(this, UiText(*Data->texts, 33, 2, QString::fromStdString(error.path())), text(21, 1),
                       64);
        return false;
    }
}

int TMainForm::readProject(const QString& path) {
    int result = 0;
    try {
        result = Data->LueProjekti(path.toStdString());
    } catch (const FileOpenError&) {
        return 2;
    }
    // A file that was not read leaves the previous project.
    if (result != 0)
        return result == ProjectFile::kNotAProjectFile ? 18 : 4;
    changes.Reset(*Data);
    return 0;
}

bool TMainForm::openProject(const QString& path) {
    const int refusal = readProject(path);
    if (refusal != 0)
        ShowMessageBox(this, UiText(*Data->texts, 33, refusal, path), text(21, 1), 64);
    return refusal == 0;
}

void TMainForm::forgetProjectName() {
    *ProjektiTiedosto = CSVTiedosto();
}

void TMainForm::FileNew() {
    if (!askToSave())
        return;
    // Whatever a support file that cannot be read left in the tables is shown, not a stale tree.
    loadGuarded([this] { Data->Uusi(programPath.toStdString()); });
    NaytaPuuRyhma(AktiivinenRyhma);
    RefreshAll();
    forgetProjectName();
    changes.Reset(*Data);
    PaivitaOtsikko();
}

QString TMainForm::openFolder() const {
    const QString name = QString::fromStdString(ProjektiTiedosto->nimi());
    const qsizetype separator = std::max(name.lastIndexOf('\\'), name.lastIndexOf('/'));
    if (name.size() > 3 && separator >= 0)
        return name.left(separator);
    const QString programFolder = ProgramFolder(*Data);
    const QString projects = text(153, 3);
    if (projects == "?")
        return programFolder;
    const QString folder = BareFileInFolder(programFolder, projects);
    return folder.isEmpty() ? programFolder : folder;
}

void TMainForm::FileOpen() {
    if (!askToSave())
        return;
    const QString path =
        RunFileDialog(this, {FileDialogKind::Open, text(152, 7), text(152, 1), openFolder(), QString()});
    if (path.isEmpty() || !openProject(path))
        return;
    NaytaPuuRyhma(AktiivinenRyhma);
    RefreshAll();
    PaivitaOtsikko();
}

bool TMainForm::saveProject(const QString& path) {
    const bool previousFile = QFileInfo(path).isFile();
    if (Data->TallennaProjekti(path.toStdString()) != 0) {
        ShowMessageBox(this, UiText(*Data->texts, 33, previousFile ? 3 : 19, path), text(21, 1), 64);
        return false;
    }
    changes.Reset(*Data);
    showChangeState();
    return true;
}

bool TMainForm::save() {
    const std::string& name = ProjektiTiedosto->nimi();
    if (CharCount(name) < 4)
        return saveAs();
    return saveProject(QString::fromStdString(name));
}

bool TMainForm::saveAs() {
    // Saving starts where opening would, never in a folder a dialog of another kind left behind.
    const QString path = RunFileDialog(
        this, {FileDialogKind::Save, text(152, 8), text(152, 1), openFolder(), QStringLiteral("ene")});
    if (path.isEmpty() || !saveProject(path))
        return false;
    PaivitaOtsikko();
    return true;
}

void TMainForm::FileSave() {
    save();
}

void TMainForm::FileSaveAs() {
    saveAs();
}

bool TMainForm::askToSave() {
    if (!changes.Changed(*Data))
        return true;
    switch (ShowMessageBox(this, text(33, 1), text(21, 1), 35)) {
    case AnswerYes:
        return save();
    case AnswerNo:
        return true;
    default:
        return false;
    }
}

void TMainForm::FileExit() {
    if (changes.Changed(*Data)) {
        if (!askToSave())
            return;
    } else if (ShowMessageBox(this, text(31, 1), text(21, 1), 36) != AnswerYes) {
        return;
    }
    closeConfirmed = true;
    close();
}

void TMainForm::Avaamallipohja1Click() {
    if (!askToSave())
        return;
    std::string model;
    TPohjaMallitFRM dialog(this, Data.get(), model);
    RunModal(dialog);
    if (CharCount(model) <= 3 || !openProject(QString::fromStdString(model)))
        return;
    showView(kSpaceView);
    RefreshAll();
    // A model is a starting point: the next save asks for a file of the user's own.
    forgetProjectName();
    PaivitaOtsikko();
}
