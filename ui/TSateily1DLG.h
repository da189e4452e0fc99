#pragma once

#include "ui/NumberFields.h"

#include <QDialog>

#include <array>
#include <string>

class KaikkiData;
class QLabel;
class QLineEdit;
class QPushButton;
class SateilyVektori;

// Edits the numbers of one radiation row: its duration (shown locked with the name) and its
// radiation on the five orientations. The caller owns the name and the six numbers; OK hands them
// back and accepts; Cancel writes the cancel marker into the name and rejects.
class TSateily1DLG : public QDialog {
    Q_OBJECT

public:
    TSateily1DLG(QWidget* owner, KaikkiData* data, std::string& name, double numbers[6],
                 SateilyVektori* table);

    void FormShow();
    void AsetaTekstit();
    void okBTNClick();
    void PeruutaClick();

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label3;
    QLineEdit* Edit3;
    QLabel* Label4;
    QLineEdit* Edit4;
    QLabel* Label5;
    QLineEdit* Edit5;
    QLabel* Label6;
    QLineEdit* Edit6;
    QLabel* Label7;
    QLineEdit* Edit7;
    QPushButton* okBTN;
    QPushButton* Peruuta;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Duration first, then the five orientations.
    std::array<QLabel*, 6> NumberLabels() const;
    std::array<QLineEdit*, 6> NumberEdits() const;

    KaikkiData* data;
    std::string& name;
    double* numbers;
    SateilyVektori* table;
    NumberFields fields;
};
