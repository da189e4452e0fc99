// The structure library, the picture, the information documents and the separate heat-loss
// program of the component editor.

#include "ui/TRakosaForm.h"

#include "data/KaikkiData.h"
#include "data/PicturePath.h"
#include "data/TextUtil.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "ui/FolderPaths.h"
#include "ui/LibraryFiles.h"
#include "ui/PictureArea.h"
#include "ui/UiText.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Reads one text field of a library row; the two other outputs of HaeKentta are not asked for.
std::string LibraryText(const QEXvektori& library, int row, int field) {
    std::string text;
    library.HaeKentta(row, field, &text, nullptr, nullptr);
    return text;
}

} // namespace

int TRakosaForm::LibraryRow() const {
    const int libraryRow = CBkirjastorakenne->currentIndex();
    // No selection, index -1, passes through as -1; an index at or past the row count also gives
    // -1.
    return libraryRow < library->lukumaara() ? libraryRow : -1;
}

// Prefers the folder of the library last read, when its file text is longer than 3 characters;
// then the folder named by text 153/1 inside the program folder, unless that text is "?"; then the
// program folder itself.
QString TRakosaForm::LibraryStartFolder() const {
    if (CharCount(library->lahdetiedosto) > 3)
        return LibraryFolder(library->lahdetiedosto);
    const QString programFolder = ProgramFolder(*data);
    const QString libraries = Text(153, 1);
    const QString folder = libraries == "?" ? QString() : BareFileInFolder(programFolder, libraries);
    return folder.isEmpty() ? programFolder : folder;
}

void TRakosaForm::BTNrakennekirjastoClick() {
    FileDialogCall call;
    call.kind = FileDialogKind::Open;
    call.title = Text(152, 4);
    call.filter = Text(152, 5);
    call.folder = LibraryStartFolder();
    const QString path = RunFileDialog(this, call);
    if (path.isEmpty())
        return;
    RakOsaVektori scratch(10, 20);
    // The list is refilled only when ReadLibrary reports success; otherwise it keeps the rows it
    // had.
    if (ReadLibrary(this, *texts, *library, scratch, path))
        TaytaKirjasto();
}

void TRakosaForm::TaytaKirjasto() {
    CBkirjastorakenne->clear();
    for (int libraryRow = 0; libraryRow < library->lukumaara(); ++libraryRow)
        CBkirjastorakenne->addItem(QString::fromStdString(LibraryText(*library, libraryRow, 0)));
    // Nothing is selected after a refill, so a library row is taken only when the user picks one.
    CBkirjastorakenne->setCurrentIndex(-1);
    QString caption = LibraryCaption(library->lahdetiedosto);
    if (!caption.isEmpty())
        BTNrakennekirjasto->setText(caption.replace('&', "&&"));
}

void TRakosaForm::CBkirjastorakenneChange() {
    const int libraryRow = LibraryRow();
    if (libraryRow < 0)
        return;
    Edit1->setText(QString::fromStdString(LibraryText(*library, libraryRow, 0)));
    // A long name shows its start, as when the editor opens.
    Edit1->setCursorPosition(0);
    ShowNumber(Edit2, library->HaeReaali(libraryRow, 0));
    // A library row with no area, or with a negative value, keeps what was typed.
    const double area = library->HaeReaali(libraryRow, 1);
    if (area > 0)
        ShowNumber(Edit3, area);
    // Library reals 2 to 8 go to these fields in order; a negative value keeps what the field
    // holds.
    QWidget* takenWhenNotNegative[] = {Edit4, Edit5, ComboBox1, ComboBox2, ComboBox3, ComboBox4, Edit10};
    for (int i = 0; i < 7; ++i) {
        const double value = library->HaeReaali(libraryRow, i + 2);
        if (value >= 0)
            ShowNumber(takenWhenNotNegative[i], value);
    }
    const int libraryGroup = library->HaeKokonais(libraryRow, 0);
    // A library group outside the list leaves the chosen group as it is.
    if (libraryGroup >= 1 && libraryGroup <= RakosaRyhmaCB->count())
        RakosaRyhmaCB->setCurrentIndex(libraryGroup - 1);

    // "?" has one character, so a text of two or more counts as a picture shown before.
    const bool hadPicture = Ekuvannimi->text().size() >= 2;
    const std::string picture = LibraryText(*library, libraryRow, 1);
    if (CharCount(picture) > 2) {
        const QString path =
            QDir::cleanPath(QString::fromStdString(LibraryFilePath(library->lahdetiedosto, picture)));
        if (AcceptPicturePath(this, *texts, path)) {
            Ekuvannimi->setText(path);
            NaytaKuva();
        } else {
            // The component gets no picture rather than keep the one of the row chosen before.
            PoistaKuva();
        }
    } else {
        // A short picture text is shown as it is; the placeholder is put back only when a picture
        // was shown before.
        Ekuvannimi->setText(QString::fromStdString(picture));
        if (hadPicture)
            PoistaKuva();
    }
    const QString shownPath = Ekuvannimi->text();
    // The data page is shown when there is no picture, "?" or a single space, and the picture page
    // otherwise.
    PageControl1->setCurrentWidget(shownPath == "?" || shownPath == " " ? TabSheet1 : TabSheet2);
}

void TRakosaForm::NaytaKuva() {
    const QString path = Ekuvannimi->text();
    // A path of two characters or fewer means no picture.
    if (path.size() <= 2)
        return;
    QPixmap picture = LoadPicture(path);
    if (picture.isNull()) {
        // The path stays, so that the picture shows again once the file is back.
        picture = Image2->pixmap();
        ShowStatusMessage(UiText(*texts, 33, 10, path));
    }
    // The natural size is that of the loaded picture, or of the placeholder when loading failed;
    // SovitaKuva fits Image1 from it.
    naturalSize = picture.size();
    Image1->setPixmap(picture);
    Image1->resize(naturalSize);
    SovitaKuva();
}

void TRakosaForm::SovitaKuva() {
    PANELkuvaalue->update();
    // When FitPicture gives no geometry, Image1 keeps its place and size.
    if (const auto fitted = FitPicture(PANELkuvaalue->size(), naturalSize))
        Image1->setGeometry(*fitted);
}

void TRakosaForm::PoistaKuva() {
    Image1->setPixmap(Image2->pixmap());
    naturalSize = Image2->pixmap().size();
    SovitaKuva();
    Ekuvannimi->setText("?");
}

void TRakosaForm::PANELkuvaalueResize() {
    SovitaKuva();
}

void TRakosaForm::BTNinfoClick() {
    const int libraryRow = LibraryRow();
    if (libraryRow < 0)
        return;
    const std::string document = LibraryText(*library, libraryRow, 2);
    const std::string topic = LibraryText(*library, libraryRow, 3);
    // Nothing opens unless the document text has at least 4 characters and the topic text at least
    // 2.
    if (CharCount(document) < 4 || CharCount(topic) < 2)
        return;
    OpenLibraryDocument(this, *texts, library->lahdetiedosto, document);
}

QString TRakosaForm::SeparateProgram() const {
    const QString path = BareFileInFolder(ProgramFolder(*data), Text(183, 9));
    const QFileInfo program(path);
    // Empty when the name gives no path or the file is missing or not executable; FormShow enables
    // the button from this.
    return !path.isEmpty() && program.isFile() && program.isExecutable() ? path : QString();
}

void TRakosaForm::qexlampoBTNClick() {
    QStringList arguments;
    const int libraryRow = LibraryRow();
    if (libraryRow >= 0) {
        const std::string argument = LibraryText(*library, libraryRow, 4);
        const QString path =
            QDir::cleanPath(QString::fromStdString(LibraryFilePath(library->lahdetiedosto, argument)));
        // The path goes to the program as one argument, whatever it holds.
        if (CharCount(argument) > 2 && QFileInfo(path).isFile())
            arguments << path;
    }
    const QString program = SeparateProgram();
    // The same message appears whether the program is missing or fails to start.
    if (program.isEmpty() || !StartProgram(program, arguments))
        ShowMessageBox(this, UiText(*texts, 33, 12, Text(183, 9)), Text(21, 2), 64);
}
