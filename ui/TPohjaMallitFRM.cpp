/*
 * Lists the ready-made models a new project can start from and writes the chosen model's project
 * file path into the caller's string. Each show that the program asks for runs FormShow, which
 * sets the texts and refills the list from group 101 of the models table. Choosing, by the first
 * button or by a double click, looks up the same row in group 201, finds that name in the program
 * folder and stores the path only when a file is there. The dialog is accepted even when nothing
 * was stored, so callers go by the string rather than by the dialog's result.
 */
#include "ui/TPohjaMallitFRM.h"

#include "data/KaikkiData.h"
#include "platform/MessageBox.h"
#include "ui/EditorWidgets.h"
#include "ui/FolderPaths.h"
#include "ui/UiText.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Group 101 of the list holds the models' names, group 201 their project files, row for row.
constexpr int kNames = 101;
constexpr int kFiles = 201;
// List entries are cut to this many characters.
constexpr int kLongestName = 255;

} // namespace

TPohjaMallitFRM::TPohjaMallitFRM(QWidget* owner, KaikkiData* data, std::string& result)
    : QDialog(owner), data(data), chosenPath(result) {
    setObjectName(QStringLiteral("TPohjaMallitFRM"));
    ListBox1 = NamedChild<QListWidget>(this, "ListBox1");
    Button1 = NamedChild<QPushButton>(this, "Button1");
    Button2 = NamedChild<QPushButton>(this, "Button2");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1);
    layout->addLayout(ButtonRow({Button1, Button2}));

    connect(Button1, &QPushButton::clicked, this, &TPohjaMallitFRM::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPohjaMallitFRM::Button2Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TPohjaMallitFRM::ListBox1DblClick);
}

// Shows raised by the window system, such as restoring a minimized window, are spontaneous and
// leave the list as it is.
void TPohjaMallitFRM::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TPohjaMallitFRM::AsetaTekstit() {
    const KieliSanasto& texts = *data->texts;
    setWindowTitle(UiText(texts, 381, 1));
    Button1->setText(UiText(texts, 381, 2));
    Button2->setText(UiText(texts, 381, 3));
}

void TPohjaMallitFRM::FormShow() {
    AsetaTekstit();
    ListBox1->clear();
    const int models = data->models->RivienMaara(kNames);
    for (int row = 1; row <= models; ++row)
        ListBox1->addItem(QString::fromStdString(data->models->RiviTeksti(kNames, row)).left(kLongestName));
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    StartAtField(ListBox1, Button1);
}

void TPohjaMallitFRM::Button1Click() {
    // Cleared first, so that every failed lookup below leaves the result empty.
    chosenPath.clear();
    // List rows count from 0 and table rows from 1, so the first entry is table row 1; with
    // nothing selected the row is 0 and nothing is looked up.
    const int row = ListBox1->currentRow() + 1;
    if (row >= 1 && row <= ListBox1->count()) {
        const KieliSanasto& texts = *data->texts;
        // When the files group has fewer rows than the names group, the extra rows get an empty
        // name, which the first message reports.
        const QString name = row <= data->models->RivienMaara(kFiles)
                                 ? QString::fromStdString(data->models->RiviTeksti(kFiles, row))
                                 : QString();
        const QString path = BareFileInFolder(ProgramFolder(*data), name);
        if (name.isEmpty())
            ShowMessageBox(this, UiText(texts, 33, 20), UiText(texts, 21, 1), 64);
        else if (path.isEmpty())
            ShowMessageBox(this, UiText(texts, 33, 13, name), UiText(texts, 21, 1), 64);
        else if (!QFileInfo(path).isFile())
            ShowMessageBox(this, UiText(texts, 33, 14, path), UiText(texts, 21, 1), 64);
        else
            chosenPath = path.toStdString();
    }
    accept();
}

void TPohjaMallitFRM::ListBox1DblClick() {
    Button1Click();
}

void TPohjaMallitFRM::Button2Click() {
    reject();
}
