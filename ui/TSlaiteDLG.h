#pragma once

#include "ui/NumberFields.h"
#include "ui/PicturePathField.h"

#include <QDialog>
#include <QSize>

#include <optional>

class KaikkiData;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QTabWidget;

// Adds or changes one electrical device of the project: its name, space, mean power, usage, count
// and picture. A device can be filled from a device library, which stays loaded in the project
// container after the dialog closes.
class TSlaiteDLG : public QDialog {
    Q_OBJECT

public:
    // On entry *result is the row of the device to change, or negative for a new device; after the
    // dialog closed it is 1 when the user confirmed with OK and 0 otherwise. A new device is put in
    // presetSpace when that is a space row (the space list is then locked).
    TSlaiteDLG(QWidget* owner, KaikkiData* data, int* result, int presetSpace);

    void FormShow();
    void OKnappiClick();
    void CANCELnappiClick();
    void ComboBox1Change();
    void BTNrakennekirjastoClick();
    void CBkirjastorakenneChange();
    void BTNinfoClick();
    void BTNvalitsekuvaClick();
    void BTNpoistakuvaClick();
    void PageControl1Change();
    void OHJEnappiClick();

    void AsetaTekstit();
    void TaytaKirjasto();
    void NaytaKuva();
    void SovitaKuva();
    void PoistaKuva();

    QLabel* Lrakennekirjasto;
    QPushButton* BTNrakennekirjasto;
    QLabel* Lkirjastorakenne;
    QComboBox* CBkirjastorakenne;
    QPushButton* BTNinfo;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLabel* Label1;
    QLineEdit* Enimi;
    QLabel* Label3;
    QComboBox* CBkulutusteho;
    QComboBox* ComboBox1;
    QComboBox* CBpaallapros;
    QLabel* Label5;
    QComboBox* CBmaara;
    QLabel* Label2;
    QComboBox* CBtila;
    QLabel* Lkuvannimi;
    QLineEdit* Ekuvannimi;
    QFrame* PANELkuvaalue;
    QLabel* Image1;
    QLabel* Image2;
    QPushButton* BTNpoistakuva;
    QPushButton* BTNvalitsekuva;
    QPushButton* OKnappi;
    QPushButton* CANCELnappi;
    QPushButton* OHJEnappi;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillUsageSuggestions(int unit);
    void ShowPicture(const QPixmap& shown);
    // The usage field's label: the unit item shown, empty for a unit code outside the list.
    QString UsageLabel() const;
    // The usage field's upper bound: the unit's, none for a unit code outside the list.
    double UsageLimit() const;

    KaikkiData* data;
    int* result;
    int presetSpace;
    // The row being changed, -1 when adding.
    int row;
    // The usage unit code of the usage field; a stored code outside 0..3 is kept as it is.
    int unit = 0;
    // The stored space and sort key of the device being changed.
    int space = 0;
    int sortKey = 0;
    int shownSpaceEntry = -1;
    QSize naturalSize{208, 132};
    NumberFields fields;
    std::optional<ShownPicturePath> shownPicture;
};
