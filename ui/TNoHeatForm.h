#pragma once

#include "ui/NumberFields.h"

#include <QDialog>

#include <string>

class KaikkiData;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TilaVektori;

// Adds or changes one space. The int given by address names the row to change (0 or more) or
// minus the kind of a new space (-1 heated, -2 unheated); afterwards it holds 1 when a space was
// stored, 0 otherwise.
class TNoHeatForm : public QDialog {
    Q_OBJECT

public:
    TNoHeatForm(QWidget* owner, KaikkiData* data, TilaVektori* spaces, int* result,
                const std::string& currency);

    void FormShow();
    void okBTNClick();
    void PeruutaBTNClick();
    void OhjeBTNClick();
    void AsetaTekstit();

    QLabel* Label1;
    QLineEdit* NoHeatNameE;
    QLabel* Label2;
    QLineEdit* RakenneTilavuusE;
    QLabel* Label8;
    QLineEdit* NoHeatm3E;
    QLabel* Label6;
    QLineEdit* PintaAlam2E;
    QLabel* Label7;
    QComboBox* SisaTehoCB;
    QLabel* Label9;
    QComboBox* LampokasiteettiCB;
    QLabel* Label10;
    QComboBox* HyotysuhdeCB;
    QLabel* Label11;
    QLineEdit* EnergianHintaE;
    QGroupBox* GroupBox1;
    QLabel* Label3;
    QComboBox* n50CB;
    QLabel* Label4;
    QComboBox* kerroineCB;
    QLabel* Label5;
    QComboBox* kerroinfCB;
    QPushButton* okBTN;
    QPushButton* OhjeBTN;
    QPushButton* PeruutaBTN;

protected:
    void showEvent(QShowEvent* event) override;

private:
    KaikkiData* data;
    TilaVektori* spaces;
    int* result;
    std::string currency;
    // The row being changed, -1 for a new space.
    int row;
    // 1 heated, 2 unheated.
    int kind;
    NumberFields numbers;
};
