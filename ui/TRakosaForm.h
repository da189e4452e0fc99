#pragma once

#include "ui/NumberFields.h"
#include "ui/PicturePathField.h"

#include <QDialog>
#include <QSize>

#include <optional>

class KaikkiData;
class KieliSanasto;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RakOsaVektori;
class SateilyVektori;
class TarkHetVektori;
class TilaVektori;

// Adds a building component to the project (mode 1) or changes one (mode 2): its data, its group,
// its space and neighbour space, its temperature and radiation groups, and its picture. Components
// can be taken over from a structure library, whose rows also name an information document and an
// argument file for the separate heat-loss program.
class TRakosaForm : public QDialog {
    Q_OBJECT

public:
    TRakosaForm(QWidget* owner, KaikkiData* data, int mode, int group, int row, int presetSpace);

    void FormShow();
    void AsetaTekstit();
    void SisatilaCBChange();
    void CBOXkylmatilaClick();
    void OKnappiClick();
    void CANCELnappiClick();
    void HELPnappiClick();

    void BTNrakennekirjastoClick();
    void TaytaKirjasto();
    void CBkirjastorakenneChange();
    void BTNinfoClick();
    void qexlampoBTNClick();
    void NaytaKuva();
    void SovitaKuva();
    void PoistaKuva();
    void PANELkuvaalueResize();

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QComboBox* ComboBox4;
    QLineEdit* Edit10;
    QComboBox* RakosaRyhmaCB;
    QComboBox* SisatilaCB;
    QComboBox* LampotilatCB;
    QCheckBox* CBOXkylmatila;
    QComboBox* KylmatilaCB;
    QComboBox* SunJaSuuntaCB;
    QPushButton* OKnappi;
    QPushButton* CANCELnappi;
    QPushButton* HELPnappi;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* RakosaRyhmaL;
    QLabel* SisatilaL;
    QLabel* LampotilatL;
    QLabel* LsunJAsuunta;

    QLabel* Lrakennekirjasto;
    QPushButton* BTNrakennekirjasto;
    QLabel* Lkirjastorakenne;
    QComboBox* CBkirjastorakenne;
    QPushButton* BTNinfo;
    QPushButton* qexlampoBTN;
    QFrame* PANELkuvaalue;
    QLabel* Image1;
    QLabel* Image2;
    QLineEdit* Ekuvannimi;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list entries shown for a stored component: while the user leaves them, OK keeps the stored
    // codes, also those no entry stands for.
    struct ShownEntries {
        int group;
        int space;
        int temperature;
        bool neighbourChecked;
        int neighbour;
        int radiation;
    };

    void BuildLayout();
    QString Text(int group, int row) const;
    void FillRadiationList();
    int Orientations() const;
    // Whether a space row counts as heated; the none row -1 does.
    bool CountsAsHeated(int spaceRow) const;
    void ShowStoredComponent();
    void ShowNewComponent();
    void ShowStoredPicture();
    // A number of the record or of a library row, as "%.3f".
    void ShowNumber(QWidget* field, double value);
    void SetEnabling();
    // The integer fields of the record as the lists give them.
    void ReadCodes(int codes[6]) const;
    // The separate heat-loss program, when it is an executable file in the program folder.
    QString SeparateProgram() const;
    QString LibraryStartFolder() const;
    // The selected library row, or -1.
    int LibraryRow() const;

    KaikkiData* data;
    const KieliSanasto* texts;
    RakOsaVektori* components;
    RakOsaVektori* library;
    TarkHetVektori* periods;
    TilaVektori* spaces;
    SateilyVektori* radiation;
    int mode;
    int group;
    int row;
    int presetSpace;
    int rememberedSpace = -1;
    QSize naturalSize;
    NumberFields fields;
    std::optional<ShownEntries> shown;
    std::optional<ShownPicturePath> shownPicture;
};
